// The field tavern (stronghold 135): today's heroes, each for 18 rum and 20 lizard meat, with the
// time to the daily reset in the title line.
#pragma once

#include "resources/FieldCampPanel.h"

namespace engine {
class Label;
}

class YewaiHeroList;

class yewaijiuguanLayer : public FieldCampPanel {
public:
    static constexpr float kHeightBelowVisible = 290;

    static yewaijiuguanLayer* create();
    bool init() override;

    // The title line's countdown, every second.
    void refreshTime();
    // Reloads the list and the empty text.
    void refresh();

    YewaiHeroList* getList() const { return list_; }

private:
    YewaiHeroList* list_ = nullptr;
    engine::Label* emptyText_ = nullptr;
};
