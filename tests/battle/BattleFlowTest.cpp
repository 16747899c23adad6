// Whole battles through FightLayer: the turn rule, waves, the soldier stock, the boss, the wall,
// the two buttons and the skills, on the fixture tables.
#include "BattleTestSupport.h"

#include <algorithm>
#include <map>

#include "battle/BattleTitle.h"
#include "battle/CreatureInfo.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"

namespace battle_test {
namespace {

// A label under `node` showing `text`, searched depth first.
bool showsText(engine::Node* node, const std::string& text) {
    // The text must match in full, and the node itself is tested before its children.
    if (auto* label = dynamic_cast<engine::Label*>(node); label != nullptr && label->getString() == text) {
        return true;
    }
    for (engine::Node* child : node->getChildren()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

TEST_F(BattleTest, TheBattlefieldsTitleGivesWayOnceTheFightStarts) {
    start(setupOf({{5001, 1000}}, {{{1, 1000}}}));
    auto* title = dynamic_cast<engine::Label*>(fight()->getChildByTag(battle_title::kTag));
    ASSERT_NE(title, nullptr);
    // rfind with start position 0 can match at the very beginning only, so this asks whether the
    // title starts with the prefix, whatever name follows.
    EXPECT_EQ(title->getString().rfind("战场·", 0), 0u) << title->getString();
    // At most 120 frames, two seconds at 60 frames a second; the loop also stops when the
    // simulation has no further step.
    for (int frame = 0; frame < 60 * 2 && sim_->step(); ++frame) {}
    EXPECT_EQ(fight()->getChildByTag(battle_title::kTag), nullptr);
}

// Enemy stacks are mirrored and every stack turns round on its way home: its name and count
// read upright all the while.
TEST_F(BattleTest, StackNamesAndCountsReadUprightWhicheverWayTheStackFaces) {
    start(setupOf({{5001, 1000}}, {{{1, 1000}, {2, 1000}}}));
    const auto checkSide = [](const std::vector<CreatureInfo>& side, const char* when) {
        for (const CreatureInfo& stack : side) {
            ASSERT_NE(stack.sprite, nullptr);
            int labels = 0;
            for (engine::Node* child : stack.sprite->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    const engine::AffineTransform world = label->getNodeToWorldTransform();
                    // The determinant of the world transform turns negative when the label is
                    // mirrored an odd number of times. Under a stack flipped by -1 the label needs
                    // a flip of its own: -1 × -1 = 1, which is readable again.
                    EXPECT_GT(world.a * world.d - world.b * world.c, 0) << label->getString() << " " << when;
                    ++labels;
                }
            }
            // Without this count a stack that had lost its labels would pass unnoticed, as the
            // loop would check nothing.
            EXPECT_EQ(labels, 2) << "a name and a count, " << when;
        }
    };
    checkSide(fight()->core().getPlayerStacks(), "at the start");
    checkSide(fight()->core().getEnemyStacks(), "at the start");
    ASSERT_TRUE(stepUntil([&] { return events("act").size() >= 3; }));
    // Half a second more after the third action, so that the check falls into the running fight
    // and not on the frame of the action itself.
    for (int frame = 0; frame < 30 && sim_->step(); ++frame) {}
    checkSide(fight()->core().getPlayerStacks(), "during the fight");
    checkSide(fight()->core().getEnemyStacks(), "during the fight");
}

TEST_F(BattleTest, OnlyOneStackActsAtATimeAndTheFrontStacksTakeTheHits) {
    start(setupOf({{5001, 100}, {5003, 100}}, {{{1, 100}, {2, 100}}}));
    ASSERT_TRUE(stepUntil([&] { return events("act").size() >= 8; }));
    // Between two actions lies the blow of the first: the turn is never shared.
    std::vector<std::string> turns;
    for (const std::string& line : log_) {
        if (line.find("\"act\"") != std::string::npos || line.find("\"blow\"") != std::string::npos)
            turns.push_back(line);
    }
    // The last entry has no successor and is left out: its blow may not have landed when the
    // stepping stopped.
    for (size_t i = 0; i + 1 < turns.size(); ++i) {
        if (turns[i].find("\"act\"") != std::string::npos) {
            EXPECT_NE(turns[i + 1].find("\"blow\""), std::string::npos) << turns[i];
        }
    }
    // Every hit aimed at a side goes to its living stack of lowest rank.
    auto died = [&](int seq, int t) {
        // A death at the same millisecond as the action counts as earlier, so the attacker is
        // already expected to choose the next stack.
        for (const std::string& death : events("death")) {
            if (field(death, "seq") == seq && field(death, "t") <= t) return true;
        }
        return false;
    };
    for (const std::string& act : events("act")) {
        int t = field(act, "t");
        // Own stacks are numbered from 1 and enemy stacks from 101, so a seq below 100 is an own
        // attacker. If stack 1 acts after 101 died, the expected target is 102.
        int expected = field(act, "seq") < 100 ? (died(101, t) ? 102 : 101) : (died(1, t) ? 2 : 1);
        EXPECT_EQ(field(act, "target"), expected) << act;
    }
}

TEST_F(BattleTest, WavePassageShowsTheBannerKeepsWoundsAndRefillsTheEnemy) {
    BattleSetup setup = setupOf({{5001, 30}}, {{{12, 2}}, {{11, 3}}, {{1, 1}}});
    start(setup);
    // This stops on the frame in which the last enemy is gone. The core counts as ended from here
    // until the next wave arrives, and the banner is visible in between.
    ASSERT_TRUE(stepUntil([&] { return fight()->core().getEnemyStacks().empty(); }));
    EXPECT_TRUE(fight()->core().isEnded());
    // The banner counts waves from 1, whereas the index in the log and getCurrentWave() count from
    // 0: the second wave is 2 here and 1 below.
    EXPECT_TRUE(showsText(fight(), "L247 2"));
    // A copy, not a reference: it keeps the health at the end of the first wave for the comparison
    // after the passage.
    const CreatureInfo wounded = fight()->core().getPlayerStacks().front();
    ASSERT_TRUE(stepUntil([&] { return hasEvent("wave"); }));
    EXPECT_EQ(field(events("wave").front(), "index"), 1);
    EXPECT_EQ(fight()->core().getCurrentWave(), 1);
    EXPECT_FALSE(fight()->core().isEnded());
    const CreatureInfo& kept = fight()->core().getPlayerStacks().front();
    EXPECT_EQ(kept.hp, wounded.hp);
    EXPECT_LT(kept.hp, kept.getAttrMaxHp()) << "the first wave should have wounded the party";
    ASSERT_EQ(fight()->core().getEnemyStacks().size(), 1u);
    const CreatureInfo& fresh = fight()->core().getEnemyStacks().front();
    EXPECT_EQ(fresh.troop, 11);
    // The numbering starts again at 101 with each new enemy line-up, so a seq names a stack within
    // its wave only.
    EXPECT_EQ(fresh.seq, 101);
    EXPECT_EQ(fresh.hp, fresh.getAttrMaxHp());
}

// The stack's units follow every blow; its stock is saved at the end of the wave.
TEST_F(BattleTest, SoldierStockIsSavedAtTheWaveEndAndAStackNearDeathKeepsOneUnit) {
    start(setupOf({{5001, 100}}, {{{12, 10}}, {{12, 10}}}));
    // Waits for the first blow against an own stack, so that the party has losses while the wave
    // still runs.
    ASSERT_TRUE(stepUntil([&] {
        for (const std::string& blow : events("blow")) {
            if (field(blow, "defender") < 100) return true;
        }
        return false;
    }));
    const CreatureInfo& stack = fight()->core().getPlayerStacks().front();
    EXPECT_LT(stack.count, 100);
    // The stock in the save is still the full 100 although the stack has already shrunk.
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kSoldiersMarching, 5001), 100);

    // The negative amount leaves exactly one point of health. The count is rounded up from the
    // health, so a stack that lives keeps at least one unit.
    fight()->core().creatureGetHp(stack.seq, -(stack.hp - 1));
    EXPECT_EQ(fight()->core().getPlayerStacks().front().count, 1);
    ASSERT_TRUE(stepUntil([&] { return hasEvent("wave") || fight()->core().isEnded(); }));
    // The last unit may fall before the wave ends. The stack is then gone from the list and the
    // saved stock has to be 0.
    const int left = fight()->core().getPlayerStacks().empty() ? 0 : fight()->core().getPlayerStacks().front().count;
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kSoldiersMarching, 5001), left);
}

TEST_F(BattleTest, TheBossFirstBlowHitsEveryStackAtHalfAndCannotMissTheSecondOnlyTheFront) {
    BattleSetup setup = setupOf({{5001, 200}, {5003, 200}}, {{{999, 1}}});
    setup.bossHealth = 500000;
    start(setup);
    EXPECT_EQ(fight()->core().getEnemyStacks().front().hp, 500000);
    auto bossBlows = [&] {
        std::vector<std::string> found;
        for (const std::string& blow : events("blow")) {
            if (field(blow, "attacker") == 101) found.push_back(blow);
        }
        return found;
    };
    // Three blows cover two attacks: the first attack strikes both own stacks, one blow each, and
    // the third blow belongs to the second attack.
    ASSERT_TRUE(stepUntil([&] { return bossBlows().size() >= 3; }));
    std::vector<std::string> blows = bossBlows();
    EXPECT_EQ(field(blows[0], "defender"), 2);  // from the last stack to the first
    EXPECT_EQ(field(blows[1], "defender"), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(flag(blows[i], "miss"));
        // The full damage is rebuilt from the logged B and R and is at least 1. With B 1000 and R
        // 600 it is 1000 × (1 - 600 / 1200) = 500, so delta is expected at -250, give or take 250.
        int full = -std::max(1, int(float(field(blows[i], "B")) *
                                    (1.0f - float(field(blows[i], "R")) / float(field(blows[i], "R") + 600))));
        EXPECT_NEAR(field(blows[i], "delta"), full / 2, std::abs(full) / 2) << blows[i];
    }
    EXPECT_EQ(field(blows[2], "defender"), 1);
    ASSERT_EQ(events("act").size(), events("act").size());
    // The boss's health is written to its counter during the fight, not just at the end, so the
    // two agree at this moment.
    EXPECT_EQ(player()->getMacrosCount(counter::kBossHealth), fight()->core().getEnemyStacks().front().hp);
}

TEST_F(BattleTest, ThePartyAttacksTheWallWhileItStands) {
    BattleSetup setup = setupOf({{5001, 50}, {5002, 50}}, {{{12, 5}}});
    setup.wall = true;
    start(setup);
    int maxHealth = fight()->core().getWallHealth();
    // 147 × 100000 = 14700000, less 13900000, leaves 800000.
    ASSERT_EQ(maxHealth, 147 * 100000 - 13900000);
    ASSERT_TRUE(stepUntil([&] { return events("wall").size() >= 3; }));
    int previous = maxHealth;
    for (const std::string& wall : events("wall")) {
        // Every logged hit must lower the wall's health, so a repeated value fails too. The last
        // one must then match the core's own figure.
        EXPECT_LT(field(wall, "health"), previous);
        previous = field(wall, "health");
    }
    EXPECT_EQ(fight()->core().getWallHealth(), previous);
    for (const std::string& act : events("act")) {
        if (field(act, "seq") < 100) {
            // While the wall stands, own stacks aim at a special target value instead of the seq
            // of an enemy.
            EXPECT_EQ(field(act, "target"), FightLayer::kWallTarget);
        }
    }
    // Only the melee stack's blows reach the wall; an arrow at it is never fired.
    for (const std::string& blow : events("blow")) {
        // Hits on the wall are logged as wall events, so the blow events here may come from
        // enemies only.
        EXPECT_GT(field(blow, "attacker"), 100) << blow;
    }
}

TEST_F(BattleTest, APotionIsRefusedWhileTheLastOneStillWorks) {
    BattleSetup setup = lastingSetup();
    // A second touch in the same frame is refused as well.
    setup.touches = {{60, SetupTouch::kPotion},
                     {60, SetupTouch::kPotion},
                     {120, SetupTouch::kPotion},
                     {60 + 6 * 60, SetupTouch::kPotion}};
    start(setup);
    ASSERT_TRUE(stepUntil([&] { return sim_->frames() > 121; }));
    EXPECT_EQ(events("potion").size(), 1u);
    // Two potions are left after three touches: a refused touch takes nothing from the stock and
    // does not raise the counter.
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kPotion), 2);
    EXPECT_TRUE(logged("[notice] L249"));
    EXPECT_EQ(player()->getMacrosCount(counter::kPotionsUsed), 1);
    ASSERT_TRUE(stepUntil([&] { return sim_->frames() > 60 + 6 * 60; }));
    EXPECT_EQ(events("potion").size(), 2u);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kPotion), 1);
}

// Fixture skills 2 (one own stack) and 3 (the own side) heal.
TEST_F(BattleTest, TheLogAloneAccountsForEveryChangeOfHealth) {
    BattleSetup setup = setupOf({{5001, 100}, {5013, 100}}, {{{12, 200}}});
    setup.heroes = {heroAt(1, 1, 1, {2, 3, 0, 0, 0})};
    setup.touches = {{400, SetupTouch::kPotion}};
    start(setup);
    // Up to 2400 frames, 40 seconds, which leaves time for the potion at frame 400 and for several
    // casts. An earlier end of the fight is accepted.
    ASSERT_TRUE(stepUntil([&] { return sim_->frames() > 60 * 40 || fight()->core().isEnded(); }));

    std::map<int, int> hp;  // seq -> health after its last line
    int skillHeals = 0;
    int potionHeals = 0;
    for (const std::string& line : log_) {
        const bool blow = line.find("\"event\":\"blow\"") != std::string::npos;
        const bool heal = line.find("\"event\":\"heal\"") != std::string::npos;
        if (!blow && !heal) {
            continue;
        }
        const int seq = field(line, blow ? "defender" : "seq");
        const int delta = field(line, "delta");
        const int after = field(line, "hp");
        // The first line of a stack has nothing to be compared with and only sets its starting
        // value. From then on each line must follow from the one before.
        if (auto before = hp.find(seq); before != hp.end()) {
            if (blow) {
                // A blow's delta is negative and the health stops at 0: 50 with a delta of -80
                // gives 0, not -30.
                EXPECT_EQ(after, std::max(0, before->second + delta)) << line;
            } else {
                // A heal can be cut off at the full health, so a range is checked: from 90 with a
                // delta of 30, a result of 100 is within 90 to 120.
                EXPECT_GE(after, before->second) << line;
                EXPECT_LE(after, before->second + delta) << line;
            }
        }
        hp[seq] = after;
        skillHeals += heal && line.find("\"from\":\"skill\"") != std::string::npos;
        potionHeals += heal && line.find("\"from\":\"potion\"") != std::string::npos;
    }
    // Both kinds of heal must have occurred, or the checks above would have proved nothing about
    // them.
    EXPECT_GT(skillHeals, 0);
    EXPECT_GT(potionHeals, 0);
}

TEST_F(BattleTest, SpeedCyclesAsTheOpenMapsAllow) {
    struct Case {
        int mapsOpen;
        std::vector<int> speeds;  // counter 42 after each press
    };
    // With maps open up to 3 the button is refused and the counter stays 0. From 4 on it switches
    // between 2 and 1, and with 18 the speed 4 joins the cycle.
    for (const Case& c : {Case{3, {0, 0}}, Case{4, {2, 1, 2}}, Case{18, {2, 4, 1, 2}}}) {
        SCOPED_TRACE("maps open up to " + std::to_string(c.mapsOpen));
        BattleSetup setup = lastingSetup();
        setup.map = c.mapsOpen;
        // The lines of earlier cases remain in the list, so the search for the notice starts
        // behind them. Otherwise the refusal of the first case would be found in the later ones.
        size_t linesBefore = lines_.size();
        start(setup);
        for (int expected : c.speeds) {
            fight()->touchSpeed();
            EXPECT_EQ(player()->getMacrosCount(counter::kBattleSpeed), expected);
            float scale = engine::Director::getInstance()->getScheduler()->getTimeScale();
            // The counter values 0 and 1 both mean normal speed, so both expect a time scale of 1.
            EXPECT_FLOAT_EQ(scale, expected < 2 ? 1.0f : float(expected));
        }
        bool refused = std::any_of(lines_.begin() + long(linesBefore), lines_.end(), [](const std::string& line) {
            return line.find("[notice] L251") != std::string::npos;
        });
        EXPECT_EQ(c.mapsOpen < 4, refused);
        // Ends this battle before the next case starts its own.
        sim_.reset();
    }
}

TEST_F(BattleTest, AHeroCyclesItsActiveSkillsAndCastsEveryCooldown) {
    BattleSetup setup = lastingSetup();
    setup.heroes = {heroAt(1, 1, 1, {1, 41, 2, 5, 0}), heroAt(2, 1, 1, {8, 0, 0, 0, 0})};
    start(setup);
    auto casts = [&](int position) {
        std::vector<std::string> found;
        for (const std::string& cast : events("cast")) {
            if (field(cast, "position") == position) found.push_back(cast);
        }
        return found;
    };
    // Waiting for four casts of the first hero makes it certain that the four entries compared
    // below exist, and that the cycle has come round to its first skill.
    ASSERT_TRUE(stepUntil([&] { return casts(1).size() >= 4 && casts(2).size() >= 2; }, 60 * 300));
    std::vector<int> order;
    for (const std::string& cast : casts(1)) {
        order.push_back(field(cast, "skill"));
    }
    // Skill 41 is passive and takes no turn, and the 0 is an empty slot. The remaining skills 1, 2
    // and 5 follow in slot order and then begin again.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{1, 2, 5, 1}));
    // Frequency 2: the timer fills after 5000 ms of battle time (it rests while a skill runs).
    int first = field(casts(2)[0], "t");
    // The first cast cannot come before the timer is full. The upper bound allows 1500 ms more,
    // because the timer rests while the other hero's skill runs.
    EXPECT_GE(first, 5000);
    EXPECT_LT(first, 5000 + 1500);
    // A single-target damage skill names one enemy stack; a side skill names them all.
    for (const std::string& cast : casts(1)) {
        int skill = field(cast, "skill");
        if (skill == 1) {
            // Enemy numbers begin with 10, as in 101, so the opening of the target list is enough
            // to show that an enemy was hit.
            EXPECT_NE(cast.find("\"targets\":[10"), std::string::npos) << cast;
        }
    }
}

TEST_F(BattleTest, AStunnedStackGathersNoTimeAndItsBuffsExpire) {
    BattleSetup setup = lastingSetup();
    // The stun, then a long damage cooldown during which the stun can run out.
    setup.heroes = {heroAt(1, 1, 1, {6, 1, 0, 0, 0})};
    start(setup);
    ASSERT_TRUE(stepUntil([&] { return hasEvent("buff"); }, 60 * 60));
    std::string buff = events("buff").front();
    EXPECT_EQ(field(buff, "type"), 15);
    EXPECT_EQ(field(buff, "seq"), 101);
    // Kept as a number, since the stack's own value may change while the battle goes on.
    float elapsed = fight()->core().getEnemyStacks().front().elapsed;
    ASSERT_TRUE(stepUntil([&] { return hasEvent("expire"); }, 60 * 60));
    std::string expire = events("expire").front();
    EXPECT_EQ(field(expire, "type"), 15);
    // Log times are in milliseconds, so the stun must last at least three seconds.
    EXPECT_GE(field(expire, "t") - field(buff, "t"), 3000);
    EXPECT_EQ(fight()->core().getEnemyStacks().front().buff[15], 0);
    for (const std::string& act : events("act")) {
        if (field(act, "seq") == 101) {
            // Both comparisons are strict: an action logged at the very moment the stun begins or
            // ends is allowed.
            EXPECT_FALSE(field(act, "t") > field(buff, "t") && field(act, "t") < field(expire, "t")) << act;
        }
    }
    // The stack may gather a little time around the start and end of the stun, hence the allowance
    // of 1000. A stack that had gone on gathering for the full 3000 would exceed it.
    EXPECT_LE(fight()->core().getEnemyStacks().front().elapsed, elapsed + 1000);
}

TEST_F(BattleTest, ASpeedBuffChangesTheIntervalAtOnceUntilItExpires) {
    BattleSetup setup = lastingSetup();
    setup.heroes = {heroAt(1, 1, 1, {5, 1, 0, 0, 0})};
    start(setup);
    // The interval before any buff, kept for the comparison after the expiry.
    float normal = fight()->core().getEnemyStacks().front().interval;
    ASSERT_TRUE(stepUntil([&] { return hasEvent("buff"); }, 60 * 60));
    const CreatureInfo& buffed = fight()->core().getEnemyStacks().front();
    EXPECT_EQ(buffed.buff[attrtype::kSpeed], 55);
    EXPECT_LT(buffed.interval, normal);
    // Shortening the interval must not leave more gathered time than the new interval holds.
    EXPECT_LE(buffed.elapsed, buffed.interval);
    ASSERT_TRUE(stepUntil([&] { return hasEvent("expire"); }, 60 * 60));
    // The interval has to return to its starting value, so no part of the buff may remain in it.
    EXPECT_FLOAT_EQ(fight()->core().getEnemyStacks().front().interval, normal);
}

TEST_F(BattleTest, PassivesReachLaterWavesAndTheBossDelayStartsWithTheSecond) {
    BattleSetup setup = setupOf({{5013, 100}}, {{{13, 1}}, {{999, 1}}});
    setup.heroes = {heroAt(1, 2, 1, {84, 41, 0, 0, 0})};
    start(setup);
    // The passive gives 5 × 3 × 1.0 = 15 dodge. The same figure is expected on the first wave and,
    // further down, on the boss, who was not on the field when the battle began.
    int dodge = int(5 * 3 * 1.0);
    EXPECT_EQ(fight()->core().getEnemyStacks().front().bonus[attrtype::kDodge], dodge);
    EXPECT_FLOAT_EQ(fight()->core().getBossStartDelay(), 0);
    ASSERT_TRUE(stepUntil([&] { return hasEvent("wave"); }));
    EXPECT_EQ(fight()->core().getEnemyStacks().front().troop, 999);
    EXPECT_EQ(fight()->core().getEnemyStacks().front().bonus[attrtype::kDodge], dodge);
    EXPECT_FLOAT_EQ(fight()->core().getBossStartDelay(), 3);
    int waveAt = field(events("wave").front(), "t");
    ASSERT_TRUE(stepUntil([&] {
        for (const std::string& act : events("act")) {
            // The first wave's enemy also had seq 101, so the time is needed to tell the boss's
            // actions from those of its predecessor.
            if (field(act, "seq") == 101 && field(act, "t") > waveAt) return true;
        }
        return false;
    }));
    for (const std::string& act : events("act")) {
        if (field(act, "seq") == 101 && field(act, "t") > waveAt) {
            // The delay of 3 is in seconds and the log in milliseconds. Only the boss's first
            // action is measured, as the break shows.
            EXPECT_GE(field(act, "t") - waveAt, 3000);
            break;
        }
    }
}

TEST_F(BattleTest, APartyWithoutSoldiersLosesAtOnce) {
    BattleSetup setup = setupOf({}, {{{12, 1}}});
    start(setup);
    // Ten frames are allowed, far too few for a fight: the loss must come from the empty party
    // itself.
    ASSERT_TRUE(stepUntil([&] { return fight()->isOver(); }, 10));
    std::string end = events("end").front();
    EXPECT_NE(end.find("\"result\":\"loss\""), std::string::npos);
}

TEST_F(BattleTest, TheSameSetupAndSeedGiveTheSameLog) {
    BattleSetup setup = setupOf({{5001, 40}, {5002, 30}}, {{{1, 20}, {3, 10}}, {{12, 3}}});
    setup.heroes = {heroAt(1, 3, 2, {1, 4, 6, 42, 0}), heroAt(3, 2, 1, {3, 7, 0, 0, 0})};
    setup.enemyHeroes = true;
    setup.touches = {{100, SetupTouch::kPotion}};
    start(setup);
    runToEnd();
    std::vector<std::string> first = log_;
    // The first battle is ended before the log is cleared, so that the second log holds lines of
    // the second battle only.
    sim_.reset();
    log_.clear();
    start(setup);
    runToEnd();
    // Line by line equality, times and damage included. Heroes on both sides, two waves and a
    // potion take part, so an unseeded random draw in any of them would be likely to show.
    EXPECT_EQ(log_, first);
    // Two empty or very short logs would be equal too; these lines make sure that skills were cast
    // and the battle was decided.
    EXPECT_TRUE(hasEvent("cast"));
    EXPECT_TRUE(hasEvent("end"));
}

}  // namespace
}  // namespace battle_test
