/*
 * Answers questions about a technology from its id, its table record and the save, without
 * changing anything. The grid position gives the academy level needed, the record gives neighbours
 * and base costs, and the save gives the state and the percentages that scale those costs.
 */
#include "academy/KejiRules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "save/BuildingIds.h"
#include "data/DataConfigMgr.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace keji {

namespace {

// The ids of a fixed-width "id#id" field, never read past its end; empty pieces and non-numbers
// are skipped.
std::vector<int> idList(const char* field, size_t width) {
    std::vector<int> ids;
    // strnlen bounds the copy because a field filled to its full width has no terminator.
    // "12##x#7" gives 12 and 7, as atoi turns the empty piece and the "x" into 0.
    std::stringstream pieces(std::string(field, strnlen(field, width)));
    std::string piece;
    while (std::getline(pieces, piece, '#')) {
        const int id = std::atoi(piece.c_str());
        if (id > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace

bool isProduction(int id) {
    return id >= 1 && id < kFirstBattleSupport;
}

int rowOf(int id) {
    // Each tree counts its rows from 0: id 7 gives 6 / 5 = 1, and id 31 gives 5 / 5 = 1. Ids are
    // expected to be 1..50.
    return isProduction(id) ? (id - 1) / kPerRow : (id - kFirstBattleSupport) / kPerRow;
}

int academyLevelNeeded(int id) {
    return rowOf(id) + 1;
}

std::vector<int> prerequisitesOf(const tagTKejiCfg& record) {
    return idList(record.prerequisites, sizeof(record.prerequisites));
}

std::vector<int> successorsOf(const tagTKejiCfg& record) {
    return idList(record.successors, sizeof(record.successors));
}

int getRealCost(bool timeOrGems, int base) {
    const PlayData* player = PlayData::data();
    const float percent = timeOrGems ? player->researchTimePercent : player->researchGoldPercent;
    // A percent of 0 keeps the base and a negative one lowers it: 1000 at -25 becomes 750.
    return static_cast<int>(base * (percent / 100.0 + 1));
}

int goldCostOf(const tagTKejiCfg& record) {
    return getRealCost(false, record.goldCost);
}

int studySecondsOf(const tagTKejiCfg& record) {
    return getRealCost(true, record.minutes * 60);
}

int gemPriceOf(const tagTKejiCfg& record) {
    return getRealCost(true, record.gemPrice);
}

int stateOf(int id) {
    return PlayData::data()->getItemCountOnly(itemtype::kTechState, id);
}

Opening openingOf(int id) {
    // The lock is tested first, so a locked technology reports Locked even when the academy's
    // level is too low as well.
    if (stateOf(id) == kLocked) {
        return Opening::Locked;
    }
    if (PlayData::data()->getItemCountOnly(itemtype::kBuildingLevel, building::kAcademy) < academyLevelNeeded(id)) {
        return Opening::AcademyTooLow;
    }
    return Opening::Open;
}

}  // namespace keji
