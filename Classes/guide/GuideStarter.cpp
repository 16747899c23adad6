/*
 * Decides which guide the city owes the player and puts it on the running scene. dueCityGuide
 * reads the progress from the save, and startGuide builds the guide, replaces one already shown
 * and starts it. installGuides registers both ways in with guide_hooks, so it has to run before a
 * hook is expected to start a guide.
 */
#include "guide/GuideStarter.h"

#include "academy/KejiRules.h"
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

// Needs step 35 undone, two departures, a 0 in assistant position 1 and a record of hero 1 with an
// id of at least 1.
bool assistantGuideDue() {
    PlayData* player = PlayData::data();
    return !stepDone(35) && departures() >= 2 && player->getZhushouHero(1) == 0 && player->getHero(1).id >= 1;
}

// The first fight needs its own class, because a plain ScriptedGuide would just leave after the
// text.
ScriptedGuide* createGuide(const GuideScript& script) {
    if (script.name == GuideName::FirstFight) {
        return FirstFightGuide::create();
    }
    return ScriptedGuide::create(script);
}

}  // namespace

// The first entry that applies wins, so the order is the order of the tutorial. This is not a pure
// query: it can mark the academy's final step done.
std::optional<GuideName> dueCityGuide() {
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
            return entry.guide;
        }
    }
    // With no departure yet, step 25 is passed over and step 27 is checked next, so this guide can
    // still come due later.
    if (!stepDone(25) && departures() >= 1) {
        return GuideName::BuildMinzai;
    } else if (!stepDone(27)) {
        // Steps 27 and 30 have no other condition, so while either is undone the guides below it
        // do not start.
        return GuideName::BuildNongtian;
    } else if (!stepDone(30)) {
        return GuideName::Worker;
    } else if (assistantGuideDue()) {
        return GuideName::ZhushouHero;
    } else if (!stepDone(kAcademyFinalStep) && player->isBuildingBuilt(kAcademy) &&
               keji::stateOf(kFirstTechnology) < keji::kStudying) {
        return GuideName::Xueyuan;
    } else {
        // Reached with the step undone and the academy built only when the technology is at
        // kStudying or beyond, since the branch above takes the earlier states.
        if (!stepDone(kAcademyFinalStep) && player->isBuildingBuilt(kAcademy)) {
            player->finishLead(kAcademyFinalStep);  // studied (or being studied) before the guide came
        }
        if (!stepDone(40) && player->isBuildingBuilt(kResourceOffice)) {
            return GuideName::Kuangchang;
        } else if (!stepDone(41) && player->isBuildingBuilt(kTrialGround)) {
            return GuideName::Shilianchang;
        } else {
            return std::nullopt;
        }
    }
}

BaseGuide* startGuide(GuideName name) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    const GuideScript& script = guideScript(name);
    // Removed first, so that the tag names a single guide on the scene.
    if (engine::Node* shown = scene->getChildByTag(BaseGuide::kSceneTag)) {
        shown->removeFromParent();
    }
    engine::log("guides: %s starts", script.className);
    ScriptedGuide* guide = createGuide(script);
    scene->addChild(guide, BaseGuide::kSceneDepth, BaseGuide::kSceneTag);
    // The guide is added before it is activated, because activeGuide may remove it from its
    // parent. Rolling back comes first so that an interrupted guide begins again; the final step
    // is not cleared, so a plain guide already finished leaves at once.
    guide->rollbackGuide();
    guide->activeGuide();
    return guide;
}

bool startDueCityGuide() {
    const std::optional<GuideName> due = dueCityGuide();
    if (!due) {
        engine::log("guides: none is due");
        return false;
    }
    // False also when a guide is due but there is no running scene to put it on.
    return startGuide(*due) != nullptr;
}

void installGuides() {
    // The lambda drops the guide that startGuide returns, as the starter hook takes only a name.
    guide_hooks::setStarter([](GuideName name) { startGuide(name); });
    guide_hooks::setCityChain(startDueCityGuide);
}
