// One market lot: the item's icon, name, count per purchase, description, slot and attributes
// (equipment) or stock (goods), and its price in gold or gems with the buy button.
#pragma once

#include "ui/BaseItem.h"

class ShichangItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shichangitem.ExportJson";

    static ShichangItem* create();
    bool init() override;

    // The lot: a good's id, or -seq of a piece on offer.
    void setId(int lotId) override;
    // The buy button buys the lot.
    void touchTarget(engine::ui::Widget* sender) override;
    static int getRealPrice(int price, bool gold);

private:
    engine::ui::Widget* buy_ = nullptr;
};
