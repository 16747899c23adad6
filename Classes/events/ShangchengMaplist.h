// The shop's map tab: two ShopMapItems a row (tags 993, 994).
#pragma once

#include "ui/GridList.h"

class ShangchengMaplist : public GridList {
public:
    static constexpr int kLeftTag = 993;
    static constexpr int kRightTag = 994;

    static ShangchengMaplist* create();
    ShangchengMaplist();

    // The offers of shop::mapOfferIds().
    void refresh() override;

protected:
    engine::Node* createWidget(int id) override;
    // The left cell answers for row x in [70, 360), the right one for [375, 670).
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int id, engine::Node* widget) override;
};
