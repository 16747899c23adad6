/*
 * Turns the first write failure the save reports into a notice on the visible scene, and stays
 * silent afterwards until reset.
 */
#include "app/SaveFailureNotice.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/DBUtil.h"
#include "ui/TipLayer.h"

namespace {

// Above every page and pop-up but below the blocking notices.
constexpr int kDepth = 99998;

bool g_shown = false;

void showOnce(const std::string& reason) {
    if (g_shown) {
        return;
    }
    engine::logError("the game cannot save: %s", reason.c_str());
    engine::Director* director = engine::Director::getInstance();
    // During a transition the incoming scene is used, as the outgoing one would take the notice
    // away with it.
    engine::Scene* scene = director->getNextScene() != nullptr ? director->getNextScene() : director->getRunningScene();
    if (scene == nullptr) {
        return;  // before the first scene: the next failure tells
    }
    TipLayer* notice = TipLayer::create(kSaveFailureText);
    notice->setNoCancel();
    scene->addChild(notice, kDepth);
    // Set only once the notice is in a scene, so a failure without one does not use it up.
    g_shown = true;
}

}  // namespace

void installSaveFailureNotice() {
    DBUtil::getInstance()->setWriteFailureHandler(showOnce);
}

void resetSaveFailureNotice() {
    g_shown = false;
}
