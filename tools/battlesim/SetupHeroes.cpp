// The setup's heroes as owned heroes of the fresh save, through the game's own hero operations.
#include "BattleRun.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

template <typename Record>
void copyAttributes(const SetupAttributes& values, Record& record) {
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

bool checkHero(const SetupHero& hero, const std::string& where, std::string& error) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    if (tables->getHeroCfg(hero.templateId) == nullptr) {
        error = where + ".template: hero " + std::to_string(hero.templateId) + " is not in the hero table";
        return false;
    }
    for (size_t k = 0; k < hero.skills.size(); ++k) {
        if (hero.skills[k] != 0 && tables->getHeroSkillCfg(hero.skills[k]) == nullptr) {
            error = where + ".skills[" + std::to_string(k) + "]: skill " + std::to_string(hero.skills[k]) +
                    " is not in the skill table";
            return false;
        }
    }
    for (size_t e = 0; e < hero.equipment.size(); ++e) {
        const SetupEquipment& piece = hero.equipment[e];
        const tagTItemCfg* item = tables->getItemCfg(piece.item);
        if (item == nullptr || item->slot != piece.slot) {
            error = where + ".equipment[" + std::to_string(e) + "]: item " + std::to_string(piece.item) +
                    " is not equipment of slot " + std::to_string(piece.slot);
            return false;
        }
    }
    return true;
}

}  // namespace

bool applySetupHeroes(const BattleSetup& setup, std::string& error) {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kFightPositions; ++p) {
        player->setItemCount(itemtype::kFightPosition, p, 0);
    }
    for (size_t i = 0; i < setup.heroes.size(); ++i) {
        const SetupHero& hero = setup.heroes[i];
        if (!checkHero(hero, "heroes[" + std::to_string(i) + "]", error)) {
            return false;
        }
        JiuguanHeroData candidate;
        candidate.id = hero.templateId;
        candidate.level = hero.grade;
        copyAttributes(hero.attributes, candidate);
        candidate.skill = hero.skills;
        int seq = player->ownInitHero(&candidate);
        while (player->getHeroStar(seq) < hero.star) {
            player->heroGetExp(seq, player->getHero(seq).getStarupExp(1));
        }
        for (const SetupEquipment& piece : hero.equipment) {
            EquipData record;
            record.id = piece.item;
            record.level = 1;
            copyAttributes(piece.attributes, record);
            int equipSeq = player->addEquip(record, true);
            player->heroEquip(seq, piece.slot, equipSeq);
            player->setItemCount(itemtype::kEnhanceLevel, equipSeq, piece.enhance);
        }
        player->setItemCount(itemtype::kFightPosition, hero.position, 1);
        player->heroPlaceInFightPos(seq, hero.position);
    }
    return true;
}
