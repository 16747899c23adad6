// The setup's heroes as owned heroes of the fresh save, through the game's own hero operations.
#include "BattleRun.h"

#include "SetupPlan.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

// Fight positions are emptied before the check, so a false return leaves them all at 0 and adds no
// hero. After a passing check, each hero gets owned, starred, equipped and placed, in setup order.
bool applySetupHeroes(const BattleSetup& setup, std::string& error) {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kFightPositions; ++p) {
        player->setItemCount(itemtype::kFightPosition, p, 0);
    }
    if (!checkSetupHeroes(setup, error)) {
        return false;
    }
    for (size_t i = 0; i < setup.heroes.size(); ++i) {
        const SetupHero& hero = setup.heroes[i];
        JiuguanHeroData candidate;
        candidate.id = hero.templateId;
        candidate.level = hero.grade;
        copySetupAttributes(hero.attributes, candidate);
        candidate.skill = hero.skills;
        int seq = player->ownInitHero(&candidate);
        // The star is earned, not set: each pass adds getStarupExp(1) experience and reads the
        // star again. A hero who already has the star gets none.
        while (player->getHeroStar(seq) < hero.star) {
            player->heroGetExp(seq, player->getHero(seq).getStarupExp(1));
        }
        for (const SetupEquipment& piece : hero.equipment) {
            EquipData record;
            record.id = piece.item;
            record.level = 1;
            copySetupAttributes(piece.attributes, record);
            int equipSeq = player->addEquip(record, true);
            player->heroEquip(seq, piece.slot, equipSeq);
            // The enhance level is stored under the piece's own sequence number, not in its
            // record, so it can be set only once addEquip has returned that number.
            player->setItemCount(itemtype::kEnhanceLevel, equipSeq, piece.enhance);
        }
        player->setItemCount(itemtype::kFightPosition, hero.position, 1);
        player->heroPlaceInFightPos(seq, hero.position);
    }
    return true;
}
