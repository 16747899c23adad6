/*
 * Plays the opening story and the ending picture as scenes that move on by timer. scene() builds a
 * layer and hands it to initId, which adds the pictures and story lines and schedules showTouch
 * for the moment their animations end. showTouch then picks the next scene: pages 1 and 2 lead to
 * the following page, page 3 to the first battle, page 4 to the city, and the ending back to the
 * scene below it. The animation lengths and the two page durations have to be changed together.
 */
#include "app/Kaichang.h"

#include <string>

#include "app/StartGame.h"
#include "battle/FirstFight.h"
#include "city/MainScene.h"
#include "data/DataConfigMgr.h"
#include "data/StringUtil.h"
#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kFirstPage = 1;
// Page 4 tells the story of id 6.
constexpr int kLastPageStory = 6;

constexpr float kPictureDrop = 384;
constexpr float kDesignCentreX = 375;

constexpr float kLineTop = 680;
constexpr float kLineSpacing = 80;
constexpr float kLineRise = 200;
constexpr float kLineFontSize = 40;

std::string picturePath(int page) {
    if (page == Kaichang::kEndingPage) return "data/dabeijing/jieju1.jpg";
    return "data/dabeijing/kaichang" + std::to_string(page) + ".jpg";
}

engine::FiniteTimeAction* widenAndFade() {
    // Takes 4 s in all, stretching only the width, to 1.1 times, before the fade.
    return engine::Sequence::create({engine::ScaleTo::create(3.5f, 1.1f, 1.0f), engine::FadeOut::create(0.5f)});
}

}  // namespace

Kaichang* Kaichang::create() {
    auto* layer = new Kaichang();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* Kaichang::scene(int page) {
    engine::Scene* scene = engine::Scene::create();
    Kaichang* layer = create();
    layer->initId(page);
    scene->addChild(layer);
    return scene;
}

// Call once per layer, since each call adds its sprites and labels anew. pageId_ is set first
// because the show methods and showTouch read it.
void Kaichang::initId(int page) {
    pageId_ = page;
    // Pages 2 to 4 do not start the track themselves, so it is not restarted at each page.
    if ((page == kFirstPage || page == kEndingPage) && PlayData::data()->getMusicTag()) {
        engine::Audio::current().playBackgroundMusic("ms/kaichang.mp3", true);
    }
    if (page == kEndingPage) {
        showEndingPicture();
        scheduleOnce([this](float) { showTouch(); }, kEndingSeconds, "showTouch");
        return;
    }
    if (page >= kFirstPage && page <= kLastOpeningPage) {
        showOpeningPictures();
    }
    // The timer is set only when there are lines to show; otherwise the page stays on screen.
    if (showStoryLines()) {
        scheduleOnce([this](float) { showTouch(); }, kPageSeconds, "showTouch");
    }
}

void Kaichang::showOpeningPictures() {
    const float top = visibleTop();
    const engine::Vec2 picturePlace(visibleCentre().x, top - kPictureDrop);

    engine::Sprite* background = engine::Sprite::create("data/dabeijing/kaichangbeijing.jpg");
    background->setAnchorPoint(engine::Vec2(0.5f, 0));
    background->setPosition(visibleCentre().x, visibleBottom());
    addChild(background, 0);

    engine::Sprite* picture = engine::Sprite::create(picturePath(pageId_));
    picture->setPosition(picturePlace);
    addChild(picture, 1);
    engine::Sprite* frame = engine::Sprite::create("data/dabeijing/kaichangkuang.png");
    frame->setPosition(picturePlace);
    addChild(frame, 2);

    // Page 1 starts fully visible and has a 1 s wait where the others fade in. Either way picture
    // and frame end together at 5 s, which is kPageSeconds: 1 + 3.5 + 0.5 for the picture, 4.5 +
    // 0.5 for the frame of page 1.
    if (pageId_ == kFirstPage) {
        picture->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), widenAndFade()}));
        frame->runAction(engine::Sequence::create({engine::DelayTime::create(4.5f), engine::FadeOut::create(0.5f)}));
        return;
    }
    picture->setOpacity(0);
    frame->setOpacity(0);
    picture->runAction(engine::Sequence::create({engine::FadeIn::create(1.0f), widenAndFade()}));
    frame->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(3.5f), engine::FadeOut::create(0.5f)}));
}

void Kaichang::showEndingPicture() {
    engine::Sprite* picture = engine::Sprite::create(picturePath(kEndingPage));
    picture->setPosition(visibleCentre());
    picture->setOpacity(0);
    addChild(picture, 1);
    // The three steps of 2 s add up to kEndingSeconds, so the picture has just faded out when
    // showTouch runs.
    picture->runAction(engine::Sequence::create(
        {engine::FadeIn::create(2.0f), engine::DelayTime::create(2.0f), engine::FadeOut::create(2.0f)}));
}

bool Kaichang::showStoryLines() {
    // Pages 1 to 3 use their own number as the story id; only page 4 differs.
    const int story = pageId_ == kLastOpeningPage ? kLastPageStory : pageId_;
    const tagTJuqingCfg* record = DataConfigMgr::GetInstance()->getJuqing(static_cast<unsigned short>(story), 1);
    // A missing record is treated as an empty text, so no null record is read.
    const char* text = record != nullptr ? getJuqingLocal(record, DATA_CONFIG_TYPE_DES) : "";
    const std::vector<std::string> lines = StringUtil::sharedStrUtil()->split(text, "#");
    if (lines.empty()) {
        engine::logWarning("Kaichang: story %d has no line; page %d stays", story, pageId_);
        return false;
    }
    const float top = visibleTop();
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Label* label = engine::Label::create(lines[i], "Helvetica", kLineFontSize);
        label->setOpacity(0);
        // Placed kLineRise below its final place, because the move lifts it by that much. With the
        // visible top at 1334, the first line starts at 454 and comes to rest at 654, the second
        // at 574.
        label->setPosition(kDesignCentreX, top - kLineTop - kLineSpacing * static_cast<float>(i) - kLineRise);
        addChild(label, 1);
        // Lines come in one second apart: the first starts at 1 s and is in place at 2.2 s, the
        // third starts at 3 s and is in place at 4.2 s.
        label->runAction(
            engine::Sequence::create({engine::DelayTime::create(static_cast<float>(i + 1)),
                                      engine::Spawn::create({engine::MoveBy::create(1.2f, engine::Vec2(0, kLineRise)),
                                                             engine::FadeIn::create(1.2f)})}));
        // Runs beside the action above, not after it, so all lines fade out together from 4.5 s to
        // 5 s whenever they came in.
        label->runAction(engine::Sequence::create({engine::DelayTime::create(4.5f), engine::FadeOut::create(0.5f)}));
    }
    return true;
}

void Kaichang::showTouch() {
    engine::Director* director = engine::Director::getInstance();
    switch (pageId_) {
        case kEndingPage:
            // The ending was pushed over the map, so popping brings that scene back; its music is
            // then started again because the ending may have played its own track.
            director->popScene();
            MapLayer::playMapMusic();
            return;
        case kLastOpeningPage: {
            director->replaceScene(MainScene::create());
            engine::Settings& settings = engine::Settings::instance();
            // Stored only when page 4 ends, so leaving the game earlier in the opening does not
            // set it.
            settings.setInt(kShowKaichangKey, 1);
            settings.flush();
            return;
        }
        case kFirstFightPage:
            // The scripted first battle ends by showing page 4.
            director->replaceScene(FirstFight::scene());
            return;
        // Reached by pages 1 and 2, which lead to 2 and 3.
        default: director->replaceScene(scene(pageId_ + 1)); return;
    }
}
