// Achievements: claimed state in item type 18 (count = the achievement's points), the points
// rewards paid in steps counted by counter 56.
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "rewards/AchieveProgress.h"
#include "rewards/AchievePoints.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kTextClaimed = 289;
constexpr int kTextPointsReward = 160;
// A goal of type 14 up to this target is the first purchase (VIP level 1).
constexpr unsigned kVipTargetLimit = 4;

// Whether the achievement's goal is met; `value` is what the caller reported.
bool goalMet(PlayData& player, const tagTAchieveCfg& record, int value) {
    switch (record.type) {
        case achievekind::kTechnologyStudied: return isTechnologyStudied(record.param + 4);
        case achievekind::kHeroBought:
        case achievekind::kHeroRevived: return value == record.param;
        case achievekind::kGemsAndVip:
            if (record.target <= kVipTargetLimit) {
                return player.getMacrosCount(counter::kVipLevel) >= 1;
            }
            return player.getMacrosCount(counter::kGemsGained) > static_cast<long long>(record.target);
        default:
            return record.type >= achievekind::kTrialWins && record.type <= achievekind::kShares &&
                   achieveProgress(record) >= static_cast<long long>(record.target);
    }
}

}  // namespace

void PlayData::checkAchieve(int type, int value) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // A copy of the ids: a claim cannot disturb the walk.
    for (unsigned short id : tables->getAchieveIds()) {
        const tagTAchieveCfg& record = *tables->getAchieveCfg(id);
        if (record.type != type || getItemCountOnly(itemtype::kAchievement, record.id) >= 1) {
            continue;
        }
        if (goalMet(*this, record, value)) {
            getAchieve(record.id);
        }
    }
}

void PlayData::getAchieve(int id) {
    const tagTAchieveCfg* record = DataConfigMgr::GetInstance()->getAchieveCfg(static_cast<unsigned short>(id));
    if (record == nullptr) {
        return;
    }
    int total = 0;
    int rewardGems = 0;
    // The claim and the points reward it reaches are saved together.
    const bool claimed = transact([&] {
        setItemCount(itemtype::kAchievement, id, record->points);
        total = getSumCount(itemtype::kAchievement);
        const int step = getMacrosCount(counter::kAchievePointsStep);
        if (step < achievepoints::kSteps && total >= achievepoints::threshold(step)) {
            rewardGems = achievepoints::rewardGems(step);
            setMacros(counter::kAchievePointsStep, step + 1);
            addItem(itemtype::kGoods, goods::kGems, rewardGems, "成就奖励");
        }
        return true;
    });
    if (!claimed) {
        return;
    }
    // Inside a rule's transaction (a check after its grant) the notices wait for its commit.
    afterCommit([record, total, rewardGems] {
        showStringCenter(formatText(localLanguage(kTextClaimed), getAchieveLocal(record, DATA_CONFIG_TYPE_NAME)).c_str());
        if (rewardGems > 0) {
            addOneTips(formatText(localLanguage(kTextPointsReward), total, rewardGems).c_str());
            refreshTitle(true);
        }
    });
}
