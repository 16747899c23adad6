/*
 * Works out and carries out the raising of a hero's stars by consuming other heroes. turnedExpOf()
 * adds up what the materials are worth, and previewStarup() spends such a sum on paper without
 * touching the save. starupHero() checks the target and each material itself, then gives the exp
 * and removes the materials in one transaction.
 */
#include "heroes/StarupRules.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kHallPosition = 1;
constexpr int kLastAssistantPosition = 99;

// What the page offers: a living hero other than the target, not hidden (in training) and not
// locked, each at most once.
bool isOfferedMaterial(int target, const std::vector<int>& materials, size_t index) {
    const int seq = materials[index];
    // Searches only the entries before this one, so the first of two equal ones passes and the
    // second is refused; its exp would otherwise count twice.
    if (seq == target || std::find(materials.begin(), materials.begin() + index, seq) != materials.begin() + index) {
        return false;
    }
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq);
    return hero.id != -1 && !hero.isdie && hero.staypos >= kStayIdle &&
           player->getItemCountOnly(itemtype::kHeroLocked, seq) < 1;
}

// Why the star-up cannot be done, or nullptr.
const char* starupRefusal(int target, const std::vector<int>& materials) {
    const HeroData hero = PlayData::data()->getHero(target);
    if (hero.id == -1) {
        return "the target hero does not exist";
    }
    if (hero.star >= HeroData::kTopStar) {
        return "the target is at the top star";
    }
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!isOfferedMaterial(target, materials, i)) {
            return "a material is the target, repeated, missing, dead, in training or locked";
        }
    }
    return nullptr;
}

}  // namespace

// Pays for star after star until the exp falls short or the top is reached. With 20 stored, 150
// added and costs of 100 and 200, 170 buys one star, leaving 70 towards 200. An exact match buys
// the star; at the top, expLeft is the surplus.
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
    // Summed before the transaction, in which the materials are lost. An empty choice gives 0 and
    // ends as kNoMaterial before the target is looked at.
    const int exp = turnedExpOf(materials);
    if (exp < 1) {
        return StarupOutcome::kNoMaterial;
    }
    if (const char* refusal = starupRefusal(target, materials)) {
        engine::logWarning("star-up of hero %d refused: %s", target, refusal);
        return StarupOutcome::kRefused;
    }
    PlayData* player = PlayData::data();
    bool gained = false;
    const bool done = player->transact([&] {
        gained = player->heroGetExp(target, exp);
        bool fighterConsumed = false;
        for (int seq : materials) {
            // Asked before loseHero(), while the hero still holds its place; one fighter among the
            // materials is enough to disband the party, once, after the loop.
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
    // Position 1 was refreshed just above, so only 2 to 99 need a second call: a target working at
    // 5 refreshes both 1 and 5.
    if (staypos > kHallPosition && staypos <= kLastAssistantPosition) {
        player->initZhushouData(staypos);
    }
    return StarupOutcome::kStarGained;
}
