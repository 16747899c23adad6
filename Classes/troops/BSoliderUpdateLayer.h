// The recruitment pop-up of one troop type: the count chosen with a slider or the maximum
// button, the three costs of that count, and the recruit button that pays them and adds the
// units to the barracks.
#pragma once

#include "ui/BNoticeLayer.h"

namespace engine::ui {
class ImageView;
class Slider;
class Text;
}

class BSoliderUpdateLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_soliderupdate.ExportJson";
    static constexpr float kCostIconHeight = 34;

    static BSoliderUpdateLayer* create();
    bool init() override;

    // Opens the pop-up for the troop with count 1 (5 while the recruiting tutorial runs).
    void setId(int troop);
    // The cost in `item` of the chosen count at table price `perUnit` per unit.
    int getRealCount(int item, int perUnit) const;

    // "Button_1" closes, "Button_2" chooses the maximum, "Button_3" recruits.
    void touchTarget(engine::ui::Widget* sender) override;
    // The slider moved to `percent`.
    void sliderChanged(int percent);

    int getCount() const { return count_; }
    int getMaximum() const { return maximum_; }
    engine::ui::Slider* getSlider() const { return slider_; }

private:
    void showCount();
    void recruit();

    int troop_ = 0;
    int count_ = 1;
    int maximum_ = 1;
    engine::ui::Slider* slider_ = nullptr;
    engine::ui::Text* countLabel_ = nullptr;
    engine::ui::Text* countCaption_ = nullptr;
    engine::ui::ImageView* costIcons_[3] = {};
    engine::ui::Text* costLabels_[3] = {};
};
