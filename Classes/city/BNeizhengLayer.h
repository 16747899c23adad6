// The domestic hall panel (child 105 of the city layer, depth 99): the hall's assistant panel
// with the countdown to the next gold payout, and the construction list under it.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

class BuildingList;
class ZhushouHeroLayer;

class BNeizhengLayer : public engine::Layer {
public:
    static constexpr int kTag = 105;
    static constexpr int kDepth = 99;
    static constexpr int kAssistantTag = 87;
    // The hall pays every 15 s.
    static constexpr int kPayoutPeriod = 15;

    static BNeizhengLayer* create();
    bool init() override;

    // Rebuilds the construction list keeping its scroll offset.
    void refresh();

    BuildingList* getList() const { return list_; }
    ZhushouHeroLayer* getPage() const { return page_; }

private:
    void showNextHarvest();
    void showEmptyText();

    ZhushouHeroLayer* page_ = nullptr;
    BuildingList* list_ = nullptr;
    engine::Label* emptyText_ = nullptr;
};
