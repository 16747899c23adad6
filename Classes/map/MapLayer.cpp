// Opening and closing the map scene, its music and the camera.
#include "map/MapLayer.h"

#include <cmath>

#include "academy/KejiEffects.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Transition.h"
#include "engine/tilemap/TileMap.h"
#include "map/CloudScene.h"
#include "map/MapGeometry.h"
#include "map/MapToolbarHooks.h"
#include "map/ScaleLayer.h"
#include "map/Stamina.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "story/StoryPlayer.h"
#include "ui/BNoticeLayer.h"
#include "ui/LayerBg.h"
#include "ui/Notices.h"
#include "ui/PageHooks.h"
#include "ui/ShellHooks.h"
#include "ui/TipLayer.h"
#include "ui/VisibleRect.h"

namespace {

constexpr float kMinZoom = 0.2f;
constexpr float kMaxZoom = 1.0f;
// Slightly below 1, so that a rounding error in the scale still counts as full size.
constexpr float kFullSize = 0.999999f;
constexpr float kDragThreshold = 10;
constexpr float kFirstStoryDelay = 1.5f;
constexpr float kReturnFadeSeconds = 1.2f;
constexpr int kMapGreetingText = 437;
constexpr int kFogDepth = 99;
constexpr int kScaleLayerDepth = 999;
constexpr int kToolbarDepth = 2;
constexpr const char* kCrashInMapKey = "crashInMap";

const engine::Vec2 kScreenCentre(map_geometry::kScreenCentreX, map_geometry::kScreenCentreY);

}  // namespace

MapLayer* MapLayer::current_ = nullptr;

MapLayer* MapLayer::getMapLayer() {
    return current_;
}

// Returns null when the map cannot be built, so the caller has to check before showing it.
engine::Scene* MapLayer::scene() {
    MapLayer* layer = create();
    if (layer == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    return scene;
}

MapLayer* MapLayer::create() {
    auto* layer = new MapLayer();
    if (!layer->init()) {
        // A map that fails late in init has timers and actions running: they go first.
        layer->cleanup();
        // Gives up the reference that `new` created. The destructor then also clears current_ if
        // init had already set it.
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MapLayer::~MapLayer() {
    // A newer map may have registered itself before this one is destroyed; its pointer must stay.
    if (current_ == this) {
        current_ = nullptr;
    }
    if (storyPlayer_ != nullptr) {
        storyPlayer_->release();
    }
}

// The order matters: the record and tile map come first, then the monster pool and pixel size,
// then the objects, which must also place the party. The enemy hero, fog and zoom follow. Each
// failure returns false and leaves the clean-up to create.
bool MapLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    createCursorSprite();
    leftStartPortal_ = true;

    PlayData* player = PlayData::data();
    // The map to open is not an argument but a saved counter, which must be set before the scene
    // is created.
    mapId_ = player->getMacrosCount(counter::kLastMap);
    encounterFactor_ = keji::encounterFactor();

    // Cleared in onEnter: a map that crashes while it is built sends the next start to the city.
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kCrashInMapKey, 1);
    // Written out at once, because a crash during the building below would lose a value held only
    // in memory.
    settings.flush();

    mapRecord_ = DataConfigMgr::GetInstance()->getMapCfg(static_cast<unsigned short>(mapId_));
    if (mapRecord_ == nullptr) {
        engine::logError("map %d: no map record, the map cannot open", mapId_);
        return false;
    }
    tileMap_ = engine::TileMap::create(worldmap::mapFile(mapId_));
    if (tileMap_ == nullptr) {
        return false;
    }

    playMapMusic();
    current_ = this;

    // Both the maximum and the current stamina are turned into steps with this cost, so it is read
    // first.
    stepCost_ = keji::stepCost();
    maxSteps_ = stamina::stepsOf(keji::maxStamina(), stepCost_);
    steps_ = stamina::stepsOf(player->getMacrosCount(counter::kStamina), stepCost_);

    buildMonsterPool();

    addChild(tileMap_, 0);
    mapWidth_ = static_cast<int>(tileMap_->getMapSize().width) * worldmap::kTileSize;
    mapHeight_ = static_cast<int>(tileMap_->getMapSize().height) * worldmap::kTileSize;

    objects_.clear();
    if (mapId_ == kActivityMap) {
        meirihuodongMap();
    } else {
        generalMapObject();
    }
    if (self_ == nullptr) {
        engine::logError("map %d: no start portal, the party has nowhere to stand", mapId_);
        return false;
    }
    scheduleFirstEntryStory();
    if (mapId_ == kPowerMap) {
        enableEnemy();
    }

    cloud_ = CloudScene::create();
    if (cloud_ == nullptr) {
        return false;
    }
    cloud_->setMapId(mapId_);
    addChild(cloud_, kFogDepth);
    if (cloud_->storesFog()) {
        cloud_->restoreOpened(player->getFogVector(mapId_));
    }
    openFog();

    scaleLayer_ = ScaleLayer::create(kMinZoom, kMaxZoom, kMaxZoom);
    scaleLayer_->setCallback([this] { scaleCallback(); });
    addChild(scaleLayer_, kScaleLayerDepth);

    // Started last, when the party, fog and zoom layer exist, as every earlier failure has already
    // left init.
    schedule([this](float) { checkCollide(); }, "checkCollide", kStepCheckSeconds);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Chooses which troops can appear. On the power map the stored map objects are cleared at each
// opening and the pool follows the party's power; other maps use a pool tied to their id. The
// sprite frames are loaded here because enableEnemy later creates its sprite by frame name.
void MapLayer::buildMonsterPool() {
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    if (mapId_ == kPowerMap) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("data/heroes/hero2.plist");
        PlayData::data()->clearJudian(mapId_);
        monsterPool_ = tables->getRandMonsterWithPower(PlayData::data()->getMaxTeamPower());
    } else {
        monsterPool_ = tables->getRandMonster(mapId_);
    }
}

void MapLayer::scheduleFirstEntryStory() {
    if (mapId_ == kPowerMap || mapId_ == kActivityMap || mapRecord_->storyId == 0) {
        return;
    }
    const std::string key = formatText("showjuqing%d", mapId_);
    if (engine::Settings::instance().getInt(key) != 0) {
        return;
    }
    const int story = mapRecord_->storyId;
    scheduleOnce(
        [this, key, story](float) {
            engine::Settings& settings = engine::Settings::instance();
            settings.setInt(key, 1);
            settings.flush();
            playStory(story, 0, nullptr);
            setTouchEnabled(true);
        },
        kFirstStoryDelay, "firstEntryStory");
}

// Runs again each time the map returns from a pushed scene, such as a battle, so the toolbar and
// the greeting are guarded against a second creation. The toolbar needs the parent, which does not
// exist yet during init.
void MapLayer::onEnter() {
    Layer::onEnter();
    MapToolbarHooks& hooks = mapToolbarHooks();
    if (toolbar_ == nullptr && getParent() != nullptr) {
        if (hooks.create) {
            toolbar_ = hooks.create();
            getParent()->addChild(toolbar_, kToolbarDepth);
        } else {
            engine::logError("map: the toolbar (MapUiLayer) is not installed");
        }
    }
    refreshToolbar(-1);
    engine::Settings& settings = engine::Settings::instance();
    settings.setInt(kCrashInMapKey, 0);
    settings.flush();
    if (mapId_ == kPowerMap && !greetingShown_) {
        greetingShown_ = true;
        showStringCenter(localLanguage(kMapGreetingText));
    }
}

void MapLayer::playMapMusic() {
    if (!PlayData::data()->getMusicTag()) {
        return;
    }
    // Picks one of the tracks 1 to 3; the chosen track loops.
    const int tune = 1 + static_cast<int>(engine::Random::next() % 3);
    engine::Audio::current().playBackgroundMusic(formatText("ms/changjing-%d.mp3", tune), true);
}

// Can be called at any time: with no map open it does nothing.
void MapLayer::saveOpenMapPosition() {
    if (MapLayer* map = getMapLayer()) {
        map->saveSelfPosition();
    }
}

void MapLayer::saveSelfPosition() {
    PlayData* player = PlayData::data();
    // Both coordinates are saved together, so a stored x never belongs to another y. Fractions are
    // cut off: 412.7 becomes 412.
    player->transact([&] {
        player->setMacros(counter::kPartyX, static_cast<int>(self_->getPositionX()));
        player->setMacros(counter::kPartyY, static_cast<int>(self_->getPositionY()));
        return true;
    });
}

void MapLayer::returnCity() {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kReturnFadeSeconds, shell::cityScene()));
}

void MapLayer::showBuyGem() {
    page_hooks::pushGemPage();
}

// Moves the layer by the gap between the screen centre and where the party now appears. A party
// shown at x 475 shifts the map by -100, to 375.
void MapLayer::centreOnParty() {
    const engine::Vec2 party = convertToWorldSpace(self_->getPosition());
    setPosition(getPosition() + kScreenCentre - party);
}

engine::Vec2 MapLayer::mapPointToScreen(const engine::Vec2& mapPoint) const {
    return convertToWorldSpace(mapPoint);
}

void MapLayer::update(float) {
    // The camera follows only a walking party at full size, so a zoomed-out map or one dragged
    // while standing stays where the player left it.
    if (walking_ && scaleLayer_->getScale() > kFullSize) {
        centreOnParty();
    }
}

bool MapLayer::onTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    dragged_ = false;
    zoomed_ = false;
    return true;
}

// A movement becomes a drag once either axis reaches 10 pixels: (9, 9) is still a tap, (6, 12) is
// not. After a zoom the rest of the touch is ignored.
void MapLayer::onTouchMoved(engine::Touch* touch) {
    if (zoomed_) {
        return;
    }
    const engine::Vec2 moved = touch->getLocation() - touchStart_;
    if (std::fabs(moved.x) < kDragThreshold && std::fabs(moved.y) < kDragThreshold) {
        return;
    }
    // Adds only the change since the last event, as the layer's position already contains the
    // earlier ones.
    setPosition(getPosition() + touch->getDelta());
    clampPosition();
    dragged_ = true;
}

void MapLayer::clampPosition() {
    // The bounds use the unzoomed map size.
    const engine::Size tiles = tileMap_->getMapSize();
    const engine::Size tile = tileMap_->getTileSize();
    engine::Vec2 position = getPosition();
    // The left limit is the screen width of 750 less the map width. For a map 2560 pixels wide, x
    // stays between -1810 and 0, so no empty strip shows at either side.
    const float lowestX = map_geometry::kScreenCentreX * 2 - tiles.width * tile.width;
    if (position.x >= 0) {
        position.x = 0;
    } else if (position.x <= lowestX) {
        position.x = lowestX;
    }
    const float bottom = visibleBottom();
    const float lowestY = (visibleTop() - visibleBottom()) - tiles.height * tile.height;
    if (position.y >= bottom) {
        position.y = bottom;
    } else if (position.y <= lowestY) {
        position.y = lowestY;
    }
    setPosition(position);
}

void MapLayer::onTouchEnded(engine::Touch* touch) {
    // Only a touch that neither dragged nor zoomed sends the party walking.
    if (!dragged_ && !zoomed_) {
        selfMove(touch->getLocation());
    }
}

// Zooms around the screen centre. The map point under it is noted before the scale changes, and
// the layer is then shifted until that point is back in the centre.
void MapLayer::scaleCallback() {
    const engine::Vec2 underCentre = convertToNodeSpace(kScreenCentre);
    zoomed_ = true;
    setScale(scaleLayer_->getScale());
    const engine::Vec2 nowAt = convertToWorldSpace(underCentre);
    setPosition(getPosition() + kScreenCentre - nowAt);
}

// True only when the map is on top and nothing is going on: no scene change, no page over it, no
// walk, no story and touches enabled. The wait before a stronghold battle counts as busy because
// touches are off then.
bool MapLayer::isIdle() const {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* shown = director->getRunningScene();
    if (director->getNextScene() != nullptr || getParent() != shown) {
        return false;  // a battle, a page on a scene of its own, or a scene change
    }
    // Pages and pop-ups are looked for among the scene's direct children, beside the map; one
    // nested deeper is not noticed.
    for (engine::Node* child : shown->getChildren()) {
        // A page, a pop-up or a story line waits for the player.
        if (dynamic_cast<LayerBg*>(child) != nullptr || dynamic_cast<BNoticeLayer*>(child) != nullptr ||
            dynamic_cast<TipLayer*>(child) != nullptr) {
            return false;
        }
    }
    return !walking_ && !storyRunning_ && isTouchEnabled();
}
