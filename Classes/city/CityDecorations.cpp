// What moves over the city: clouds, flights of birds and the dragon over its lair.
#include <cstdlib>

#include "city/MainCityLayer.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kCloudDepth = MainCityLayer::kSkyDepth;
constexpr int kBirdDepth = MainCityLayer::kSkyDepth + 1;
constexpr int kDragonDepth = -1;
constexpr int kDragonLairButton = 17;
constexpr float kFlapSeconds = 2;
constexpr float kFlightSeconds = 20;
constexpr float kFlightDistance = 1000;
constexpr float kBirdSpacing = 30;

// random % n as a float.
float below(int n) {
    // The result is a whole number from 0 to n - 1, so below(20) gives 0 to 19.
    return static_cast<float>(engine::Random::below(n));
}

// A pause of 5..24 s, then `next` starts and the node goes (removing it stops its actions).
engine::FiniteTimeAction* restThen(MainCityLayer* city, void (MainCityLayer::*next)()) {
    return engine::Sequence::create({engine::DelayTime::create(5 + below(20)),
                                     engine::CallFunc::create([city, next] { (city->*next)(); }, city),
                                     engine::RemoveSelf::create()});
}

}  // namespace

// Each cloud starts its successor, so one call keeps a cloud coming for as long as the layer runs
// its actions. A further call adds a second, independent chain instead of restarting the first.
void MainCityLayer::showCloud() {
    auto* cloud = engine::Node::create();
    // The cloud starts left of the screen, 50 to 249 below the top edge, and drifts 1500 to the
    // right in 20 to 39 seconds.
    cloud->setPosition(-300, visibleTop() - (50 + below(200)));
    cloud->setScale(0.6f + 0.1f * below(4));
    engine::Sprite* picture = engine::Sprite::create(formatText("tex/yun%d.png", 1 + engine::Random::below(3)));
    picture->setFlippedX(true);
    // Gives 200 to 254, which fits the eight-bit opacity.
    picture->setOpacity(static_cast<uint8_t>(200 + engine::Random::below(55)));
    cloud->addChild(picture);
    addChild(cloud, kCloudDepth);
    cloud->runAction(engine::Sequence::create({engine::visualOnly(engine::MoveBy::create(20 + below(20), {1500, 0})),
                                               restThen(this, &MainCityLayer::showCloud)}));
}

void MainCityLayer::showFeiNiao() {
    auto* flight = engine::Node::create();
    // A flight has 3 to 5 birds.
    const int count = 3 + engine::Random::below(3);
    const int middle = count / 2;
    const int start = -middle;
    for (int k = 0; k < count; ++k) {
        engine::Sprite* bird = engine::Sprite::createWithSpriteFrameName("texiao/feiniao/1.png");
        bird->setFlippedX(true);
        // Places the birds in a V with its tip at the origin, pointing right. With five birds,
        // middle is 2: x runs -60, -30, 0, -30, -60 while y runs -60, -30, 0, 30, 60. With four,
        // the lower arm has one bird more than the upper.
        bird->setPosition(-kBirdSpacing * std::abs(k - middle), kBirdSpacing * (k + start));
        // If the animation cannot be made, the bird still flies, just without flapping.
        if (engine::Animate* flap = getAnimateWithPlist("texiao/feiniao/%d.png", 1, 7, kFlapSeconds, false)) {
            bird->runAction(engine::RepeatForever::create(flap));
        }
        flight->addChild(bird);
    }
    const float y = visibleTop() - (80 + below(100));
    // Between 0.1 and 0.5 of full size.
    const float smallScale = 0.1f + 0.1f * below(5);
    engine::FiniteTimeAction* move = nullptr;
    // The V's tip leads: a flight to the left is mirrored.
    if (birdsFromRight_) {
        flight->setPosition(visibleRight() + 100, y);
        flight->setScale(-smallScale, smallScale);
        // This flight grows from smallScale to full size as it crosses. The x target is -1, not 1,
        // so that it stays mirrored all the way.
        move = engine::Spawn::create({engine::MoveBy::create(kFlightSeconds, {-kFlightDistance, 0}),
                                      engine::ScaleTo::create(kFlightSeconds, -1, 1)});
    } else {
        flight->setPosition(-100, y);
        // From the left it is the reverse: the flight starts at its normal size and shrinks to
        // smallScale, as if flying away.
        move = engine::Spawn::create({engine::MoveBy::create(kFlightSeconds, {kFlightDistance, 0}),
                                      engine::ScaleTo::create(kFlightSeconds, smallScale)});
    }
    // Flipped on every call, so successive flights come from alternate sides.
    birdsFromRight_ = !birdsFromRight_;
    addChild(flight, kBirdDepth);
    flight->runAction(
        engine::Sequence::create({engine::visualOnly(move), restThen(this, &MainCityLayer::showFeiNiao)}));
}

void MainCityLayer::showFeilong() {
    // The tag test keeps the dragon single, so this can be called again after the lair is built or
    // on any refresh.
    if (!PlayData::data()->isBuildingBuilt(building::kDragonLair) || getChildByTag(kDragonTag) != nullptr) {
        return;
    }
    engine::ui::Button* lair = getButton(kDragonLairButton);
    if (lair == nullptr) {
        return;
    }
    engine::Sprite* dragon = engine::Sprite::createWithSpriteFrameName("texiao/feilong/0.png");
    // The lair button may sit under another parent, so its world position is converted into this
    // layer's coordinates. The position is taken once; the dragon does not follow the button
    // afterwards.
    dragon->setPosition(convertToNodeSpace(lair->getWorldPosition()));
    if (engine::Animate* flight = getAnimateWithPlist("texiao/feilong/%d.png", 0, 13, 2, false)) {
        dragon->runAction(engine::RepeatForever::create(flight));
    }
    // The negative depth draws the dragon behind the layer's children of depth 0 and above.
    addChild(dragon, kDragonDepth, kDragonTag);
}
