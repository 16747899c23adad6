/*
 * Builds the field barracks panel: the base class sets up the frame and title, then the troop list
 * is sized to the space below them, attached and filled once as the last step of init.
 */
#include "resources/yewaiBingyingLayer.h"

#include "data/LocalLanguage.h"
#include "resources/YewaiBingyingList.h"

namespace {

constexpr int kTextTitle = 433;
constexpr int kListDepth = 10;

}  // namespace

yewaiBingyingLayer* yewaiBingyingLayer::create() {
    auto* panel = new yewaiBingyingLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool yewaiBingyingLayer::init() {
    if (!initPanel(localLanguage(kTextTitle))) {
        return false;
    }
    list_ = YewaiBingyingList::create();
    list_->initList({750, listHeight(kHeightBelowVisible)}, {0, listBottom()});
    addChild(list_, kListDepth);
    list_->refresh();
    return true;
}
