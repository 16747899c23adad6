// The battle core's set-up: both sides from the plan, the heroes and what they add to their side,
// the enemy heroes mirrored from the player's, and the frame that drives it all.
#include "battle/BattleCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleLog.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "data/TroopPower.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TimeReached.h"
#include "heroes/SkillTexts.h"

namespace {

constexpr int kPassiveOnOpposing = 2;
constexpr int kPassiveOnOwn = 4;
// Mirrored enemy heroes draw their id from 1 to this number.
constexpr int kEnemyTemplates = 50;
constexpr int kEnemyHeroesFrom = 31;
constexpr int kSecondSpeed = 2;
constexpr int kFastSpeed = 4;
constexpr int kTunes = 4;

// One shared view for battles built without their own, so view_ is never null and its calls need
// no test.
BattleView& silentView() {
    static BattleView view;
    return view;
}

}  // namespace

int64_t eternalTargetPower(int floor) {
    const int64_t f = floor;
    // The division is whole, so the cube term steps every ten floors. Floor 35 gives 55 * 35 + 27
    // * 30 = 2735.
    return (f + 20) * f + (f / 10) * (f / 10) * (f / 10) * 30;
}

// Fills only the first wave and replaces what it held. enemyHeroes is switched on from the
// threshold floor but not switched off below it, so the plan should come in fresh. When no monster
// suits the power, the wave stays empty.
void planEternalTrial(BattlePlan& plan, int floor) {
    plan.eternalTrial = true;
    plan.eternalFloor = floor;
    plan.waveCount = 1;
    if (floor >= kEnemyHeroesFrom) {
        plan.enemyHeroes = true;
    }
    const int64_t power = eternalTargetPower(floor);
    std::vector<int> candidates = DataConfigMgr::GetInstance()->getRandMonsterWithPower(
        int(std::min<int64_t>(power, std::numeric_limits<int>::max())));
    std::vector<EnemyInfo>& wave = plan.waves[0];
    wave.clear();
    if (candidates.empty()) {
        engine::log("planEternalTrial: no monster suits power %lld", static_cast<long long>(power));
        return;
    }
    // Adds one group of a random candidate, with as many units as the share of power pays for. A
    // share of 2735 at 100 a unit gives 27 units; a share too small for one unit, or a unit
    // without power, still gives 1.
    auto addGroup = [&](double share) {
        int troop = candidates[size_t(engine::Random::below(int(candidates.size())))];
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
        float unit = getFightPower(cfg);
        double units = unit > 0 ? share / double(unit) : 1;
        // Beyond an int the count is held back further by the stack's health (getInitCreatureInfo).
        units = std::min(units, double(std::numeric_limits<int>::max()));
        wave.push_back(EnemyInfo{troop, units > 1 ? int(units) : 1, 1});
    };
    addGroup(double(power));
    // One to eight further groups follow the full-power one, each with 70% of the floor's power,
    // so a wave has two to nine groups. The same troop may be drawn more than once.
    for (int more = engine::Random::below(8) + 1; more > 0; --more) {
        addGroup(0.7 * double(power));
    }
}

int wallHealthOf(const tagTMapfactorCfg* stronghold) {
    const int id = stronghold != nullptr ? int(stronghold->id) : 0;
    // Id 140 gives 100000. Id 139 gives 0 and a missing record gives less, and both are raised to
    // 1, because a plan with wall health 0 has no wall.
    return std::max(1, id * 100000 - 13900000);
}

// With both speeds open the button cycles 1, 2, 4, 1; with the fast one closed it goes 1, 2, 1.
int nextBattleSpeed(int speed, bool secondOpen, bool fastOpen) {
    if (speed < kSecondSpeed) {
        return secondOpen ? kSecondSpeed : 0;
    }
    if (speed == kSecondSpeed) {
        return fastOpen ? kFastSpeed : 1;
    }
    return 1;
}

BattleCore::BattleCore(BattleView* view) : view_(view != nullptr ? view : &silentView()) {}

int BattleCore::drawTune() {
    return engine::Random::below(kTunes) + 1;
}

// The order matters. Both sides must exist before the heroes, whose attributes and passives are
// written into the stacks, and the enemy heroes copy the player's finished slots. The final reset
// comes last because maximum health and action interval depend on those bonuses.
void BattleCore::start() {
    if (started_) {
        engine::log("BattleCore::start: the battle has already started");
        return;
    }
    started_ = true;
    // Keeps every wave index below waveCount inside the plan's array.
    plan_.waveCount = std::clamp(plan_.waveCount, 1, BattlePlan::kMaxWaves);
    wallHealth_ = plan_.wallHealth;
    initMonster();
    initSolider();
    initHero();
    if (plan_.enemyHeroes) {
        mirrorEnemyHeroes();
    }
    clockRuns_ = true;
    startTicking();
    resetAllCreatureFactor();
}

// Timed steps run first, so what they change is seen by the tick of the same frame. The potion
// cooldown and the battle clock run on the same scaled seconds, and so follow the battle speed.
void BattleCore::advance(float scaledSeconds) {
    timeline_.advance(scaledSeconds);
    if (potionCooldown_ >= 0) {
        potionCooldown_ += scaledSeconds;
        if (engine::timeReached(potionCooldown_, kPotionSeconds)) {
            potionCooldown_ = -1;
        }
    }
    if (clockRuns_) {
        battleSeconds_ += scaledSeconds;
    }
    // The frame in which ticking starts does not count toward the first tick; time is added only
    // once the timeline has moved past it.
    if (ticking_ && tickAddedFrame_ < timeline_.frame()) {
        tickElapsed_ += scaledSeconds;
        if (engine::timeReached(tickElapsed_, kTickSeconds)) {
            // At most one tick runs per frame and it receives all the time gathered: a frame of
            // 0.2 s makes one fightLoop(0.2), not four.
            const float dt = float(tickElapsed_);
            tickElapsed_ = 0;
            fightLoop(dt);
        }
    }
}

void BattleCore::startTicking() {
    ticking_ = true;
    tickElapsed_ = 0;
    tickAddedFrame_ = timeline_.frame();
}

void BattleCore::stopTicking() {
    ticking_ = false;
}

long long BattleCore::getBattleMillis() const {
    return std::llround(battleSeconds_ * 1000.0);
}

// Builds a stack from the troop table alone, before any hero bonus, and without a seq, which the
// caller must assign. An unknown troop is logged and comes back without table attributes.
CreatureInfo BattleCore::getInitCreatureInfo(int troop, int count, int level) const {
    CreatureInfo stack;
    stack.troop = troop;
    stack.level = level;
    stack.initialCount = count;
    stack.count = count;
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
    if (cfg == nullptr) {
        engine::log("BattleCore: troop %d is not in the troop table", troop);
    } else {
        stack.rank = cfg->battleRank;
        if (CreatureInfo::baseHealth(count, cfg->health) > CreatureInfo::kMaxBaseHealth) {
            // More health than a stack can hold: the stack fights with as many units as it can.
            const int held = std::max(1, CreatureInfo::kMaxBaseHealth / std::max(1, int(cfg->health)));
            engine::logWarning(
                "BattleCore: %d of troop %d have %lld health, more than the %d a stack can hold; %d fight", count,
                troop, static_cast<long long>(CreatureInfo::baseHealth(count, cfg->health)),
                CreatureInfo::kMaxBaseHealth, held);
            stack.initialCount = held;
            stack.count = held;
        }
        // Uses stack.count, which may just have been cut. The limit is still needed: at least one
        // unit is held, even if that unit alone has more health than a stack can hold.
        stack.base[attrtype::kMaxHealth] =
            int(std::min<int64_t>(CreatureInfo::baseHealth(stack.count, cfg->health), CreatureInfo::kMaxBaseHealth));
        stack.base[attrtype::kAttack] = cfg->attack;
        stack.base[attrtype::kSpeed] = cfg->speed;
        stack.base[attrtype::kResistance] = cfg->resistance;
        stack.base[attrtype::kHit] = cfg->hit;
        stack.base[attrtype::kDodge] = cfg->dodge;
        stack.base[attrtype::kLuck] = cfg->luck;
        stack.base[attrtype::kCritical] = cfg->critical;
    }
    stack.hp = stack.base[attrtype::kMaxHealth];
    // Only the current health is replaced; the maximum stays full, so the boss appears already
    // wounded.
    if (troop == CreatureInfo::kBossTroop && plan_.bossHealth > 0) {
        stack.hp = plan_.bossHealth;
    }
    stack.interval = stack.actionInterval();
    stack.elapsed = 0;
    stack.state = CreatureInfo::kIdle;
    return stack;
}

void BattleCore::placeSide(Side& side, bool enemy) {
    // A stable sort keeps stacks of equal rank in the order they were built. Numbers are given
    // before sorting, so a stack's seq says nothing about its place in the vector.
    std::stable_sort(side.begin(), side.end(),
                     [](const CreatureInfo& a, const CreatureInfo& b) { return a.rank < b.rank; });
    view_->sideBuilt(side, enemy);
}

void BattleCore::initMonster() {
    enemies_.clear();
    const std::vector<EnemyInfo>& wave = plan_.waves[currentWave_];
    for (size_t i = 0; i < wave.size(); ++i) {
        CreatureInfo stack = getInitCreatureInfo(wave[i].troop, wave[i].count, wave[i].level);
        // Enemy numbers start again at the same value for each wave, so a seq names a stack only
        // within the current wave.
        stack.seq = CreatureInfo::kFirstEnemySeq + int(i);
        enemies_.push_back(stack);
    }
    placeSide(enemies_, true);
}

void BattleCore::initSolider() {
    players_.clear();
    stocks_.clear();
    int seq = 1;
    for (const auto& [troop, count] : plan_.roster) {
        // The stock records the roster's own count, even when the stack below is held to fewer
        // units.
        stocks_[troop] = count;
        CreatureInfo stack = getInitCreatureInfo(troop, count, 1);
        // Party numbers run from 1 and must stay below 100, where getCreatureWithSeq() begins to
        // look among the enemies.
        stack.seq = seq++;
        players_.push_back(stack);
    }
    placeSide(players_, false);
}

void BattleCore::initHero() {
    for (int p = 1; p <= BattlePlan::kHeroSlots; ++p) {
        FightHero& slot = heroes_[0][p - 1];
        // The battle works on a copy, so casting state does not reach the plan's heroes. Active
        // skills are cleared because initHeroData() appends to them.
        slot = plan_.heroes[p - 1];
        slot.position = p;
        slot.activeSkills.clear();
        if (slot.isEmpty()) {
            continue;
        }
        initHeroData(p - 1, true);
        // An index into activeSkills, with -1 for a hero that has nothing to cast.
        slot.nextSkill = slot.activeSkills.empty() ? -1 : 0;
        view_->heroReady(slot);
    }
}

// Gives each filled player slot an opponent of the same star, level and stored attributes, but
// with a random id, random skills and a slightly varied speed. An empty slot stays empty on the
// enemy side. Each draw moves the shared random sequence, so adding or reordering draws changes
// the rest of the battle for a given seed.
void BattleCore::mirrorEnemyHeroes() {
    for (int i = 0; i < BattlePlan::kHeroSlots; ++i) {
        FightHero& slot = heroes_[1][i];
        slot = FightHero();
        slot.enemy = true;
        slot.position = i + 1;
        const FightHero& mirror = heroes_[0][i];
        if (mirror.isEmpty()) {
            continue;
        }
        const HeroData& source = mirror.hero;
        HeroData& hero = slot.hero;
        hero.seq = i + 1;
        hero.id = 1 + engine::Random::below(kEnemyTemplates);
        hero.star = source.star;
        hero.level = source.level;
        hero.tongshuai = source.tongshuai;
        hero.mingzhong = source.mingzhong;
        hero.shanbi = source.shanbi;
        hero.hp = source.hp;
        hero.resis = source.resis;
        hero.damage = source.damage;
        hero.luck = source.luck;
        hero.baoji = source.baoji;
        // Speed 100 becomes 90 plus 0 to 19. The floor of 1 keeps the draw's range from being
        // empty when the source speed is below 5.
        hero.speed = int(float(source.speed) * 0.9f +
                         float(engine::Random::below(std::max(1, int(float(source.speed) * 0.2f)))));

        int filled = 0;
        for (int id : mirror.hero.skill) {
            filled += id > 0 ? 1 : 0;
        }
        std::vector<int> skills;
        // The opponent gets as many skills as the player's hero has filled, and at least one.
        for (int n = std::max(1, filled); n > 0; --n) {
            int id = 0;
            do {
                id = getRandomSkillId(false);
                const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
                // Draws again while the skill is a repeat or its effect is health; an id missing
                // from the table is accepted. This is the only way out of the loop, so the pool
                // must hold enough different skills that qualify.
                if (std::find(skills.begin(), skills.end(), id) == skills.end() &&
                    (skill == nullptr || skill->effect != attrtype::kHealth)) {
                    break;
                }
            } while (true);
            skills.push_back(id);
        }
        for (size_t k = 0; k < skills.size() && k < hero.skill.size(); ++k) {
            hero.skill[k] = skills[k];
        }
        // A mirrored hero wears nothing: its stored attributes at its star.
        slot.totals = storedAttrTotals(hero);
        initHeroData(i, false);
        slot.nextSkill = slot.activeSkills.empty() ? -1 : 0;
        view_->heroReady(slot);
    }
}

// Adds one hero's attributes to every stack of its side, then sorts its skills: active ones are
// queued for casting, passive ones applied at once. Bonuses are summed across heroes, so a second
// call for the same hero would count it twice. Only stacks present at the time of the call are
// reached.
void BattleCore::initHeroData(int index, bool playerSide) {
    FightHero& slot = heroes_[playerSide ? 0 : 1][index];
    Side& own = playerSide ? players_ : enemies_;
    Side& opposing = playerSide ? enemies_ : players_;

    // Hit, heal and leadership have no part in battle, and health adds to maximum health.
    const AttrByType& totals = slot.totals;
    for (CreatureInfo& stack : own) {
        for (int type : {attrtype::kDodge, attrtype::kResistance, attrtype::kDamage, attrtype::kSpeed, attrtype::kLuck,
                         attrtype::kCritical, attrtype::kMaxHealth, attrtype::kAttack, attrtype::kStun}) {
            stack.bonus[type] += totals[size_t(type)];
        }
        stack.bonus[attrtype::kMaxHealth] += totals[size_t(attrtype::kHealth)];
    }

    for (int id : slot.hero.skill) {
        const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
        // Ids that are not in the table, such as an unfilled slot's, and skills of another kind
        // are skipped.
        if (skill == nullptr || skill->kind != kBattleSkill) {
            continue;
        }
        if (skill->passive == 0) {
            slot.activeSkills.push_back(id);
        } else if (skill->target == kPassiveOnOpposing) {
            for (CreatureInfo& stack : opposing) {
                initPassiveForOne(slot, *skill, stack);
            }
        } else if (skill->target == kPassiveOnOwn) {
            for (CreatureInfo& stack : own) {
                initPassiveForOne(slot, *skill, stack);
            }
        }
    }
}

// Starts the stack's wait from zero at its current speed, and on request fills its health to the
// maximum including bonuses.
void BattleCore::resetCreatureFactor(CreatureInfo& stack, bool resetHealth) {
    stack.interval = stack.actionInterval();
    stack.elapsed = 0;
    if (resetHealth) {
        stack.hp = stack.getAttrMaxHp();
        view_->barsReset(stack);
    }
}

void BattleCore::resetAllCreatureFactor() {
    for (CreatureInfo& stack : enemies_) {
        // The boss is left out so that health carried over from the plan is not refilled.
        resetCreatureFactor(stack, !stack.isBoss());
    }
    for (CreatureInfo& stack : players_) {
        // The party is filled up only for the first wave; after that its losses carry over.
        resetCreatureFactor(stack, currentWave_ == 0);
    }
}

// The number alone decides the side: below 100 the party, otherwise the enemies. The pointer goes
// into the side's vector, so it must not be kept across anything that adds, removes or sorts
// stacks; look the stack up again by seq instead.
CreatureInfo* BattleCore::getCreatureWithSeq(int seq) {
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

CreatureInfo* BattleCore::getRandomCreature(Side& side) {
    if (side.empty()) {
        return nullptr;
    }
    return &side[size_t(engine::Random::below(int(side.size())))];
}

// Does not test potionReady() itself, so the caller must ask first.
void BattleCore::usePotion() {
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "potion"));
    }
    std::vector<std::pair<int, int>> heals;
    for (const CreatureInfo& stack : players_) {
        // Half of the maximum, not of what is missing, rounded down: 101 gives 50. Amounts are
        // gathered by seq first, so the healing loop does not depend on players_ staying
        // unchanged.
        heals.emplace_back(stack.seq, stack.getAttrMaxHp() / 2);
    }
    for (const auto& [seq, amount] : heals) {
        if (const CreatureInfo* stack = getCreatureWithSeq(seq); stack != nullptr && battle_log::enabled()) {
            // Logged before the heal, because logHeal() adds the amount to the old health.
            logHeal(*stack, "potion", 0, amount);
        }
        creatureGetHp(seq, amount);
    }
    // Starts the cooldown, which advance() counts up and sets back to -1 when it is over.
    potionCooldown_ = 0;
}

void BattleCore::logSpeed(int speed) const {
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "speed").add("value", speed));
    }
}
