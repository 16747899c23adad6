#include "city/Produce.h"

#include <algorithm>
#include <optional>

#include "data/DataConfigMgr.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

std::optional<ProduceDic> dictionary;

int workshopBonus(const PlayData& player, int goods) {
    if (goods < goods::kFirstWorkshopGood || goods > goods::kLastWorkshopGood) {
        return 0;
    }
    return player.gongfangBonus[goods - goods::kFirstWorkshopGood];
}

}  // namespace

int domesticHallGold() {
    const PlayData* player = PlayData::data();
    const int level = std::max(player->getItemCountOnly(itemtype::kBuildingLevel, building::kHall), 1);
    const tagTBuildingLevelCfg* record =
        DataConfigMgr::GetInstance()->getBuildingLevelCfg(building::kHall, static_cast<unsigned short>(level));
    const int base = record != nullptr ? record->amount : 0;
    return clampToInt(static_cast<long long>(base) + player->neizhengBonus);
}

bool workshopProduce(int workshop, int& goods, int& amount) {
    const PlayData* player = PlayData::data();
    const int level = player->getItemCountOnly(itemtype::kBuildingLevel, workshop);
    if (level < 1) {
        return false;
    }
    const tagTBuildingLevelCfg* record = DataConfigMgr::GetInstance()->getBuildingLevelCfg(
        static_cast<unsigned short>(workshop), static_cast<unsigned short>(level));
    if (record == nullptr) {
        return false;
    }
    goods = record->productId;
    amount = clampToInt(static_cast<long long>(record->amount) * player->getWorkerCount(workshop) +
                        workshopBonus(*player, goods));
    return true;
}

ProduceDic& getProduceDic() {
    if (!dictionary) {
        dictionary.emplace();
        for (int workshop = building::kFirstWorkshop; workshop <= building::kLastWorkshop; ++workshop) {
            int goods = 0;
            int amount = 0;
            if (workshopProduce(workshop, goods, amount)) {
                (*dictionary)[goods] = amount;
            }
        }
    }
    return *dictionary;
}

void refreshWorkshopProduce(int workshop) {
    int goods = 0;
    int amount = 0;
    if (workshopProduce(workshop, goods, amount)) {
        getProduceDic()[goods] = amount;
    }
}

void resetProduceDic() {
    dictionary.reset();
}
