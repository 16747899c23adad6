/*
 * Builds the bag pop-up and places it on the running scene. show() only calls create() when there
 * is a scene, and create() deletes the layer if init() fails, so a caller gets either a fully
 * built, autoreleased pop-up or nullptr. init() loads the layout before it touches the label and
 * the close button, because both are found by name in that layout.
 */
#include "trade/BagLayer.h"

#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "trade/CangkuList.h"
#include "ui/WidgetLookup.h"
#include "ui/ZiyuanListLayer.h"

namespace {

constexpr int kTextTitle = 311;
constexpr int kListDepth = 20;
const engine::Size kListSize{660, 262};
const engine::Vec2 kListPosition{36, 350};
const engine::Vec2 kStripPosition{0, 625};

}  // namespace

BagLayer* BagLayer::create() {
    auto* popup = new BagLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

BagLayer* BagLayer::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    BagLayer* bag = scene != nullptr ? create() : nullptr;
    if (bag != nullptr) {
        scene->addChild(bag, kDepth, kTag);
    }
    return bag;
}

bool BagLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    bindCloseButton("Button_1");
    ZiyuanListLayer* strip = ZiyuanListLayer::create();
    // The warehouse page passes true here; false makes the strip show the bag's resources.
    strip->setType(false);
    strip->setPosition(kStripPosition);
    addChild(strip, kListDepth);
    list_ = BagList::create();
    list_->initListWithPriority(kListSize, kListPosition, kListPriority);
    addChild(list_, kListDepth);
    return true;
}
