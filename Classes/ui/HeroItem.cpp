/*
 * Fills a portrait cell by swapping textures and visibility on the named widgets of one loaded
 * layout. setHeroSeq reads the hero from the save, setHeroLook takes it from the caller, and both
 * then use the same portrait, status, star and level setters. init must run first because the
 * setters search layout_.
 */
#include "ui/HeroItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"

namespace {

constexpr const char* kLayout = "data/qelvo_heroitem.ExportJson";
constexpr int kTrainingPos = -888;

engine::ui::ImageView* image(engine::ui::WidgetLayer* layout, const std::string& name) {
    return dynamic_cast<engine::ui::ImageView*>(layout->getWidgetByName(name));
}

int statusOf(int staypos) {
    // For example, 5 gives kAtWork, 100 gives kInLineup, -888 gives kTraining, and 0 or -1 falls
    // through to kIdle.
    if (staypos >= 1 && staypos <= 99) return HeroItem::kAtWork;
    if (staypos >= 100) return HeroItem::kInLineup;
    if (staypos == kTrainingPos) return HeroItem::kTraining;
    return HeroItem::kIdle;
}

}  // namespace

HeroItem* HeroItem::create() {
    auto* item = new HeroItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool HeroItem::init() {
    layout_ = loadLayout(kLayout);
    addChild(layout_);
    portrait_ = image(layout_, "ImageView_head");
    return true;
}

void HeroItem::showPortrait(int templateId) {
    if (portrait_ != nullptr) {
        portrait_->loadTexture(formatText("data/npc_tou/%d.png", templateId));
    }
}

void HeroItem::setHeroSeq(int seq) {
    // The portrait is loaded again only for a new number; lock, badge, stars and frame are
    // refreshed on each call because they can change for the same hero. seq_ starts at -1, so a
    // first call with 0 also counts as a change.
    const bool changed = seq != seq_;
    seq_ = seq;
    engine::ui::Widget* lock = layout_->getWidgetByName("ImageView_1");
    // Filling the cell clears its selection, even for the same hero, so mark it after this call.
    selected(false);
    if (seq == 0) {
        if (changed) showPortrait(kEmptySlotPortrait);
        if (lock != nullptr) lock->setVisible(false);
        setStatus(kIdle);
        initStar(1);
        initLevel(1);
        return;
    }
    const HeroData hero = PlayData::data()->getHero(seq);
    // An id of 0 or less falls back to picture 1.
    if (changed) showPortrait(std::max(1, hero.id));
    // The lock is stored as an item count whose id is the hero's sequence number.
    if (lock != nullptr) lock->setVisible(PlayData::data()->getItemCount(itemtype::kHeroLocked, seq) >= 1);
    setStatus(statusOf(hero.staypos));
    initStar(hero.star);
    initLevel(hero.level);
}

void HeroItem::setHeroLook(const HeroData& hero) {
    // The hero has no number in the save, so getHeroSeq answers 0, as for an empty slot.
    seq_ = 0;
    selected(false);
    showPortrait(std::max(1, hero.id));
    if (engine::ui::Widget* lock = layout_->getWidgetByName("ImageView_1")) {
        lock->setVisible(false);
    }
    setStatus(kIdle);
    initStar(hero.star);
    initLevel(hero.level);
}

void HeroItem::setStatus(int status) {
    engine::ui::ImageView* badge = image(layout_, "ImageView_15");
    if (badge == nullptr) {
        return;
    }
    const char* frame = nullptr;
    switch (status) {
        case kAtWork: frame = "ui/kuangti/biaotou1.png"; break;
        case kInLineup: frame = "ui/kuangti/biaotou2.png"; break;
        case kTraining: frame = "ui/kuangti/xiulian.png"; break;
        default: break;
    }
    // kIdle and unknown values have no frame: the badge is hidden and its old texture left in
    // place.
    badge->setVisible(frame != nullptr);
    if (frame != nullptr) {
        badge->loadTexture(frame, engine::PictureSource::Kind::Frame);
    }
}

void HeroItem::initStar(int stars) {
    for (int i = 1; i <= 6; ++i) {
        if (engine::ui::ImageView* star = image(layout_, formatText("ImageView_star%d", i))) {
            // With 3 stars, widgets 1 to 3 get the lit picture and 4 to 6 the empty one; a count
            // above 6 lights all six.
            star->loadTexture(i <= stars ? "ui/kuangti/xingji.png" : "ui/kuangti/xingjiditu.png",
                              engine::PictureSource::Kind::Frame);
        }
    }
}

void HeroItem::initLevel(int quality) {
    if (engine::ui::ImageView* frame = image(layout_, "ImageView_color")) {
        frame->loadTexture(formatText("ui/kuangti/yingxiong-c%d.png", quality), engine::PictureSource::Kind::Frame);
    }
}

void HeroItem::selected(bool on) {
    selected_ = on;
    if (engine::ui::Widget* mark = layout_->getWidgetByName("ImageView_select")) {
        mark->setVisible(on);
    }
}

void HeroItem::centreOn(const engine::Vec2& centre) {
    // The offset follows the scale: at scale 0.5 a centre of (300, 200) gives position (250, 150).
    // Set the scale first, since a later change moves the portrait off the centre.
    setPosition(centre - engine::Vec2(kCentreOffset * getScaleX(), kCentreOffset * getScaleY()));
}

engine::Rect HeroItem::getRect() const {
    const engine::ui::Widget* frame = layout_->getWidgetByName("ImageView_color");
    if (frame == nullptr) {
        return {};
    }
    const engine::Size size = frame->getContentSize();
    // Opposite corners of the frame go through world space, so offsets and scales inside the
    // layout are counted. The min and abs below keep the size positive if an axis is flipped.
    const engine::Vec2 a = convertToNodeSpace(frame->convertToWorldSpace({0, 0}));
    const engine::Vec2 b = convertToNodeSpace(frame->convertToWorldSpace({size.width, size.height}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
