// One row of the soldier lineup: a troop type's units at home and marching, its attributes, and
// the minus button, slider and plus button that move units between home and the party within
// the leadership budget.
#pragma once

#include "troops/LineupBudget.h"
#include "ui/BaseItem.h"

namespace engine::ui {
class ImageView;
class Slider;
class Text;
}

class SoliderUpItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_soliderupitem.ExportJson";
    static constexpr float kCountGap = 6;
    // After a refusal over the budget the slider rests this long.
    static constexpr float kSliderRest = 1.0f;

    static SoliderUpItem* create();
    bool init() override;

    void setId(int troop) override;
    // "Button_plus" / "Button_minus".
    void touchTarget(engine::ui::Widget* sender) override;
    void sliderChanged(int percent);

    engine::ui::Slider* getSlider() const { return slider_; }

    // The party's leadership as the rows see it now.
    static lineup::Budget currentBudget();

private:
    lineup::Row row() const;
    // Writes the marching count (and the rest home), shows the message, redraws.
    void apply(const lineup::Change& change);

    engine::ui::ImageView* icon_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* marching_ = nullptr;
    engine::ui::Text* counts_ = nullptr;
    engine::ui::Text* attributes_ = nullptr;
    engine::ui::Slider* slider_ = nullptr;
};
