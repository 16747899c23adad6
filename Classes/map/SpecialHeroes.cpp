/*
 * Maps a won stronghold to the hero it grants, by its id or by the last entrance of a map.
 */
#include "map/SpecialHeroes.h"

#include "save/PlayData.h"

namespace {
constexpr int kJudianOfHero54 = 90;
constexpr int kJudianOfMap18Hero = 112;
constexpr int kLastJudianOfMap23 = 147;
constexpr int kMapOfHero65 = 23;
}  // namespace

int grantSpecialHero(int judianId, int mapId, size_t entrancesLeft) {
    PlayData* player = PlayData::data();
    int hero = 0;
    if (judianId == kJudianOfHero54) {
        hero = player->ownSpecialHero54();
    } else if (judianId == kJudianOfMap18Hero) {
        hero = player->ownSpecialHeroInMap18();
    }
    // Tested apart from the ids above, so on this map its result replaces theirs.
    if (mapId == kMapOfHero65 && entrancesLeft == 0) {
        hero = player->ownSpecialHero65();
    }
    return hero;
}

bool isSpecialHeroStronghold(int judianId) {
    return judianId == kJudianOfHero54 || judianId == kJudianOfMap18Hero || judianId == kLastJudianOfMap23;
}
