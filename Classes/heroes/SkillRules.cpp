/*
 * Prices and carries out the three ways a hero's skills change. Each change runs in one PlayData
 * transaction that first tests the cost, then alters skills, payment and counter together; its
 * block returns false when a condition fails. Fusions and breakthroughs are counted per hero, and
 * those counts drive their prices up.
 */
#include "heroes/SkillRules.h"

#include "heroes/SkillTexts.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kBookPrice = 1;

// Roll limits of a breakthrough by active-skill count: below limits[i] gives skill 73 - (3 - i)
// counted from the rarest; the rest is a random active skill.
struct TierRow {
    int limits[4];  // upper bounds (exclusive) for skills 73, 72, 71, 70; -1 when not offered
};
constexpr TierRow kTierRows[] = {
    {{-1, -1, -1, 40}},  // 2 active skills
    {{-1, -1, 20, 62}},  // 3
    {{-1, 10, 32, 77}},  // 4
    {{5, 16, 40, 86}},   // 5
};
constexpr int kRarestSkill = 73;
constexpr int kRarestTier = 5;

}  // namespace

int activeSkillCount(int seq) {
    int count = 0;
    for (int skill : PlayData::data()->getHero(seq).skill) {
        count += isActiveBattleSkill(skill) ? 1 : 0;
    }
    return count;
}

// A hero with 3 fusions behind it pays 20 * 3 + 100 = 160 for the next.
int fusionPrice(int done) {
    return 20 * done + 100;
}

int breakthroughPrice(int done) {
    return 30 * done + 300;
}

BreakthroughResult breakthroughResult(int activeSkills, int roll) {
    if (activeSkills < 2 || activeSkills > 5) {
        return {};
    }
    const TierRow& row = kTierRows[activeSkills - 2];
    for (int i = 0; i < 4; ++i) {
        // Limits rise along a row, so the first one above the roll decides. With 4 active skills,
        // a roll of 31 is not below 10 but below 32, at i = 2, and gives skill 71 of tier 3; a
        // roll of 80 passes all and gives skill 0.
        if (row.limits[i] >= 0 && roll < row.limits[i]) {
            return {kRarestSkill - i, kRarestTier - i};
        }
    }
    return {};
}

bool learnSkillFromBook(int seq) {
    PlayData* player = PlayData::data();
    return player->transact([&] {
        // The book count is tested first, so no skill is learned without a book, and the book is
        // taken only after the learning succeeded.
        if (player->getItemCount(itemtype::kGoods, goods::kSkillBook) < kBookPrice ||
            !player->heroLearnSkill(seq, 0, true)) {
            return false;
        }
        player->addItem(itemtype::kGoods, goods::kSkillBook, -kBookPrice);
        player->addItem(itemtype::kSkillsLearned, seq, 1);
        return true;
    });
}

int fuseSkills(int seq, int a, int b) {
    PlayData* player = PlayData::data();
    int drawn = 0;
    player->transact([&] {
        const int done = player->getItemCount(itemtype::kSkillFusions, seq);
        const int price = fusionPrice(done);
        if (player->getItemCount(itemtype::kGoods, goods::kGems) < price || !player->heroHasSkill(seq, a) ||
            !player->heroHasSkill(seq, b)) {
            return false;
        }
        player->setItemCount(itemtype::kSkillFusions, seq, done + 1);
        player->addItem(itemtype::kGoods, goods::kGems, -price, "技能融合");
        player->heroLoseSkill(seq, a, b);
        // Runs after a and b were given up, and repeats until the hero lacks the drawn id.
        do {
            drawn = getRandomSkillId(false);
        } while (player->heroHasSkill(seq, drawn));
        if (!player->heroLearnSkill(seq, drawn, false)) {
            drawn = 0;
            return false;
        }
        return true;
    });
    return drawn;
}

BreakthroughResult breakThroughSkills(int seq, int roll) {
    PlayData* player = PlayData::data();
    BreakthroughResult result;
    const bool done = player->transact([&] {
        // Must be counted before the active skills are removed below, as this number picks the row
        // of limits.
        const int active = activeSkillCount(seq);
        const int count = player->getItemCount(itemtype::kSkillBreakthroughs, seq);
        const int price = breakthroughPrice(count);
        if (active < 2 || player->getItemCount(itemtype::kGoods, goods::kGems) < price) {
            return false;
        }
        player->addItem(itemtype::kGoods, goods::kGems, -price, "技能突破");
        player->setItemCount(itemtype::kSkillBreakthroughs, seq, count + 1);
        player->heroLosezhudongSkill(seq);
        result = breakthroughResult(active, roll);
        // Skill 0 stands for a random active skill; the tier stays 1, which tells the caller so.
        if (result.skill == 0) {
            result.skill = getRandomSkillId(true);
        }
        return player->heroLearnSkill(seq, result.skill, false);
    });
    return done ? result : BreakthroughResult{0, 1};
}
