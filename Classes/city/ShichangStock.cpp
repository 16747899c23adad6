// The market's six lots (item type 2, count 1 each): goods by their id, equipment as -seq of a
// piece rolled for the market and stored unowned.
#include <vector>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "heroes/HeroDraws.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kLotCount = 6;

// An unowned piece of the equipment item at quality q (1..5), stored at once; its seq.
int addMarketEquip(const tagTItemCfg& item, int quality) {
    // Set pieces get 4 or 5 attributes and at least quality 4; other pieces get between 1 and as
    // many attributes as their quality.
    const bool setPiece = item.setId != 0;
    int count = 0;
    if (setPiece) {
        count = 4 + static_cast<int>(engine::Random::next() & 1);
        if (quality < 4) {
            quality = 4;
        }
    } else {
        count = engine::Random::below(quality) + 1;
    }
    int gold = 0;
    int gem = 0;
    // The quality decides the currency, and the other price stays 0. Quality 2 with 2 attributes
    // costs 160 + 240 = 400 gold; quality 4 with 4 attributes costs 30 + 64 = 94 gems.
    if (quality <= 2) {
        gold = 80 * quality + 120 * count;
    } else {
        const int base = quality == 3 ? 12 : (quality == 4 ? 30 : 80);
        gem = base + 4 * count * count;
    }
    const int lo = rolledLow((4 * quality - 3) * 0.8);
    const RolledAttributes values = rollAttributes(count, lo, rolledHigh(lo));

    DBUtil* db = DBUtil::getInstance();
    DbRows rows = db->searchData("select max(seq) as maxseq from equip");
    const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
    // The values must follow the order of the question marks. The attributes written as a literal
    // 0 are not rolled for market pieces, isown 0 marks the piece as unowned, and level takes the
    // quality.
    db->insertData(
        "insert into equip(seq, id, mingzhong, shanbi, hp, resis, damage, heal, speed, tongshuai, luck, baoji, isown, gold, gem, level) "
        "values(?, ?, 0, ?, ?, ?, ?, 0, ?, 0, ?, ?, 0, ?, ?, ?)",
        {seq, static_cast<int>(item.id), values[rolled::kShanbi], values[rolled::kHp], values[rolled::kResis], values[rolled::kDamage], values[rolled::kSpeed],
         values[rolled::kLuck], values[rolled::kBaoji], gold, gem, quality});
    return seq;
}

}  // namespace

void PlayData::refreshShichang(bool basic) {
    PlayData* player = this;
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    DBUtil* db = DBUtil::getInstance();
    db->beginTransaction();

    for (const DbRow& lot : player->getItemVector(itemtype::kMarketOffer)) {
        const int id = rowInt(lot, "id");
        if (id < 0) {
            db->deleteData("delete from equip where seq = ?", {-id});
        }
    }
    player->clearItems(itemtype::kMarketOffer);

    std::vector<const tagTItemCfg*> candidates;
    for (unsigned short id : tables->getItemIds()) {
        const tagTItemCfg* item = tables->getItemCfg(id);
        if (item->market != 0 && !(basic && item->setId != 0)) {
            candidates.push_back(item);
        }
    }
    if (candidates.size() < kLotCount) {
        engine::log("The market offers only %zu lots", candidates.size());
    }
    for (int lot = 0; lot < kLotCount && !candidates.empty(); ++lot) {
        const size_t pick = engine::Random::next() % candidates.size();
        const tagTItemCfg* item = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        if (item->slot != 0) {
            const int quality = 1 + engine::Random::below(basic ? 2 : 5);
            player->setItemCount(itemtype::kMarketOffer, -addMarketEquip(*item, quality), 1);
        } else {
            player->setItemCount(itemtype::kMarketOffer, item->id, 1);
        }
    }
    db->comitTransaction(0);
}
