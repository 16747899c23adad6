// Drawing equipment items and rolling new pieces of them.
#include <vector>

#include "data/AssertLine.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/HeroDraws.h"
#include "save/PlayData.h"

namespace {

// Items 70 to 75 are kept out of the set pool, so a set draw does not give them.
constexpr int kFirstCombinedItem = 70;
constexpr int kLastCombinedItem = 75;
constexpr int kSetChancePercent = 22;
constexpr int kTopQuality = 5;
constexpr int kSetQuality = 4;

int drawFrom(const std::vector<int>& ids) {
    // Guards the remainder below against a zero size; the caller gets item id 0.
    if (ids.empty()) {
        engine::logWarning("getRandomEquipId: the item table holds no equipment to draw");
        return 0;
    }
    return ids[engine::Random::next() % ids.size()];
}

}  // namespace

// Sorts the item table into two pools, plain pieces and set pieces, then draws from one of them.
// The set pool stays empty unless withSets is true.
int PlayData::getRandomEquipId(bool withSets) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<int> plain;
    std::vector<int> setPieces;
    for (unsigned short id : tables->getItemIds()) {
        const tagTItemCfg* item = tables->getItemCfg(id);
        // Slot 0 means the item cannot be worn.
        if (item->slot == 0) {
            continue;
        }
        if (item->setId == 0) {
            plain.push_back(id);
        } else if (withSets && (id < kFirstCombinedItem || id > kLastCombinedItem)) {
            setPieces.push_back(id);
        }
    }
    // The roll is 0..99, so 0..21 pick the set pool. Without sets no number is rolled here. An
    // empty set pool yields 0; it does not fall back to the plain one.
    if (withSets && static_cast<int>(engine::Random::next() % 100) < kSetChancePercent) {
        return drawFrom(setPieces);
    }
    return drawFrom(plain);
}

EquipData PlayData::createRandomEquip(int itemId, int quality) {
    if (quality < 1 || quality > kTopQuality) {
        // A caller error; rolled as the nearest quality rather than dividing by nothing.
        LOG_ASSERT_LINE();
        quality = quality < 1 ? 1 : kTopQuality;
    }
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(itemId));
    int count = 0;
    if (item != nullptr && item->setId != 0) {
        // A set piece has 4 or 5 attributes whatever quality was asked for, and its quality is
        // raised to at least 4. That must happen before the value and the rolls below, which
        // depend on quality.
        count = 4 + static_cast<int>(engine::Random::next() & 1);
        if (quality < kSetQuality) {
            quality = kSetQuality;
        }
    } else {
        count = engine::Random::below(quality) + 1;
    }
    EquipData piece;
    piece.id = itemId;
    piece.level = quality;
    // Qualities 1 and 2 are valued in gold, higher ones in gems. Quality 2 with 2 attributes gives
    // 160 + 240 = 400 gold.
    if (quality <= 2) {
        piece.gold = 80 * quality + 120 * count;
    } else {
        const int base = quality == 3 ? 12 : (quality == 4 ? 30 : 80);
        // Quality 4 with 5 attributes gives 30 + 4 x 25 = 130 gems.
        piece.gem = base + 4 * count * count;
    }
    // Quality 5 passes 17 x 0.8 = 13.6 to rolledLow. The upper bound is derived from the lower
    // one, so lo has to be settled first.
    const int lo = rolledLow((4 * quality - 3) * 0.8);
    applyRolled(rollAttributes(count, lo, rolledHigh(lo)), piece);
    return piece;
}
