/*
 * Handles the back key by storing the player's time and place and then toggling a quit pop-up. The
 * pop-up is found again by its tag on the visible scene, so no pointer to it is kept between
 * presses. Its buttons are bound in init and told apart by pointer in touchTarget.
 */
#include "app/KeybackLayer.h"

#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "map/MapLayer.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/WidgetLookup.h"

namespace {

// The scene the player sees: during a transition the one coming in, which outlives it.
engine::Scene* sceneShown() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* next = director->getNextScene()) return next;
    return director->getRunningScene();
}

void setLabel(engine::Node* layer, const char* name, int text) {
    // A missing widget, or one that is not a Text, gives null and is passed over.
    if (auto* label = dynamic_cast<engine::ui::Text*>(seekWidgetByName(layer, name))) {
        label->setString(localLanguage(text));
    }
}

}  // namespace

KeybackLayer* KeybackLayer::create() {
    engine::Scene* scene = sceneShown();
    if (scene == nullptr) {
        return nullptr;
    }
    if (engine::Node* open = scene->getChildByTag(kTag)) {
        open->removeFromParent();
        return nullptr;
    }
    auto* layer = new KeybackLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // The tag set here is what the next back key looks for to close the pop-up.
    scene->addChild(layer, kDepth, kTag);
    return layer;
}

bool KeybackLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI("data/qelvo_keyback.ExportJson");
    setLabel(this, "Label_1", kQuitText);
    setLabel(this, "Label_2", kStayText);
    quitButton_ = bindTouch("Button_1");
    closeButton_ = bindTouch("Button_2");
    return true;
}

void KeybackLayer::touchTarget(engine::ui::Widget* sender) {
    // Turned away first, since a null sender would equal a button pointer that is still null.
    if (sender == nullptr) {
        return;
    }
    if (sender == quitButton_) {
        engine::Director::getInstance()->end();
    } else if (sender == closeButton_) {
        close();
    }
}

void quitGame(bool flag) {
    (void)flag;
    // Stored when the key is pressed, because the quit button itself only ends the director.
    const int now = NetTime::getIns()->getTime();
    if (now > 0) {
        PlayData::data()->setMacros(counter::kLastSeen, now);
    }
    MapLayer::saveOpenMapPosition();
    KeybackLayer::create();
}
