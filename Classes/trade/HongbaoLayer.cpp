/*
 * Runs the red-envelope exchange pop-up. A tap on an option button goes from touchTarget() to
 * fafang(), which leaves the payment and the grant to fafangHongbao() and redraws only after it
 * succeeds.
 */
#include "trade/HongbaoLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/CangkuLayer.h"
#include "trade/HongbaoRules.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kFirstOptionButton = 2;

}  // namespace

HongbaoLayer* HongbaoLayer::create() {
    auto* popup = new HongbaoLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

HongbaoLayer* HongbaoLayer::show() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    HongbaoLayer* popup = scene != nullptr ? create() : nullptr;
    if (popup != nullptr) {
        scene->addChild(popup, kDepth, kTag);
    }
    return popup;
}

bool HongbaoLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    bindCloseButton("Button_1");
    for (int option = 0; option < kHongbaoOptionCount; ++option) {
        // Button_1 closes the pop-up, so option numbers are shifted by 2: option 0 is Button_2 and
        // option 6 is Button_8. touchTarget() must use the same shift.
        bindTouch(formatText("Button_%d", option + kFirstOptionButton).c_str());
    }
    refresh();
    return true;
}

void HongbaoLayer::refresh() {
    setLabelText(layout_, "Label_1",
                 formatText("拥有×%d", PlayData::data()->getItemCount(itemtype::kGoods, goods::kRedEnvelope)));
}

void HongbaoLayer::fafang(int option) {
    if (!fafangHongbao(option)) {
        return;
    }
    refresh();
    // The exchange changes goods the warehouse grid may be showing, so that page is redrawn too;
    // getOpen() returns nullptr when it is not open.
    if (CangkuLayer* warehouse = CangkuLayer::getOpen()) {
        warehouse->refresh();
    }
}

void HongbaoLayer::touchTarget(engine::ui::Widget* sender) {
    for (int option = 0; option < kHongbaoOptionCount; ++option) {
        if (sender->getName() == formatText("Button_%d", option + kFirstOptionButton)) {
            fafang(option);
        }
    }
}
