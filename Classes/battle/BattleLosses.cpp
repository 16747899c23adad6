/*
 * Goes through the roster once, adding up each troop's missing units, then turns the lost share
 * into stars.
 */
#include "battle/BattleLosses.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "save/TextFormat.h"

BattleLosses countLosses(const std::vector<std::pair<int, int>>& roster,
                         const std::function<int(int troop)>& unitsNow) {
    BattleLosses losses;
    for (const auto& [troop, count] : roster) {
        losses.total += count;
        int now = unitsNow(troop);
        // A troop that grew still counts in the total but does not offset another's losses.
        if (now >= count) {
            continue;
        }
        int lost = count - now;
        losses.byTroop[troop] += lost;
        losses.lost += lost;
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
        const char* name = cfg != nullptr ? getBingzhongLocal(cfg, DATA_CONFIG_TYPE_NAME) : "";
        losses.text += (losses.text.empty() ? "" : ", ") + formatText("%s*%d", name, lost);
    }
    float ratio = losses.total > 0 ? float(losses.lost) / float(losses.total) : 0;
    // Losing 3 of 10 is not below 0.3 and gives 2 stars; an empty roster gives 3.
    losses.stars = ratio < 0.3f ? 3 : (ratio < 0.7f ? 2 : 1);
    return losses;
}
