/*
 * Maps the id of a finished building to the tutorial guide that follows it. Four ids have a guide;
 * any other id falls through silently, so callers need not filter.
 */
#include "city/CityGuides.h"

#include "save/BuildingIds.h"
#include "ui/GuideHooks.h"

void startGuideAfterBuilding(int id) {
    switch (id) {
        case building::kAltar: guide_hooks::startGuide(GuideName::ZhaomuHero); break;
        case building::kBarracks: guide_hooks::startGuide(GuideName::ZhaomuSolider); break;
        case building::kHouses: guide_hooks::startGuide(GuideName::BuildNongtian); break;
        case building::kFirstWorkshop: guide_hooks::startGuide(GuideName::Worker); break;
        default: break;
    }
}
