// The market panel (child 104 of the city layer): the assistant page of kind 4, the redraw panel
// with the gold and gem prices, and the list of lots.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class ShichangList;
class ZhushouHeroLayer;
namespace engine::ui {
class WidgetLayer;
}

class ShichangLayer : public engine::Layer {
public:
    static constexpr const char* kRefreshLayout = "data/qelvo_shuaxin.ExportJson";
    static constexpr int kAssistantTag = 87;
    static constexpr int kAssistantDepth = 10;
    static constexpr int kRefreshDepth = 11;

    static ShichangLayer* create();
    bool init() override;

    // The open market panel of the running city, or nullptr.
    static ShichangLayer* getOpen();
    // After a purchase the stock check refused: offers the gold bundle (gem product 6) for a gold
    // lot, else gem product 5, in a confirm dialog on the running scene.
    static void offerCurrency(bool gold);

    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);
    // Redraws the lots (basic: without set pieces) after a paid redraw.
    void refreshShop(bool basic);
    // The subtitle: the time to the next daily reset.
    void updateTime();
    // Rebuilds the lot list keeping its offset, and the redraw prices.
    void refresh();

    ShichangList* getList() const { return list_; }
    engine::ui::WidgetLayer* getRefreshPanel() const { return panel_; }

private:
    void showRefreshPrices();

    ZhushouHeroLayer* page_ = nullptr;
    engine::ui::WidgetLayer* panel_ = nullptr;
    ShichangList* list_ = nullptr;
};
