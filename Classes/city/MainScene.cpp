/*
 * Builds the city scene and decides which of its tagged children is on screen. create runs init,
 * which starts the music and the seconds count and then calls showMainCity; from there showLayer
 * asks createChild for a layer only when its tag is absent. Layers that are switched away stay
 * children of the scene, hidden and moved aside, so they keep their state.
 */
#include "city/MainScene.h"

#include "city/MainCityLayer.h"
#include "net/Purchase.h"
#include "save/PlayData.h"
#include "ui/GameSound.h"
#include "ui/TitleLayer.h"

namespace {

constexpr int kFirstUpperMap = 3;
constexpr int kLastUpperMap = 23;
constexpr int kFirstLeadStep = 1;
// Gem products of the shop shortcuts.
constexpr int kLuckyGems = 5;
constexpr int kGoldBundle = 6;
constexpr int kLegendBundle = 7;

}  // namespace

MainScene* MainScene::create() {
    auto* scene = new MainScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool MainScene::init() {
    if (!Scene::init()) {
        return false;
    }
    playMainSceneMusic();
    // offerRandomEventIfDue waits for this count to pass 80, so every new city scene starts that
    // wait again.
    PlayData::data()->mainSceneSeconds = 0;
    showMainCity();
    return true;
}

void MainScene::showMainCity() {
    // showLayer creates only the tag it is given, so the title bar has to be added here first.
    if (getChildByTag(kTitleTag) == nullptr) {
        createChild(kTitleTag);
    }
    showLayer(kCityTag);
    setTag(kSceneTag);
}

engine::Node* MainScene::createChild(int tag) {
    engine::Node* child = nullptr;
    int depth = 0;
    if (tag == kTitleTag) {
        child = TitleLayer::create();
        depth = kTitleDepth;
    } else if (tag == kCityTag) {
        child = MainCityLayer::create();
        depth = kCityDepth;
    }
    if (child != nullptr) {
        addChild(child, depth, tag);
    }
    return child;
}

void MainScene::showLayer(int tag) {
    if (getChildByTag(tag) == nullptr) {
        createChild(tag);
    }
    for (engine::Node* child : getChildren()) {
        const int childTag = child->getTag();
        // Tags below 100 keep their own place and visibility. With tag 101, children 100 and 101
        // go to x = 0 and a child tagged 105 goes to x = 750.
        if (childTag < kTitleTag || childTag == kRandomEventTag) {
            continue;
        }
        const bool shown = childTag == kTitleTag || childTag == tag;
        child->setVisible(shown);
        child->setPositionX(shown ? 0 : kHiddenX);
    }
}

bool MainScene::isUpmapOpen() {
    PlayData* player = PlayData::data();
    for (int map = kFirstUpperMap; map <= kLastUpperMap; ++map) {
        if (player->isMapOpen(map)) {
            return true;
        }
    }
    return false;
}

void MainScene::buyChuangGuan() {
    buy(kLegendBundle);
}

void MainScene::buyChangwan() {
    buy(kGoldBundle);
}

void MainScene::buyShenmi() {
    buy(kLuckyGems);
}

void MainScene::afterLead1() {
    PlayData::data()->finishLead(kFirstLeadStep);
}
