// One row of the gem list: a gem product's icon, name, description, price and badge, with the
// buy button ("Button_3").
#pragma once

#include "ui/BaseItem.h"

class GemItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_gemitem.ExportJson";

    static GemItem* create();
    bool init() override;

    // Draws the row for gem product `id`; the item is named "GemItem_<id>".
    void setId(int id) override;
    // "Button_3" starts the purchase of the product.
    void touchTarget(engine::ui::Widget* sender) override;
};
