/*
 * Checks a setup's troops and heroes against the game tables and turns its heroes into the battle
 * plan's slots. The checks stop at the first problem and put its path in the setup, such as
 * "waves[1][0].troop", into the error text. planSetupHeroes checks nothing itself and uses
 * positions and equipment slots directly as indexes, so the setup has to be valid before it runs.
 * The stored records it builds follow the same rules as those applySetupHeroes hands to the save.
 */
#include "SetupPlan.h"

#include "battle/CreatureInfo.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "heroes/WornPieces.h"
#include "save/HeroData.h"

namespace {

// 139 x 100000 - 13900000 is 0, so id 140 is the first whose wall has health: 100000.
constexpr int kFirstWallStronghold = 140;
constexpr int kLastStronghold = 1000;

bool checkTroops(const std::vector<EnemyInfo>& groups, const std::string& where, std::string& error) {
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string here = where + "[" + std::to_string(i) + "]";
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(groups[i].troop);
        if (cfg == nullptr) {
            error = here + ".troop: troop " + std::to_string(groups[i].troop) + " is not in the troop table";
            return false;
        }
        // The limit is for the whole stack, not one creature. A stack of exactly kMaxBaseHealth
        // passes.
        const int64_t health = CreatureInfo::baseHealth(groups[i].count, cfg->health);
        if (health > CreatureInfo::kMaxBaseHealth) {
            error = here + ".count: " + std::to_string(groups[i].count) + " x " + std::to_string(cfg->health) +
                    " health = " + std::to_string(health) + ", more than the " +
                    std::to_string(CreatureInfo::kMaxBaseHealth) + " a stack can hold";
            return false;
        }
    }
    return true;
}

bool checkHero(const SetupHero& hero, const std::string& where, std::string& error) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    if (tables->getHeroCfg(hero.templateId) == nullptr) {
        error = where + ".template: hero " + std::to_string(hero.templateId) + " is not in the hero table";
        return false;
    }
    for (size_t k = 0; k < hero.skills.size(); ++k) {
        // Skill id 0 is an empty skill place and is not looked up.
        if (hero.skills[k] != 0 && tables->getHeroSkillCfg(hero.skills[k]) == nullptr) {
            error = where + ".skills[" + std::to_string(k) + "]: skill " + std::to_string(hero.skills[k]) +
                    " is not in the skill table";
            return false;
        }
    }
    for (size_t e = 0; e < hero.equipment.size(); ++e) {
        const SetupEquipment& piece = hero.equipment[e];
        const tagTItemCfg* item = tables->getItemCfg(piece.item);
        // An item that exists but belongs to another slot is refused too: one whose table slot is
        // 2, listed under slot 3, gives "is not equipment of slot 3".
        if (item == nullptr || item->slot != piece.slot) {
            error = where + ".equipment[" + std::to_string(e) + "]: item " + std::to_string(piece.item) +
                    " is not equipment of slot " + std::to_string(piece.slot);
            return false;
        }
    }
    return true;
}

}  // namespace

// The values are known by position alone, in the order hit, dodge, health, resistance, damage,
// leadership, luck, critical, heal, speed. A change to that order has to be made here as well.
void copySetupAttributes(const SetupAttributes& values, StoredAttributes& record) {
    record.mingzhong = values[0];
    record.shanbi = values[1];
    record.hp = values[2];
    record.resis = values[3];
    record.damage = values[4];
    record.tongshuai = values[5];
    record.luck = values[6];
    record.baoji = values[7];
    record.heal = values[8];
    record.speed = values[9];
}

bool checkSetupTroops(const BattleSetup& setup, std::string& error) {
    if (!checkTroops(setup.soldiers, "soldiers", error)) {
        return false;
    }
    for (size_t w = 0; w < setup.waves.size(); ++w) {
        if (!checkTroops(setup.waves[w], "waves[" + std::to_string(w) + "]", error)) {
            return false;
        }
    }
    return true;
}

bool checkSetupHeroes(const BattleSetup& setup, std::string& error) {
    for (size_t i = 0; i < setup.heroes.size(); ++i) {
        if (!checkHero(setup.heroes[i], "heroes[" + std::to_string(i) + "]", error)) {
            return false;
        }
    }
    return true;
}

const tagTMapfactorCfg* wallStronghold() {
    // Ids without a record are skipped, so the result is the lowest existing id from 140 to 1000,
    // or null when there is none.
    for (int id = kFirstWallStronghold; id <= kLastStronghold; ++id) {
        if (const tagTMapfactorCfg* record = DataConfigMgr::GetInstance()->getMapFactorCfg(id)) {
            return record;
        }
    }
    return nullptr;
}

void planSetupHeroes(const BattleSetup& setup, BattlePlan& plan) {
    for (size_t i = 0; i < setup.heroes.size(); ++i) {
        const SetupHero& hero = setup.heroes[i];
        // Positions count from 1, so position 1 fills heroes[0]. The slot is reset first; of two
        // heroes on one position the later one stays, and positions the setup doesn't name keep
        // what the plan held.
        FightHero& slot = plan.heroes[hero.position - 1];
        slot = FightHero();
        slot.position = hero.position;
        HeroData& record = slot.hero;
        // Sequence numbers follow the setup's list, not the positions: the first hero listed is 1
        // wherever he stands.
        record.seq = int(i) + 1;
        record.id = hero.templateId;
        record.level = hero.grade;
        record.star = hero.star;
        copySetupAttributes(hero.attributes, record);
        record.skill = hero.skills;
        WornPieces pieces{};
        for (const SetupEquipment& piece : hero.equipment) {
            // Slots count from 1 as well. Slots with no piece keep the zeroed entry from the
            // initialisation above.
            WornPiece& worn = pieces[size_t(piece.slot - 1)];
            worn.record.id = piece.item;
            worn.record.level = 1;
            copySetupAttributes(piece.attributes, worn.record);
            worn.enhance = piece.enhance;
        }
        // The totals are worked out from the finished record and pieces, so this comes last; a
        // later change to either would not reach them.
        slot.totals = heroAttrTotals(record, pieces);
    }
}
