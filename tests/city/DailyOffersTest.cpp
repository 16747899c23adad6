// The offers the daily reset redraws: the market lots and the tavern candidates.
#include <gtest/gtest.h>

#include <set>

#include "EconomyTestSupport.h"
#include "save/SaveIds.h"

namespace {

using DailyOffersTest = economy_test::EconomyTest;

// Counts the non-zero columns and returns their smallest and largest values through lo and hi:
// values 0, 2, 1 give 2 with lo 1 and hi 2. When every column is zero, lo stays 1000 and hi stays
// 0, which would pass the range checks below, so callers also check the count.
int attributeCount(const DbRow& row, std::initializer_list<const char*> columns, int& lo, int& hi) {
    int count = 0;
    lo = 1000;
    hi = 0;
    for (const char* column : columns) {
        const int value = rowInt(row, column);
        if (value != 0) {
            ++count;
            lo = std::min(lo, value);
            hi = std::max(hi, value);
        }
    }
    return count;
}

TEST_F(DailyOffersTest, MarketLotsAreSixDistinctOffersAndUnboughtPiecesAreReplaced) {
    const std::set<int> goods = {3, 4, 5, 6, 106, 117, 118};
    DBUtil* db = DBUtil::getInstance();
    int boughtSeq = 0;
    int pieces = 0;
    for (int round = 0; round < 8; ++round) {
        player_->refreshShichang(true);
        const DbRows lots = player_->getItemVector(itemtype::kMarketOffer);
        ASSERT_EQ(lots.size(), 6u);
        std::set<int> ids;
        for (const DbRow& lot : lots) {
            const int id = rowInt(lot, "id");
            EXPECT_EQ(rowInt(lot, "count"), 1);
            // The sign of an id tells the two kinds of lot apart: a positive id is a goods id, a
            // negative one is the negated seq of a row in equip. One set can therefore check both
            // kinds for duplicates.
            ids.insert(id);
            if (id > 0) {
                EXPECT_EQ(goods.count(id), 1u) << id;
                continue;
            }
            // A plain piece of equipment item 16 of quality 1..2, unowned, valued in gold.
            const DbRows rows = db->searchData("select * from equip where seq = ?", {-id});
            ASSERT_EQ(rows.size(), 1u);
            const DbRow& piece = rows.front();
            EXPECT_EQ(rowInt(piece, "id"), 16);
            EXPECT_EQ(rowInt(piece, "isown"), 0);
            const int quality = rowInt(piece, "level");
            EXPECT_TRUE(quality == 1 || quality == 2) << quality;
            int lo = 0;
            int hi = 0;
            const int count =
                attributeCount(piece, {"shanbi", "hp", "resis", "damage", "luck", "baoji", "speed"}, lo, hi);
            EXPECT_GE(count, 1);
            EXPECT_LE(count, quality);
            // The price follows from quality and attribute count: quality 2 with two attributes
            // costs 160 + 240 = 400 gold.
            EXPECT_EQ(rowInt(piece, "gold"), 80 * quality + 120 * count);
            EXPECT_EQ(rowInt(piece, "gem"), 0);
            // The two qualities have separate value ranges, 1..2 and 4..6, so a value of 3 fails
            // for either.
            EXPECT_GE(lo, quality == 1 ? 1 : 4);
            EXPECT_LE(hi, quality == 1 ? 2 : 6);
            ++pieces;
            // The first piece offered is bought: its lot goes to 0 and it joins the store.
            if (boughtSeq == 0) {
                // Remembering the seq limits the purchase to one piece in all rounds. Marking the
                // row as owned is what must keep it through the redraws that follow.
                boughtSeq = -id;
                player_->setItemCount(itemtype::kMarketOffer, id, 0);
                db->updateData("update equip set isown = 1 where seq = ?", {boughtSeq});
            }
        }
        EXPECT_EQ(ids.size(), 6u);
    }
    // With fewer than two pieces drawn, no unbought piece could have been replaced and the checks
    // below would prove nothing. It also makes sure a piece was bought before stored.front() is
    // compared with it.
    ASSERT_GT(pieces, 1);
    // Only the bought piece is left besides the one on offer now.
    const DbRows stored = db->searchData("select seq, isown from equip order by seq");
    int onOffer = 0;
    for (const DbRow& lot : player_->getItemVector(itemtype::kMarketOffer)) {
        onOffer += rowInt(lot, "id") < 0 ? 1 : 0;
    }
    EXPECT_EQ(static_cast<int>(stored.size()), 1 + onOffer);
    // The bought piece was the first one offered, so it is expected to hold the lowest seq of the
    // rows that remain.
    EXPECT_EQ(rowInt(stored.front(), "seq"), boughtSeq);
}

TEST_F(DailyOffersTest, TheFirstTavernRebuildFixesItsFirstCandidate) {
    player_->refreshJiuguanHero(6, false);
    const DbRows heroes = DBUtil::getInstance()->searchData("select * from jiuguanhero order by seq");
    ASSERT_EQ(heroes.size(), 6u);
    const DbRow& first = heroes.front();
    EXPECT_EQ(rowInt(first, "seq"), 1);
    EXPECT_EQ(rowInt(first, "id"), 2);
    EXPECT_EQ(rowInt(first, "level"), 3);
    // This price is fixed too: the grade 3 formula in the next test starts at 5000 gold. The
    // tongshuai of 26 does fit the usual rule, 8 * 3 + 2.
    EXPECT_EQ(rowInt(first, "gold"), 300);
    EXPECT_EQ(rowInt(first, "gem"), 0);
    EXPECT_EQ(rowInt(first, "tongshuai"), 26);
    EXPECT_EQ(rowInt(first, "skill1"), 55);
    EXPECT_EQ(rowInt(first, "skill2"), 1);
    EXPECT_EQ(rowInt(first, "skill3"), 0);

    // A second rebuild replaces the six rows and numbers them from 1 again, so the last seq is
    // still 6. The single draw after it returns 7, the next number in the sequence.
    player_->refreshJiuguanHero(6, false);
    const DbRows again = DBUtil::getInstance()->searchData("select * from jiuguanhero order by seq");
    ASSERT_EQ(again.size(), 6u);
    EXPECT_EQ(rowInt(again.back(), "seq"), 6);
    EXPECT_EQ(player_->refreshJiuguanHero(1, true), 7);
}

TEST_F(DailyOffersTest, CandidatesFollowTheirGrade) {
    struct Range {
        int lo;
        int hi;
    };
    // Attribute value ranges indexed by grade - 1: grade 3 allows 9..13. Neighbouring ranges may
    // overlap, as grades 4 and 5 do.
    const Range ranges[] = {{1, 2}, {5, 7}, {9, 13}, {13, 19}, {17, 25}};
    std::set<int> grades;
    for (int round = 0; round < 20; ++round) {
        // The flag alternates so that candidates drawn either way have to meet the same rules.
        player_->refreshJiuguanHero(6, round % 2 == 0);
        // The query leaves out the fixed first candidate, seq 1 with id 2, because its price
        // breaks the formulas below.
        for (const DbRow& hero :
             DBUtil::getInstance()->searchData("select * from jiuguanhero where seq > 1 or id != 2")) {
            const int grade = rowInt(hero, "level");
            ASSERT_GE(grade, 1);
            ASSERT_LE(grade, 5);
            grades.insert(grade);
            int lo = 0;
            int hi = 0;
            const int a = attributeCount(hero, {"shanbi", "hp", "resis", "damage", "luck", "baoji", "speed"}, lo, hi);
            // Distinct skills 1..69 in the first slots.
            std::set<int> skills;
            int s = 0;
            for (int slot = 1; slot <= 5; ++slot) {
                const int skill = rowInt(hero, "skill" + std::to_string(slot));
                if (skill == 0) {
                    continue;
                }
                // Skills must fill the slots without gaps: a skill in slot 4 needs three before
                // it, so 55, 1, 0, 7 fails with s at 2 instead of 3.
                EXPECT_EQ(s, slot - 1);
                EXPECT_LE(skill, 69);
                skills.insert(skill);
                ++s;
            }
            EXPECT_EQ(static_cast<int>(skills.size()), s);
            // Grades 1 to 4 have between one and grade attributes, and as many skills; grade 5 has
            // three to five of each.
            const int lowest = grade == 5 ? 3 : 1;
            const int highest = grade == 5 ? 5 : grade;
            EXPECT_GE(a, lowest);
            EXPECT_LE(a, highest);
            EXPECT_GE(s, lowest);
            EXPECT_LE(s, highest);
            EXPECT_GE(lo, ranges[grade - 1].lo);
            EXPECT_LE(hi, ranges[grade - 1].hi);
            EXPECT_EQ(rowInt(hero, "tongshuai"), 8 * grade + 2);
            EXPECT_EQ(rowInt(hero, "mingzhong"), 0);
            EXPECT_EQ(rowInt(hero, "heal"), 0);
            // Grades 1 to 3 cost gold and grades 4 and 5 cost gems, with the other price at 0.
            // Grade 3 with a = 2 and s = 1 costs 3 * 300 + 5000 = 5900 gold; grade 4 with a = 2
            // and s = 3 costs 50 + 72 + 20 = 142 gems.
            const int gold[] = {(a + s) * 100 + 300, (a + s) * 100 + 1600, (a + s) * 300 + 5000, 0, 0};
            const int gem[] = {0, 0, 0, 50 + 8 * s * s + 5 * a * a, 150 + 8 * s * s + 5 * a * a};
            EXPECT_EQ(rowInt(hero, "gold"), gold[grade - 1]) << "grade " << grade;
            EXPECT_EQ(rowInt(hero, "gem"), gem[grade - 1]) << "grade " << grade;
        }
    }
    // All five grades must have turned up in the 20 rounds, otherwise some rows of the tables
    // above went unchecked.
    EXPECT_EQ(grades.size(), 5u);
}

}  // namespace
