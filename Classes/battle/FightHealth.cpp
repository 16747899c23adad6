// Health changes, deaths, the soldier stock written after every blow, the end check and the
// passage between waves.
#include <algorithm>
#include <cmath>

#include "battle/BattleLog.h"
#include "battle/BattleLosses.h"
#include "battle/BattleHooks.h"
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
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kWaveText = 247;

constexpr const char* kTickKey = "fightLoop";
constexpr float kTickSeconds = 0.05f;
constexpr float kBossHealShare = 0.2f;

int headHeightOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
    return cfg != nullptr ? int(cfg->headHeight) : 0;
}

int imageOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
    return cfg != nullptr ? int(cfg->imageId) : 0;
}

// ceil(initial x hp / max), at least 1 while hp > 0, at most the initial count.
int countFromHealth(const CreatureInfo& stack, int hp) {
    if (hp <= 0) {
        return 0;
    }
    int maxHp = stack.getAttrMaxHp();
    if (maxHp <= 0) {
        return stack.initialCount;
    }
    int count = int(std::ceil(double(stack.initialCount) * double(hp) / double(maxHp)));
    return std::clamp(count, 1, stack.initialCount);
}

}  // namespace

long long FightLayer::getBattleMillis() const {
    return std::llround(battleSeconds_ * 1000.0);
}

void FightLayer::update(float dt) {
    battleSeconds_ += dt;
}

CreatureInfo* FightLayer::getCreatureWithSeq(int seq) {
    if (seq <= 0 || seq == kWallTarget || seq == kAreaTarget) {
        return nullptr;
    }
    Side& side = seq < 100 ? players_ : enemies_;
    for (CreatureInfo& stack : side) {
        if (stack.seq == seq) {
            return &stack;
        }
    }
    return nullptr;
}

CreatureInfo* FightLayer::getRandomCreature(Side& side) {
    if (side.empty()) {
        return nullptr;
    }
    return &side[size_t(engine::Random::below(int(side.size())))];
}

void FightLayer::logBlow(const CreatureInfo& attacker, const CreatureInfo& defender, const BlowRoll& roll, int delta) {
    int hp = std::clamp(defender.hp + delta, 0, defender.getAttrMaxHp());
    battle_log::write(BattleLogLine(getBattleMillis(), "blow")
                          .add("attacker", attacker.seq)
                          .add("defender", defender.seq)
                          .add("miss", roll.miss)
                          .add("crit", roll.critical)
                          .add("luckX", roll.luckX)
                          .add("B", roll.attack)
                          .add("R", roll.resistance)
                          .add("dm", roll.damageBonus)
                          .add("delta", delta)
                          .add("hp", hp)
                          .add("count", countFromHealth(defender, hp)));
}

void FightLayer::logHeal(const CreatureInfo& stack, const char* from, int skill, int delta) {
    int hp = std::clamp(stack.hp + delta, 0, stack.getAttrMaxHp());
    BattleLogLine line(getBattleMillis(), "heal");
    line.add("seq", stack.seq).add("from", from);
    if (skill != 0) {
        line.add("skill", skill);
    }
    battle_log::write(line.add("delta", delta).add("hp", hp).add("count", countFromHealth(stack, hp)));
}

void FightLayer::creatureGetHp(int seq, int delta) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    int maxHp = stack->getAttrMaxHp();
    stack->hp = std::clamp(delta + stack->hp, 0, std::max(0, maxHp));
    int headHeight = headHeightOf(*stack);
    stack_view::showHealthNumber(this, *stack, headHeight, delta, criticalShown_);
    criticalShown_ = false;
    stack_view::updateBars(*stack, maxHp);
    if (delta > 0 && bossAttackCount_ > 0) {
        bossHealsFrom(delta);
        stack = getCreatureWithSeq(seq);
    }
    if (delta < 0) {
        stack_view::showHitFlash(this, *stack, headHeight);
    }
    if (stack->hp < 1) {
        stackDies(seq);
        return;
    }
    if (delta < 0) {
        if (stack->state != CreatureInfo::kWalking && stack->state != CreatureInfo::kAttacking &&
            stack->sprite != nullptr) {
            stack->sprite->stopAllActions();
        }
        stack->state = CreatureInfo::kBeingHit;
        stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kBeingHit, [this, seq] {
            CreatureInfo* hit = getCreatureWithSeq(seq);
            if (hit != nullptr && hit->state == CreatureInfo::kBeingHit) {
                hit->state = CreatureInfo::kIdle;
                stack_view::playState(*hit, imageOf(*hit), CreatureInfo::kIdle);
            }
        });
    }
    saveSoliderCount(*stack);
    stack_view::updateCountLabel(*stack);
}

void FightLayer::bossHealsFrom(int delta) {
    if (enemies_.empty()) {
        return;
    }
    CreatureInfo& front = enemies_.front();
    int maxHp = front.getAttrMaxHp();
    int heal = int(float(delta) * kBossHealShare);
    int before = front.hp;
    front.hp = int(std::clamp(float(front.hp) + float(delta) * kBossHealShare, 0.0f, float(std::max(0, maxHp))));
    if (battle_log::enabled()) {
        BattleLogLine line(getBattleMillis(), "heal");
        line.add("seq", front.seq).add("from", "share").add("delta", front.hp - before).add("hp", front.hp);
        battle_log::write(line.add("count", countFromHealth(front, front.hp)));
    }
    PlayData::data()->setMacros(counter::kBossHealth, front.hp);
    stack_view::updateBars(front, maxHp);
    stack_view::showHealthNumber(this, front, headHeightOf(front), heal, false);
}

void FightLayer::saveSoliderCount(CreatureInfo& stack) {
    stack.count = countFromHealth(stack, stack.hp);
    if (!stack.isEnemy()) {
        unsavedStocks_[stack.troop] = stack.count;
    } else if (stack.isBoss()) {
        PlayData::data()->setMacros(counter::kBossHealth, stack.hp);
    }
}

void FightLayer::saveSoldierStocks() {
    PlayData* player = PlayData::data();
    player->transact([&] {
        for (const auto& [troop, count] : unsavedStocks_) {
            if (player->getItemCountOnly(itemtype::kSoldiersMarching, troop) != count) {
                player->setItemCount(itemtype::kSoldiersMarching, troop, count);
            }
        }
        return true;
    });
    unsavedStocks_.clear();
}

void FightLayer::stackDies(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    stack->state = CreatureInfo::kDying;
    if (stack->sprite != nullptr) {
        stack->sprite->stopAllActions();
        engine::Sprite* sprite = stack->sprite;
        stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kDying, [sprite] {
            sprite->runAction(engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
        });
    }
    bool enemy = stack->isEnemy();
    if (!enemy) {
        saveSoliderCount(*stack);
    } else {
        stack->count = 0;
        PlayData::data()->addMacros(counter::kEnemyStacksDestroyed, 1);
        PlayData::data()->checkAchieve(achievekind::kEnemyStacksDestroyed, 0);
        if (stack->isBoss()) {
            PlayData::data()->setMacros(counter::kBossHealth, 0);
        }
    }
    stack_view::updateCountLabel(*stack);
    if (actingSeq_ == seq) {
        actingSeq_ = 0;
    }
    if (target_ == seq) {
        target_ = 0;
    }
    if (skillTarget_ == seq) {
        skillTarget_ = 0;
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "death").add("seq", seq));
    }
    removeCreature(enemy, seq);
    checkEnd();
}

void FightLayer::removeCreature(bool isEnemy, int seq) {
    Side& side = isEnemy ? enemies_ : players_;
    side.erase(std::remove_if(side.begin(), side.end(), [seq](const CreatureInfo& stack) { return stack.seq == seq; }),
               side.end());
}

bool FightLayer::checkEnd() {
    if (ended_) {
        return true;
    }
    if (players_.empty()) {
        ended_ = true;
        saveSoldierStocks();
        endBattle(false);
        return true;
    }
    if (!enemies_.empty()) {
        return false;
    }
    ended_ = true;
    saveSoldierStocks();
    if (mode_ != kEternalTrial && currentWave_ < waveCount_ - 1) {
        unschedule(kTickKey);
        pending_->stopAllActions();
        caster_ = nullptr;
        currentSkill_ = nullptr;
        skillTarget_ = 0;
        if (caption_ != nullptr) {
            caption_->setString("");
        }
        nextFight();
        return true;
    }
    endBattle(true);
    return true;
}

void FightLayer::endBattle(bool won) {
    unscheduleAllCallbacks();
    pending_->stopAllActions();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (scheduler->getTimeScale() > 1.0001f) {
        scheduler->setTimeScale(1);
    }
    engine::Audio::current().stopBackgroundMusic();
    if (battle_log::enabled()) {
        BattleLosses losses = countLosses(roster_);
        battle_log::write(BattleLogLine(getBattleMillis(), "end")
                              .add("result", won ? "win" : "loss")
                              .add("waves", currentWave_ + 1)
                              .add("losses", losses.byTroop)
                              .add("stars", won ? losses.stars : 0));
    }
    resultShown_ = true;
    if (!won) {
        addChild(FailLayer::create(), kResultDepth);
    } else if (mode_ == kEternalTrial) {
        releaseUnusedSheets();
        addChild(YonghengFightWinLayer::create(), kResultDepth);
    } else {
        addChild(WinLayer::create(), kResultDepth);  // settles the rewards and removes the object
    }
}

void FightLayer::nextFight() {
    auto* banner = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    float y = float(int((visibleTop() + 667) / 2));
    auto* strip = engine::Sprite::createWithSpriteFrameName("ui/kuangti/wenziditu.png");
    strip->setScale(2);
    strip->setPosition(-300, y);
    std::string text = formatText(localLanguage(kWaveText), currentWave_ + 2);
    auto* label = engine::Label::createWithSystemFont(text, "Helvetica", 30);
    engine::Size size = strip->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    label->setScale(0.5f);
    strip->addChild(label);
    banner->addChild(strip);
    addChild(banner, kResultDepth);
    strip->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.3f, engine::Vec2(275, y)), engine::MoveTo::create(0.8f, engine::Vec2(475, y)),
         engine::MoveTo::create(0.3f, engine::Vec2(1050, y)), engine::CallFunc::create([this, banner] {
             banner->removeFromParent();
             startNextFight();
         })}));
}

void FightLayer::startNextFight() {
    ended_ = false;
    ++currentWave_;
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "wave").add("index", currentWave_));
    }
    initMonster();
    initHeroToMonster();
    schedule([this](float dt) { fightLoop(dt); }, kTickKey, kTickSeconds);
    resetAllCreatureFactor();
    setWall(false);
}
