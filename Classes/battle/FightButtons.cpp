// The battle's two buttons: the potion (heals the player's side, once per 5 s) and the battle
// speed (x1, x2, x4 as the maps opened allow).
#include "battle/FightLayer.h"
#include "data/LocalLanguage.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Text.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

// Times the ring on the button only. Whether a potion may be used is decided by
// core_->potionReady().
constexpr float kPotionSeconds = 5;
constexpr int kSpeedMap = 4;
constexpr int kFastSpeedMap = 18;

// The picture's number differs from the current speed: x1 shows sudux2, x2 shows sudux4 or, while
// the fast-speed map is not open, sudux1, and x4 shows sudux1.
const char* speedIconFor(int speed) {
    if (speed == 2) {
        return PlayData::data()->isMapOpenWithPre(kFastSpeedMap) ? "ui/anning/sudux4.png" : "ui/anning/sudux1.png";
    }
    return speed == 4 ? "ui/anning/sudux1.png" : "ui/anning/sudux2.png";
}

}  // namespace

void FightLayer::onWidgetTouch(engine::ui::Widget* widget, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    if (widget->getName() == "Button_1") {
        touchPotion();
    } else if (widget->getName() == "Button_2") {
        touchSpeed();
    }
}

// Both refusals, still cooling down and none in stock, return before anything is taken, so a
// refused tap costs no potion.
void FightLayer::touchPotion() {
    if (!core_->potionReady()) {
        showStringCenter(localLanguage(249));
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    if (!itemCountCheck(goods::kPotion, 1)) {
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    PlayData* player = PlayData::data();
    player->addItem(itemtype::kGoods, goods::kPotion, -1);
    if (potionLabel_ != nullptr) {
        potionLabel_->setString(std::to_string(player->getItemCountOnly(itemtype::kGoods, goods::kPotion)));
    }
    core_->usePotion();
    if (potionRing_ != nullptr) {
        // Ends any earlier sweep, so two actions never drive the ring's percentage at once.
        potionRing_->stopAllActions();
        potionRing_->runAction(engine::ProgressFromTo::create(kPotionSeconds, 100, 0));
    }
    playSoundEffect("ms/heyaoshui.mp3");
    // Raised before the achievement check, so that the count already includes this potion.
    player->addMacros(counter::kPotionsUsed, 1);
    player->checkAchieve(achievekind::kPotionsUsed, 0);
}

void FightLayer::touchSpeed() {
    PlayData* player = PlayData::data();
    int speed = player->getMacrosCount(counter::kBattleSpeed);
    int next = nextBattleSpeed(speed, player->isMapOpen(kSpeedMap), player->isMapOpen(kFastSpeedMap));
    // 0 means there is no other speed to change to; the saved speed and the time scale then stay
    // as they are.
    if (next == 0) {
        showStringCenter(localLanguage(251));
        return;
    }
    // Saved before showSpeedIcon, which reads the speed back from this counter; startFight reads
    // it too, so the choice carries over to the next battle.
    player->setMacros(counter::kBattleSpeed, next);
    engine::Director::getInstance()->getScheduler()->setTimeScale(float(next));
    showSpeedIcon();
    showStringCenter(formatText(localLanguage(250), next).c_str());
    core_->logSpeed(next);
}

void FightLayer::showSpeedIcon() {
    if (speedIcon_ == nullptr) {
        return;
    }
    int speed = PlayData::data()->getMacrosCount(counter::kBattleSpeed);
    // A counter still at 0 is treated as x1.
    speedIcon_->loadTexture(speedIconFor(speed < 2 ? 1 : speed), engine::PictureSource::Kind::Frame);
}
