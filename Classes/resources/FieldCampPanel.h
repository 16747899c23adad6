// What the two field-camp panels share: a page over the world map with its title, a list area as
// wide as the screen from 160 above the visible bottom, and the map toolbar's bottom bar hidden
// while the panel is open.
#pragma once

#include "ui/BLayer.h"

class FieldCampPanel : public BLayer {
public:
    static constexpr int kDepth = 50;
    static constexpr float kListBottomMargin = 160;

    // Opens the camp of stronghold `stronghold` (135 the tavern, 127 the barracks) on `parent`
    // (the map scene), when the player holds its key goods; otherwise the shortage notice and no
    // panel. The panel, or nullptr.
    static FieldCampPanel* openFieldCamp(int stronghold, engine::Node* parent);

    // Shows the toolbar's bottom bar again and closes the panel.
    void removeSelf() override;

protected:
    // The page with its title; hides the toolbar's bottom bar.
    bool initPanel(const char* title);
    // The list area for a list `heightBelowVisible` shorter than the visible height.
    static float listBottom();
    static float listHeight(float heightBelowVisible);
};
