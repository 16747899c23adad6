// The shop page: goods, offline-earnings extensions and extra maps for gems, on two tabs
// ("Button_0" goods, "Button_1" maps). Opened from the city's shop button.
#pragma once

#include "ui/BLayer.h"

class Shangchenglist;
class ShangchengMaplist;

class Shangcheng : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shangcheng.ExportJson";
    static constexpr int kListDepth = 10;
    // Where a hidden list waits.
    static constexpr float kHiddenListX = 750;

    static Shangcheng* create();
    bool init() override;

    // The goods tab / the map tab (its list made on first use).
    void showGoods();
    void showMap();
    void touchTarget(engine::ui::Widget* sender) override;

    Shangchenglist* getGoodsList() const { return goods_; }
    ShangchengMaplist* getMapList() const { return maps_; }

private:
    void showTab(bool mapTab);

    Shangchenglist* goods_ = nullptr;
    ShangchengMaplist* maps_ = nullptr;
};
