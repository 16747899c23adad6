// The first battle's set-up and its own fight rules; the story it tells is in FirstFightStory.cpp.
#include "battle/FirstFight.h"

#include <algorithm>

#include "battle/BattleLog.h"
#include "battle/BattleTitle.h"
#include "battle/FirstFightRules.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/HeroData.h"
#include "ui/GameSound.h"
#include "ui/HeroItem.h"

namespace {

constexpr const char* kBackground = "data/dabeijing/zhandoubeijing1.jpg";
constexpr const char* kAreaSheet = "data/texiao/qungong15.plist";
constexpr const char* kSealSheet = "data/texiao/BUFF-3.plist";
constexpr const char* kPortraitFrame = "ui/kuangti/touxiangjiesuo.png";
constexpr int kPortraitDepth = 11;
constexpr float kDragonStartOffset = 400;
constexpr float kDragonWalkSeconds = 1;

struct FixedStack {
    int troop;
    int count;
};
constexpr FixedStack kSoldiers[] = {{5001, 10}, {5002, 10}, {5003, 10}, {5004, 10}, {5005, 5}};

struct FixedHero {
    int templateId;
    int skill;
};
constexpr FixedHero kHeroes[] = {{51, 39}, {52, 50}, {53, 53}};
constexpr int kHeroStar = 5;
constexpr int kHeroGrade = 5;

// Only health, attack, resistance and speed come from the troop record.
void clearChanceAttributes(CreatureInfo& stack) {
    for (int type : {attrtype::kHit, attrtype::kDodge, attrtype::kLuck, attrtype::kCritical}) {
        stack.base[type] = 0;
    }
}

}  // namespace

FirstFight* FirstFight::create() {
    auto* layer = new FirstFight();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* FirstFight::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(), 1);
    return scene;
}

bool FirstFight::init() {
    if (!FightLayer::init()) {
        return false;
    }
    started_ = true;  // the caller contract's startFight has no part here
    hideBattleButtons();
    showBackground(kBackground);
    for (const char* sheet : {kAreaSheet, kSealSheet}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        effectSheets_.push_back(sheet);
    }
    initFixedEnemy();
    initFixedSoldiers();
    initFixedHeroes();
    resetAllCreatureFactor();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(false);
    dragonEnters();
    battle_title::giveWay(this);  // the scripted fight starts with the dragon
    return true;
}

void FirstFight::onEnter() {
    // The battle's title bar shows the player's stocks; this battle has nothing of the save.
    engine::Layer::onEnter();
}

void FirstFight::hideBattleButtons() {
    // The potion button with its icon and stock, the speed button with its icon.
    for (const char* name : {"Button_1", "ImageView_100", "Label_2", "Button_2", "ImageView_101"}) {
        if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
            widget->setVisible(false);
            widget->setTouchEnabled(false);
        }
    }
    if (potionRing_ != nullptr) {
        potionRing_->setVisible(false);
    }
}

void FirstFight::initFixedEnemy() {
    CreatureInfo dragon = getInitCreatureInfo(kDragonTroop, 1, 1);
    dragon.seq = kDragonSeq;
    clearChanceAttributes(dragon);
    dragon.base[attrtype::kMaxHealth] = 999999;
    dragon.base[attrtype::kAttack] = 10000;
    dragon.base[attrtype::kSpeed] = 25;
    dragon.base[attrtype::kHit] = 1000;
    dragon.base[attrtype::kResistance] = 0;
    dragon.hp = dragon.base[attrtype::kMaxHealth];
    enemies_ = {dragon};
    placeSide(enemies_, true);
}

void FirstFight::initFixedSoldiers() {
    players_.clear();
    int seq = 1;
    for (const FixedStack& fixed : kSoldiers) {
        CreatureInfo stack = getInitCreatureInfo(fixed.troop, fixed.count, 1);
        stack.seq = seq++;
        clearChanceAttributes(stack);
        stack.base[attrtype::kAttack] *= fixed.count;
        players_.push_back(stack);
    }
    placeSide(players_, false);
}

void FirstFight::initFixedHeroes() {
    for (int i = 0; i < kHeroSlots; ++i) {
        heroes_[0][i] = FightHero();
        heroes_[0][i].position = i + 1;
    }
    for (int i = 0; i < int(std::size(kHeroes)); ++i) {
        FightHero& slot = heroes_[0][i];
        slot.scripted = true;
        slot.hero.seq = i + 1;
        slot.hero.id = kHeroes[i].templateId;
        slot.hero.star = kHeroStar;
        slot.hero.level = kHeroGrade;
        slot.hero.skill[0] = kHeroes[i].skill;
        const double m = starMultiplier(slot.hero.star);
        damagePercent_ += int(slot.hero.damage * m);
        healPercent_ += int(slot.hero.heal * m * 100);
        if (const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(kHeroes[i].skill);
            skill != nullptr && skill->passive != 0) {
            damagePercent_ += skill->effect == attrtype::kDamage ? int(skill->value) : 0;
            healPercent_ += skill->effect == attrtype::kHeal ? int(skill->value) : 0;
        }
        engine::ui::Widget* portrait = layout_->getWidgetByName(engine::formatString("ImageView_%d", i + 1));
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(portrait)) {
            image->loadTexture(kPortraitFrame, engine::PictureSource::Kind::Frame);
        }
        if (portrait != nullptr) {
            HeroItem* item = HeroItem::create();
            item->setHeroLook(slot.hero);
            item->centreOn(convertToNodeSpace(portrait->getWorldPosition()));
            addChild(item, kPortraitDepth);
        }
        initHeroData(i, true);
        for (int id : slot.activeSkills) {
            if (const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id)) {
                effectSheets_.push_back(engine::formatString("data/texiao/%s.plist", skill->effectAtlas));
            }
        }
        const bool active = !slot.activeSkills.empty();
        if (cooldownRings_[0][i] != nullptr) {
            cooldownRings_[0][i]->setVisible(active);
        }
        slot.nextSkill = active ? 0 : -1;
    }
}

void FirstFight::dragonEnters() {
    CreatureInfo& dragon = enemies_.front();
    if (dragon.sprite == nullptr) {
        npcSpeak1();
        return;
    }
    const int image = int(DataConfigMgr::GetInstance()->getBingzhongCfg(kDragonTroop)->imageId);
    dragon.sprite->setPosition(dragon.position + engine::Vec2(kDragonStartOffset, 0));
    stack_view::playState(dragon, image, CreatureInfo::kWalking);
    playSoundEffect("ms/long-2.mp3");
    dragon.sprite->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kDragonWalkSeconds, dragon.position), engine::CallFunc::create([this, image] {
             stack_view::playState(enemies_.front(), image, CreatureInfo::kIdle);
             npcSpeak1();
         })}));
}

void FirstFight::startFighting() {
    fighting_ = true;
    scheduleUpdate();
    schedule([this](float dt) { fightLoop(dt); }, "fightLoop", 0.05f);
}

void FirstFight::offerTurns(float dt) {
    creatureAct(enemies_, dt, true);
    creatureAct(players_, dt, false);
}

int FirstFight::getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) {
    lastRoll_ = firstFightBlow(attacker, defender, damagePercent_);
    criticalShown_ = lastRoll_.critical;
    return lastRoll_.result;
}

int FirstFight::getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightSkillDamage(skill, stack);
}

int FirstFight::getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightSkillHeal(skill, stack, healPercent_);
}

int FirstFight::getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightBuffValue(skill, stack);
}

void FirstFight::initPassiveForOne(const FightHero&, const tagTHeroSkillCfg& skill, CreatureInfo& stack) {
    // The damage and heal percents are the battle's, added once per hero in initFixedHeroes.
    if (skill.effect == attrtype::kDamage || skill.effect == attrtype::kHeal) {
        return;
    }
    applyPassive(skill, SkillCaster{}, stack);
}

void FirstFight::creatureAttackWork(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr || !attacker->isEnemy()) {
        FightLayer::creatureAttackWork(seq);
        return;
    }
    // The dragon's blow: every player stack dies.
    playSoundEffect("ms/jinzhangongji.mp3");
    std::vector<int> seqs;
    for (const CreatureInfo& stack : players_) {
        seqs.push_back(stack.seq);
    }
    for (int defender : seqs) {
        CreatureInfo* stack = getCreatureWithSeq(defender);
        if (stack == nullptr) {
            continue;
        }
        if (battle_log::enabled()) {
            BlowRoll roll;
            roll.attack = attacker->effective(attrtype::kAttack);
            logBlow(*attacker, *stack, roll, kDragonBlow);
        }
        creatureGetHp(defender, kDragonBlow);
        attacker = getCreatureWithSeq(seq);
        if (attacker == nullptr) {
            return;
        }
    }
}

void FirstFight::endBattle(bool won) {
    unschedule("fightLoop");
    pending_->stopAllActions();
    caster_ = nullptr;
    currentSkill_ = nullptr;
    skillTarget_ = 0;
    fighting_ = false;
    if (caption_ != nullptr) {
        caption_->setString("");
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "end").add("result", won ? "win" : "loss"));
    }
    story_ = kStoryAfter;
    line_ = 1;
    npcSpeak2();
}
