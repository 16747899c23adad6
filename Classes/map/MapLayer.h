// The world map scene: the tile map of the current map (counter 9) with its objects, the walking
// party, the fog and the camera. At most one exists; MapLayer::getMapLayer() is it.
//
// The members are defined by topic: MapLayer.cpp (opening, camera, touches), MapWalk.cpp
// (walking, steps, stamina, the way home), MapObjects.cpp (the object layer, chests, camps,
// exploration), MapJudian.cpp (strongholds and their stories), MapBattles.cpp (handing battles
// over), MapEnemyHero.cpp (the roaming hero of map 17), MapActivity.cpp (the daily map 24).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/TableRecords.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "map/MapBattlePlan.h"
#include "map/WorldMapRules.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class TileMap;
}  // namespace engine

class CloudScene;
class ScaleLayer;
class StoryPlayer;

class MapLayer : public engine::Layer {
public:
    static constexpr int kPowerMap = worldmap::kPowerScaledMap;
    static constexpr int kActivityMap = worldmap::kActivityMap;
    static constexpr float kWalkSpeed = 220;  // pixels per second
    static constexpr float kStepCheckSeconds = 0.1f;

    // The open map layer, or nullptr.
    static MapLayer* getMapLayer();
    // A new scene holding a new map layer (z 1).
    static engine::Scene* scene();
    static MapLayer* create();
    ~MapLayer() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    // --- scene, music, camera (MapLayer.cpp) -------------------------------------------------
    static void playMapMusic();
    // Counters 15 and 16 := the party's position, in one save transaction.
    void saveSelfPosition();
    // The open map's saveSelfPosition; nothing without a map layer.
    static void saveOpenMapPosition();
    void returnCity();
    void showBuyGem();
    // Shows or hides the toolbar's bottom bar (hidden while a field camp is open).
    void showToolbarBottom(bool shown);
    void scaleCallback();
    // Moves the map so that the party stands at the screen centre.
    void centreOnParty();
    // The screen point of a map point where the camera stands now.
    engine::Vec2 mapPointToScreen(const engine::Vec2& mapPoint) const;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // --- walking and stamina (MapWalk.cpp) ---------------------------------------------------
    void initSelfIcon(const engine::Vec2& start);
    // A walk order towards a screen point.
    void selfMove(const engine::Vec2& screenPoint);
    bool canWalkToPoint(const engine::Vec2& mapPoint) const;
    bool isInBlock(const engine::Vec2& mapPoint) const;
    void selfChangeDir(bool walking, int facing);
    void moveFinish();
    void setCursorIsVisible(bool visible);
    void checkCollide();
    void playFootStep();
    bool isSelfInShadow() const;
    void openFog();
    // Spends one step; true when the party died.
    bool useOneTili();
    void die();
    // The gem price of a return scroll (0 without its item record).
    static int returnScrollPrice();
    void useTpAndReturn();
    void buyTpAndReturn();
    void ownAdventureItemAndReturn();
    bool isWalking() const;

    // --- objects and exploration (MapObjects.cpp) --------------------------------------------
    void generalMapObject();
    void twoSpriteCheckCollide();
    // The touched object is done (a chest opened, a battle won): saved at once or with the
    // running transaction, off the map once that has committed.
    void removeTiled();
    void addOneTansuodu();

    // --- strongholds (MapJudian.cpp) ---------------------------------------------------------
    // Whether item (1, id) covers `count`; a gem shortage opens the gem shop every fifth time.
    bool judianItemCountCheck(int id, int count);
    void touchJudian(engine::Sprite* entrance);
    void playJuqing();
    void checkJuqingFinish();
    void enterJudian();
    void startJudianFight();
    // The victory screen of a stronghold battle opened.
    void finishJudian();
    // The victory screen of a stronghold battle closed.
    void delayshowJudianJuqing();
    void showEndJuqing();
    void playEndJuqing();

    // --- battles (MapBattles.cpp) ------------------------------------------------------------
    void attackMonster(bool enemyHero);
    // Counts a step that touched nothing; may start a random encounter.
    void countEncounterStep();
    // The defeat screen revived the party: the enemy hero may be fought again, and the object
    // under the party does not fire at once.
    void reviveOnMap();

    // --- map 17's roaming hero (MapEnemyHero.cpp) --------------------------------------------
    void enableEnemy();
    void enemyMove();
    void enemyMoveFinish();
    void enemyChangeDir(bool walking, int facing);
    bool enemyInReach() const;

    // --- map 24 (MapActivity.cpp) ------------------------------------------------------------
    void meirihuodongMap();
    void huodongMapCheckCollide();

    // --- what the toolbar and scripts read ---------------------------------------------------
    int getMapId() const { return mapId_; }
    const tagTMapCfg* getMapRecord() const { return mapRecord_; }
    int getExploreDone() const { return exploreDone_; }
    int getExploreTotal() const { return exploreTotal_; }
    // The percent chance that a step counted past the first five meets monsters.
    int getEncounterChance() const { return encounterFactor_ / 50; }
    int getSteps() const { return steps_; }
    int getMaxSteps() const { return maxSteps_; }
    engine::Sprite* getSelfSprite() const { return self_; }
    // Map 17's roaming enemy hero, or nullptr.
    engine::Sprite* getEnemy() const { return enemy_; }
    CloudScene* getCloud() const { return cloud_; }
    ScaleLayer* getScaleLayer() const { return scaleLayer_; }
    engine::TileMap* getTileMap() const { return tileMap_; }
    const std::vector<int>& getMonsterPool() const { return monsterPool_; }
    // The party stands still, no story runs and nothing waits for an answer.
    bool isIdle() const;

    struct MapObject {
        int kind = 0;
        engine::Sprite* sprite = nullptr;
    };
    using ObjectKey = std::pair<int, int>;  // (x, y) in map pixels, ordered by x, then y
    const std::map<ObjectKey, MapObject>& getObjects() const { return objects_; }

private:
    MapLayer() = default;

    // MapLayer.cpp
    void buildMonsterPool();
    void scheduleFirstEntryStory();
    void clampPosition();
    // MapWalk.cpp
    void createCursorSprite();
    void showBlockedNotice();
    void offerReturn();
    // The bag goes home and the saved position is forgotten (inside the caller's transaction).
    void endExpedition();
    void forgetPartyPosition();
    void refreshToolbar(int what);
    // MapObjects.cpp
    void addObject(int x, int y, int kind, engine::Sprite* sprite);
    void buildStartPortal(int x, int y);
    void buildChest(int x, int y, int kind);
    void buildJudianEntrance(int x, int y, int judianId);
    void buildMonsterCamp(int x, int y);
    engine::Sprite* createMonsterSprite(int x, int y, int troop, int count);
    // MapChests.cpp
    void openEquipChest();
    void openResourceChest();
    // Gives the daily map's chest of the weekday; the text to show.
    std::string openActivityChest(int weekday);
    void showTongyongTips(const std::string& text);
    // MapJudian.cpp
    void payJudianEntry();
    // Plays the story line by line (up to lastLine when not 0), then `finished`.
    void playStory(int story, int lastLine, std::function<void()> finished);
    // MapBattles.cpp
    MonsterSource monsterSource() const;
    void startBattle(const MapBattlePlan& plan);
    void removeObjectSprite(ObjectKey object);

    static MapLayer* current_;

    // Objects.
    std::vector<engine::Vec2> blockPoints_;
    std::vector<engine::Vec2> shadowPoints_;
    std::map<ObjectKey, MapObject> objects_;
    ObjectKey touchedObject_{0, 0};
    // Walking.
    engine::Sprite* self_ = nullptr;
    engine::Vec2 lastPosition_;
    int walkedDistance_ = 0;
    int facing_ = 1;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    engine::TileMap* tileMap_ = nullptr;
    bool walking_ = false;
    bool walkingCycle_ = false;
    engine::Sprite* cursor_ = nullptr;
    ScaleLayer* scaleLayer_ = nullptr;
    CloudScene* cloud_ = nullptr;
    bool firstChestOfDayTaken_ = false;
    // Stamina.
    int stepCost_ = 100;
    int maxSteps_ = 0;
    int steps_ = 0;
    engine::Node* toolbar_ = nullptr;
    int mapId_ = 0;
    bool dragged_ = false;
    bool zoomed_ = false;
    engine::Vec2 touchStart_;
    // Stories and strongholds.
    const tagTMapCfg* mapRecord_ = nullptr;
    const tagTMapfactorCfg* judian_ = nullptr;
    StoryPlayer* storyPlayer_ = nullptr;  // retained
    bool storyRunning_ = false;
    int grantedHero_ = 0;
    std::vector<engine::Sprite*> unfinishedEntrances_;
    // Map 17's roaming hero.
    engine::Sprite* enemy_ = nullptr;
    int enemyFacing_ = 1;
    bool enemyInFight_ = false;
    bool enemyWalking_ = false;
    // Battles.
    std::vector<int> monsterPool_;
    int encounterSteps_ = 0;
    int encounterFactor_ = 100;
    int footsteps_ = 0;
    int exploreTotal_ = 0;
    int exploreDone_ = 0;
    bool greetingShown_ = false;
    bool leftStartPortal_ = true;
    bool objectJustHandled_ = false;
};
