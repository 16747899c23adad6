/*
 * Shows the announcement text held by PlayData, one page at a time. check() decides whether an
 * automatic showing is due and calls show(), which creates the pop-up, puts it on the running
 * scene and asks showNext() for the first page. Each touch of the button calls showNext() again
 * until the pages run out and the pop-up closes. Two marks limit check(): gonggaoShown in memory,
 * set by every successful show(), and the next due time in the settings, written by check() alone.
 */
#include "events/GonggaoLayer.h"

#include <algorithm>
#include <vector>

#include "data/StringUtil.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "net/NetTime.h"
#include "net/NextDay.h"
#include "save/PlayData.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr float kBodyWidth = 630;
constexpr float kMinBodyHeight = 310;

}  // namespace

GonggaoLayer* GonggaoLayer::create(const std::string& text) {
    auto* popup = new GonggaoLayer();
    if (!popup->init(text)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool GonggaoLayer::init(const std::string& text) {
    if (!BNoticeLayer::init()) {
        return false;
    }
    // The layout comes first: the button binding and the labels filled in showNext() are looked up
    // in it.
    initWithUI(kLayoutFile);
    text_ = text;
    bindTouch("Button_1");
    return true;
}

GonggaoLayer* GonggaoLayer::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    PlayData* player = PlayData::data();
    GonggaoLayer* popup = create(player->gonggaoText);
    if (popup == nullptr) {
        return nullptr;
    }
    scene->addChild(popup, kDepth);
    player->gonggaoShown = true;
    popup->showNext();
    return popup;
}

void GonggaoLayer::check() {
    PlayData* player = PlayData::data();
    if (player->gonggaoShown || player->gonggaoText.size() < kMinTextBytes) {
        return;
    }
    engine::Settings& settings = engine::Settings::instance();
    const int nextShow = settings.getInt(kNextShowSetting);
    const int now = NetTime::getIns()->getTime();
    // Without a trusted time only a never-shown announcement is due.
    if (nextShow != 0 && (now < 1 || nextShow > now)) {
        return;
    }
    // The next due time is written only after the pop-up was really opened, so a missing scene
    // does not use up the day's showing.
    if (show() == nullptr) {
        return;
    }
    settings.setInt(kNextShowSetting, getNextDay());
    settings.flush();
}

void GonggaoLayer::showNext() {
    ++shown_;
    // With "A&b#C&d" the first call shows title A and body b, the second C and d, and the third
    // finds shown_ at 3 with 2 pages and closes.
    const std::vector<std::string> pages = StringUtil::sharedStrUtil()->split(text_.c_str(), "#");
    if (shown_ > static_cast<int>(pages.size())) {
        close();
        return;
    }
    const std::string& page = pages[shown_ - 1];
    const size_t separator = page.find('&');
    // Without "&" the separator is npos, so the whole page becomes the title and the body stays
    // empty. Only the first "&" splits; later ones remain in the body.
    setLabelText(layout_, "Label_1", page.substr(0, separator));
    engine::ui::Text* body =
        setLabelText(layout_, "Label_2", separator == std::string::npos ? "" : page.substr(separator + 1));
    auto* scroller = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName("ScrollView_14"));
    if (body == nullptr || scroller == nullptr) {
        return;
    }
    // The body's height decides the scroller's; the body stays at its top.
    engine::Label* measure = engine::Label::createWithSystemFont(
        body->getString(), body->getFontName(), body->getFontSize(), {body->getTextAreaSize().width, 0});
    // The measuring label has the body's width and a free height, so its height is that of the
    // wrapped text; short texts still get 310.
    const float height = std::max(measure->getContentSize().height, kMinBodyHeight);
    const float before = scroller->getInnerContainerSize().height;
    scroller->setInnerContainerSize({kBodyWidth, height});
    // Shifts the body by the change in container height: growing from 310 to 500 moves it up 190,
    // and going back to 310 moves it down 190. The size is read back from the scroller so that the
    // shift matches the size it really took.
    body->setPositionY(body->getPositionY() + (scroller->getInnerContainerSize().height - before));
}

void GonggaoLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        showNext();
        playSoundEffect("ms/anniubukeyong.mp3");
    }
}
