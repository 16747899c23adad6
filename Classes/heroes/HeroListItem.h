// One row of the hero list, also the hero-details strip shown when a hero is picked in a choose
// list: portrait with stars, grade and status, the name, where the hero is, the main attributes
// and the skill names. Tapping the row opens the hero's information page (or says the hero is
// away training).
#pragma once

#include "ui/BaseItem.h"

class HeroItem;

class HeroListItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_herolistitem.ExportJson";
    static constexpr int kInfoDepth = 999;

    static HeroListItem* create();
    bool init() override;

    void setId(int seq) override;
    void touchTarget(engine::ui::Widget* sender) override;
    // Rows of the details strip take no touches.
    void setTouchable(bool on);

private:
    HeroItem* portrait_ = nullptr;
};

// The details strip of the hero: replaces an earlier one (tag 777) on the running scene at
// depth 9998, stays 1.5 s, rises 250 in 0.5 s and goes.
void showHeroListItem(int seq);
