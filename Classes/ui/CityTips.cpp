/*
 * Words income as floating tips and puts a reward message on the running scene. The main-scene
 * variant checks the scene's tag and then goes through the plain one, so both give the same
 * wording.
 */
#include "ui/CityTips.h"

#include "data/DataConfigMgr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/UiTags.h"

namespace {

constexpr int kMessageDepth = 999;

}  // namespace

bool isMainSceneRunning() {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene != nullptr && scene->getTag() == kMainSceneTag;
}

void addGainTip(int goods, int amount) {
    addOneTips(formatText("%s+%d", DataConfigMgr::GetInstance()->getItemName(goods), amount).c_str());
}

void addGainTipOnMainScene(int goods, int amount) {
    if (isMainSceneRunning()) {
        addGainTip(goods, amount);
    }
}

void showConfirmMessage(const std::string& text) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene nothing could hold the message, so the call ends before a layer is
    // created.
    if (scene == nullptr) {
        return;
    }
    TipLayer* message = TipLayer::create(text.c_str());
    message->setNoCancel();
    scene->addChild(message, kMessageDepth);
}
