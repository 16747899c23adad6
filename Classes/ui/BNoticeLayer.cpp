/*
 * Builds a modal pop-up, routes its touches and closes it. initWithUI() has to run before
 * bindTouch() or bindCloseButton(), which search the loaded layout. Touches on bound widgets pass
 * through touch(), which handles the close button itself and hands the others to touchTarget().
 */
#include "ui/BNoticeLayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "ui/GameSound.h"
#include "ui/LayoutLoader.h"

namespace {
constexpr float kDimWidth = 750;
constexpr float kDimHeight = 2668;
}  // namespace

BNoticeLayer* BNoticeLayer::create() {
    auto* popup = new BNoticeLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

engine::Scene* BNoticeLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

BNoticeLayer::BNoticeLayer() {
    // Counted in the constructor and taken back in the destructor, so the count also balances when
    // create() deletes a pop-up whose init() failed.
    PlayData::data()->addOneLayer(1);
}

BNoticeLayer::~BNoticeLayer() {
    PlayData::data()->addOneLayer(-1);
}

bool BNoticeLayer::initWithUI(const char* layoutFile) {
    // A repeated call replaces the layout but keeps the one dim layer.
    if (dim_ == nullptr) {
        dim_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), kDimWidth, kDimHeight);
        addChild(dim_, -1);
    }
    if (layout_ != nullptr) {
        layout_->removeFromParent();
    }
    layout_ = loadLayout(layoutFile);
    addChild(layout_, kLayoutDepth);
    setSwallowsTouches(true);
    // Comes after layout_ is set, since setPriority() also passes the priority on to the layout.
    setPriority(0);
    setTouchEnabled(true);
    return true;
}

void BNoticeLayer::setPriority(int priority) {
    priority_ = priority;
    // priority_ keeps the 0 as given; only the handler gets -2000, and the widgets -2001. A
    // priority of -2100 puts the widgets at -2101.
    const int handler = priority == 0 ? kDefaultPriority : priority;
    setTouchPriority(handler);
    if (layout_ != nullptr) {
        layout_->setTouchPriority(handler - 1);
    }
}

void BNoticeLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    // closeButton_ is null until one is bound, so a null sender must not match it.
    if (sender != nullptr && sender == closeButton_) {
        playSoundEffect("ms/anniubukeyong.mp3");
        close();
        // Removal may destroy the pop-up, so nothing of it is used after close().
        return;
    }
    touchTarget(sender);
}

void BNoticeLayer::touchTarget(engine::ui::Widget* sender) {
    (void)sender;
}

engine::ui::Widget* BNoticeLayer::bindTouch(const char* name) {
    return bindWidgetTouch(layout_, name, [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
        touch(sender, type);
    });
}

engine::ui::Widget* BNoticeLayer::bindCloseButton(const char* name) {
    closeButton_ = bindTouch(name);
    if (closeButton_ != nullptr) {
        closeButton_->setClickSoundEnabled(false);
    }
    return closeButton_;
}

void BNoticeLayer::close() {
    removeFromParent();
}

bool BNoticeLayer::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}
