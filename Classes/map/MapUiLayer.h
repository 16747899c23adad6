// The world map's toolbar (child of the map scene at z 2): gold, gems, the map name, the
// exploration and stamina gauges, the bag, the gem shop and the return to the city.
#pragma once

#include "engine/scene/Layer.h"
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
class ProgressTimer;
namespace ui {
class Text;
class WidgetLayer;
}
}

class MapUiLayer : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_title_map.ExportJson";
    static constexpr int kRefreshAll = -1;
    static constexpr int kRefreshGold = 1;
    static constexpr int kRefreshGems = 2;
    static constexpr int kRefreshExploration = 5;
    static constexpr int kRefreshStamina = 6;
    static constexpr int kBagDepth = 9;
    static constexpr int kConfirmDepth = 999;

    static MapUiLayer* create();
    bool init() override;

    // One field (kRefresh...), or all of them for -1; other values refresh nothing.
    void refresh(int what);
    void touch(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type);
    // Shows or hides the bottom bar (hidden while a field camp is open).
    void showBottom(bool shown);
    // Returns with a return scroll, or offers to buy one, or offers the gem shop.
    void backToMainCity();

    // Registers the toolbar with the map scene and the framework's title refresh.
    static void install();

    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    engine::ProgressTimer* getExplorationGauge() const { return exploration_; }
    engine::ProgressTimer* getStaminaGauge() const { return stamina_; }

private:
    void buildGauges();
    void confirmReturn();
    void buyAndReturn();
    void setText(const char* name, const std::string& text);

    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ProgressTimer* exploration_ = nullptr;
    engine::ProgressTimer* stamina_ = nullptr;
};
