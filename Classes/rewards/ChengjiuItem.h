// One row of the achievement list: icon, name, description, points, and the progress toward the
// goal or the mark that it is reached.
#pragma once

#include "ui/BaseItem.h"

class ChengjiuItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_chengjiu.ExportJson";

    static ChengjiuItem* create();
    bool init() override;

    // Draws the row of achievement `id`; the item is named "ChengjiuItem_<id>".
    void setId(int id) override;
};
