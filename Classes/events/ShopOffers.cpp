/*
 * Builds the id lists for the shop's two tabs by scanning the shop table on each call. The goods
 * list joins three fixed id ranges and depends on the player's current offline cap, so a list
 * taken before a purchase can be out of date after it.
 */
#include "events/ShopOffers.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace shop {
namespace {

constexpr int kLastAlwaysListed = 9;
constexpr int kFirstOfflineCap = 10;
constexpr int kLastOfflineCap = 14;
constexpr int kFirstGoodsOffer = 26;
constexpr int kLastGoodsOffer = 100;
constexpr int kGoodsKind = 1;
constexpr int kMapKind = 3;
constexpr int kLastShopMap = 24;

const tagTShopCfg* offerRecord(int id) {
    return DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(id));
}

}  // namespace

// Both ends count: 10 and 14 are cap offers, 9 and 15 are not.
bool isOfflineCapOffer(int offer) {
    return offer >= kFirstOfflineCap && offer <= kLastOfflineCap;
}

std::vector<int> goodsOfferIds() {
    std::vector<int> ids;
    for (int id = 1; id <= kLastAlwaysListed; ++id) {
        if (offerRecord(id) != nullptr) {
            ids.push_back(id);
        }
    }
    const int cap = PlayData::data()->getMacrosCount(counter::kOfflineCapHours);
    for (int id = kFirstOfflineCap; id <= kLastOfflineCap; ++id) {
        const tagTShopCfg* offer = offerRecord(id);
        // The test is strict: with a cap of 8, an offer for 8 hours is passed over and one for 12
        // is taken. The break then leaves at most one cap offer in the list.
        if (offer != nullptr && offer->subject > cap) {
            ids.push_back(id);
            break;
        }
    }
    for (int id = kFirstGoodsOffer; id <= kLastGoodsOffer; ++id) {
        const tagTShopCfg* offer = offerRecord(id);
        // A gap in the ids ends the scan, while a record of another kind is merely skipped.
        if (offer == nullptr) {
            break;
        }
        if (offer->kind == kGoodsKind) {
            ids.push_back(id);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> mapOfferIds() {
    std::vector<int> ids;
    for (unsigned short id : DataConfigMgr::GetInstance()->getShopIds()) {
        const tagTShopCfg* offer = offerRecord(id);
        if (offer->kind == kMapKind && offer->subject <= kLastShopMap) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace shop
