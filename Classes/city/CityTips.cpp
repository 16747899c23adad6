/*
 * Formats gain tips and decides whether to show them. The main-scene variant compares the running
 * scene's tag first and, when it differs, drops the tip without queuing it for later.
 */
#include "city/CityTips.h"

#include "data/DataConfigMgr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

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
