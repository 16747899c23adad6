// One map offer of the shop's map tab: the map's picture and name, its gem price, and a mark
// once the map is open. A touch shows the map offer (Tip3Layer), whose button buys.
#pragma once

#include "ui/BaseItem.h"

class ShopMapItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shopmapitem.ExportJson";
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 230;

    static ShopMapItem* create();
    bool init() override;

    void setId(int offer) override;
    // Opens the map offer on the running scene; without a buy button when the map is open.
    void touched();
    // Pays the gems and opens the map; the offer's buy button goes.
    void buy(engine::Ref* offerPopup);

private:
    int mapId() const;
};
