// Drawing health changes, hits and deaths; the wave banner; what a wave and the battle leave,
// written in one transaction; the result screens.
#include "battle/FailLayer.h"
#include "battle/FightLayer.h"
#include "battle/StackView.h"
#include "battle/WinLayer.h"
#include "battle/YonghengFightWinLayer.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

int headHeightOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
    return cfg != nullptr ? int(cfg->headHeight) : 0;
}

int imageOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
    return cfg != nullptr ? int(cfg->imageId) : 0;
}

}  // namespace

// delta feeds only the number and the flash; the bars are drawn from the stack itself. A negative
// delta is damage and adds the flash, while healing shows no flash.
void FightLayer::healthChanged(CreatureInfo& stack, int delta, bool critical) {
    stack_view::showHealthNumber(this, stack, headHeightOf(stack), delta, critical);
    stack_view::updateBars(stack, stack.getAttrMaxHp());
    if (delta < 0) {
        stack_view::showHitFlash(this, stack, headHeightOf(stack));
    }
}

void FightLayer::bossShared(CreatureInfo& boss, int heal) {
    stack_view::updateBars(boss, boss.getAttrMaxHp());
    stack_view::showHealthNumber(this, boss, headHeightOf(boss), heal, false);
}

void FightLayer::stackHit(CreatureInfo& stack, bool interrupted) {
    // Stopping every action also ends a walk, so the sprite stays where the blow caught it. This
    // comes before playState, or the new state's animation would be stopped as well.
    if (interrupted && stack.sprite != nullptr) {
        stack.sprite->stopAllActions();
    }
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kBeingHit);
}

void FightLayer::countChanged(const CreatureInfo& stack) {
    stack_view::updateCountLabel(stack);
}

// Earlier actions are stopped first, so that no walk goes on under the dying animation. The
// callback holds the sprite pointer instead of the stack, since it runs later and needs nothing
// else; it fades the sprite for 0.3 s and removes it.
void FightLayer::stackDies(CreatureInfo& stack) {
    if (stack.sprite == nullptr) {
        return;
    }
    stack.sprite->stopAllActions();
    engine::Sprite* sprite = stack.sprite;
    stack_view::playState(stack, imageOf(stack), CreatureInfo::kDying, [sprite] {
        sprite->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    });
}

void FightLayer::keepResults(const BattleResults& results) {
    PlayData* player = PlayData::data();
    player->transact([&] {
        for (const auto& [troop, count] : results.stocks) {
            // The counts are final stocks, not losses: with 100 marching and 80 in the results, 80
            // is written. Unchanged troops are skipped to spare a write.
            if (player->getItemCountOnly(itemtype::kSoldiersMarching, troop) != count) {
                player->setItemCount(itemtype::kSoldiersMarching, troop, count);
            }
        }
        if (results.enemiesDestroyed > 0) {
            // This adds to the saved total, so each call must bring only the stacks destroyed
            // since the call before, or some would be counted twice.
            player->addMacros(counter::kEnemyStacksDestroyed, results.enemiesDestroyed);
            player->checkAchieve(achievekind::kEnemyStacksDestroyed, 0);
        }
        return true;
    });
}

// startFight reads this counter back into the plan, so a boss keeps its remaining health between
// battles.
void FightLayer::bossHealthChanged(int health) {
    PlayData::data()->setMacros(counter::kBossHealth, health);
}

// nextWave counts from 0, so 1 is announced as wave 2. The strip slides in, drifts slowly past the
// middle and leaves, 0.3 + 0.8 + 0.3 = 1.4 s in all; then the whole banner is removed.
void FightLayer::waveCleared(int nextWave) {
    auto* banner = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    // Halfway between 667 and the visible top, cut to a whole number: a top of 1334 gives 1000.
    float y = float(int((visibleTop() + 667) / 2));
    auto* strip = engine::Sprite::createWithSpriteFrameName("ui/kuangti/wenziditu.png");
    strip->setScale(2);
    strip->setPosition(-300, y);
    std::string text = formatText(localLanguage(247), nextWave + 1);
    auto* label = engine::Label::createWithSystemFont(text, "Helvetica", 30);
    engine::Size size = strip->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    // Cancels the strip's scale of 2, which its child inherits, so the text appears at its own
    // size.
    label->setScale(0.5f);
    strip->addChild(label);
    banner->addChild(strip);
    addChild(banner, kResultDepth);
    // As long as the passage to the next wave.
    strip->runAction(engine::Sequence::create({engine::MoveTo::create(0.3f, engine::Vec2(275, y)),
                                               engine::MoveTo::create(0.8f, engine::Vec2(475, y)),
                                               engine::MoveTo::create(0.3f, engine::Vec2(1050, y)),
                                               engine::CallFunc::create([banner] { banner->removeFromParent(); })}));
}

void FightLayer::battleEnds(bool won) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The result screens run at normal pace. Only the scheduler is reset; the saved speed stays
    // and startFight applies it again next time.
    if (scheduler->getTimeScale() > 1.0001f) {
        scheduler->setTimeScale(1);
    }
    engine::Audio::current().stopBackgroundMusic();
    // Set before a result screen is created, so isOver() is already true while that screen is
    // being built.
    resultShown_ = true;
    if (!won) {
        addChild(FailLayer::create(), kResultDepth);
    } else if (getMode() == kEternalTrial) {
        releaseUnusedSheets();
        addChild(YonghengFightWinLayer::create(), kResultDepth);
    } else {
        addChild(WinLayer::create(), kResultDepth);  // settles the rewards and removes the object
    }
}
