// A skill card, 600 x 106 with its origin at the bottom left: the skill's name and the hero's
// star, where or how often it works, its effect at the hero's grade and star, and its
// description.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class WidgetLayer;
}

struct tagTHeroSkillCfg;

class SkillDes : public engine::Node {
public:
    static constexpr float kWidth = 600;
    static constexpr float kHeight = 106;

    static SkillDes* create();
    bool init() override;

    // The card of `skillId` for a hero of grade `level` and star `star`.
    void setSkill(int skillId, int level, int star);

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

private:
    engine::ui::WidgetLayer* layout_ = nullptr;
};

// The effect line of a skill for a hero of that grade and star ("" for skill 84's battle line).
std::string skillEffectText(const tagTHeroSkillCfg& skill, int level, int star);
