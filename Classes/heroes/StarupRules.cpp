#include "heroes/StarupRules.h"

#include "save/PlayData.h"

namespace {

constexpr int kHallPosition = 1;
constexpr int kLastAssistantPosition = 99;

}  // namespace

StarupPreview previewStarup(const HeroData& target, int materialExp) {
    StarupPreview preview;
    int exp = target.exp + materialExp;
    for (int k = 0;; ++k) {
        if (target.star + k > HeroData::kTopStar - 1) {
            preview.stars = k;
            preview.full = true;
            preview.nextCost = 0;
            break;
        }
        const int cost = target.getStarupExp(k + 1);
        if (exp < cost) {
            preview.stars = k;
            preview.nextCost = cost;
            break;
        }
        exp -= cost;
    }
    preview.expLeft = exp;
    return preview;
}

int turnedExpOf(const std::vector<int>& materials) {
    PlayData* player = PlayData::data();
    int total = 0;
    for (int seq : materials) {
        total += player->getHero(seq).getTurnedExp();
    }
    return total;
}

StarupOutcome starupHero(int target, const std::vector<int>& materials) {
    const int exp = turnedExpOf(materials);
    if (exp < 1) {
        return StarupOutcome::kNoMaterial;
    }
    PlayData* player = PlayData::data();
    bool gained = false;
    const bool done = player->transact([&] {
        gained = player->heroGetExp(target, exp);
        bool fighterConsumed = false;
        for (int seq : materials) {
            fighterConsumed = fighterConsumed || player->isHeroInFightPos(seq);
            player->loseHero(seq);
        }
        if (fighterConsumed) {
            player->disbandParty();
        }
        return true;
    });
    if (!done) {
        return StarupOutcome::kFailed;
    }
    if (!gained) {
        return StarupOutcome::kNoStar;
    }
    player->initZhushouData(kHallPosition);
    const int staypos = player->getHeroWorkingPos(target);
    if (staypos > kHallPosition && staypos <= kLastAssistantPosition) {
        player->initZhushouData(staypos);
    }
    return StarupOutcome::kStarGained;
}
