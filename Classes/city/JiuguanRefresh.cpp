// The tavern's candidates (table `jiuguanhero`): randomly generated heroes on sale.
#include <algorithm>
#include <array>

#include "engine/base/Random.h"
#include "heroes/HeroDraws.h"
#include "heroes/RandomHero.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

constexpr int kRebuild = 6;
constexpr int kSkillSlots = 5;

struct Candidate {
    int id = 0;
    int level = 0;  // grade 1..5
    RolledAttributes attributes{};
    int tongshuai = 0;
    int gold = 0;
    int gem = 0;
    std::array<int, kSkillSlots> skills{};
};

// A new candidate of the template at grade 1..5.
Candidate createJiuguanHero(int templateId, int grade) {
    Candidate hero;
    hero.id = templateId;
    hero.level = grade;
    int attributes = 0;
    int skills = 0;
    // Grade 5 gets 3 to 5 attributes and as many skills, drawn separately; a lower grade gets 1 up
    // to its own number of each. Neither count exceeds 5, so the skills fit their slots.
    if (grade == 5) {
        attributes = 3 + engine::Random::below(3);
        skills = 3 + engine::Random::below(3);
    } else {
        attributes = 1 + engine::Random::below(grade);
        skills = 1 + engine::Random::below(grade);
    }
    // Grades 1 to 3 are priced in gold, the others in gems, and the unused price stays 0. With 2
    // attributes and 3 skills, grade 3 costs 5 * 300 + 5000 = 6500 gold and grade 4 costs 50 + 72
    // + 20 = 142 gems.
    switch (grade) {
        case 1: hero.gold = (attributes + skills) * 100 + 300; break;
        case 2: hero.gold = (attributes + skills) * 100 + 1600; break;
        case 3: hero.gold = (attributes + skills) * 300 + 5000; break;
        case 4: hero.gem = 50 + 8 * skills * skills + 5 * attributes * attributes; break;
        default: hero.gem = 150 + 8 * skills * skills + 5 * attributes * attributes; break;
    }
    hero.tongshuai = 8 * grade + 2;
    // Grade 1 gives 1.6, so values run from 1 to 2; grade 5 gives 17.6, so they run from 17 to 25.
    const int lo = rolledLow((5 * grade - 3) * 0.8);
    hero.attributes = rollAttributes(attributes, lo, rolledHigh(lo));
    for (int slot = 0; slot < skills; ++slot) {
        int skill = 0;
        // Draws again until the skill differs from those in the slots already filled; the empty
        // slots behind them are not compared.
        do {
            skill = drawAnySkillId();
        } while (std::find(hero.skills.begin(), hero.skills.begin() + slot, skill) != hero.skills.begin() + slot);
        hero.skills[slot] = skill;
    }
    return hero;
}

int addJiuguanHero(const Candidate& hero) {
    DBUtil* db = DBUtil::getInstance();
    DbRows rows = db->searchData("select max(seq) as maxseq from jiuguanhero");
    const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
    const RolledAttributes& a = hero.attributes;
    // The values follow the column list, not the order of the attribute enum, and mingzhong and
    // heal are literal zeros in the statement. A new column needs its place in the columns, the
    // placeholders and the values alike.
    db->insertData(
        "insert into jiuguanhero(seq, id, level, mingzhong, shanbi, hp, resis, damage, heal, speed, tongshuai, luck, baoji, "
        "gold, gem, skill1, skill2, skill3, skill4, skill5) values(?, ?, ?, 0, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {seq, hero.id, hero.level, a[rolled::kShanbi], a[rolled::kHp], a[rolled::kResis], a[rolled::kDamage], a[rolled::kSpeed], hero.tongshuai, a[rolled::kLuck], a[rolled::kBaoji],
         hero.gold, hero.gem, hero.skills[0], hero.skills[1], hero.skills[2], hero.skills[3], hero.skills[4]});
    return seq;
}

}  // namespace

// Asking for 6, as the daily reset does, replaces the whole list; another number adds that many to
// it. `cheap` limits the grade to 1 to 3. Returns the seq of the last candidate made, or 0 if none
// was. The transaction groups the delete with the inserts.
int PlayData::refreshJiuguanHero(int n, bool cheap) {
    DBUtil* db = DBUtil::getInstance();
    db->beginTransaction();
    int made = 0;
    int seq = 0;
    if (n == kRebuild) {
        // Must be looked up before the delete, which would make every rebuild look like the first.
        const bool firstRebuild = db->searchData("select seq from jiuguanhero").empty();
        db->deleteData("delete from jiuguanhero");
        if (firstRebuild) {
            // An empty table gets a fixed offer first: template 2 at grade 3 for 300 gold with two
            // set skills, while its attributes stay random. It counts towards `n`, so five random
            // candidates follow.
            Candidate first = createJiuguanHero(2, 3);
            first.gold = 300;
            first.gem = 0;
            first.skills = {55, 1, 0, 0, 0};
            seq = addJiuguanHero(first);
            ++made;
        }
    }
    for (; made < n; ++made) {
        const int templateId = getRandomHeroId();
        const int grade = 1 + engine::Random::below(cheap ? 3 : 5);
        seq = addJiuguanHero(createJiuguanHero(templateId, grade));
    }
    db->comitTransaction(0);
    return seq;
}
