// The resource-point screen (child 103 of the city layer): the office's assistant panel with the
// time to the daily redraw and to the next 30 s payment, the redraw panel (gold or gems), and
// the list of the six offered points.
#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class WidgetLayer;
}

class ZhushouHeroLayer;
class ZiyuanList;

class ZiyuanLayer : public engine::Layer {
public:
    static constexpr const char* kRedrawLayoutFile = "data/qelvo_shuaxin.ExportJson";
    static constexpr int kAssistantTag = 87;
    static constexpr int kAssistantKind = 5;
    static constexpr int kConfirmDepth = 999;
    static constexpr int kPayoutPeriod = 30;

    static ZiyuanLayer* create();
    bool init() override;
    ~ZiyuanLayer() override;

    // "Button_1" and "Button_2" of the redraw panel: each asks first.
    void touch(int button);
    void goldRefresh();
    void gemRefresh();
    // Redraws the price and remaining labels; reloads the list keeping its offset when `list`.
    void refreshZiyuan(bool list);
    // Every second: the titles' countdowns.
    void updateTime();
    // The right subtitle: the minutes and seconds to the next payment.
    void refreshTime(int seconds);

    // The open screen, or nullptr.
    static ZiyuanLayer* getOpen();
    // After a battle or the lineup: the open screen shown again with its assistant redrawn.
    static void showAgain();

    ZiyuanList* getList() const { return list_; }
    ZhushouHeroLayer* getPage() const { return page_; }
    engine::ui::WidgetLayer* getRedrawPanel() const { return redraw_; }

private:
    void redraw(bool gems);

    ZhushouHeroLayer* page_ = nullptr;
    engine::ui::WidgetLayer* redraw_ = nullptr;
    ZiyuanList* list_ = nullptr;
};
