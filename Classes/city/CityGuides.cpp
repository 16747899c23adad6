#include "city/CityGuides.h"

#include "save/BuildingIds.h"
#include "ui/LaterScreens.h"

void startGuideAfterBuilding(int id) {
    switch (id) {
        case building::kAltar: logScreenNotBuilt("ZhaomuHeroGuide"); break;
        case building::kBarracks: logScreenNotBuilt("ZhaomuSoliderGuide"); break;
        case building::kHouses: logScreenNotBuilt("BuildNongtianGuide"); break;
        case building::kFirstWorkshop: logScreenNotBuilt("WorkerGuide"); break;
        default: break;
    }
}
