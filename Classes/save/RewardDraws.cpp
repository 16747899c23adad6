/*
 * Draws rewards and hands them to the player state, which creates and stores them. Heroes pass
 * through a temporary tavern candidate; equipment sets are looked up in the configuration table
 * and built piece by piece.
 */
#include "save/RewardDraws.h"

#include "data/DataConfigMgr.h"
#include "engine/base/Random.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/RandomHero.h"

namespace {

constexpr int kSetCount = 6;
constexpr int kQualitySpread = 3;
constexpr int kLegendGrade = 5;

}  // namespace

int grantHero(int templateId, int grade) {
    PlayData* player = PlayData::data();
    JiuguanHeroData candidate;
    // The candidate lives only for this call: it is filled here, then ownInitHero turns it into an
    // owned hero and gives the seq.
    player->createJiuguanHero(templateId, grade, &candidate);
    return player->ownInitHero(&candidate);
}

int grantLegendaryHero() {
    return grantHero(getRandomHeroId(), kLegendGrade);
}

int grantRandomEquipSet(int lowQuality) {
    const int setId = static_cast<int>(engine::Random::next() % kSetCount) + 1;
    const tagTTaozhuangCfg* set = DataConfigMgr::GetInstance()->getTaozhuangCfg(static_cast<unsigned short>(setId));
    if (set == nullptr) {
        return 0;
    }
    PlayData* player = PlayData::data();
    for (uint16_t piece : set->pieceItemId) {
        // Drawn anew for each piece, so a set can mix qualities: lowQuality 2 gives 2, 3 or 4.
        const int quality = lowQuality + static_cast<int>(engine::Random::next() % kQualitySpread);
        player->addEquip(player->createRandomEquip(piece, quality), true);
    }
    return setId;
}
