// The daily activity map (24): a portal and chests whose reward follows the weekday; the chests
// come back after the day of the first one taken.
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "map/ChestRewards.h"
#include "map/MapLayer.h"
#include "net/NetTime.h"
#include "net/NextDay.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

// Settings key that carries firstChestOfDayTaken_ across visits to the map.
constexpr const char* kFirstChestKey = "isFirstGetWuping";

}  // namespace

// Prepares the day's state before building any object, because the taken chests must be cleared
// first if they are to appear again. Objects other than portals and resource chests are ignored.
void MapLayer::meirihuodongMap() {
    // Weekday 0 stands for an unknown day, and the chest reward depends on the weekday, so nothing
    // is built.
    if (NetTime::getIns()->getWeekDayIndex() == 0) {
        engine::logWarning("map %d: the weekday is unknown, no object is built", mapId_);
        return;
    }
    PlayData* player = PlayData::data();
    engine::Settings& settings = engine::Settings::instance();
    const int resetAt = player->getMacrosCount(counter::kActivityMapReset);
    // The counter holds the moment the chests return, and 0 until a first chest has been taken.
    // Once that moment has passed, the record of taken chests is cleared; the counter itself stays
    // until the next first chest moves it on.
    if (NetTime::getIns()->getTime() - resetAt > 0) {
        if (resetAt > 0) {
            player->clearJudian(mapId_);
        }
        firstChestOfDayTaken_ = false;
        settings.setBool(kFirstChestKey, false);
        settings.flush();
    } else {
        firstChestOfDayTaken_ = settings.getBool(kFirstChestKey);
    }
    const engine::TmxObjectGroup* group = tileMap_->getObjectGroup(worldmap::kObjectGroup);
    if (group == nullptr) {
        engine::logWarning("map %d: no object group \"object\"", mapId_);
        return;
    }
    for (const engine::TmxObject& object : group->objects) {
        const int x = static_cast<int>(object.x);
        const int y = static_cast<int>(object.y);
        if (object.gid == worldmap::objectkind::kPortal) {
            buildStartPortal(x, y);
        } else if (object.gid == worldmap::objectkind::kResChest) {
            buildChest(x, y, worldmap::objectkind::kResChest);
        }
    }
}

void MapLayer::huodongMapCheckCollide() {
    const auto found = objects_.find(touchedObject_);
    if (found == objects_.end()) {
        return;
    }
    if (found->second.kind == worldmap::objectkind::kPortal) {
        // The portal sends the party home once leftStartPortal_ is set; before that, touching it
        // does nothing.
        if (leftStartPortal_) {
            moveFinish();
            ownAdventureItemAndReturn();
        }
        return;
    }
    // A chest under a party that just handled something else opens only on the daily map.
    if (found->second.kind != worldmap::objectkind::kResChest || mapId_ != kActivityMap) {
        return;
    }
    PlayData* player = PlayData::data();
    const int weekday = NetTime::getIns()->getWeekDayIndex();
    std::string text;
    // The reward, the next reset time and the chest's removal share one transaction, so a chest
    // cannot pay and still stand there. The reset time is set by the first chest alone; later
    // chests of that day leave it as it is.
    const bool saved = player->transact([&] {
        text = openActivityChest(weekday);
        if (!firstChestOfDayTaken_) {
            player->setMacros(counter::kActivityMapReset, getNextDay());
        }
        removeTiled();
        return true;
    });
    // The walk ends whether or not the transaction succeeded; the message and the toolbar refresh
    // follow a success only.
    moveFinish();
    if (!saved) {
        return;
    }
    // The flag changes after the save has succeeded. Were it set earlier, a failed transaction
    // would leave the next chest believing the reset time was already stored.
    if (!firstChestOfDayTaken_) {
        firstChestOfDayTaken_ = true;
        engine::Settings& settings = engine::Settings::instance();
        settings.setBool(kFirstChestKey, true);
        settings.flush();
    }
    showTongyongTips(text);
    refreshToolbar(-1);
}
