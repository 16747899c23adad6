// The world map's arithmetic and geometry: fog corners and gids, reveal areas, facings, steps
// and stamina, walking probes, group sizes, chest rewards and battle plans.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/TableRecords.h"
#include "engine/base/Random.h"
#include "map/ChestRewards.h"
#include "map/Facing.h"
#include "map/FogGrid.h"
#include "map/MapBattlePlan.h"
#include "map/MapGeometry.h"
#include "map/MonsterGroups.h"
#include "map/Stamina.h"

namespace {

// The expected gids add up by corner: starting from 1 for full fog, an open bottom right adds 1,
// bottom left 2, top right 4 and top left 8. Both right corners give 1 + 1 + 4 = 6, all four give
// 16.
TEST(FogGrid, EachKindOfOpenCornersHasItsTile) {
    const struct {
        int kind;
        int gid;
    } cases[] = {
        {0, 1},                  // full fog
        {fog::kBottomRight, 2},  // (4 mod 4) × 4 + 1 + 1
        {fog::kTopRight, 5},
        {fog::kTopLeft, 9},
        {fog::kBottomLeft, 3},
        {fog::kTopRight + fog::kBottomRight, 6},
        {fog::kAllCorners, 16},  // clear
    };
    std::set<int> gids;
    for (const auto& c : cases) {
        EXPECT_EQ(fog::gidForKind(c.kind), c.gid) << "kind " << c.kind;
    }
    // Sixteen different gids with 1 as the smallest and 16 as the largest mean that no two kinds
    // share a tile and none falls outside that range.
    for (int kind = 0; kind <= fog::kAllCorners; ++kind) gids.insert(fog::gidForKind(kind));
    EXPECT_EQ(gids.size(), 16u);
    EXPECT_EQ(*gids.begin(), 1);
    EXPECT_EQ(*gids.rbegin(), 16);
}

// Grid points lie where four tiles meet, so point (0, 0) is the bottom-right corner of tile (0, 0)
// and the top-left corner of tile (1, 1). The order of the four changes is checked as well.
TEST(FogGrid, OpeningAPointSetsOneCornerOfEachOfTheFourTilesAroundIt) {
    const std::vector<fog::CornerChange> changes = fog::cornersOpenedBy({0, 0});
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].tile, (fog::GridPoint{0, 0}));
    EXPECT_EQ(changes[0].corner, fog::kBottomRight);
    EXPECT_EQ(changes[1].tile, (fog::GridPoint{1, 0}));
    EXPECT_EQ(changes[1].corner, fog::kBottomLeft);
    EXPECT_EQ(changes[2].tile, (fog::GridPoint{0, 1}));
    EXPECT_EQ(changes[2].corner, fog::kTopRight);
    EXPECT_EQ(changes[3].tile, (fog::GridPoint{1, 1}));
    EXPECT_EQ(changes[3].corner, fog::kTopLeft);
}

TEST(FogGrid, FogIdsRoundTripOnTheGrid) {
    for (const fog::GridPoint point : {fog::GridPoint{0, 0}, fog::GridPoint{3, 97}, fog::GridPoint{99, 99}}) {
        // An id is y × width + x, so both directions need the same width. On a grid of 100 the
        // largest is 99 × 100 + 99 = 9999, well within 16 bits.
        const int id = fog::fogId(point, 100);
        EXPECT_EQ(fog::pointOfFogId(id, 100), point);
        EXPECT_LE(id, 65535);
    }
    EXPECT_EQ(fog::fogId({2, 5}, 100), 205);
}

TEST(FogGrid, ARevealCoversTheSightSquareInsideTheGrid) {
    // Inside the grid the square has (2 × radius + 1)² points. At an edge it is cut, not shifted:
    // (0, 0) with radius 1 keeps 2 × 2 = 4, and (99, 99) with radius 2 keeps 3 × 3 = 9.
    const struct {
        fog::GridPoint centre;
        int radius;
        size_t points;
    } cases[] = {
        {{50, 50}, 1, 9}, {{50, 50}, 2, 25}, {{50, 50}, 0, 1}, {{0, 0}, 1, 4},
        {{0, 50}, 1, 6},  {{99, 99}, 2, 9},  {{-1, 50}, 1, 3},  // a centre beyond the edge still reaches the first column
    };
    for (const auto& c : cases) {
        const auto area = fog::revealArea(c.centre, c.radius, 100, 100);
        EXPECT_EQ(area.size(), c.points) << c.centre.x << "," << c.centre.y << " r" << c.radius;
        for (const fog::GridPoint& p : area) {
            EXPECT_TRUE(p.x >= 0 && p.x < 100 && p.y >= 0 && p.y < 100);
            // The count alone would also pass for a square in the wrong place; these limits tie it
            // to the centre.
            EXPECT_LE(std::abs(p.x - c.centre.x), c.radius);
            EXPECT_LE(std::abs(p.y - c.centre.y), c.radius);
        }
    }
}

// A point 1000 units from the origin, with the angle running from east (0) through north (90).
engine::Vec2 atAngle(double degrees) {
    const double radians = degrees * M_PI / 180;
    return engine::Vec2(static_cast<float>(1000 * std::cos(radians)), static_cast<float>(1000 * std::sin(radians)));
}

TEST(Facing, SectorsAreCentredOnTheEightDirections) {
    // Sectors are 45 degrees wide and shifted by half of that: 247.6 + 22.5 = 270.1, which holds 6
    // whole sectors, so it is facing 7. Facing 1 spans the wrap, from 337.5 to 22.5. The cases
    // stay just off the borders, where float rounding could tip them either way.
    const struct {
        double degrees;
        int facing;
    } cases[] = {
        {0, 1},   {22.4, 1},  {22.5001, 2}, {45, 2},    {67.4, 2},  {67.6, 3},     {112.6, 4}, {157.6, 5},
        {180, 5}, {202.6, 6}, {247.6, 7},   {292.6, 8}, {337.4, 8}, {337.5001, 1}, {359.9, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(facing::between({0, 0}, atAngle(c.degrees)), c.facing) << c.degrees << "°";
    }
    // Straight up and down: no division by zero.
    EXPECT_EQ(facing::between({10, 10}, {10, 500}), facing::kNorth);
    EXPECT_EQ(facing::between({10, 10}, {10, -500}), facing::kSouth);
    // Two equal points have no direction; the result is then south, not an error.
    EXPECT_EQ(facing::between({10, 10}, {10, 10}), facing::kSouth);
}

TEST(Facing, WestwardFacingsMirrorTheEastwardFrames) {
    // Only facings 4, 5 and 6 are mirrored, borrowing folders 2, 1 and 8, their reflections across
    // the vertical axis. North (3) and south (7) have frames of their own.
    const struct {
        int facing, folder;
        bool mirrored;
    } cases[] = {{1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 2, true},
                 {5, 1, true},  {6, 8, true},  {7, 7, false}, {8, 8, false}};
    for (const auto& c : cases) {
        const facing::Frames frames = facing::framesFor(c.facing);
        EXPECT_EQ(frames.folder, c.folder) << c.facing;
        EXPECT_EQ(frames.mirrored, c.mirrored) << c.facing;
    }
}

TEST(Stamina, StepsFollowTheCountersAndTheLastStepsOfferTheWayHome) {
    // Steps are points × 100 / cost, so a cost of 80 turns 400 points into 500 steps.
    EXPECT_EQ(stamina::stepsOf(400, 100), 400);
    EXPECT_EQ(stamina::stepsOf(400, 80), 500);
    EXPECT_EQ(stamina::stepsOf(400, 0), 400);  // a cost never set reads as the initial 100
    // The way back drops the fraction: 499 × 80 / 100 = 399.2 becomes 399.
    EXPECT_EQ(stamina::pointsOf(499, 80), 399);

    const struct {
        int before, after;
        stamina::Outcome outcome;
    } cases[] = {
        {400, 399, stamina::Outcome::WalkOn},  {4, 3, stamina::Outcome::WalkOn}, {3, 2, stamina::Outcome::OfferReturn},
        {2, 1, stamina::Outcome::OfferReturn}, {1, 0, stamina::Outcome::Died},   {0, 0, stamina::Outcome::Died},
    };
    for (const auto& c : cases) {
        // The outcome is judged by the steps left after the step: 3 or more walk on, 2 or 1 offer
        // the return, 0 is death. A count already at 0 stays there and does not go negative.
        const int after = stamina::afterStep(c.before);
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(stamina::outcomeOf(after), c.outcome) << c.before;
    }
}

TEST(MapGeometry, AreasOfBlocksShadowsAndObjects) {
    const engine::Vec2 origin(1000, 1000);
    // The origin is the cell's lower-left corner and the block a circle of radius 64 around (1064,
    // 1064). A point exactly 64 away is outside already, and (1001, 1001) is about 89 away.
    EXPECT_TRUE(map_geometry::inBlock(origin, {1064, 1064}));
    EXPECT_TRUE(map_geometry::inBlock(origin, {1064, 1127.9f}));
    EXPECT_FALSE(map_geometry::inBlock(origin, {1064, 1128}));
    EXPECT_FALSE(map_geometry::inBlock(origin, {1001, 1001}));  // a corner of the cell is outside the circle

    // The shadow's area is shifted against the cell: it begins 10 pixels left of the origin and
    // reaches at least 60 below it.
    EXPECT_TRUE(map_geometry::inShadow(origin, {990, 940}));
    EXPECT_TRUE(map_geometry::inShadow(origin, {1139, 1089}));
    EXPECT_FALSE(map_geometry::inShadow(origin, {989, 1000}));
    EXPECT_FALSE(map_geometry::inShadow(origin, {1000, 1091}));

    // Objects, unlike blocks, fill a rectangle, so their corner at the origin counts as inside.
    EXPECT_TRUE(map_geometry::inObject(origin, {1000, 1000}));
    EXPECT_TRUE(map_geometry::inObject(origin, {1119, 1119}));
    EXPECT_FALSE(map_geometry::inObject(origin, {1121, 1000}));
    EXPECT_FALSE(map_geometry::inObject(origin, {999, 1050}));
}

TEST(MapGeometry, TheWalkProbeLooks20PixelsAheadInEveryDirection) {
    const engine::Vec2 from(500, 500);
    const struct {
        // The probe is 20 pixels along the line to the target, whatever its distance; on the
        // diagonal that is 20 × 0.7071 = 14.142 on each axis. For a vertical walk x comes out as
        // 500.1, and the tolerance of 0.01 is tight enough to require that small offset.
        engine::Vec2 to;
        engine::Vec2 probe;
    } cases[] = {
        {{900, 500}, {520, 500}},    {{100, 500}, {480, 500}},           {{500, 900}, {500.1f, 520}},
        {{500, 100}, {500.1f, 480}}, {{800, 800}, {514.142f, 514.142f}},
    };
    for (const auto& c : cases) {
        const engine::Vec2 probe = map_geometry::walkProbe(from, c.to);
        EXPECT_TRUE(probe.equals(c.probe, 0.01f)) << c.to.x << "," << c.to.y << " -> " << probe.x << "," << probe.y;
    }
    // Each coordinate is limited on its own: -5 rises to 0 and 3000 falls to the height of 2560.
    EXPECT_EQ(map_geometry::clampToMap({-5, 3000}, 2048, 2560), engine::Vec2(0, 2560));
}

TEST(MonsterGroups, CountsStayInsideTheirBands) {
    // The seed makes the draws the same on every run; 500 rounds give the ends of each band a
    // chance to come up.
    engine::Random::seed(11);
    for (int i = 0; i < 500; ++i) {
        const int first = monster_groups::firstGroupCount(3, 6);
        EXPECT_TRUE(first >= 3 && first <= 6) << first;
        const int small = monster_groups::smallGroupCount(9);  // q = 3: 3 .. 5
        EXPECT_TRUE(small >= 3 && small <= 5) << small;
        EXPECT_EQ(monster_groups::smallGroupCount(4), 1);  // 4 / 3 = 1, a draw of 0 .. 0 + 1 < 2
        // The number of extra groups is drawn below map + 1, and for a last wave below map + 3, so
        // 0 is possible in both.
        const int extra = monster_groups::extraGroups(2);  // n = 3
        EXPECT_TRUE(extra >= 0 && extra <= 2);
        EXPECT_LE(monster_groups::extraGroups(7), 7);
        const int last = monster_groups::lastWaveExtraGroups(1);  // n = 4
        EXPECT_TRUE(last >= 0 && last <= 3);
    }
    // With equal bounds there is nothing to draw, and the bound itself must come back.
    EXPECT_EQ(monster_groups::firstGroupCount(5, 5), 5);
    // The fraction is dropped, but the count never falls below 1: 0.5 gives 1, while 7.9 gives 7.
    EXPECT_EQ(monster_groups::countFromPower(0.5), 1);
    EXPECT_EQ(monster_groups::countFromPower(1.0), 1);
    EXPECT_EQ(monster_groups::countFromPower(7.9), 7);
}

TEST(ChestRewards, QualityCapsAndResourceAmountsFollowTheMap) {
    // Entry 0 belongs to map 1, hence caps[map - 1]. The cap rises at maps 3, 5, 8 and 12.
    const int caps[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
    for (int map = 1; map <= 16; ++map) EXPECT_EQ(chest_rewards::equipQualityCap(map), caps[map - 1]) << map;
    engine::Random::seed(5);
    for (int i = 0; i < 400; ++i) {
        const int quality = chest_rewards::equipQuality(5);
        EXPECT_TRUE(quality >= 1 && quality <= 3);
        const chest_rewards::Goods map3 = chest_rewards::resourceChest(3);
        // The item decides which amount is right: 3 to 9 come in quantity, 10 to 14 in ones and
        // twos on this map. An item outside both ranges has to stop the test here.
        ASSERT_TRUE(map3.item >= 3 && map3.item <= 14);
        if (map3.item <= 9) {
            EXPECT_TRUE(map3.amount >= 12 && map3.amount <= 24) << map3.amount;  // base (3 + 1) / 2 × 6
        } else {
            EXPECT_TRUE(map3.amount >= 1 && map3.amount <= 2);
        }
        const chest_rewards::Goods map9 = chest_rewards::resourceChest(9);
        if (map9.item >= 10) {
            EXPECT_TRUE(map9.amount >= 1 && map9.amount <= 5) << map9.amount;
        }
    }
    // Draws run from 0 to 9999 and the upper end of a band belongs to it, so 9000 still gives
    // quality 1 and 9001 does not. Equipment and heroes share some borders only: at 9801 a hero
    // rises from 2 to 3, while equipment has been at 3 since 9501.
    const struct {
        int draw, equip, hero;
    } bands[] = {{0, 1, 1},    {9000, 1, 1}, {9001, 2, 1}, {9500, 2, 1}, {9501, 3, 2}, {9800, 3, 2},
                 {9801, 3, 3}, {9900, 3, 3}, {9901, 4, 4}, {9990, 4, 4}, {9991, 5, 5}, {9999, 5, 5}};
    for (const auto& b : bands) {
        EXPECT_EQ(chest_rewards::activityEquipQuality(b.draw), b.equip) << b.draw;
        EXPECT_EQ(chest_rewards::activityHeroQuality(b.draw), b.hero) << b.draw;
    }
}

// The empty braces set the remaining fields to zero, so a test sees only what it passes in; a boss
// of 0 means that there is none.
tagTMapfactorCfg stronghold(int waves, int boss) {
    tagTMapfactorCfg record{};
    record.id = 1;
    record.waves = static_cast<uint16_t>(waves);
    record.bossId = static_cast<uint16_t>(boss);
    return record;
}

TEST(MapBattlePlan, StrongholdWavesEndWithTheBossAndMap19AddsTheWall) {
    engine::Random::seed(3);
    MonsterSource source;
    source.mapId = 3;
    source.minimum = 3;
    source.maximum = 5;
    source.pool = {8, 9};
    const tagTMapfactorCfg judian = stronghold(3, 12);
    for (int i = 0; i < 50; ++i) {
        const MapBattlePlan plan = planJudianBattle(source, judian);
        ASSERT_EQ(plan.waves.size(), 3u);
        EXPECT_TRUE(plan.removeObjectOnWin);
        EXPECT_FALSE(plan.wall);
        // The plan points at the caller's record and holds no copy, so the record must outlive the
        // plan.
        EXPECT_EQ(plan.judian, &judian);
        // Goes through all waves but the last, which follows other rules. Writing w + 1 < size
        // avoids size - 1, which would wrap round for an empty list.
        for (size_t w = 0; w + 1 < plan.waves.size(); ++w) {
            ASSERT_FALSE(plan.waves[w].empty());
            EXPECT_LE(plan.waves[w].size(), 1u + 3u);  // n = map + 1 = 4 extra groups at most 3
            const MapBattlePlan::Group& first = plan.waves[w].front();
            EXPECT_TRUE(first.count >= 3 && first.count <= 5);
            EXPECT_TRUE(first.troop == 8 || first.troop == 9);
        }
        // The boss is the first group of the last wave, ahead of the extra groups.
        const MapBattlePlan::Group& boss = plan.waves.back().front();
        EXPECT_EQ(boss.troop, 12);
        EXPECT_EQ(boss.count, 6);                      // int(5 × 1.3)
        EXPECT_LE(plan.waves.back().size(), 1u + 5u);  // n = map + 3 = 6
    }
    source.mapId = 19;
    EXPECT_TRUE(planJudianBattle(source, judian).wall);
    // Without a boss the last wave holds only extra groups.
    const tagTMapfactorCfg plain = stronghold(1, 0);
    const MapBattlePlan plainPlan = planJudianBattle(source, plain);
    ASSERT_EQ(plainPlan.waves.size(), 1u);
    // The wave may be empty, as the number of extra groups can be 0; what must not appear is a
    // group made from the missing boss, with troop 0.
    for (const MapBattlePlan::Group& group : plainPlan.waves.back()) EXPECT_NE(group.troop, 0);
}

TEST(MapBattlePlan, ACampKeepsItsStoredGroupAndAnEncounterRemovesNothing) {
    engine::Random::seed(4);
    MonsterSource source;
    source.mapId = 2;
    source.minimum = 2;
    source.maximum = 5;
    source.pool = {4, 5};
    // The stored group is troop 5, count 4, level 2, and it leads the wave unchanged instead of
    // being drawn from the pool.
    const MapBattlePlan camp = planCampBattle(source, {5, 4, 2}, false);
    ASSERT_EQ(camp.waves.size(), 1u);
    EXPECT_TRUE(camp.removeObjectOnWin);
    EXPECT_EQ(camp.waves[0].front().troop, 5);
    EXPECT_EQ(camp.waves[0].front().count, 4);
    EXPECT_EQ(camp.waves[0].front().level, 2);
    EXPECT_TRUE(planCampBattle(source, {0, 0, 0}, true).enemyHero);
    // An encounter belongs to no object on the map, so winning it must leave the objects alone;
    // its first group is drawn from the source's own bounds, here 2 to 5.
    const MapBattlePlan encounter = planEncounter(source);
    EXPECT_FALSE(encounter.removeObjectOnWin);
    ASSERT_EQ(encounter.waves.size(), 1u);
    EXPECT_TRUE(encounter.waves[0].front().count >= 2 && encounter.waves[0].front().count <= 5);
}

}  // namespace
