// The objects of a general map's object layer: building them from the layer and the save,
// touching them, and the exploration they count.
#include <algorithm>
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/tilemap/TileMap.h"
#include "map/MapLayer.h"
#include "map/MonsterGroups.h"
#include "map/MonsterSprites.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "ui/Animations.h"

namespace {

constexpr int kObjectDepth = 1;
// The finished state in a saved object row: removeTiled writes it, and the builders leave out an
// object that carries it.
constexpr int kDone = 2;
// Must stay equal to the toolbar's own number for its exploration field, since it travels through
// the refresh hook as a plain int.
constexpr int kToolbarExploration = 5;
const engine::Color3B kPortalTint(12, 212, 254);

}  // namespace

// The key is the object's corner as read from the layer, not the sprite's position, which the
// builders shift. A second object on the same corner replaces the first one's entry.
void MapLayer::addObject(int x, int y, int kind, engine::Sprite* sprite) {
    objects_[{x, y}] = MapObject{kind, sprite};
}

// The gid picks the builder. Shadows and blocks only add a point to their lists; the other known
// kinds get a sprite and an entry in objects_, unless the save says they are finished. Unknown
// gids are passed over.
void MapLayer::generalMapObject() {
    unfinishedEntrances_.clear();
    const engine::TmxObjectGroup* group = tileMap_->getObjectGroup(worldmap::kObjectGroup);
    if (group == nullptr) {
        engine::logWarning("map %d: no object group \"object\"", mapId_);
        return;
    }
    for (const engine::TmxObject& object : group->objects) {
        const int kind = static_cast<int>(object.gid);
        const int x = static_cast<int>(object.x);
        // The shift is applied before anything else, so the shifted y is part of the key in
        // objects_ and of the key in the save. A change to objectYShift would separate saved
        // chests, camps and entrances from their objects.
        const int y = static_cast<int>(object.y) + worldmap::objectYShift(mapId_);
        const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
        switch (kind) {
            case worldmap::objectkind::kShadow: shadowPoints_.push_back(at); break;
            case worldmap::objectkind::kBlock: blockPoints_.push_back(at); break;
            case worldmap::objectkind::kPortal: buildStartPortal(x, y); break;
            case worldmap::objectkind::kEquipChest:
            case worldmap::objectkind::kResChest: buildChest(x, y, kind); break;
            // An entrance carries its stronghold id as text in the object's name; atoi turns a
            // name without leading digits into 0.
            case worldmap::objectkind::kEntrance: buildJudianEntrance(x, y, std::atoi(object.name.c_str())); break;
            case worldmap::objectkind::kCamp: buildMonsterCamp(x, y); break;
            default: break;
        }
    }
}

// Also places the party, so a layer without a portal object never reaches initSelfIcon from here.
// With the corner at (640, 320) the portal stands at (704, 384) and the party at (710, 380).
void MapLayer::buildStartPortal(int x, int y) {
    const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
    engine::Sprite* portal = engine::Sprite::createWithSpriteFrameName("texiao/chuansongmen/1.png");
    if (engine::Animate* glow = getAnimateWithPlist("texiao/chuansongmen/%d.png", 1, 9, 1.0f, false)) {
        portal->runAction(engine::RepeatForever::create(glow));
    }
    portal->setAnchorPoint(engine::Vec2(0.5f, 0.245f));
    portal->setPosition(at + engine::Vec2(64, 64));
    portal->setColor(kPortalTint);
    addChild(portal, kObjectDepth);
    addObject(x, y, worldmap::objectkind::kPortal, portal);
    initSelfIcon(at + engine::Vec2(70, 60));
}

// The total is raised before the save is asked, so an opened chest still counts in both numbers
// although it gets no sprite and no entry.
void MapLayer::buildChest(int x, int y, int kind) {
    ++exploreTotal_;
    if (PlayData::data()->getJudianStatus(mapId_, x, y) == kDone) {
        ++exploreDone_;
        return;
    }
    engine::Sprite* chest =
        engine::Sprite::create(kind == worldmap::objectkind::kEquipChest ? "data/map/map01/wupin/xiangzi2.png"
                                                                         : "data/map/map01/wupin/xiangzi1.png");
    chest->setAnchorPoint(engine::Vec2(0, 0));
    chest->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(chest, kObjectDepth);
    addObject(x, y, kind, chest);
}

void MapLayer::buildJudianEntrance(int x, int y, int judianId) {
    if (worldmap::countsAsExplorable(judianId)) {
        ++exploreTotal_;
    }
    if (PlayData::data()->getJudianStatus(mapId_, x, y) > 1) {
        ++exploreDone_;
        return;
    }
    engine::Sprite* entrance = engine::Sprite::createWithSpriteFrameName("texiao/chuansong2/1.png");
    if (engine::Animate* swirl = getAnimateWithPlist("texiao/chuansong2/%d.png", 1, 8, 1.0f, false)) {
        entrance->runAction(engine::RepeatForever::create(swirl));
    }
    entrance->setScale(2.0f);
    entrance->setPosition(static_cast<float>(x + 64), static_cast<float>(y + 64));
    // The tag carries the stronghold id along with the sprite, which is the only argument
    // touchJudian receives.
    entrance->setTag(judianId);
    addChild(entrance, kObjectDepth);
    // This list holds plain pointers, so removeObjectSprite has to take an entrance out of it when
    // the sprite goes.
    unfinishedEntrances_.push_back(entrance);
    addObject(x, y, worldmap::objectkind::kEntrance, entrance);
}

void MapLayer::buildMonsterCamp(int x, int y) {
    PlayData* player = PlayData::data();
    const DbRows rows = player->getJudianVector(mapId_, x, y);
    const DbRow none;
    // The row refers either into rows or to the empty none, so both must live as long as it is
    // read.
    const DbRow& row = rows.empty() ? none : rows.front();
    ++exploreTotal_;
    if (rowInt(row, "status") == kDone) {
        ++exploreDone_;
        return;
    }
    MonsterSource source = monsterSource();
    int mid = rowInt(row, "mid");
    int level = rowInt(row, "mlevel");
    int count = rowInt(row, "mcount");
    // Troop 0 means that this camp has not been rolled yet: it gets a random troop at level 1 and
    // a first group size. On the power map the count stays 0 here because the next step sets it.
    if (mid == 0) {
        mid = source.randomTroop();
        level = 1;
        count = mapId_ == kPowerMap ? 0 : monster_groups::firstGroupCount(source.minimum, source.maximum);
    }
    // On the power map the count is worked out anew at each build, from the ratio for this troop,
    // so a saved count does not last there.
    if (mapId_ == kPowerMap) {
        count = monster_groups::countFromPower(source.powerRatio(mid));
    }
    // Saving the roll keeps the same troop in the camp when the map is built again.
    player->setJudianMonster(mapId_, x, y, mid, count, level);
    engine::Sprite* camp = createMonsterSprite(x, y, mid, count);
    if (camp == nullptr) {
        engine::logWarning("map %d: the camp at (%d, %d) has no monster (troop %d)", mapId_, x, y, mid);
        return;
    }
    addObject(x, y, worldmap::objectkind::kCamp, camp);
}

// Adds the sprite to the layer with the troop as its tag and hangs the count label on it. Returns
// nullptr, with nothing added, for a troop without a record, so callers must check.
engine::Sprite* MapLayer::createMonsterSprite(int x, int y, int troop, int count) {
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop));
    if (record == nullptr) {
        return nullptr;
    }
    engine::Sprite* monster = createIdleMonster(*record);
    monster->setScaleX(engine::Random::next() % 2 == 0 ? -1.0f : 1.0f);
    // Centres the figure in a height of 128: with a headHeight of 100 it is raised by (128 - 100)
    // / 2 = 14 above y.
    monster->setPosition(static_cast<float>(x + 64), static_cast<float>(y + (128 - record->headHeight) / 2));
    addChild(monster, kObjectDepth, troop);
    addMonsterLabel(monster, *record, count);
    return monster;
}

// Acts on the object whose key is in touchedObject_; a key that is no longer in objects_ does
// nothing. Camps and chests are handled before moveFinish, the portal after it, and for an
// entrance everything is left to touchJudian.
void MapLayer::twoSpriteCheckCollide() {
    const auto found = objects_.find(touchedObject_);
    if (found == objects_.end()) {
        return;
    }
    switch (found->second.kind) {
        case worldmap::objectkind::kCamp:
            attackMonster(false);
            moveFinish();
            break;
        case worldmap::objectkind::kEquipChest:
            openEquipChest();
            moveFinish();
            break;
        case worldmap::objectkind::kPortal:
            // The party starts out on the portal, so without this flag the first check there would
            // already call ownAdventureItemAndReturn.
            if (leftStartPortal_) {
                moveFinish();
                ownAdventureItemAndReturn();
            }
            break;
        case worldmap::objectkind::kResChest:
            openResourceChest();
            moveFinish();
            break;
        case worldmap::objectkind::kEntrance: touchJudian(found->second.sprite); break;
        default: break;
    }
}

// A fight with the roaming enemy goes first: it has no entry in objects_, and touchedObject_ is
// then left alone.
void MapLayer::removeTiled() {
    PlayData* player = PlayData::data();
    // The object leaves the map once its end is saved (with the rule that called this, if any).
    if (enemy_ != nullptr && enemyInFight_) {
        // The pointer and the fight flag are cleared only after the commit, so until then the
        // enemy still counts as being in the fight.
        player->afterCommit([this] {
            enemy_->stopAllActions();
            unschedule("enemyMove");
            enemy_->removeFromParent();
            enemy_ = nullptr;
            enemyInFight_ = false;
        });
        return;
    }
    if (objects_.count(touchedObject_) == 0) {
        return;
    }
    // Copied because the removal may run after this method has returned, when touchedObject_ can
    // already name another object.
    const ObjectKey object = touchedObject_;
    // The done mark and what full exploration sets are saved together.
    player->transact([&] {
        // On the power map the object leaves the layer without a done mark and without counting as
        // explored.
        if (mapId_ != kPowerMap) {
            player->setJudianStatus(mapId_, object.first, object.second, kDone);
            addOneTansuodu();
        }
        player->afterCommit([this, object] { removeObjectSprite(object); });
        return true;
    });
}

// Looks the key up again, as the entry may be gone by the time the commit runs this. The sprite
// leaves the entrance list before it leaves its parent, so that no pointer to a released sprite
// stays behind.
void MapLayer::removeObjectSprite(ObjectKey object) {
    const auto found = objects_.find(object);
    if (found == objects_.end()) {
        return;
    }
    engine::Sprite* sprite = found->second.sprite;
    const auto entrance = std::find(unfinishedEntrances_.begin(), unfinishedEntrances_.end(), sprite);
    if (entrance != unfinishedEntrances_.end()) {
        unfinishedEntrances_.erase(entrance);
    }
    sprite->removeFromParent();
    objects_.erase(found);
}

// Works with a local count and raises exploreDone_ only after the commit, so a save that fails
// does not leave the shown count one ahead. The toolbar is refreshed last because it reads the new
// count.
void MapLayer::addOneTansuodu() {
    PlayData* player = PlayData::data();
    const int done = exploreDone_ + 1;
    // With 12 objects and 11 done, this call makes it 12 and records the map as explored in the
    // caller's transaction.
    if (done == exploreTotal_) {
        player->setItemCount(itemtype::kMapExplored, mapId_, 1);
        player->checkAchieve(achievekind::kMapsExplored, 0);
    }
    player->afterCommit([this, done] {
        exploreDone_ = done;
        refreshToolbar(kToolbarExploration);
    });
}
