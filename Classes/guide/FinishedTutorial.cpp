/*
 * Marks every tutorial step done in the save, after loading the tables that list the step ids and
 * checking that the save opened.
 */
#include "guide/FinishedTutorial.h"

#include "data/DataConfigMgr.h"
#include "engine/io/FileService.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"

void finishEveryGuideStep() {
    PlayData* player = PlayData::data();
    player->transact([player] {
        for (unsigned short step : DataConfigMgr::GetInstance()->getLeadIds()) {
            player->finishLead(step);
        }
        return true;
    });
}

bool finishTutorialInSave(const std::vector<std::string>& resourceRoots, std::string& error) {
    engine::FileService::instance().setSearchPaths(resourceRoots);
    // An empty id list counts as a failure too, since the marking loop would then do nothing and
    // the call would still report success.
    if (DataConfigMgr::GetInstance()->ReLoad() != 1 || DataConfigMgr::GetInstance()->getLeadIds().empty()) {
        error = "cannot read the game-data tables (data/bin/lead.bin) under the asset roots";
        return false;
    }
    PlayData* player = PlayData::data();
    if (!player->saveOpenError().empty()) {
        error = "cannot open the save: " + player->saveOpenError();
        return false;
    }
    finishEveryGuideStep();
    DBUtil::getInstance()->closeDB();
    return true;
}
