/*
 * Shows the defeat, charges it to the save and offers the ways out. init records the snapshot and
 * settles the loss, so creating the layer already costs the party. onEnter fills in what depends
 * on the battle, which is reached through the parent node. A button then either leaves or calls
 * revive with its own way of paying, and both ways pop the battle's scene and use the callback
 * taken from the battle.
 */
#include "battle/FailLayer.h"

#include <string>

#include "battle/BattleHooks.h"
#include "battle/FightLayer.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "net/HostCalls.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/PageHooks.h"
#include "ui/ShellHooks.h"
#include "ui/StockCheck.h"
#include "ui/TipLayer.h"

namespace {

constexpr int kHeroesFellText = 360;
constexpr int kReviveHintText = 361;
constexpr int kFortuneOfWarText = 440;
constexpr int kStoppedAtFloorText = 68;
constexpr int kExpeditionFailedText = 359;
constexpr int kPartyDefeatedText = 452;
constexpr int kPartyRevivedText = 248;

}  // namespace

FailLayer* FailLayer::create() {
    auto* layer = new FailLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool FailLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI("data/qelvo_fightfail.ExportJson");
    // On the iPad layout the panel sits 100 points lower.
    if (isIpad()) {
        layout_->setPositionY(layout_->getPositionY() - 100);
    }
    for (const char* name : {"Button_1", "Button_2", "Button_3"}) {
        bindTouch(name);
    }
    playSoundEffect("ms/zhandoushibai.mp3");
    if (auto* header = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_2"))) {
        header->loadTexture("data/dabeijing/shibaibiaotou.png");
    }
    setText("Label_20", localLanguage(kHeroesFellText));
    setText("Label_2022", localLanguage(kReviveHintText));
    setText("Label_14", localLanguage(kFortuneOfWarText));
    // The snapshot must be taken before settleDefeat, which clears the very heroes, bag and
    // soldiers that a revive needs to bring back.
    snapshot_ = takeDefeatSnapshot();
    settleDefeat();
    return true;
}

// Null when the layer has no parent yet, as during init, or when the parent is not a FightLayer;
// callers check for this.
FightLayer* FailLayer::fight() const {
    return dynamic_cast<FightLayer*>(getParent());
}

// A name that is absent from the layout, or is not a Text, is skipped silently.
void FailLayer::setText(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName(name))) {
        label->setString(text);
    }
}

void FailLayer::onEnter() {
    BNoticeLayer::onEnter();
    // onEnter can run again when the layer re-enters the stage; the texts, the price and the party
    // position are handled only the first time.
    if (listed_) {
        return;
    }
    listed_ = true;
    FightLayer* battle = fight();
    PlayData* player = PlayData::data();
    bool eternal = battle != nullptr && battle->getMode() == FightLayer::kEternalTrial;
    // The eternal trial shows the floor reached, read from its counter; other modes show the plain
    // failure text.
    setText("Label_19",
            eternal ? formatText(localLanguage(kStoppedAtFloorText), player->getMacrosCount(counter::kEternalFloor))
                    : localLanguage(kExpeditionFailedText));
    std::string roster;
    std::vector<std::pair<int, int>> units =
        battle != nullptr ? battle->getRoster() : std::vector<std::pair<int, int>>{};
    for (const auto& [troop, count] : units) {
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
        // Entries are joined as name*count with a comma between them, for example "A*3, B*2". A
        // troop without a table row keeps its count but has an empty name.
        roster += (roster.empty() ? "" : ", ") +
                  formatText("%s*%d", cfg != nullptr ? getBingzhongLocal(cfg, DATA_CONFIG_TYPE_NAME) : "", count);
    }
    setText("Label_1", roster);
    setText("Label_2", formatText("*%d", player->getItemCountOnly(itemtype::kGoods, goods::kReviveToken)));
    // The price comes from the battle's roster, so it is set here and not in init. Without a
    // battle the roster is empty and the price is the minimum of 10.
    price_ = revivePrice(units);
    setText("Label_3", formatText("*%d", price_));
    if (battle != nullptr && battle->removesObject() && battle->getJudian() != nullptr) {
        player->setMacros(counter::kPartyX, -1);
        player->setMacros(counter::kPartyY, -1);
    }
}

void FailLayer::touchTarget(engine::ui::Widget* sender) {
    // Once the player has left or revived, further touches are ignored, so a second tap cannot pay
    // or pop a scene twice.
    if (closed_) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        leave();
    } else if (name == "Button_3") {
        int price = price_;
        // The payment runs inside reviveParty's transaction: the check comes first, and answering
        // false there stops the revive before anything is spent or restored.
        revive([price] {
            if (!itemCountCheck(goods::kGems, price)) {
                return false;
            }
            PlayData::data()->addItem(itemtype::kGoods, goods::kGems, -price, "战斗复活");
            return true;
        });
    } else if (name == "Button_2") {
        // Same pattern as the gem button, at a fixed cost of one token whatever the size of the
        // roster.
        revive([] {
            if (!itemCountCheck(goods::kReviveToken, 1)) {
                return false;
            }
            PlayData::data()->addItem(itemtype::kGoods, goods::kReviveToken, -1);
            return true;
        });
    }
}

void FailLayer::leave() {
    closed_ = true;
    FightLayer* battle = fight();
    bool eternal = battle != nullptr && battle->getMode() == FightLayer::kEternalTrial;
    // The mode and the callback are read from the battle before its scene is popped.
    TargetAction callback = battle != nullptr ? battle->takeFailCallback() : TargetAction();
    engine::Director* director = engine::Director::getInstance();
    director->popScene();
    // The trial just returns to the scene below; a callback taken above is not called.
    if (eternal) {
        return;
    }
    // A callback decides what follows the defeat, and replaces the default return to the city
    // below.
    if (callback) {
        callback(this);
        return;
    }
    battle_hooks::hidePartyMarker();
    engine::Scene* city = shell::cityScene();
    director->replaceScene(engine::TransitionFade::create(2, city, engine::Color3B::BLACK));
    // The tip is added to the city itself, at order 999 to lie above its content, so it is seen
    // once the fade brings the city in.
    city->addChild(TipLayer::create(localLanguage(kPartyDefeatedText)), 999);
}

void FailLayer::revive(const std::function<bool()>& pay) {
    FightLayer* battle = fight();
    TargetAction callback;
    bool paid = false;
    bool revived = reviveParty(
        snapshot_,
        [&] {
            // The answer of pay is kept apart from the transaction's result, and both must be true
            // before the screen closes.
            paid = pay();
            return paid;
        },
        [&] {
            // Restores heroes and soldiers to their state before the battle; reviveParty then adds
            // the snapshot on top. Without a battle only the snapshot is given back.
            if (battle != nullptr) {
                battle->reviveAllHeroAndSolider();
            }
        });
    // After a refusal closed_ is still false, so the screen stays open and the player can try the
    // other button or leave.
    if (!paid || !revived) {
        return;
    }
    closed_ = true;
    page_hooks::refreshMapToolbar();
    if (battle_hooks::hasMapLayer()) {
        battle_hooks::freeEnemyHero();
    }
    // The message is attached to the map layer's parent and not to this layer, whose scene is
    // about to be popped.
    engine::Node* parent = battle_hooks::mapLayerParent();
    engine::Director::getInstance()->popScene();
    showStringCenter(localLanguage(kPartyRevivedText), parent);
    callback = battle != nullptr ? battle->takeFailCallback() : TargetAction();
    callback(this);
}
