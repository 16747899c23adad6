// A battlesim setup as the battle core's plan, with no save: the checks of its troops and heroes,
// the heroes as they would be owned (stored attributes, star, skills, worn pieces), the wall.
#pragma once

#include <string>

#include "BattleSetup.h"
#include "battle/BattleCore.h"
#include "save/HeroData.h"

struct tagTMapfactorCfg;

// False with `error` naming the first troop that is not in the troop table or whose count is
// more than a stack can hold.
bool checkSetupTroops(const BattleSetup& setup, std::string& error);
// False with `error` naming the first hero whose template, skills or equipment do not exist.
bool checkSetupHeroes(const BattleSetup& setup, std::string& error);
// The first stronghold whose wall has health (id x 100000 - 13900000 > 0).
const tagTMapfactorCfg* wallStronghold();

// The setup's ten attributes into a hero's or a piece's stored ones.
void copySetupAttributes(const SetupAttributes& values, StoredAttributes& record);

// The player's heroes of the setup on their fight positions.
void planSetupHeroes(const BattleSetup& setup, BattlePlan& plan);
