/*
 * Fills an icon cell from the save and reports taps on it. init looks up icon, frame and stars
 * once and routes touches on the root and the button to onTouched, which runs callback_ when a
 * touch ends. setId then sets picture, quality, stars, count, button and type text together, but
 * leaves selection, shine and callback alone, so whoever reuses a cell must reset those.
 */
#include "ui/ItemItem.h"

#include <algorithm>

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"
#include "ui/LayoutLoader.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_item.ExportJson";
constexpr const char* kShineAtlas = "data/texiao/ui1.plist";
constexpr int kLegendQuality = 5;
constexpr float kShineSeconds = 1.6f;

}  // namespace

ItemItem* ItemItem::create() {
    auto* item = new ItemItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ItemItem::init() {
    setContentSize({kSize, kSize});
    layout_ = loadLayout(kLayout);
    addChild(layout_);
    icon_ = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_icon"));
    frame_ = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_frame"));
    for (int i = 0; i < kStarCount; ++i) {
        // Widget names count from 1, so stars_[0] holds ImageView_estar1. An absent widget leaves
        // a null entry, which showStars skips.
        stars_[i] =
            dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName(formatText("ImageView_estar%d", i + 1)));
    }
    auto handler = [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
        onTouched(sender, static_cast<int>(type));
    };
    if (engine::ui::Widget* root = layout_->getRootWidget()) {
        root->addTouchEventListener(handler);
        // The root ignores touches until setCallback provides something to call.
        root->setTouchEnabled(false);
    }
    bindWidgetTouch(layout_, "Button_1", handler);
    // Selection mark, button and type text start hidden, whatever state the layout was saved in.
    select(false);
    initButton(false);
    initType(nullptr);
    return true;
}

void ItemItem::setId(bool isEquip, int id, bool showCount, bool showButton, const char* typeText) {
    isEquip_ = isEquip;
    id_ = id;
    int count = 0;
    if (isEquip) {
        // Here id is a sequence number, so the picture's number has to come from the piece itself;
        // its level chooses the frame.
        const EquipData piece = PlayData::data()->getEquipData(id);
        if (icon_ != nullptr) icon_->loadTexture(formatText("data/icon/%d.png", piece.id));
        showQuality(piece.level);
        // The enhancement is stored as an item count under the piece's sequence number; below 1 no
        // star shows.
        const int enhanced = PlayData::data()->getItemCount(itemtype::kEnhanceLevel, id);
        showStars(enhanced >= 1 ? enhanced : 0);
        // A piece stands for itself alone, and a count of 1 is hidden by initCount.
        count = 1;
    } else {
        if (icon_ != nullptr) icon_->loadTexture(formatText("data/icon/%d.png", id));
        showQuality(1);
        showStars(0);
        count = PlayData::data()->getItemCount(itemtype::kGoods, id);
    }
    // Passing 0 hides the number and its backing, because initCount shows them only from 2 up.
    initCount(showCount ? count : 0);
    initButton(showButton);
    initType(typeText);
}

void ItemItem::initCount(int count) {
    const bool shown = count > 1;
    if (engine::ui::Widget* backing = layout_->getWidgetByName("ImageView_14")) {
        backing->setVisible(shown);
    }
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_count"))) {
        label->setVisible(shown);
        label->setString(formatText("%d", count));
    }
}

void ItemItem::initType(const char* text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_type"))) {
        label->setVisible(text != nullptr);
        label->setString(text != nullptr ? text : "");
    }
}

void ItemItem::initButton(bool shown) {
    showWidget(layout_->getWidgetByName("Button_1"), shown);
}

void ItemItem::select(bool on) {
    selected_ = on;
    if (engine::ui::Widget* mark = layout_->getWidgetByName("ImageView_select")) {
        mark->setVisible(on);
    }
}

void ItemItem::shine(bool on) {
    // Removing the old glow first keeps at most one on the item: a second shine(true) starts it
    // afresh instead of stacking another.
    removeChildByTag(kShineTag);
    if (!on) {
        return;
    }
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The frames must be in the cache before the sprite below is created by frame name. The check
    // saves loading the atlas again for each shining item.
    if (!frames->isPlistLoaded(kShineAtlas)) {
        frames->addSpriteFramesWithFile(kShineAtlas);
    }
    engine::Sprite* glow = engine::Sprite::createWithSpriteFrameName("texiao/UI-1/1.png");
    glow->setPosition(kSize / 2, kSize / 2);
    glow->setScale(2.0f);
    if (engine::Animate* animate = getAnimateWithPlist("texiao/UI-1/%d.png", 1, 16, kShineSeconds, false)) {
        glow->runAction(engine::RepeatForever::create(animate));
    }
    addChild(glow, 99, kShineTag);
}

void ItemItem::setLegend() {
    // setId chooses the frame anew, so call this after it.
    showQuality(kLegendQuality);
}

void ItemItem::setCallback(TargetAction callback) {
    callback_ = std::move(callback);
    if (engine::ui::Widget* root = layout_->getRootWidget()) {
        // An empty callback turns the root's touches off again.
        root->setTouchEnabled(static_cast<bool>(callback_));
    }
}

engine::Rect ItemItem::getRect() const {
    return {0, 0, kSize, kSize};
}

void ItemItem::setWidgetPriority(int priority) {
    layout_->setTouchPriority(priority);
}

void ItemItem::cleanup() {
    Layer::cleanup();
    // After a cleanup the owner must set the callback again. Until then onTouched finds it empty
    // and ignores any touch that still arrives.
    callback_.reset();
}

void ItemItem::onTouched(engine::ui::Widget* sender, int type) {
    (void)sender;
    // Began, moved and cancelled touches are ignored. The callback receives the item, not the
    // widget that was touched.
    if (type == static_cast<int>(engine::ui::Widget::TouchEventType::Ended) && callback_) {
        callback_(this);
    }
}

void ItemItem::showQuality(int quality) {
    if (frame_ != nullptr) {
        frame_->loadTexture(formatText("ui/kuangti/yingxiong-c%d.png", quality), engine::PictureSource::Kind::Frame);
    }
}

void ItemItem::showStars(int count) {
    // An enhancement of 2 shows the first two stars, and one of 9 is cut to all six.
    const int shown = std::min(count, kStarCount);
    for (int i = 0; i < kStarCount; ++i) {
        if (stars_[i] != nullptr) {
            stars_[i]->setVisible(i < shown);
        }
    }
}
