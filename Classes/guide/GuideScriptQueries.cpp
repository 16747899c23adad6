/*
 * Answers the host's scripts from the guide now shown, whether it is on the running scene or under
 * its own battle.
 */
#include "guide/GuideScriptQueries.h"

#include "engine/scene/Director.h"
#include "guide/BaseGuide.h"
#include "guide/FirstFightGuide.h"
#include "map/MapScriptQueries.h"

namespace {

// The guide of the shown scene, or the first battle's guide under its battle.
BaseGuide* shownGuide() {
    if (BaseGuide* guide = BaseGuide::running()) {
        return guide;
    }
    return FirstFightGuide::fighting();
}

}  // namespace

bool guideFollowPoint(float& x, float& y) {
    BaseGuide* guide = shownGuide();
    engine::Vec2 point;
    if (guide == nullptr || guide->isBetweenSteps() || !guide->followPoint(point)) {
        return false;
    }
    // The outputs are written only on success; on false the caller's values are untouched.
    x = point.x;
    y = point.y;
    return true;
}

bool isGameIdleWithGuides() {
    if (BaseGuide* guide = shownGuide()) {
        if (guide->isBetweenSteps() || engine::Director::getInstance()->getNextScene() != nullptr) {
            return false;
        }
        engine::Vec2 point;
        // A guide with a point to tap settles the answer before isGameIdle is asked; without one,
        // the game's own check decides.
        if (guide->followPoint(point)) {
            return true;
        }
    }
    return isGameIdle();
}
