/*
 * Builds the dialogue panel from its layout, fills it from the story table and places it on the
 * running scene. showDialogue finds the panel by its tag and reuses it, creating one only when
 * none is there. A tap removes the panel before the callback runs, so a showDialogue made there
 * finds no old panel and creates a new one.
 */
#include "story/Dialogue.h"

#include <cstring>
#include <string>

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/TextFormat.h"

Dialogue* Dialogue::create() {
    auto* dialogue = new Dialogue();
    if (!dialogue->init()) {
        // The object is not in the autorelease pool yet, so it is deleted directly.
        delete dialogue;
        return nullptr;
    }
    dialogue->autorelease();
    return dialogue;
}

bool Dialogue::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    callback_.reset();
    initWithUI(kLayoutFile);
    if (engine::ui::Widget* root = layout_->getRootWidget()) {
        root->setPosition(root->getPosition() + engine::Vec2(0, kLayoutRise));
    }
    name_ = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"));
    text_ = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_2"));
    portrait_ = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_1"));
    // The casts give null for a widget that is missing or of another type. Failing here lets the
    // other methods use the three pointers without checks.
    if (name_ == nullptr || text_ == nullptr || portrait_ == nullptr) {
        engine::logError("%s lacks Label_1, Label_2 or ImageView_1", kLayoutFile);
        return false;
    }
    return true;
}

void Dialogue::initWithJuqing(int story, int line) {
    story_ = story;
    line_ = line;
    const tagTJuqingCfg* row =
        DataConfigMgr::GetInstance()->getJuqing(static_cast<unsigned short>(story), static_cast<unsigned short>(line));
    // Only the two labels are cleared; portrait and side stay as they were. story_ and line_
    // already hold the requested numbers.
    if (row == nullptr) {
        engine::logWarning("Dialogue: story %d has no line %d; shown empty", story, line);
        name_->setString("");
        text_->setString("");
        return;
    }
    name_->setString(getJuqingLocal(row, DATA_CONFIG_TYPE_NAME));
    text_->setString(getJuqingShownText(row));
    // The table field has a fixed width and may fill it without a terminator, so the length is
    // bounded by the field's size.
    const std::string portrait(row->portrait, strnlen(row->portrait, sizeof(row->portrait)));
    portrait_->loadTexture(formatText(kPortraitPath, portrait.c_str()));
    setLeft(line % 2 == 1);
    if (portrait == kRaisedPortrait) {
        portrait_->setPositionY(portrait_->getPositionY() + kRaisedPortraitLift);
    }
}

void Dialogue::setLeft(bool left) {
    // A scale of -1 mirrors the picture, so the portrait is flipped when it changes sides.
    portrait_->setScaleX(left ? 1 : -1);
    portrait_->setPositionX(left ? kLeftPortraitX : kRightPortraitX);
}

bool Dialogue::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    // The callback may open the next panel; this one stays alive until it returns.
    retain();
    removeFromParent();
    callback_();
    release();
    return true;
}

void showDialogue(int story, int line) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        engine::logWarning("Dialogue: no running scene for story %d line %d", story, line);
        return;
    }
    auto* dialogue = dynamic_cast<Dialogue*>(scene->getChildByTag(Dialogue::kSceneTag));
    if (dialogue == nullptr) {
        dialogue = Dialogue::create();
        if (dialogue == nullptr) {
            return;
        }
        scene->addChild(dialogue, Dialogue::kSceneDepth, Dialogue::kSceneTag);
    }
    dialogue->initWithJuqing(story, line);
}

Dialogue* showDialogue(int story, int line, bool left) {
    // The line is shown first because initWithJuqing sets the side from the line number, which
    // would overwrite an earlier setLeft.
    showDialogue(story, line);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The other overload returns nothing, so the panel is looked up again by tag; null means there
    // was no scene or the panel could not be created.
    auto* dialogue = scene == nullptr ? nullptr : dynamic_cast<Dialogue*>(scene->getChildByTag(Dialogue::kSceneTag));
    if (dialogue != nullptr) {
        dialogue->setLeft(left);
    }
    return dialogue;
}
