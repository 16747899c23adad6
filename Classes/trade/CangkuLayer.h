// The warehouse page (child 107 of the city layer): the resource strip, every store piece and
// good in a grid, and the quick-sell button that opens the bulk sale.
#pragma once

#include "ui/BLayer.h"

class CangkuList;
class ZiyuanListLayer;

class CangkuLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_cangku.ExportJson";
    static constexpr int kBulkSellDepth = 99;

    static CangkuLayer* create();
    bool init() override;

    // The open warehouse of the running city, or nullptr.
    static CangkuLayer* getOpen();

    // Redraws the grid keeping its offset.
    void refresh();
    // Opens the bulk-sell pop-up.
    void touchYijianSell();
    void touchTarget(engine::ui::Widget* sender) override;

    CangkuList* getList() const { return list_; }

private:
    ZiyuanListLayer* strip_ = nullptr;
    CangkuList* list_ = nullptr;
};
