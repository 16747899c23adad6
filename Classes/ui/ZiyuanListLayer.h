// The resource strip: the counts of the twelve goods 3..14 (the workshop goods and the
// resource-point materials) with their names, read from the stock or from the expedition bag.
// The warehouse and the bag embed it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class WidgetLayer;
}

class ZiyuanListLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_ziyuan.ExportJson";
    static constexpr int kRefreshAll = -1;

    static ZiyuanListLayer* create();
    bool init() override;

    // The stock (item type 1) when `stock`, else the expedition bag (item type 3); redraws every count.
    void setType(bool stock);
    // Redraws the count of goods `item` (3..14), or every count for -1; other values draw nothing.
    void refresh(int item);

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

private:
    engine::ui::WidgetLayer* layout_ = nullptr;
    bool stock_ = true;
};
