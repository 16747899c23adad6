// The warehouse grid (CangkuList) and the expedition bag's (BagList): item icons, five or four
// to a row. Pieces are listed by -seq, goods by their id; a tap opens the details pop-up.
#pragma once

#include "ui/GridList.h"

class TradeItemGrid : public GridList {
protected:
    // Goods counts are read from item type `stockType` (home goods or the bag).
    TradeItemGrid(const Layout& layout, int stockType) : GridList(layout), stockType_(stockType) {}

    engine::Node* createWidget(int id) override;
    engine::Rect widgetRect(engine::Node* widget) const override;

private:
    int stockType_;
};

// Every store piece (by seq), then every good held at home but gold and gems (by id).
class CangkuList : public TradeItemGrid {
public:
    static CangkuList* create();
    void refresh() override;

protected:
    // A piece or a good: its details with the sale controls; the red envelopes: the exchange.
    void widgetTouched(int id, engine::Node* widget) override;

private:
    CangkuList();
};

// What the party carries (item type 3): goods by id, pieces by -seq.
class BagList : public TradeItemGrid {
public:
    static BagList* create();
    void refresh() override;

protected:
    // The details, without the sale controls.
    void widgetTouched(int id, engine::Node* widget) override;

private:
    BagList();
};
