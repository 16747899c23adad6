// One offer of the shop's goods tab: the goods' icon, the offer's name and its gem price. A
// touch asks for confirmation (Tip2Layer), whose button buys.
#pragma once

#include "ui/BaseItem.h"

class Shangchenglist;

class ShopItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shopitem.ExportJson";
    static constexpr float kWidth = 150;
    static constexpr float kHeight = 230;

    static ShopItem* create();
    bool init() override;

    void setId(int offer) override;
    // Opens the confirmation pop-up on the running scene.
    void touched();
    // Pays the gems and grants the offer; an offline-cap offer closes `confirmation` (it is
    // sold out) and the list shows the next one.
    void buy(engine::Ref* confirmation);

    // The list the cell belongs to (not retained: the list owns its cells).
    void setList(Shangchenglist* list) { list_ = list; }

private:
    Shangchenglist* list_ = nullptr;
};
