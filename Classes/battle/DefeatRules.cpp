/*
 * Settles a defeat in the save and undoes it when the player pays. The caller takes the snapshot
 * first, because settleDefeat clears the rows it records; reviveParty later reads them back from
 * it. Both changes run inside a PlayData transaction, whose function answers true to keep the
 * changes.
 */
#include "battle/DefeatRules.h"

#include <algorithm>
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

std::vector<std::pair<int, int>> stockRows(int type) {
    std::vector<std::pair<int, int>> rows;
    for (const DbRow& row : PlayData::data()->getItemVector(type)) {
        rows.emplace_back(std::atoi(row.at("id").c_str()), std::atoi(row.at("count").c_str()));
    }
    return rows;
}

}  // namespace

DefeatSnapshot takeDefeatSnapshot() {
    DefeatSnapshot snapshot;
    PlayData* player = PlayData::data();
    for (int p = 1; p <= 6; ++p) {
        // Positions without a hero, which give no positive seq, are left out.
        int seq = player->getHeroSeqInFightPos(p);
        if (seq > 0) {
            snapshot.heroSeqs.push_back(seq);
        }
    }
    snapshot.bag = stockRows(itemtype::kBag);
    snapshot.soldiers = stockRows(itemtype::kSoldiersMarching);
    return snapshot;
}

int revivePrice(const std::vector<std::pair<int, int>>& roster) {
    float sum = 0;
    for (const auto& [troop, count] : roster) {
        const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
        // A troop missing from the table adds nothing to the price. Twenty units of leadership 5
        // sum to 100 and cost 20; a sum of 30 would give 6 and is raised to 10.
        sum += float(count) * float(cfg != nullptr ? int(cfg->leadership) : 0);
    }
    return std::max(10, int(0.2f * sum));
}

bool settleDefeat(const std::function<void()>& beforeCommit) {
    PlayData* player = PlayData::data();
    return player->transact([&] {
        player->teamDie();
        if (beforeCommit) {
            beforeCommit();
        }
        return true;
    });
}

bool reviveParty(const DefeatSnapshot& snapshot, const std::function<bool()>& pay, const std::function<void()>& restore,
                 const std::function<void()>& beforeCommit) {
    PlayData* player = PlayData::data();
    return player->transact([&] {
        // Payment comes before any restoring, so a refusal ends the transaction with nothing given
        // back.
        if (!pay()) {
            return false;
        }
        restore();
        for (int seq : snapshot.heroSeqs) {
            player->heroRevive(seq);
        }
        // Counts are added, not set, so this relies on settleDefeat having cleared these rows;
        // otherwise they would double.
        for (const auto& [id, count] : snapshot.bag) {
            player->addItem(itemtype::kBag, id, count);
        }
        for (const auto& [troop, count] : snapshot.soldiers) {
            player->addItem(itemtype::kSoldiersMarching, troop, count);
        }
        if (beforeCommit) {
            beforeCommit();
        }
        return true;
    });
}
