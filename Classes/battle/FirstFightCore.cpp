/*
 * Sets up a battle whose participants are fixed in code, then replaces the general battle rules
 * where this fight differs. setUp builds the enemy, the soldier stacks and the heroes and resets
 * the creature factors last; start merely sets the clock running, so the sides can stand on screen
 * before anyone acts. Building the heroes fills damagePercent_ and healPercent_, which the damage
 * and heal overrides later hand to the formulas. Attacks by player stacks go on through
 * BattleCore, while an enemy attack is resolved here against the entire player side.
 */
#include "battle/FirstFightCore.h"

#include <iterator>

#include "battle/BattleLog.h"
#include "battle/FirstFightRules.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"

namespace {

struct FixedStack {
    int troop;
    int count;
};
// Troop and count. The order here gives the stacks their sequence numbers, from 1 up.
constexpr FixedStack kSoldiers[] = {{5001, 10}, {5002, 10}, {5003, 10}, {5004, 10}, {5005, 5}};

struct FixedHero {
    int templateId;
    int skill;
};
// The index in this table becomes the hero's slot, and index + 1 its sequence number.
constexpr FixedHero kHeroes[] = {{51, 39}, {52, 50}, {53, 53}};
constexpr int kHeroStar = 5;
constexpr int kHeroGrade = 5;

// Only health, attack, resistance and speed come from the troop record.
void clearChanceAttributes(CreatureInfo& stack) {
    // With a dodge of 0 the miss roll (random < dodge) cannot succeed, a critical of 0 rules out
    // double blows, and a luck of 0 gives the factor 0.8, unless effects on the stack raise these
    // values later.
    for (int type : {attrtype::kHit, attrtype::kDodge, attrtype::kLuck, attrtype::kCritical}) {
        stack.base[type] = 0;
    }
}

}  // namespace

FirstFightCore::FirstFightCore(BattleView* view) : BattleCore(view) {}

void FirstFightCore::setUp() {
    started_ = true;
    initFixedEnemy();
    initFixedSoldiers();
    initFixedHeroes();
    resetAllCreatureFactor();
}

void FirstFightCore::start() {
    clockRuns_ = true;
    startTicking();
}

void FirstFightCore::initFixedEnemy() {
    CreatureInfo dragon = getInitCreatureInfo(kDragonTroop, 1, 1);
    // Must differ from the soldiers' numbers, 1 to 5, because getCreatureWithSeq looks up stacks
    // of both sides by number alone.
    dragon.seq = kDragonSeq;
    clearChanceAttributes(dragon);
    dragon.base[attrtype::kMaxHealth] = 999999;
    dragon.base[attrtype::kAttack] = 10000;
    dragon.base[attrtype::kSpeed] = 25;
    // Has to follow clearChanceAttributes, which sets the hit value to 0.
    dragon.base[attrtype::kHit] = 1000;
    dragon.base[attrtype::kResistance] = 0;
    // Copied after the maximum is replaced, so the dragon starts at its full 999999.
    dragon.hp = dragon.base[attrtype::kMaxHealth];
    // The vector takes a copy: changes to the local dragon after this line would be lost, and
    // placeSide works on the stored one.
    enemies_ = {dragon};
    placeSide(enemies_, true);
}

void FirstFightCore::initFixedSoldiers() {
    players_.clear();
    int seq = 1;
    for (const FixedStack& fixed : kSoldiers) {
        CreatureInfo stack = getInitCreatureInfo(fixed.troop, fixed.count, 1);
        stack.seq = seq++;
        clearChanceAttributes(stack);
        stack.base[attrtype::kAttack] *= fixed.count;
        stocks_[fixed.troop] = fixed.count;
        players_.push_back(stack);
    }
    placeSide(players_, false);
}

void FirstFightCore::initFixedHeroes() {
    for (int i = 0; i < BattlePlan::kHeroSlots; ++i) {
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
        // Each product is cut to a whole number before it is added, so fractions of different
        // heroes do not combine: 1.5 and 1.5 add 2, not 3. Heal is a fraction and becomes a
        // percent here, 0.05 x 2 giving 10.
        damagePercent_ += int(slot.hero.damage * m);
        healPercent_ += int(slot.hero.heal * m * 100);
        if (const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(kHeroes[i].skill);
            skill != nullptr && skill->passive != 0) {
            damagePercent_ += skill->effect == attrtype::kDamage ? int(skill->value) : 0;
            healPercent_ += skill->effect == attrtype::kHeal ? int(skill->value) : 0;
        }
        slot.totals = storedAttrTotals(slot.hero);
        initHeroData(i, true);
        // An index into activeSkills, or -1 for a hero with none. The slot was reset above, so
        // this has to wait until initHeroData has run.
        slot.nextSkill = slot.activeSkills.empty() ? -1 : 0;
        view_->heroReady(slot);
    }
}

void FirstFightCore::offerTurns(float dt) {
    creatureAct(enemies_, dt, true);
    creatureAct(players_, dt, false);
}

// The full roll stays in lastRoll_ beside the returned number. The dragon's blow does not pass
// through here, as creatureAttackWork applies kDragonBlow directly.
int FirstFightCore::getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) {
    lastRoll_ = firstFightBlow(attacker, defender, damagePercent_);
    criticalShown_ = lastRoll_.critical;
    return lastRoll_.result;
}

int FirstFightCore::getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightSkillDamage(skill, stack);
}

int FirstFightCore::getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightSkillHeal(skill, stack, healPercent_);
}

int FirstFightCore::getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) {
    return firstFightBuffValue(skill, stack);
}

void FirstFightCore::initPassiveForOne(const FightHero&, const tagTHeroSkillCfg& skill, CreatureInfo& stack) {
    // The damage and heal percents are the battle's, added once per hero in initFixedHeroes.
    if (skill.effect == attrtype::kDamage || skill.effect == attrtype::kHeal) {
        return;
    }
    applyPassive(skill, SkillCaster{}, stack);
}

void FirstFightCore::creatureAttackWork(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr || !attacker->isEnemy()) {
        BattleCore::creatureAttackWork(seq);
        return;
    }
    // The dragon's blow: every player stack dies.
    view_->blowSounds();
    // Losing health can take a stack out of players_, so the loop runs over copied numbers and
    // looks each stack up again instead of holding pointers or iterators.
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
            // Built by hand for the log, since no formula runs for this blow.
            BlowRoll roll;
            roll.attack = attacker->effective(attrtype::kAttack);
            logBlow(*attacker, *stack, roll, kDragonBlow);
        }
        creatureGetHp(defender, kDragonBlow);
        // The pointer may be stale after creatureGetHp, so the attacker is fetched again before
        // the next round uses it.
        attacker = getCreatureWithSeq(seq);
        if (attacker == nullptr) {
            return;
        }
    }
}

void FirstFightCore::endBattle(bool won) {
    stopFighting();
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "end").add("result", won ? "win" : "loss"));
    }
    // Set before the view is told, so code reached from battleEnds already finds the battle over.
    over_ = true;
    view_->battleEnds(won);
}
