/*
 * Starts, times and shortens the one training that can run, whose whole state is two counters in
 * the save: kHeroInTraining holds the hero's seq, or less than 1 when nobody trains, and
 * kTrainingEnd the second it is due. startTraining writes both, trainingSecondsLeft and
 * halveTraining read them, and halveTraining rewrites the end time.
 */
#include "heroes/TrainingRules.h"

#include <algorithm>

#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kTrainableGrade = 5;

}  // namespace

bool canTrain(int seq) {
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq);
    return hero.id != -1 && !hero.isdie && hero.staypos >= kStayIdle && hero.level >= kTrainableGrade &&
           player->getItemCountOnly(itemtype::kHeroLocked, seq) < 1 && player->heroCanLearnSkill(seq);
}

bool startTraining(int seq, int now) {
    PlayData* player = PlayData::data();
    if (now < 1 || !canTrain(seq) || player->getMacrosCount(counter::kHeroInTraining) > 0) {
        return false;
    }
    return player->transact([&] {
        // Both stocks are tested before the first write, so a refusal leaves nothing to undo.
        if (player->getItemCount(itemtype::kGoods, goods::kProvision1) < kTrainingProvisions ||
            player->getItemCount(itemtype::kGoods, goods::kProvision2) < kTrainingProvisions) {
            return false;
        }
        // Asked before heroPlaceInZhushouPos moves the hero, while its lineup place can still be
        // seen.
        if (player->isHeroInFightPos(seq)) {
            player->disbandParty();  // a lineup hero leaving the lineup sends its soldiers home
        }
        player->addItem(itemtype::kGoods, goods::kProvision1, -kTrainingProvisions);
        player->addItem(itemtype::kGoods, goods::kProvision2, -kTrainingProvisions);
        player->heroPlaceInZhushouPos(seq, kStayTraining);
        player->setMacros(counter::kTrainingEnd, now + kTrainingSeconds);
        player->setMacros(counter::kHeroInTraining, seq);
        return true;
    });
}

int trainingSecondsLeft(int now) {
    PlayData* player = PlayData::data();
    if (player->getMacrosCount(counter::kHeroInTraining) < 1) {
        return 0;
    }
    // The clamp reports an overdue training as 0 rather than as a negative count.
    return std::max(0, player->getMacrosCount(counter::kTrainingEnd) - now);
}

bool halveTraining(int now) {
    PlayData* player = PlayData::data();
    if (now < 1 || player->getMacrosCount(counter::kHeroInTraining) < 1) {
        return false;
    }
    return player->transact([&] {
        if (player->getItemCount(itemtype::kGoods, goods::kGems) < kHalvingGems) {
            return false;
        }
        const int end = player->getMacrosCount(counter::kTrainingEnd);
        player->addItem(itemtype::kGoods, goods::kGems, -kHalvingGems, "修炼减半");
        // With now 1000 and end 4601, 3601 seconds remain; 1000 + 1800.5 is cut to 2800, so the
        // odd half second falls in the player's favour.
        player->setMacros(counter::kTrainingEnd, static_cast<int>(now + (end - now) * 0.5));
        return true;
    });
}
