// The shop's goods tab: four ShopItems a row.
#pragma once

#include "ui/GridList.h"

class Shangchenglist : public GridList {
public:
    static Shangchenglist* create();
    Shangchenglist();

    // The offers of shop::goodsOfferIds().
    void refresh() override;

protected:
    engine::Node* createWidget(int id) override;
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int id, engine::Node* widget) override;
};
