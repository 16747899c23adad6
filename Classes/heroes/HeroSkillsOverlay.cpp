/*
 * Lays out a hero's skill cards in a column below the title bar, on a holder that addUnderTitleBar
 * creates with a time limit. Each card is a frame with the skill's description above it at the
 * same place.
 */
#include "heroes/HeroSkillsOverlay.h"

#include "engine/ui/NineSliceSprite.h"
#include "heroes/SkillDes.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "ui/TitleLayer.h"
#include "ui/UnderTitleBar.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kOverlayTag = 778;
constexpr int kOverlayDepth = 9998;
constexpr float kCardX = 75;
constexpr float kCardStep = 106;
// The first card's frame meets the title bar's lower edge.
constexpr float kFirstCardBelowTop = TitleLayer::kHeight + kCardStep;
constexpr float kShownSeconds = 3;

}  // namespace

void showHeroSkills(int seq) {
    engine::Node* overlay = addUnderTitleBar(kOverlayDepth, kOverlayTag, kShownSeconds);
    if (overlay == nullptr) {
        return;
    }
    const HeroData hero = PlayData::data()->getHero(seq);
    // Counts cards drawn, not slots passed, so an empty slot leaves no gap: skills in slots 1 and
    // 3 take rows 0 and 1, the second 106 lower.
    int shown = 0;
    for (int skill : hero.skill) {
        if (skill <= 0) {
            continue;
        }
        const engine::Vec2 place(kCardX, visibleTop() - kFirstCardBelowTop - kCardStep * static_cast<float>(shown));
        engine::NineSliceSprite* frame = engine::NineSliceSprite::createWithSpriteFrameName("ui/kuangti/ditu03.png");
        // The anchor is the lower left corner, which is why the first card starts a full kCardStep
        // below the title bar.
        frame->setAnchorPoint({0, 0});
        frame->setPosition(place);
        overlay->addChild(frame, 0);
        SkillDes* card = SkillDes::create();
        card->setSkill(skill, hero.level, hero.star);
        card->setPosition(place);
        overlay->addChild(card, 1);
        ++shown;
    }
}
