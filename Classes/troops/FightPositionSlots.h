// The six fight positions shown on both lineup pages: each unlocked position's frame and a
// portrait of the hero standing there, centred on the position; a locked one tells what unlocks it.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Widget;
class WidgetLayer;
}
}

class HeroItem;

class FightPositionSlots {
public:
    static constexpr int kPositions = 6;
    static constexpr int kPortraitDepth = 20;

    // Finds "ImageView_1".."ImageView_6" in the layout; portraits go onto `page`. False (logged)
    // when a position is missing.
    bool attach(engine::Node* page, engine::ui::WidgetLayer* layout, const char* layoutFile);
    // Redraws frames and portraits from the heroes' positions.
    void refresh();

    engine::ui::Widget* slot(int position) const;
    // The portrait at the position, or nullptr.
    HeroItem* portrait(int position) const { return portraits_[position - 1]; }
    // Where a portrait of `position` stands in the page's space.
    engine::Vec2 portraitPlace(int position) const;
    // The position whose portrait holds the world point, or 0.
    int positionAt(const engine::Vec2& worldPoint) const;
    // A tap on a locked position names what unlocks it; true when the point lay on one.
    bool explainLockedAt(const engine::Vec2& worldPoint) const;

private:
    engine::Node* page_ = nullptr;
    engine::ui::Widget* slots_[kPositions] = {};
    HeroItem* portraits_[kPositions] = {};
};
