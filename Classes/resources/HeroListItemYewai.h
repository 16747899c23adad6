// One hero type of the field tavern: portrait, name, description, the price in rum and lizard
// meat, and the recruit button ("Button_1").
#pragma once

#include "ui/BaseItem.h"

class YewaiHeroList;

class HeroListItemYewai : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_herolistitem_yewai.ExportJson";
    static constexpr int kInfoDepth = 999;

    static HeroListItemYewai* create();
    bool init() override;

    void setId(int heroType) override;
    // The list the row belongs to (not retained: the list owns its rows).
    void setList(YewaiHeroList* list) { list_ = list; }
    // Recruits the hero type: the hero's page opens and the list reloads.
    void touchTarget(engine::ui::Widget* sender) override;

private:
    YewaiHeroList* list_ = nullptr;
    engine::ui::Widget* recruit_ = nullptr;
};
