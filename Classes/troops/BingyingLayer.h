// The barracks panel (child 106 of the city layer, depth 99): the barracks page and the list of
// troop types under it.
#pragma once

#include "engine/scene/Layer.h"

class ZhushouHeroLayer;
class SoliderList;

class BingyingLayer : public engine::Layer {
public:
    static constexpr int kAssistantDepth = 10;

    static BingyingLayer* create();
    bool init() override;

    // Reloads the list keeping its scroll offset.
    void refresh();

    // The open barracks panel of the running city, or nullptr.
    static BingyingLayer* getOpen();

    SoliderList* getList() const { return list_; }
    ZhushouHeroLayer* getPage() const { return page_; }

private:
    ZhushouHeroLayer* page_ = nullptr;
    SoliderList* list_ = nullptr;
};
