// The map-selection page (child 115 of the city layer): the scrollable overview map with a
// button per open map, its exploration percent or weekday, and the exploration reward buttons.
// Choosing a map leads through the hero and soldier lineups to the world map. Map buttons are
// named "map_<id>", reward buttons "reward_<id>" (scripts tap them).
#pragma once

#include <map>

#include "map/WorldMapRules.h"
#include "ui/LayerBg.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class ScrollLayer;
}

class BigMapLayer : public LayerBg {
public:
    static constexpr const char* kOverviewFile = "data/bigmap.tmx";
    static constexpr int kLastListedMap = 24;
    static constexpr int kDailyMap = worldmap::kActivityMap;
    static constexpr int kPowerMap = worldmap::kPowerScaledMap;
    static constexpr int kHeroLineupTag = 116;
    static constexpr int kHeroLineupDepth = 99;

    static BigMapLayer* create();
    bool init() override;

    // A map button: checks the party, asks first for the walled map, then doEnter.
    void onTouchMenu(engine::Ref* button);
    // Counter 9 := the chosen map; the hero lineup opens, departing for the map.
    void doEnter();
    void onRewardTouch(engine::Ref* button);

    engine::MenuItemSprite* getMapButton(int map) const;
    engine::MenuItemSprite* getRewardButton(int map) const;
    engine::Label* getMapLabel(int map) const;
    engine::ScrollLayer* getScroll() const { return scroll_; }
    int getChosenMap() const { return chosenMap_; }

private:
    void addMapButton(int map, const engine::Vec2& place);

    struct MapEntry {
        engine::MenuItemSprite* button = nullptr;
        engine::MenuItemSprite* reward = nullptr;
        engine::Label* label = nullptr;
        int percent = 0;
    };
    std::map<int, MapEntry> maps_;
    engine::ScrollLayer* scroll_ = nullptr;
    engine::Menu* mapMenu_ = nullptr;
    engine::Menu* rewardMenu_ = nullptr;
    int chosenMap_ = 0;
};
