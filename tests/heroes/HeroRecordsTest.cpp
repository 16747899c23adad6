// Owned heroes in the save: reading, experience, placement, names, death and loss.
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "heroes/HeroNames.h"

namespace heroes_test {
namespace {

using HeroRecordsTest = HeroTest;

// Taking the same candidate twice in a fresh save writes two rows, and ownInitHero returns their
// seqs, 1 and 2. Both share template id 7, so seq is what tells owned heroes apart and what the
// other hero calls take.
TEST_F(HeroRecordsTest, OwningACandidateStoresItAsANewIdleHero) {
    JiuguanHeroData candidate;
    candidate.id = 7;
    candidate.level = 4;
    candidate.shanbi = 3;
    candidate.speed = 9;
    candidate.tongshuai = 34;
    candidate.gem = 100;
    candidate.skill = {4, 8, 0, 0, 0};
    EXPECT_EQ(player->ownInitHero(&candidate), 1);
    EXPECT_EQ(player->ownInitHero(&candidate), 2);

    const HeroData hero = player->getHero(2);
    EXPECT_EQ(hero.seq, 2);
    EXPECT_EQ(hero.id, 7);
    EXPECT_EQ(hero.star, 1);
    EXPECT_EQ(hero.level, 4);
    EXPECT_EQ(hero.staypos, kStayIdle);
    EXPECT_EQ(hero.exp, 0);
    EXPECT_EQ(hero.shanbi, 3);
    EXPECT_EQ(hero.speed, 9);
    EXPECT_EQ(hero.tongshuai, 34);
    EXPECT_EQ(hero.skill, (std::array<int, 5>{4, 8, 0, 0, 0}));
    EXPECT_EQ(hero.equip, (std::array<int, 6>{}));
    EXPECT_FALSE(hero.isdie);

    // A seq without a row still gives back a HeroData. Callers recognise it by id -1; seq and star
    // read 0 there, as does getHeroStar.
    const HeroData missing = player->getHero(9);
    EXPECT_EQ(missing.id, -1);
    EXPECT_EQ(missing.seq, 0);
    EXPECT_EQ(missing.star, 0);
    EXPECT_EQ(player->getHeroStar(9), 0);
}

// heroGetExp adds the gain to the stored experience and pays for one star after another while the
// sum covers the next cost. In the fourth case 100 + 6950 + 6399 = 13449; stars 2 to 5 take 6950,
// star 6 takes 6400, and 99 stays as the remainder.
TEST_F(HeroRecordsTest, ExperienceRaisesStarsAndKeepsTheRest) {
    strictLog_.expectError("function:heroGetExp");
    struct Case {
        int grade;
        int star;
        int storedExp;
        int gained;
        bool raised;
        int starAfter;
        int expAfter;
    };
    for (const Case& c : std::vector<Case>{
             {3, 1, 0, 500, true, 2, 0},
             {3, 1, 0, 499, false, 1, 499},
             {1, 1, 0, 300 + 550 + 1800 + 4300, true, 5, 0},  // three, four and five at once
             {1, 1, 100, 300 + 550 + 1800 + 4300 + 6399, true, 6, 99},
             {2, 6, 40, 9000, false, 6, 9040},  // star 6 keeps gathering
             {5, 5, 7999, 1, true, 6, 0},
         }) {
        const int seq = addHero(c.grade, c.star);
        DBUtil::getInstance()->updateData("update hero set exp = ? where seq = ?", {c.storedExp, seq});
        // The return value says whether a star was gained, not whether experience was stored: 499
        // at grade 3 falls one short of 500, gives false and is still kept.
        EXPECT_EQ(player->heroGetExp(seq, c.gained), c.raised)
            << "grade " << c.grade << " star " << c.star << " +" << c.gained;
        const HeroData hero = player->getHero(seq);
        EXPECT_EQ(hero.star, c.starAfter) << "grade " << c.grade << " +" << c.gained;
        EXPECT_EQ(hero.exp, c.expAfter) << "grade " << c.grade << " +" << c.gained;
    }
    EXPECT_FALSE(player->heroGetExp(99, 1000));
}

// Position 0 means that nothing is free, so callers have to tell it from a real position. An empty
// lineup is a special case that offers position 1 without looking at the unlocks.
TEST_F(HeroRecordsTest, MinFightPosOffersTheLowestUnlockedFreePosition) {
    const int a = addHero(1, 1);
    const int b = addHero(1, 1);
    player->setItemCount(itemtype::kFightPosition, 1, 0);  // a new game unlocks it
    EXPECT_EQ(player->getMinFightPos(), 1) << "nobody fights, even without the position-1 unlock";

    // Placement does not check the unlock: the hero lands in position 2 while it is still locked.
    // Keeping to unlocked positions is up to whoever picks the number, for instance from
    // getMinFightPos.
    player->heroPlaceInFightPos(a, 2);
    EXPECT_EQ(player->getMinFightPos(), 0) << "no position unlocked";
    unlockFightPositions({1, 2, 4});
    EXPECT_EQ(player->getMinFightPos(), 1);
    player->heroPlaceInFightPos(b, 1);
    // Positions 1 and 2 are taken and 3 is locked, so the search passes over the gap and gives 4.
    EXPECT_EQ(player->getMinFightPos(), 4);
    EXPECT_EQ(player->getHeroSeqInFightPos(1), b);
    EXPECT_EQ(player->getHeroFightPos(a), 2);
    EXPECT_TRUE(player->isHeroInFightPos(a));

    // Death also takes the hero out of the lineup: staypos goes back to idle, and position 1 is
    // offered again at once.
    player->heroDie(b);
    EXPECT_EQ(player->getHeroSeqInFightPos(1), 0);
    EXPECT_EQ(player->getHero(b).staypos, kStayIdle);
    EXPECT_EQ(player->getMinFightPos(), 1);
    player->heroPlaceInFightPos(b, 1);
    player->heroRevive(b);
    // A hero holds one position at a time, so moving to 4 leaves 1 free.
    player->heroPlaceInFightPos(b, 4);
    EXPECT_EQ(player->getMinFightPos(), 1);
}

// The argument of getAllHeroVector is -1 for both, 1 for the dead and 0 for the living. A hero
// placed at kStayTraining appears in none of these lists. Candidates for an assistant post leave
// out the dead and those already at a post, but a fighter still qualifies.
TEST_F(HeroRecordsTest, ListsFilterOnDeathAndPlacement) {
    const int idle = addHero(1, 1);
    const int fighter = addHero(1, 1);
    const int dead = addHero(1, 1);
    const int hidden = addHero(1, 1);
    const int worker = addHero(1, 1);
    player->heroPlaceInFightPos(fighter, 3);
    player->heroDie(dead);
    player->heroPlaceInZhushouPos(hidden, kStayTraining);
    player->heroPlaceInZhushouPos(worker, 2);
    // The seqs are sorted so that the test does not depend on the order in which the rows come
    // back.
    auto seqs = [](const DbRows& rows) {
        std::vector<int> found;
        for (const DbRow& row : rows) found.push_back(rowInt(row, "seq"));
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(seqs(player->getAllHeroVector(-1)), (std::vector<int>{idle, fighter, dead, worker}));
    EXPECT_EQ(seqs(player->getAllHeroVector(1)), (std::vector<int>{dead}));
    EXPECT_EQ(seqs(player->getAllHeroVector(0)), (std::vector<int>{idle, fighter, worker}));
    EXPECT_EQ(seqs(player->getCanZhushouHeroVector()), (std::vector<int>{idle, fighter}));
    EXPECT_EQ(player->getZhushouHero(2), worker);
    EXPECT_EQ(player->getHeroWorkingPos(worker), 2);
}

TEST_F(HeroRecordsTest, LeavingAnAssistantPostForTheLineupSaysSo) {
    const int seq = addHero(1, 1);
    player->heroPlaceInZhushouPos(seq, 3);
    player->heroPlaceInFightPos(seq, 1);
    // Lineup position 1 is stored as 101 in staypos, the same field that reads kStayIdle for a
    // hero without a place.
    EXPECT_EQ(player->getHero(seq).staypos, 101);
    bool said = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        // The notice may sit at any depth of the running scene, so the whole tree is walked. The
        // lambda calls itself and therefore needs a named std::function captured by reference.
        // Matching a substring leaves the text around the notice free.
        std::function<void(engine::Node*)> look = [&](engine::Node* node) {
            if (auto text = node->getDisplayedText(); text && text->find("L161 英雄1 L15") != std::string::npos)
                said = true;
            for (engine::Node* inner : node->getChildren()) look(inner);
        };
        look(child);
    }
    EXPECT_TRUE(said);
}

// The member getHeroName returns just the stored name, while the free function falls back to the
// template's name when none is stored, here 英雄1. Quotes and SQL fragments must come back unchanged
// from both.
TEST_F(HeroRecordsTest, NamesAreStoredVerbatim) {
    const int seq = addHero(1, 1);
    EXPECT_EQ(getHeroName(seq), "英雄1");
    for (const std::string& name :
         {std::string("O'Brien"), std::string("a\"b'); drop table hero; --"), std::string("张三")}) {
        player->setHeroName(seq, name);
        EXPECT_EQ(player->getHeroName(seq), name);
        EXPECT_EQ(getHeroName(seq), name);
    }
    // Reading the hero again shows that its table and row outlived the name that contains a drop
    // statement.
    EXPECT_EQ(player->getHero(seq).id, 1);
}

TEST_F(HeroRecordsTest, AStoredNameThatIsNotUtf8ReadsAsValidText) {
    const int seq = addHero(1, 1);
    // The row is written directly to get broken bytes into the table. 0xff can't occur in UTF-8 at
    // all, and the final 0xe5 opens a three-byte character that never continues; each reads as one
    // U+FFFD.
    DBUtil::getInstance()->insertData("insert or replace into heroname(seq, name) values(?, ?)",
                                      {seq, std::string("张\xff三\xe5")});
    EXPECT_EQ(player->getHeroName(seq), "张\uFFFD三\uFFFD");
    EXPECT_EQ(getHeroName(seq), "张\uFFFD三\uFFFD");
}

// Grade 1: star 2 costs 300, star 6 costs 6400.
TEST_F(HeroRecordsTest, HeroRowsOutsideWhatTheRulesProduceAreClampedOnceAtLaunch) {
    // Star is brought into 1 to 6 and experience into 0 up to one less than the next star's cost:
    // 299 at star 1, 6399 at star 6. The last row is within range and must come through unchanged
    // and without a log line.
    const struct {
        const char* star;
        const char* exp;
        int readStar;
        int readExp;
        bool logged;
    } cases[] = {
        {"99", "0", 6, 0, true}, {"0", "10", 1, 10, true},           {"1", "9223372036854775807", 1, 299, true},
        {"3", "-5", 3, 0, true}, {"6", "2147483647", 6, 6399, true}, {"2", "100", 2, 100, false},
    };
    std::vector<int> seqs;
    for (const auto& c : cases) {
        seqs.push_back(addHero(1, 1));
        // The values are bound as text because one of them doesn't fit an int, and cast so that
        // the columns receive numbers.
        DBUtil::getInstance()->updateData(
            "update hero set star = cast(? as integer), exp = cast(? as integer) where seq = ?",
            {std::string(c.star), std::string(c.exp), seqs.back()});
    }
    // The clamping runs at launch, so the rows have to be spoiled first and the game started
    // again; player must then point to the new game's data.
    player = relaunch();
    for (size_t i = 0; i < seqs.size(); ++i) {
        SCOPED_TRACE(std::string("star ") + cases[i].star + ", experience " + cases[i].exp);
        const HeroData hero = player->getHero(seqs[i]);
        EXPECT_EQ(hero.star, cases[i].readStar);
        EXPECT_EQ(hero.exp, cases[i].readExp);
        EXPECT_EQ(logged("hero row " + std::to_string(seqs[i]) + ":"), cases[i].logged);
    }
    // Once: the clamped values are stored.
    const DbRows stored = DBUtil::getInstance()->searchData("select exp from hero where seq = ?", {seqs[2]});
    // This looks at the table itself, since getHero alone could not show whether the clamped value
    // was written back or merely computed on reading.
    EXPECT_EQ(stored.front().at("exp"), "299");
}

// Two contradictions are planted: one piece worn by both heroes, and one worn piece also marked as
// lying in the store. The first hero keeps the shared piece and the second loses it from slot 4;
// for the other piece, being worn wins over being stored.
TEST_F(HeroRecordsTest, EquipmentRowsThatContradictEachOtherAreSettledAtLaunch) {
    const int first = addHero(1, 1);
    const int second = addHero(1, 1);
    const int twiceWorn = addPiece(16);
    const int wornAndStored = addPiece(17);
    const int sound = addPiece(18);
    player->heroEquip(first, 1, twiceWorn);
    player->heroEquip(first, 2, wornAndStored);
    player->heroEquip(second, 3, sound);
    DBUtil* db = DBUtil::getInstance();
    // Column equip4 is index 3 of the equip array. Writing it directly leaves the first hero's
    // slot as it was, which creates the conflict.
    db->updateData("update hero set equip4 = ? where seq = ?", {twiceWorn, second});
    db->updateData("update equip set isown = 1 where seq = ?", {wornAndStored});

    player = relaunch();
    EXPECT_EQ(player->getHero(first).equip, (std::array<int, 6>{twiceWorn, wornAndStored, 0, 0, 0, 0}));
    EXPECT_EQ(player->getHero(second).equip, (std::array<int, 6>{0, 0, sound, 0, 0, 0}));
    EXPECT_TRUE(player->getAllEquips().empty()) << "the worn piece left the store";
    EXPECT_TRUE(logged("equipment piece " + std::to_string(twiceWorn) + " is worn by heroes"));
    EXPECT_TRUE(logged("equipment piece " + std::to_string(wornAndStored) + " is worn by hero"));
    EXPECT_FALSE(logged("equipment piece " + std::to_string(sound)));
}

// loseHero has to undo what points at the hero before its seq is gone: the worn piece returns to
// the store, and the assistant post reads 0, meaning nobody.
TEST_F(HeroRecordsTest, LosingAHeroReturnsItsPiecesAndFreesItsPost) {
    const int seq = addHero(1, 1);
    const int piece = addPiece(16);
    player->heroEquip(seq, 1, piece);
    player->heroPlaceInZhushouPos(seq, 1);
    player->loseHero(seq);
    EXPECT_EQ(player->getHero(seq).id, -1);
    EXPECT_EQ(player->getOwnedEquips(1), (std::vector<int>{piece}));
    EXPECT_EQ(player->getZhushouHero(1), 0);
}

// The name and the lock are kept under the hero's seq outside its row. Since the seq is handed out
// again, anything left behind would pass to the next hero.
TEST_F(HeroRecordsTest, ANewHeroOnAFreedSeqStartsWithoutTheOldNameOrLock) {
    const int first = addHero(1, 1);
    const int second = addHero(1, 1);
    player->setHeroName(second, "old");
    player->setItemCount(itemtype::kHeroLocked, second, 1);
    player->loseHero(second);
    const int again = addHero(2, 1);
    // The checks below mean something only if the seq really was reused, so the test stops here
    // otherwise.
    ASSERT_EQ(again, second);
    EXPECT_EQ(player->getHeroName(again), "");
    EXPECT_EQ(player->getItemCount(itemtype::kHeroLocked, again), 0);
    EXPECT_NE(again, first);
}

// Only heroes in the lineup die. Marching soldiers and the bag are emptied, while soldiers at home
// keep their count.
TEST_F(HeroRecordsTest, TeamDeathKillsTheLineupAndEmptiesTheParty) {
    const int fighter = addHero(1, 1);
    const int idle = addHero(1, 1);
    player->heroPlaceInFightPos(fighter, 2);
    player->setItemCount(itemtype::kSoldiersMarching, 5001, 30);
    player->setItemCount(itemtype::kBag, 3, 12);
    player->setItemCount(itemtype::kSoldiersHome, 5001, 4);
    player->teamDie();
    EXPECT_TRUE(player->getHero(fighter).isdie);
    EXPECT_EQ(player->getHero(fighter).staypos, kStayIdle);
    EXPECT_FALSE(player->getHero(idle).isdie);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersMarching, 5001), 0);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBag, 3), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 5001), 4);
}

// Marching counts are added to those at home, 30 + 4 = 34, and a troop with no count at home yet,
// 5003, starts there with its 2.
TEST_F(HeroRecordsTest, DisbandingSendsThePartyHome) {
    player->setItemCount(itemtype::kSoldiersMarching, 5001, 30);
    player->setItemCount(itemtype::kSoldiersMarching, 5003, 2);
    player->setItemCount(itemtype::kSoldiersHome, 5001, 4);
    player->disbandParty();
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 5001), 34);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 5003), 2);
    EXPECT_EQ(player->getTotalCount(itemtype::kSoldiersMarching), 0);
}

}  // namespace
}  // namespace heroes_test
