// One row of the barracks: a troop type's icon, name, units, description, attributes and
// leadership, with the recruit button for unlocked ordinary troops or the unlock condition.
#pragma once

#include "ui/BaseItem.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class SoliderItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_solideritem.ExportJson";
    static constexpr int kRecruitPopupTag = 8879;
    static constexpr int kRecruitPopupDepth = 99;

    static SoliderItem* create();
    bool init() override;

    void setId(int troop) override;
    // The recruit button is shown and active whatever the troop (a camp that offers it).
    void showBtn() { showButton_ = true; }
    // The recruit button opens the recruitment pop-up for the troop.
    void touchTarget(engine::ui::Widget* sender) override;

    engine::ui::Button* getRecruitButton() const { return recruit_; }

private:
    engine::ui::ImageView* icon_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::ui::Text* special_ = nullptr;
    engine::ui::Text* locked_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* attributes_ = nullptr;
    engine::ui::Text* leadership_ = nullptr;
    engine::ui::Button* recruit_ = nullptr;
    bool showButton_ = false;
};
