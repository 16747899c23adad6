// The details of one store piece or good (a pop-up at depth 999, from the warehouse, the bag and
// the wishing pool): a piece's slot, attributes, set and the doors to enhancing and combining; a
// good's stock with the quantity slider. Selling asks for a confirmation first.
#pragma once

#include "ui/BNoticeLayer.h"

namespace engine::ui {
class Slider;
}

class ItemInfo : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_iteminfo.ExportJson";
    static constexpr int kTag = 142;  // on the running scene
    static constexpr int kDepth = 999;

    static ItemInfo* create();
    // The details of a store piece (isEquip, id = seq) or a good on the running scene; without
    // forSale the sale controls are hidden.
    static void show(bool isEquip, int id, bool forSale);
    bool init() override;

    // A store piece (id = seq) or a good (id = item id).
    void initItem(bool isEquip, int id);
    // Hides the sale controls (the bag, the wishing pool).
    void setNoSale();
    // The confirmation's answer: sells the chosen quantity and closes.
    void sale();
    int getQuantity() const { return quantity_; }

    void touchTarget(engine::ui::Widget* sender) override;
    void slideCallback(engine::ui::Slider* slider);

private:
    void showQuantity();
    void refreshOwner();

    bool isEquip_ = false;
    int id_ = 0;
    int quantity_ = 0;
    engine::ui::Slider* slider_ = nullptr;
};
