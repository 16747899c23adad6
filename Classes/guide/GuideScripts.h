// The thirteen tutorial guides as scripts of numbered steps: for each step the control it points
// at, the shape of its hole, and what happens while that control's screen is not shown (wait
// for it, or skip the step). ScriptedGuide walks a script.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "guide/BaseGuide.h"
#include "ui/GuideHooks.h"

struct GuideTarget {
    engine::ui::Widget* widget = nullptr;  // a layout widget (pressed when it is a button)
    engine::Node* node = nullptr;          // or a node (activated when it is a menu item)
    // Or a screen area whose owner takes the touch itself (a hero of a grid).
    std::optional<engine::Rect> area;
    explicit operator bool() const { return widget != nullptr || node != nullptr || area.has_value(); }
};

struct GuideStep {
    enum class WhenMissing { Wait, Skip };

    int id = 0;
    // The control; empty for a step that only shows its text.
    std::function<GuideTarget()> find;
    bool rectangular = true;
    int kind = 0;  // the hole's kind when circular
    WhenMissing missing = WhenMissing::Wait;
    // Skipped at once while this does not hold (its screen was closed early).
    std::function<bool()> skipUnless;
};

struct GuideScript {
    GuideName name;
    const char* className;
    std::vector<GuideStep> steps;  // in order; the last is the final step
    std::vector<int> rollback;     // cleared on every start

    int finalStep() const { return steps.back().id; }
};

const GuideScript& guideScript(GuideName name);
// Every script, in the order of the city's chain.
const std::vector<GuideScript>& guideScripts();

class ScriptedGuide : public BaseGuide {
public:
    static ScriptedGuide* create(const GuideScript& script);
    explicit ScriptedGuide(const GuideScript& script) : script_(script) {}

    void activeGuide() override;
    void rollbackGuide() override;

    const GuideScript& getScript() const { return script_; }

protected:
    // Shows one step; false when it is passed already.
    bool showStep(const GuideStep& step);

    const GuideScript& script_;
};
