#include "heroes/SkillDes.h"

#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroAttributes.h"
#include "heroes/HeroData.h"
#include "heroes/HeroNames.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_skilldes.ExportJson";
constexpr int kAssistantSkill = 1;
constexpr int kPercentValue = 1;
constexpr int kDamageEffect = 7;
constexpr int kHalvedAssistantSkill = 83;
constexpr int kSkillWithoutEffectLine = 84;
constexpr int kPlaceText = 150;
constexpr int kEffectText = 151;
constexpr int kPassiveText = 152;
constexpr int kFrequencyText = 153;
constexpr float kLevelGap = 6;

const char* sign(int value) {
    return value >= 1 ? "+" : "-";
}

}  // namespace

std::string skillEffectText(const tagTHeroSkillCfg& skill, int level, int star) {
    const int value = skill.value;
    const double m = starMultiplier(star);
    if (skill.kind == kAssistantSkill) {
        int amount = std::abs(static_cast<int>(value * (2 * level - 1) * m));
        if (skill.id == kHalvedAssistantSkill) {
            amount /= 2;
        }
        return formatText(skill.valueKind == kPercentValue ? "%s%s%s%d%%。" : "%s%s%s%d。", localLanguage(kEffectText),
                          getSkillEffectName(skill.place, skill.effect), sign(value), amount);
    }
    if (skill.id == kSkillWithoutEffectLine) {
        return "";
    }
    const int growth = skill.effect == kDamageEffect ? 8 * (level - 1) + 1 : 2 * (level - 1) + 1;
    return formatText("%s: %s%s%d", getTargetName(skill.target), getAttrName(skill.effect), sign(value), std::abs(static_cast<int>(value * growth * m)));
}

SkillDes* SkillDes::create() {
    auto* card = new SkillDes();
    if (!card->init()) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool SkillDes::init() {
    setContentSize({kWidth, kHeight});
    layout_ = loadLayout(kLayout);
    addChild(layout_);
    return true;
}

void SkillDes::setSkill(int skillId, int level, int star) {
    const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(static_cast<unsigned short>(skillId));
    if (skill == nullptr) {
        setLabelText(layout_, "Label_name", formatText("%d", skillId));
        return;
    }
    setLabelText(layout_, "Label_name", getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME));
    setLabelText(layout_, "Label_level", formatText("等级:%d", star));
    if (auto* name = layout_->getWidgetByName("Label_name")) {
        if (auto* levelLabel = layout_->getWidgetByName("Label_level")) {
            levelLabel->setPositionX(name->getPositionX() + name->getContentSize().width + kLevelGap);
        }
    }
    if (skill->kind == kAssistantSkill) {
        setLabelText(layout_, "Label_kind", formatText(localLanguage(kPlaceText), getPlaceName(skill->place)));
    } else if (skill->passive != 0) {
        setLabelText(layout_, "Label_kind", localLanguage(kPassiveText));
    } else {
        setLabelText(layout_, "Label_kind", formatText(localLanguage(kFrequencyText), static_cast<double>(skill->frequency)));
    }
    setLabelText(layout_, "Label_effect", skillEffectText(*skill, level, star));
    setLabelText(layout_, "Label_des", getHeroSkillLocal(skill, DATA_CONFIG_TYPE_DES));
}
