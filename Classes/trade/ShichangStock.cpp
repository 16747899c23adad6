// The market's six lots (item type 2, count 1 each): goods by their id, equipment as -seq of a
// piece rolled for the market and stored unowned.
#include <vector>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kLotCount = 6;

}  // namespace

// Replaces the whole stock in one transaction. Equipment lots carry a negative id whose positive
// value is the stored piece, so those pieces are removed while the old rows can still be read;
// clearing the rows first would leave them stored with no lot pointing to them.
void PlayData::refreshShichang(bool basic) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    transact([&] {
        for (const DbRow& lot : getItemVector(itemtype::kMarketOffer)) {
            const int id = rowInt(lot, "id");
            if (id < 0) {
                removeEquip(-id);
            }
        }
        clearItems(itemtype::kMarketOffer);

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
        // Each pick is erased from the candidates, so no item is offered twice. With four
        // candidates the loop stops after four lots.
        for (int lot = 0; lot < kLotCount && !candidates.empty(); ++lot) {
            const size_t pick = engine::Random::next() % candidates.size();
            const tagTItemCfg* item = candidates[pick];
            candidates.erase(candidates.begin() + static_cast<long>(pick));
            if (item->slot != 0) {
                // The level is 1 or 2 for a basic redraw, otherwise 1 to 5.
                const int level = 1 + engine::Random::below(basic ? 2 : 5);
                setItemCount(itemtype::kMarketOffer, -addEquip(createRandomEquip(item->id, level), false), 1);
            } else {
                setItemCount(itemtype::kMarketOffer, item->id, 1);
            }
        }
        return true;
    });
}
