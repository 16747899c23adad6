// The page of a building panel until the assistant-hero panel (ZhushouHeroLayer) is built: the
// page background, the building's titles and picture, and a back button that closes the whole
// panel. It swallows the touches it is offered, so the city under the panel does not react.
#pragma once

#include "ui/BLayer.h"

class BuildingPageFrame : public BLayer {
public:
    static BuildingPageFrame* create();
    bool init() override;

    // The building picture in the upper part of the page.
    void setPicture(const char* file);
    // Closes the building panel holding the frame.
    void removeSelf() override;
};
