/*
 * Creates reward heroes and equipment through the player's saved data and returns or shows what
 * was gained.
 */
#include "battle/HeroRewards.h"

#include "battle/VictoryRewards.h"
#include "data/LocalLanguage.h"
#include "heroes/BHeroInfoLayer.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/RandomHero.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"

namespace {

constexpr int kLegendJoinedText = 403;

constexpr int kRewardHeroGrade = 5;

}  // namespace

void grantRewardHero() {
    PlayData* player = PlayData::data();
    JiuguanHeroData candidate;
    player->createJiuguanHero(getRandomHeroId(), kRewardHeroGrade, &candidate);
    // The returned number identifies the hero now owned, and the information page is opened with
    // it.
    int seq = player->ownInitHero(&candidate);
    showHeroInfo(seq);
    showStringCenter(localLanguage(kLegendJoinedText));
}

int grantEnemyHeroEquipment(int teamPower) {
    PlayData* player = PlayData::data();
    int cap = 5;
    bool withSets = true;
    // The bands are tested in rising order: 700 fails the first and gets cap 3 with sets allowed.
    // A negative power fails them all and keeps the defaults, the same as 1200 or more.
    if (teamPower >= 0 && teamPower < 600) {
        cap = 2;
        withSets = false;
    } else if (teamPower >= 0 && teamPower < 800) {
        cap = 3;
    } else if (teamPower >= 0 && teamPower < 1200) {
        cap = 4;
    }
    int itemId = player->getRandomEquipId(withSets);
    EquipData piece = player->createRandomEquip(itemId, rollEquipQuality(cap));
    int seq = player->addEquip(piece, false);
    // The bag refers to the stored piece by its negated sequence number, whereas the caller gets
    // the template id.
    player->addItem(itemtype::kBag, -seq, 1);
    return itemId;
}
