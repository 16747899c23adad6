// A skill card (about 600 x 106): name and level, the place or frequency line, the effect line and
// the description; it can be marked chosen and report touches.
#pragma once

#include "engine/scene/Layer.h"
#include "ui/TargetAction.h"

namespace engine {
class Label;
class Sprite;
}

class SkillDes : public engine::Layer {
public:
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 106;

    static SkillDes* create();
    bool init() override;

    // The card of skill `skillId` for a hero of grade `level` and star `star`.
    void setSkill(int skillId, int level, int star);
    int getSkillId() const { return skillId_; }
    void setChoosed(bool chosen);
    bool isChoosed() const { return chosen_; }
    // Called with the card as sender when a touch ends on it (with touches enabled).
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }
    void enableTouch(bool on);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void cleanup() override;

    // The lines as shown (tests).
    std::string nameText() const;
    std::string levelText() const;
    std::string kindText() const;
    std::string effectText() const;
    std::string descriptionText() const;

private:
    bool contains(engine::Touch* touch) const;

    engine::Label* name_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* kind_ = nullptr;
    engine::Label* effect_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Sprite* chosenMark_ = nullptr;
    TargetAction callback_;
    int skillId_ = 0;
    bool chosen_ = false;
};
