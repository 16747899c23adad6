/*
 * Holds the guides as data and walks them one step at a time. makeScripts builds the table once,
 * with small helpers for the common kinds of step, and each step carries a function that looks its
 * control up when the step is to be shown. activeGuide goes through the script and showStep
 * handles the first step not yet passed: it shows it, finishes it or schedules a retry. Finishing
 * a step leads back into activeGuide, so progress lives in the save and not in a position kept by
 * the guide.
 */
#include "guide/GuideScripts.h"

#include "academy/XueYuanLayer.h"
#include "city/MainCityLayer.h"
#include "engine/ui/Widget.h"
#include "guide/GuideTargets.h"
#include "troops/SoliderChooseLayer.h"

namespace {

using Missing = GuideStep::WhenMissing;
namespace targets = guide_targets;

// City buttons by their number in the layout.
constexpr int kHallButton = 1;
constexpr int kAltarButton = 3;
constexpr int kBarracksButton = 4;
constexpr int kWorkshopButton = 6;
constexpr int kAcademyButton = 7;
constexpr int kWorldMapButton = 13;

// Panels on the running scene.
constexpr int kRecruitPanelTag = 8879;
constexpr int kChangeHeroTag = 5532;
constexpr int kHeroLineupTag = 116;

constexpr int kFirstMap = 1;
// The technology the academy's guide has the player study.
constexpr int kFirstTechnology = 1;

// A null pointer makes the GuideTarget false, which showStep treats as a control that is not there
// yet. The same holds for node, and for area with an empty optional.
GuideTarget widget(engine::ui::Widget* found) {
    return GuideTarget{found, nullptr, std::nullopt};
}

GuideTarget node(engine::Node* found) {
    return GuideTarget{nullptr, found, std::nullopt};
}

GuideTarget area(std::optional<engine::Rect> found) {
    return GuideTarget{nullptr, nullptr, found};
}

// The empty find is what marks a text step: showStep then shows the dialogue without looking for a
// target.
GuideStep text(int id) {
    return GuideStep{id, nullptr, true, 0, Missing::Wait, nullptr};
}

// Only the number is captured and the button is looked up on each attempt, because the script is
// built once and outlives the widgets it points at.
GuideStep cityButton(int id, int number, bool rectangular, int kind) {
    return GuideStep{id,     [number] { return widget(targets::cityButton(number)); }, rectangular, kind, Missing::Wait,
                     nullptr};
}

GuideStep hallRow(int id, int cell) {
    return GuideStep{id, [cell] { return widget(targets::hallRowButton(cell)); }, true, 0, Missing::Wait, nullptr};
}

// Uses Skip, not Wait: when there is no such control to close, the step has nothing to ask of the
// player and waiting could hold the guide up for good.
GuideStep closeAssistant(int id) {
    return GuideStep{id, [] { return node(targets::assistantClose()); }, true, 0, Missing::Skip, nullptr};
}

GuideStep panelButton(int id, int tag, const char* name, bool rectangular = true, int kind = 0) {
    return GuideStep{
        id, [tag, name] { return widget(targets::panelWidget(tag, name)); }, rectangular, kind, Missing::Wait, nullptr};
}

// Used as skipUnless by steps 71 and 72, so that closing the altar early finishes them instead of
// leaving the guide waiting for its pages.
bool altarOpen() {
    return targets::panel(MainCityLayer::kAltarTag) != nullptr;
}

bool hallOpen() {
    return targets::panel(MainCityLayer::kHallTag) != nullptr;
}

// Each script needs at least one step, because finalStep reads the last one. A rollback list must
// leave out the final step, or a finished guide would run again when started.
std::vector<GuideScript> makeScripts() {
    std::vector<GuideScript> scripts;
    scripts.push_back({GuideName::BuildJiuguan,
                       "BuildJiuguanGuide",
                       {text(1), text(2), cityButton(3, kHallButton, false, 0), hallRow(4, 1)},
                       {1, 2, 3}});
    GuideStep candidatePage{71, [] { return widget(targets::altarInfoClose()); }, false, -1, Missing::Wait, altarOpen};
    GuideStep leaveAltar{72, [] { return node(targets::altarBackItem()); }, true, 0, Missing::Skip, altarOpen};
    // Steps 7 and 71 are not rolled back, so a restart repeats 5 and 6 but does not ask again for
    // a step 7 already done. dueCityGuide looks at step 7, not at the final step 72.
    scripts.push_back({GuideName::ZhaomuHero,
                       "ZhaomuHeroGuide",
                       {closeAssistant(5), cityButton(6, kAltarButton, false, 2),
                        panelButton(7, MainCityLayer::kAltarTag, "Button_3", true, 14), candidatePage, leaveAltar},
                       {5, 6}});
    // This script only supplies the text; FirstFightGuide overrides activeGuide to start the
    // battle after it.
    scripts.push_back({GuideName::FirstFight, "FirstFightGuide", {text(8)}, {}});
    scripts.push_back({GuideName::BuildBingying,
                       "BuildBingyingGuide",
                       {text(9), cityButton(10, kHallButton, false, 0), hallRow(11, 1)},
                       {9, 10}});
    GuideStep barracksRow{14, [] { return widget(targets::barracksRowButton(0)); }, true, 0, Missing::Wait, nullptr};
    // As with the altar, the step that dueCityGuide checks is 15, while 73 only closes a page
    // afterwards.
    scripts.push_back({GuideName::ZhaomuSolider,
                       "ZhaomuSoliderGuide",
                       {closeAssistant(12), cityButton(13, kBarracksButton, false, 3), barracksRow,
                        panelButton(15, kRecruitPanelTag, "Button_3"), closeAssistant(73)},
                       {12, 13, 14}});
    GuideStep chooseMap{18, [] { return node(targets::mapButton(kFirstMap)); }, true, 0, Missing::Wait, nullptr};
    GuideStep firstHero{19,     [] { return area(targets::firstGridHero(kHeroLineupTag)); }, true, 0, Missing::Wait,
                        nullptr};
    scripts.push_back(
        {GuideName::Yuanzheng,
         "YuanzhengGuide",
         {text(16), cityButton(17, kWorldMapButton, true, 0), chooseMap, firstHero,
          panelButton(20, kHeroLineupTag, "Button_1"), panelButton(21, SoliderChooseLayer::kTag, "Button_2"),
          panelButton(22, SoliderChooseLayer::kTag, "Button_1")},
         {16, 17, 18, 19, 20, 21}});
    scripts.push_back({GuideName::BuildMinzai,
                       "BuildMinzaiGuide",
                       {text(23), cityButton(24, kHallButton, false, 0), hallRow(25, 0)},
                       {23, 24}});
    GuideStep openHall = cityButton(26, kHallButton, true, 0);
    // The condition is reversed here: the step is skipped when the hall is already open. Step 26
    // is then finished at once and the guide goes straight to row 0 of the hall in step 27.
    openHall.skipUnless = [] { return !hallOpen(); };
    scripts.push_back({GuideName::BuildNongtian, "BuildNongtianGuide", {openHall, hallRow(27, 0)}, {26}});
    GuideStep leaveHall = closeAssistant(28);
    // With the hall closed, step 28 is finished before its control is looked up; with it open, a
    // missing control also skips the step.
    leaveHall.skipUnless = hallOpen;
    GuideStep addWorker{30,     [] { return widget(targets::workshopAddWorkerButton(0)); }, true, 0, Missing::Wait,
                        nullptr};
    scripts.push_back({GuideName::Worker,
                       "WorkerGuide",
                       {leaveHall, cityButton(29, kWorkshopButton, false, 5), addWorker},
                       {28, 29}});
    GuideStep pickHero{34,     [] { return area(targets::firstGridHero(kChangeHeroTag)); }, true, 0, Missing::Wait,
                       nullptr};
    scripts.push_back({GuideName::ZhushouHero,
                       "ZhushouHeroGuide",
                       {text(31), cityButton(32, kHallButton, false, 0),
                        GuideStep{33, [] { return widget(targets::hallAssistantButton("Button_2")); }, false, -1,
                                  Missing::Wait, nullptr},
                        pickHero, panelButton(35, kChangeHeroTag, "Button_2")},
                       {31, 32, 33, 34}});
    GuideStep chooseTechnology{
        38, [] { return widget(targets::academyTechnology(kFirstTechnology)); }, true, 0, Missing::Wait, nullptr};
    scripts.push_back({GuideName::Xueyuan,
                       "XueyuanGuide",
                       {text(36), cityButton(37, kAcademyButton, true, 0), chooseTechnology,
                        panelButton(39, XueYuanLayer::kDetailTag, "Button_2")},
                       {36, 37, 38}});
    scripts.push_back({GuideName::Kuangchang, "KuangchangGuide", {text(40)}, {}});
    scripts.push_back({GuideName::Shilianchang, "ShilianchangGuide", {text(41)}, {}});
    return scripts;
}

}  // namespace

const std::vector<GuideScript>& guideScripts() {
    // The table is built on the first call and never changed, so the references that ScriptedGuide
    // keeps to its script stay valid for the whole run.
    static const std::vector<GuideScript> scripts = makeScripts();
    return scripts;
}

const GuideScript& guideScript(GuideName name) {
    for (const GuideScript& script : guideScripts()) {
        if (script.name == name) {
            return script;
        }
    }
    // An unknown name falls back to the first script, so callers get a valid reference and no
    // error.
    return guideScripts().front();
}

ScriptedGuide* ScriptedGuide::create(const GuideScript& script) {
    auto* guide = new ScriptedGuide(script);
    guide->init();
    guide->autorelease();
    return guide;
}

// Runs before the first activeGuide of a start. Steps outside the list keep their state in the
// save.
void ScriptedGuide::rollbackGuide() {
    for (int step : script_.rollback) {
        rollbackStep(step);
    }
}

void ScriptedGuide::activeGuide() {
    if (isStepPassed(script_.finalStep())) {
        removeFromParent();
        return;
    }
    // Without a city there is nothing to point at, and no retry is scheduled here: the guide stays
    // until activeGuide is called again.
    if (guide_targets::city() == nullptr) {
        return;
    }
    for (const GuideStep& step : script_.steps) {
        // showStep returns true for a step it finished or postponed as well as for one it showed.
        // The loop has to stop then, since finishStep may already have shown the next step or
        // removed this guide.
        if (showStep(step)) {
            return;
        }
    }
}

// The order of the checks matters: skipUnless comes before find, so a screen closed early is
// passed over and not waited for.
bool ScriptedGuide::showStep(const GuideStep& step) {
    if (isStepPassed(step.id)) {
        return false;
    }
    if (!step.find) {
        showDialogue(step.id);
        return true;
    }
    if (step.skipUnless && !step.skipUnless()) {
        finishStep(step.id);
        return true;
    }
    const GuideTarget target = step.find();
    if (!target) {
        if (step.missing == GuideStep::WhenMissing::Wait) {
            // Waiting is polling: the step stays undone and is tried again after the delay until
            // find returns a target.
            delayActive();
        } else {
            finishStep(step.id);
        }
        return true;
    }
    engine::Rect hole;
    if (target.widget != nullptr) {
        hole = highlightTarget(target.widget, step.rectangular, step.kind);
    } else if (target.node != nullptr) {
        hole = highlightTarget(target.node, step.rectangular);
    } else {
        // An area has no widget to press, so the button or item of an earlier step must be
        // forgotten, or a touch in the hole could still press it.
        forgetTarget();
        hole = *target.area;
        setHighlightRange(hole, step.rectangular);
    }
    showDialogue(step.id, hole);
    return true;
}
