// The dialogue panel: one story line (speaker, portrait, text) over a dimmed screen. A tap
// anywhere dismisses it: the panel leaves its parent first, then calls its callback, so a
// showDialogue made in the callback opens a fresh panel for the next line.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

namespace engine::ui {
class ImageView;
class Text;
}

class Dialogue : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_dialogue.ExportJson";
    static constexpr const char* kPortraitPath = "data/npc_quanshen/%s.png";
    static constexpr const char* kRaisedPortrait = "NPC00";
    static constexpr float kLayoutRise = 350;
    static constexpr float kRaisedPortraitLift = 100;
    static constexpr float kLeftPortraitX = 150;
    static constexpr float kRightPortraitX = 600;
    // Where showDialogue keeps its panel on the running scene.
    static constexpr int kSceneTag = 3325;
    static constexpr int kSceneDepth = 999;

    static Dialogue* create();
    bool init() override;

    // Shows the line; odd line numbers put the portrait on the left, even ones on the right.
    void initWithJuqing(int story, int line);
    // Left: unmirrored at x 150; right: mirrored at x 600.
    void setLeft(bool left);
    // Called after each dismissal until replaced.
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }
    template <typename T, typename C>
    void setCallback(T* target, void (C::*operation)()) {
        callback_ = TargetAction(target, operation);
    }

    int getStory() const { return story_; }
    int getLine() const { return line_; }
    engine::ui::Text* getNameLabel() const { return name_; }
    engine::ui::Text* getTextLabel() const { return text_; }
    engine::ui::ImageView* getPortrait() const { return portrait_; }

    bool onTouchBegan(engine::Touch* touch) override;

private:
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* text_ = nullptr;
    engine::ui::ImageView* portrait_ = nullptr;
    TargetAction callback_;
    int story_ = 0;
    int line_ = 0;
};

// The running scene's panel (created at z 999, tag 3325 when there is none) showing the line.
void showDialogue(int story, int line);
// The same, then setLeft(left); the panel, for a callback.
Dialogue* showDialogue(int story, int line, bool left);
