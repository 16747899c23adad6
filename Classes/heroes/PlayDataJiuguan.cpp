// The tavern's candidates (table `jiuguanhero`) and the generator of every hero the game gives.
#include <algorithm>
#include <iterator>

#include "data/AssertLine.h"
#include "engine/base/Random.h"
#include "save/HeroDraws.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/RandomHero.h"

namespace {

// A refresh for exactly this many replaces the whole table; another count only adds rows.
constexpr int kRebuild = 6;
constexpr int kTopGrade = 5;
// With this limit the random grades stay at 1 to 3, the grades that createJiuguanHero prices in
// gold rather than gem.
constexpr int kCheapTopGrade = 3;

// The very first rebuild's fixed candidate.
constexpr int kFirstTemplate = 2;
constexpr int kFirstGrade = 3;
constexpr int kFirstGold = 300;
constexpr int kFirstSkills[kHeroSkillSlots] = {55, 1, 0, 0, 0};

struct SpecialHero {
    int templateId;
    int bonus;
    int skills[kHeroSkillSlots];
};

// Rolls a normal top-grade hero first, then raises seven of its attributes by the bonus and puts
// the fixed skills over the rolled ones. The result is whatever ownInitHero returns.
int grantSpecialHero(PlayData& player, const SpecialHero& special) {
    JiuguanHeroData hero;
    player.createJiuguanHero(special.templateId, kTopGrade, &hero);
    // The attributes left out here, mingzhong, heal and tongshuai, keep the values the generator
    // gave them.
    for (int* attribute : {&hero.shanbi, &hero.hp, &hero.resis, &hero.damage, &hero.luck, &hero.baoji, &hero.speed}) {
        *attribute += special.bonus;
    }
    // All five slots are overwritten, so no rolled skill survives.
    std::copy(std::begin(special.skills), std::end(special.skills), hero.skill.begin());
    return player.ownInitHero(&hero);
}

}  // namespace

// Fills a local hero and assigns it to `out` only at the end, without touching the table; storing
// it is the job of addJiuguanHero or ownInitHero.
void PlayData::createJiuguanHero(int templateId, int grade, JiuguanHeroData* out) {
    if (out == nullptr) {
        LOG_ASSERT_LINE();
        return;
    }
    if (grade < 1 || grade > kTopGrade) {
        LOG_ASSERT_LINE();
    }
    JiuguanHeroData hero;
    hero.id = templateId;
    hero.level = grade;
    int attributes = 0;
    int skills = 0;
    if (grade == kTopGrade) {
        attributes = 3 + engine::Random::below(3);
        skills = 3 + engine::Random::below(3);
    } else {
        attributes = 1 + engine::Random::below(grade);
        skills = 1 + engine::Random::below(grade);
    }
    // The price follows the number of rolled attributes and skills. Grade 1 with one of each costs
    // 2 x 100 + 300 = 500 gold. Grade 4 with 3 attributes and 2 skills costs 50 + 32 + 45 = 127
    // gem, so from grade 4 each further roll costs more than the one before.
    switch (grade) {
        case 1: hero.gold = (attributes + skills) * 100 + 300; break;
        case 2: hero.gold = (attributes + skills) * 100 + 1600; break;
        case 3: hero.gold = (attributes + skills) * 300 + 5000; break;
        case 4: hero.gem = 50 + 8 * skills * skills + 5 * attributes * attributes; break;
        default: hero.gem = 150 + 8 * skills * skills + 5 * attributes * attributes; break;
    }
    // Leadership is not rolled: grades 1 to 5 give 10, 18, 26, 34 and 42.
    hero.tongshuai = 8 * grade + 2;
    const int lo = rolledLow((5 * grade - 3) * 0.8);
    applyRolled(rollAttributes(attributes, lo, rolledHigh(lo)), hero);
    // The cap keeps the slot index below inside hero.skill.
    skills = std::min(skills, kHeroSkillSlots);
    for (int slot = 0; slot < skills; ++slot) {
        int skill = 0;
        // Draws again until the skill differs from those in the earlier slots. The search stops
        // before `slot`, so the zeros of slots still empty are not compared.
        do {
            skill = drawAnySkillId();
        } while (std::find(hero.skill.begin(), hero.skill.begin() + slot, skill) != hero.skill.begin() + slot);
        hero.skill[slot] = skill;
    }
    *out = hero;
}

// The new seq is one above the highest stored, so the row comes last in getAllJiuguanHero. A
// number can come back: with rows 1 to 6, removing 6 makes the next one 6 again.
int PlayData::addJiuguanHero(const JiuguanHeroData& hero) {
    DBUtil* db = DBUtil::getInstance();
    const DbRows rows = db->searchData("select max(seq) as maxseq from jiuguanhero");
    const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
    db->insertData(
        "insert into jiuguanhero(seq, id, level, mingzhong, shanbi, hp, resis, damage, heal, speed, tongshuai, luck, baoji, "
        "gold, gem, skill1, skill2, skill3, skill4, skill5) values(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {seq,         hero.id,       hero.level,    hero.mingzhong, hero.shanbi,   hero.hp,      hero.resis,
         hero.damage, hero.heal,     hero.speed,    hero.tongshuai, hero.luck,     hero.baoji,   hero.gold,
         hero.gem,    hero.skill[0], hero.skill[1], hero.skill[2],  hero.skill[3], hero.skill[4]});
    return seq;
}

// An unknown seq gives a default-built hero, not an error.
JiuguanHeroData PlayData::getJiuguanHero(int seq) {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from jiuguanhero where seq = ?", {seq});
    return rows.empty() ? JiuguanHeroData{} : jiuguanHeroFromRow(rows.front());
}

std::vector<int> PlayData::getAllJiuguanHero() {
    std::vector<int> seqs;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select seq from jiuguanhero order by seq")) {
        seqs.push_back(rowInt(row, "seq"));
    }
    return seqs;
}

void PlayData::removeJiuguanHero(int seq) {
    DBUtil::getInstance()->deleteData("delete from jiuguanhero where seq = ?", {seq});
}

// Returns the seq of the last candidate added, or 0 when none was. The delete and the inserts
// share one transact call.
int PlayData::refreshJiuguanHero(int n, bool cheap) {
    int seq = 0;
    transact([&] {
        int made = 0;
        if (n == kRebuild) {
            // Must be read before the delete, after which the table is always empty. It is also
            // true whenever the table has been emptied row by row.
            const bool firstRebuild = getAllJiuguanHero().empty();
            DBUtil::getInstance()->deleteData("delete from jiuguanhero");
            if (firstRebuild) {
                JiuguanHeroData first;
                createJiuguanHero(kFirstTemplate, kFirstGrade, &first);
                // Replaces the computed grade 3 price, which starts at 5000 gold plus 300 for each
                // attribute and skill.
                first.gold = kFirstGold;
                first.gem = 0;
                std::copy(std::begin(kFirstSkills), std::end(kFirstSkills), first.skill.begin());
                seq = addJiuguanHero(first);
                // The fixed candidate counts towards n, which leaves five random ones for the
                // loop.
                ++made;
            }
        }
        for (; made < n; ++made) {
            JiuguanHeroData hero;
            createJiuguanHero(getRandomHeroId(), 1 + engine::Random::below(cheap ? kCheapTopGrade : kTopGrade), &hero);
            seq = addJiuguanHero(hero);
        }
        return true;
    });
    return seq;
}

int PlayData::ownSpecialHero65() {
    return grantSpecialHero(*this, {73, 10, {29, 30, 31, 32, 71}});
}

int PlayData::ownSpecialHero54() {
    return grantSpecialHero(*this, {50, 5, {20, 23, 25, 27, 66}});
}

// Fixed skills may repeat: this hero holds skill 26 four times, which the random draw would not
// allow.
int PlayData::ownSpecialHeroInMap18() {
    return grantSpecialHero(*this, {59, 6, {26, 26, 26, 26, 69}});
}
