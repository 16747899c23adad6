// The roaming enemy hero of map 17: it wanders between random points at walking speed.
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "map/Facing.h"
#include "map/MapLayer.h"
#include "map/WalkerAnimation.h"

namespace {

constexpr int kEnemyHero = 2;
constexpr int kEnemyDepth = 98;
constexpr float kBorder = 100;
constexpr float kReach = 100;
constexpr float kFirstMoveDelay = 3;
const engine::Vec2 kEnemyAnchor(0.4f, 0.2353f);

// At least 100 pixels from every border of a width × height map.
engine::Vec2 randomInnerPoint(int width, int height) {
    // Zero or less gives 0, which avoids a remainder by zero: on a map 200 pixels wide or less, x
    // is 100. A width of 1280 gives 0 to 1079, so x runs from 100 to 1179.
    const auto below = [](int n) {
        return n > 0 ? static_cast<float>(engine::Random::next() % static_cast<unsigned>(n)) : 0.0f;
    };
    return engine::Vec2(below(width - 200) + kBorder, below(height - 200) + kBorder);
}

}  // namespace

// Needs the map's pixel size, so init calls it only after the tile map has been measured. The
// first walk starts three seconds later.
void MapLayer::enableEnemy() {
    enemy_ = engine::Sprite::createWithSpriteFrameName("heroes/2/stay_1/1.png");
    enemy_->setPosition(randomInnerPoint(mapWidth_, mapHeight_));
    enemy_->setAnchorPoint(kEnemyAnchor);
    addChild(enemy_, kEnemyDepth);
    // enemyChangeDir does nothing when neither facing nor walking changes, so the value set here
    // decides whether the next call starts the standing cycle.
    enemyFacing_ = 0;
    enemyChangeDir(false, facing::kEast);
    scheduleOnce([this](float) { enemyMove(); }, kFirstMoveDelay, "enemyMove");
}

void MapLayer::enemyChangeDir(bool walking, int newFacing) {
    if (newFacing == enemyFacing_ && walking == enemyWalking_) {
        return;
    }
    enemyFacing_ = newFacing;
    enemyWalking_ = walking;
    runWalkerCycle(enemy_, kEnemyHero, walking, newFacing);
}

// One leg of an endless loop: walk to a random point, then enemyMoveFinish rests and schedules
// this method again.
void MapLayer::enemyMove() {
    if (enemy_ == nullptr) {
        return;
    }
    const engine::Vec2 target = randomInnerPoint(mapWidth_, mapHeight_);
    enemyChangeDir(true, facing::between(enemy_->getPosition(), target));
    // MoveTo takes a duration, so it is worked out from the distance; short and long legs then go
    // at the same speed.
    const float seconds = enemy_->getPosition().distance(target) / kWalkSpeed;
    enemy_->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, target),
        engine::CallFunc::create([this] { enemyMoveFinish(); }, this),
    }));
}

void MapLayer::enemyMoveFinish() {
    enemyChangeDir(false, enemyFacing_);
    // The rest lasts a whole number of seconds, from 2 to 5.
    const float pause = static_cast<float>(2 + engine::Random::next() % 4);
    scheduleOnce([this](float) { enemyMove(); }, pause, "enemyMove");
}

// False on maps without an enemy hero and while its battle is under way. Exactly 100 pixels is
// already out of reach.
bool MapLayer::enemyInReach() const {
    return enemy_ != nullptr && !enemyInFight_ && enemy_->getPosition().distance(self_->getPosition()) < kReach;
}
