// The academy panel (child 110 of the city layer): the academy's assistant panel, and under it
// the two technology trees as grids of five rows, one shown at a time, with the study in progress
// and its countdown. A technology opens its pop-up (KejiDetail) on the academy's parent.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ImageView;
class ScrollView;
class WidgetLayer;
}

class ZhushouHeroLayer;

class XueYuanLayer : public engine::Layer {
public:
    static constexpr int kTag = 110;
    static constexpr int kAssistantTag = 87;
    static constexpr int kDetailDepth = 99;
    static constexpr int kDetailTag = 118;
    static constexpr const char* kLayoutFile = "data/qelvo_xueyuan.ExportJson";

    static XueYuanLayer* create();
    bool init() override;

    // Shows the production tree (ids 1..25) or the battle-support tree (ids 26..50).
    void initUI(bool production);
    // Redraws every technology of the shown tree from its state.
    void refresh();
    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);
    // Refuses a locked technology or one whose row the academy's level does not reach; otherwise
    // opens its pop-up.
    void touchKeji(int id);
    // The studying line for technology id (0: cleared).
    void showStudyingInfo(int id);
    // Every second: the countdown of the study in the right subtitle; a study that has ended
    // clears the studying line and redraws the grid.
    void updateTime();

    bool isProductionShown() const { return production_; }
    ZhushouHeroLayer* getPage() const { return page_; }
    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    // The grid widget of technology id when its tree is shown, else nullptr.
    engine::ui::ImageView* kejiWidget(int id) const;

private:
    int firstShownId() const { return production_ ? 1 : 26; }

    ZhushouHeroLayer* page_ = nullptr;
    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ui::ScrollView* scroll_ = nullptr;
    engine::ui::Widget* tree_ = nullptr;
    bool production_ = true;
    int studyingShown_ = 0;
};
