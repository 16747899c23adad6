/*
 * Builds the common frame of a full page: background, three titles with strips, and a back button.
 * The page holds a retained reference to the page it covers; the button shows that one again and
 * then removes this one. setPrevLayer swaps the reference, and cleanup drops it when the page
 * leaves the scene. Each page object also raises PlayData's layer count by one while it lives.
 */
#include "ui/LayerBg.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "save/PlayData.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kBackground = "data/dabeijing/ui_beijing.jpg";
constexpr const char* kTitleFont = "微软雅黑";
constexpr const char* kStripFrame = "ui/kuangti/wenzidi01.png";
constexpr const char* kBackFrame = "ui/anning/bnt-fanhui.png";
constexpr const char* kAlternativeBackFrame = "ui/anning/bnt-fanhui3.png";
constexpr float kTitleOffset = 105;  // below the visible top
constexpr float kHiddenX = -2000;

struct TitleStyle {
    float fontSize;
    float x;
    engine::Vec2 anchor;
    engine::Color3B color;
    float stripX;
    bool stripFlipped;
    float stripScaleX;
};

constexpr float kStripScaleY = 1.2f;
constexpr float kTitleGap = 16;  // between the main title and a left subtitle pushed after it

// The main title grows to the right from x 30, while the other two end at their x because their
// anchor is the right edge.
const TitleStyle kMain{28, 30, {0, 0.5f}, engine::Color3B::WHITE, 25, false, 0.4f};
const TitleStyle kRight{20, 720, {1, 0.5f}, engine::Color3B(0, 255, 0), 725, true, 0.6f};
const TitleStyle kLeft{20, 280, {1, 0.5f}, engine::Color3B(255, 255, 0), 285, true, 0.4f};

// A 16-bit background picture that does not stay in the texture cache.
engine::Sprite* opaqueBackground(const char* path) {
    // The default pixel format is global, so it is put back right after loading; otherwise later
    // textures would become RGB565 too.
    const auto previous = engine::Texture2D::getDefaultPixelFormat();
    engine::Texture2D::setDefaultPixelFormat(engine::Texture2D::PixelFormat::RGB565);
    engine::Sprite* sprite = engine::Sprite::create(path);
    engine::Texture2D::setDefaultPixelFormat(previous);
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    return sprite;
}

}  // namespace

LayerBg* LayerBg::create() {
    auto* page = new LayerBg();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

LayerBg::LayerBg() {
    // Counted in the constructor, not in init, so the destructor balances it even when create
    // deletes a page whose init failed.
    PlayData::data()->addOneLayer(1);
}

LayerBg::~LayerBg() {
    if (prevLayer_ != nullptr) {
        prevLayer_->release();
    }
    PlayData::data()->addOneLayer(-1);
}

bool LayerBg::init() {
    setPrevLayer(nullptr);

    engine::Sprite* background = opaqueBackground(kBackground);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setScale(2.0f);
    background->setPosition(375, 667);
    addChild(background, kBackgroundDepth);

    const float y = visibleTop() - kTitleOffset;
    auto makeTitle = [&](const TitleStyle& style, engine::Label*& label, engine::Sprite*& strip) {
        label = engine::Label::createWithSystemFont("", kTitleFont, style.fontSize);
        label->setAnchorPoint(style.anchor);
        label->setPosition(style.x, y);
        label->setColor(style.color);
        // Title and strip stay hidden until setTitle supplies a text.
        label->setVisible(false);
        addChild(label, kTitleDepth);
        strip = engine::Sprite::createWithSpriteFrameName(kStripFrame);
        strip->setAnchorPoint(style.anchor);
        strip->setPosition(style.stripX, y);
        strip->setFlippedX(style.stripFlipped);
        strip->setScale(style.stripScaleX, kStripScaleY);
        strip->setVisible(false);
        addChild(strip, kStripDepth);
    };
    makeTitle(kMain, mainTitle_, mainStrip_);
    makeTitle(kRight, rightTitle_, rightStrip_);
    makeTitle(kLeft, leftTitle_, leftStrip_);

    backItem_ = engine::MenuItemSprite::createWithFrames(kBackFrame, kBackFrame,
                                                         [this](engine::Ref* sender) { onTouch(sender); });
    backItem_->setAnchorPoint({0.5f, 0});
    backItem_->setPosition(375, visibleBottom() + 25);
    backMenu_ = engine::Menu::create({backItem_});
    backMenu_->setPosition(0, 0);
    addChild(backMenu_, kBackMenuDepth);

    setTouchPriority(kPagePriority);
    return true;
}

void LayerBg::setTitle(const char* main, const char* right, const char* left) {
    auto show = [](const char* text, engine::Label* label, engine::Sprite* strip) {
        // Null leaves that title as it was, so a later call can change one title alone. An empty
        // string still shows the strip.
        if (text == nullptr) {
            return;
        }
        label->setString(text);
        label->setVisible(true);
        strip->setVisible(true);
    };
    show(main, mainTitle_, mainStrip_);
    show(right, rightTitle_, rightStrip_);
    show(left, leftTitle_, leftStrip_);
    // Placed after the texts are set, because the position depends on their widths.
    placeLeftTitle();
}

void LayerBg::placeLeftTitle() {
    const float mainEnd = mainTitle_->isVisible() ? mainTitle_->getPositionX() +
                                                        mainTitle_->getContentSize().width * mainTitle_->getScaleX()
                                                  : 0;
    // The left title ends at x, so x must leave room for its whole width. A main title 300 wide
    // ends at 330, and a 100 wide subtitle then goes to 330 + 16 + 100 = 446; with a main title 60
    // wide the sum is 206 and the usual 280 holds.
    const float x = std::max(kLeft.x, mainEnd + kTitleGap + leftTitle_->getContentSize().width);
    leftTitle_->setPositionX(x);
    // The strip shifts by the same amount: for x 446 it moves from 285 to 451.
    leftStrip_->setPositionX(kLeft.stripX + (x - kLeft.x));
}

void LayerBg::setTitlePosition() {
    // Relative to the current height, so repeated calls add up.
    mainTitle_->setPositionY(mainTitle_->getPositionY() + 40);
}

void LayerBg::hideSelf() {
    setVisible(false);
    // Hiding changes both visibility and x, so showSelf and showPrevLayer have to restore both.
    setPositionX(kHiddenX);
}

void LayerBg::showSelf() {
    setVisible(true);
    setPositionX(0);
}

void LayerBg::showPrevLayer() {
    if (prevLayer_ != nullptr) {
        prevLayer_->setVisible(true);
        prevLayer_->setPositionX(0);
    }
}

void LayerBg::removeSelf() {
    removeFromParent();
}

void LayerBg::removeSelfAndPreLayer() {
    engine::Node* previous = prevLayer_;
    if (previous != nullptr) {
        // Removing this page runs cleanup, which releases prevLayer_ and could free the previous
        // page. The local pointer and the extra reference keep it usable until the end of this
        // method.
        previous->retain();
    }
    // This may destroy the page, so the rest uses only the local pointer and no members.
    removeSelf();
    if (previous == nullptr) {
        return;
    }
    if (auto* page = dynamic_cast<LayerBg*>(previous)) {
        page->removeSelf();
    } else {
        previous->removeFromParent();
    }
    previous->release();
}

void LayerBg::onTouch(engine::Ref* sender) {
    (void)sender;
    // Must come before removeSelf, whose cleanup clears prevLayer_ and would leave nothing to
    // show.
    showPrevLayer();
    removeSelf();
}

void LayerBg::resetBackMenu() {
    // Each state gets its own sprite, since a node can have only one parent.
    backItem_->setNormalImage(engine::Sprite::createWithSpriteFrameName(kAlternativeBackFrame));
    backItem_->setSelectedImage(engine::Sprite::createWithSpriteFrameName(kAlternativeBackFrame));
    backItem_->setPosition(75, visibleBottom() + 12);
}

void LayerBg::setPrevLayer(engine::Node* page) {
    // Retaining the new page before releasing the old one keeps it alive when both are the same
    // page.
    if (page != nullptr) {
        page->retain();
    }
    if (prevLayer_ != nullptr) {
        prevLayer_->release();
    }
    prevLayer_ = page;
}

void LayerBg::cleanup() {
    Layer::cleanup();
    // Lets the previous page go at removal, even if something still holds this one. The pointer
    // becomes null, so the destructor does not release it a second time.
    setPrevLayer(nullptr);
}
