/*
 * Chooses which gem products are offered, from the config tables and the owned-card counters, and
 * makes the row items that show them; refresh() computes the choice anew before it reloads the
 * table.
 */
#include "events/GemList.h"

#include "data/DataConfigMgr.h"
#include "events/GemItem.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kFirstProduct = 7;

bool ownedCard(const tagTGemCfg& product) {
    // Card level 1 reads kCard1Owned itself, level 2 the counter after it; level 0 means the
    // product is no card.
    return product.cardLevel > 0 && PlayData::data()->getMacrosCount(counter::kCard1Owned - 1 + product.cardLevel) > 0;
}

}  // namespace

GemList* GemList::create() {
    auto* list = new GemList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

std::vector<int> GemList::productIds() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<int> ids;
    if (tables->getGemCfg(kFirstProduct) != nullptr) {
        ids.push_back(kFirstProduct);
    }
    for (unsigned short id : tables->getGemIds()) {
        const tagTGemCfg* product = tables->getGemCfg(id);
        // Product 7 already stands in front and must not appear twice: table ids 3, 7, 9 with 9 an
        // owned card give 7, 3.
        if (id != kFirstProduct && product != nullptr && !ownedCard(*product)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void GemList::refresh() {
    ids_ = productIds();
    reloadTable();
}

BaseItem* GemList::createItem() {
    GemItem* item = GemItem::create();
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
