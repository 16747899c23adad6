// One row of the construction list: a building's icon, name, description, level, profits and
// the price of its next level, with the build / upgrade button ("Button_4").
#pragma once

#include "ui/BaseItem.h"

namespace engine::ui {
class Button;
class ImageView;
class Text;
}

class BuildingList;

class BuildItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_builditem.ExportJson";

    static BuildItem* create();
    bool init() override;

    // Draws the row for building `id`.
    void setId(int id) override;
    // "Button_4": pays the next level and builds it.
    void touchTarget(engine::ui::Widget* sender) override;

    // The effective amount of a cost in `item` whose table amount is `base`.
    static int getNeedCount(int item, int base);

    // The list the row belongs to (not retained: the list owns its rows).
    void setList(BuildingList* list) { list_ = list; }

private:
    void drawProfits(int id, int level, int maxLevel);
    void drawCosts(int id, int level, bool atMaximum);

    BuildingList* list_ = nullptr;
    engine::ui::ImageView* icon_ = nullptr;
    engine::ui::Text* name_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::Text* status_ = nullptr;
    engine::ui::Text* level_ = nullptr;
    engine::ui::Text* profit_ = nullptr;
    engine::ui::Text* nextProfit_ = nullptr;
    engine::ui::Button* button_ = nullptr;
    engine::ui::Widget* costGroups_[3] = {};
    engine::ui::ImageView* costIcons_[3] = {};
    engine::ui::Text* costAmounts_[3] = {};
};
