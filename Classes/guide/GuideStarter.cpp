#include "guide/GuideStarter.h"

#include <string>

#include "ui/LaterScreens.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "guide/FirstFightGuide.h"
#include "guide/GuideScripts.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

// Buildings the later guides wait for.
constexpr int kAcademy = 7;
constexpr int kResourceOffice = 8;
constexpr int kTrialGround = 9;
constexpr int kFirstTechnology = 1;
constexpr int kAcademyFinalStep = 39;

bool stepDone(int step) {
    return PlayData::data()->isLeadFinish(step);
}

int departures() {
    return PlayData::data()->getMacrosCount(counter::kDepartures);
}

bool assistantGuideDue() {
    PlayData* player = PlayData::data();
    return !stepDone(35) && departures() >= 2 && player->getZhushouHero(1) == 0 && player->getHero(1).id >= 1;
}

// The chain's next guide, or false when none is due.
bool dueGuide(GuideName& due) {
    PlayData* player = PlayData::data();
    const struct {
        int step;
        GuideName guide;
    } opening[] = {
        {4, GuideName::BuildJiuguan},   {7, GuideName::ZhaomuHero},     {8, GuideName::FirstFight},
        {11, GuideName::BuildBingying}, {15, GuideName::ZhaomuSolider}, {22, GuideName::Yuanzheng},
    };
    for (const auto& entry : opening) {
        if (!stepDone(entry.step)) {
            due = entry.guide;
            return true;
        }
    }
    if (!stepDone(25) && departures() >= 1) {
        due = GuideName::BuildMinzai;
    } else if (!stepDone(27)) {
        due = GuideName::BuildNongtian;
    } else if (!stepDone(30)) {
        due = GuideName::Worker;
    } else if (assistantGuideDue()) {
        due = GuideName::ZhushouHero;
    } else if (!stepDone(kAcademyFinalStep) && player->isBuildingBuilt(kAcademy) &&
               player->getItemCount(itemtype::kTechState, kFirstTechnology) == 0) {
        due = GuideName::Xueyuan;
    } else {
        if (!stepDone(kAcademyFinalStep) && player->isBuildingBuilt(kAcademy)) {
            player->finishLead(kAcademyFinalStep);  // studied before the guide came
        }
        if (!stepDone(40) && player->isBuildingBuilt(kResourceOffice)) {
            due = GuideName::Kuangchang;
        } else if (!stepDone(41) && player->isBuildingBuilt(kTrialGround)) {
            due = GuideName::Shilianchang;
        } else {
            return false;
        }
    }
    return true;
}

ScriptedGuide* createGuide(const GuideScript& script) {
    if (script.name == GuideName::FirstFight) {
        return FirstFightGuide::create();
    }
    return ScriptedGuide::create(script);
}

}  // namespace

BaseGuide* startGuide(GuideName name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    const GuideScript& script = guideScript(name);
    if (script.missingScreen != nullptr) {
        logScreenNotBuilt((std::string(script.className) + " (it leads to " + script.missingScreen + ")").c_str());
        return nullptr;
    }
    if (engine::Node* shown = scene->getChildByTag(BaseGuide::kSceneTag)) {
        shown->removeFromParent();
    }
    ScriptedGuide* guide = createGuide(script);
    scene->addChild(guide, BaseGuide::kSceneDepth, BaseGuide::kSceneTag);
    guide->rollbackGuide();
    guide->activeGuide();
    return guide;
}

bool startDueCityGuide() {
    GuideName due{};
    if (!dueGuide(due)) {
        engine::log("guides: none is due");
        return false;
    }
    return startGuide(due) != nullptr;
}

void installGuides() {
    guide_hooks::setStarter([](GuideName name) { startGuide(name); });
    guide_hooks::setCityChain(startDueCityGuide);
}
