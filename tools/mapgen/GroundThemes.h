// The ground tiles of the generated maps and the themes that pick them.
#pragma once

#include <map>
#include <string>

namespace mapgen {

// Ground tileset (firstgid 17), local tile indices; artgen draws them in this order.
enum Ground {
    kGrass,
    kGrassFlowers,
    kDirtRoad,
    kForestFloor,
    kSand,
    kDunes,
    kSnow,
    kIce,
    kAsh,
    kLavaCrack,
    kSwamp,
    kMud,
    kRuinStone,
    kCobble,
    kRock,
    kTree
};
constexpr int kGroundFirstGid = 17;

struct Theme {
    int base, variant, road, block, shadow;
};

inline const std::map<std::string, Theme> kThemes = {
    {"grass", {kGrass, kGrassFlowers, kDirtRoad, kRock, kForestFloor}},
    {"forest", {kForestFloor, kGrass, kDirtRoad, kTree, kTree}},
    {"swamp", {kSwamp, kMud, kDirtRoad, kTree, kTree}},
    {"desert", {kSand, kDunes, kCobble, kRock, kRuinStone}},
    {"snow", {kSnow, kIce, kCobble, kRock, kTree}},
    {"volcano", {kAsh, kLavaCrack, kCobble, kRock, kRuinStone}},
    {"ruins", {kRuinStone, kGrass, kCobble, kRock, kTree}},
};

}  // namespace mapgen
