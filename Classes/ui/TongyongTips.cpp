/*
 * Builds a banner from a layout file, fills in its text, plays a sound and starts the actions that
 * later remove it. create() hands back an autoreleased node, so the caller must add it to a parent
 * for it to live on and be seen.
 */
#include "ui/TongyongTips.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/GameSound.h"
#include "ui/LayoutLoader.h"
#include "ui/VisibleRect.h"

namespace {
constexpr const char* kLayout = "data/qelvo_tongyong.ExportJson";
}  // namespace

TongyongTips* TongyongTips::create(const char* text) {
    auto* banner = new TongyongTips();
    if (!banner->initWithText(text)) {
        delete banner;
        return nullptr;
    }
    banner->autorelease();
    return banner;
}

bool TongyongTips::initWithText(const char* text) {
    layout_ = loadLayout(kLayout);
    layout_->setTouchEnabled(false);
    addChild(layout_);
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"))) {
        label->setString(text != nullptr ? text : "");
    }
    playSoundEffect("ms/shiquziyuan.mp3");
    // Starts 300 units below the top edge; with a visible top of 1334, y goes from 1034 to 1334.
    setPositionY(visibleTop() - 300);
    runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        engine::MoveBy::create(0.5f, {0, 300}),
        engine::RemoveSelf::create(),
    }));
    return true;
}
