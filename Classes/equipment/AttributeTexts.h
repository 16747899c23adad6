// One-line attribute texts of pieces, sets and troop types, as the hero and equipment pages show
// them.
#pragma once

#include <string>

struct EquipData;
struct tagTBingzhongCfg;
struct tagTTaozhuangCfg;

// "name+value " for each attribute above 0 in display order, at enhance level `enhance`; heal
// reads "name+value%" (x 100, never enhanced).
std::string getEquipAttrCombine(const EquipData* piece, int enhance);
// "name+value " for each of the set's bonus pairs with a type.
std::string getTaozhuangAttrCombine(const tagTTaozhuangCfg* set);
// "name: value " for attack, resistance, health per unit and speed.
std::string getBingzhongAttrCombine(const tagTBingzhongCfg* troop);
