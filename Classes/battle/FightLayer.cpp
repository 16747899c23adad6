/*
 * Sets up the battle screen, takes the caller's settings and starts the fight. init creates the
 * core first, because the music, the setters and the fight all go through it. The setters mostly
 * write into the core's plan, and startFight adds the troops, boss health and heroes from the save
 * before starting the core. From then on update hands it each frame's time, and the core draws
 * through the BattleView methods of this layer. backgroundY_, set with the background, is the base
 * height for the title and the wall.
 */
#include "battle/FightLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "academy/KejiEffects.h"
#include "battle/BattleHooks.h"
#include "battle/BattleTitle.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/LayoutLoader.h"
#include "ui/TitleLayer.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kLayoutFile = "data/qelvo_fight.ExportJson";
// Drawing order on this layer: background -1, wall 2, layouts 9, portraits 11, hero rings 12,
// potion ring 99.
constexpr int kLayoutDepth = 9;
constexpr int kRingDepth = 12;  // over the portraits
constexpr uint8_t kRingOpacity = 160;
constexpr int kPotionRingDepth = 99;
constexpr float kDesignCentreX = 375;
constexpr float kBackgroundRise = 414;
constexpr float kTitleRise = 600;  // above the background's foot

}  // namespace

// Returns null when init fails. The layer is autoreleased, so the caller has to add it to a scene,
// as pushFightScene does, or retain it.
FightLayer* FightLayer::create() {
    auto* layer = new FightLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* FightLayer::pushFightScene(FightLayer* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    engine::Director::getInstance()->pushScene(scene);
    return scene;
}

bool FightLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Called from init and not from the constructor, where a subclass's makeCore would not be
    // reached yet. The core must exist before playBattleMusic asks it for a tune.
    core_ = makeCore();
    playBattleMusic();
    initScreen();
    // The field, the wall and the layout's frame change far less often than the stacks over them.
    keepPictureBelow(kLayoutDepth + 1);
    castLayer_ = engine::Node::create();
    addChild(castLayer_);
    return true;
}

std::unique_ptr<BattleCore> FightLayer::makeCore() {
    // BattleView is a protected base, so make_unique could not convert the pointer itself; the
    // cast is made here, where the base is accessible.
    return std::make_unique<BattleCore>(static_cast<BattleView*>(this));
}

int marchingUnits(int troop) {
    return PlayData::data()->getItemCountOnly(itemtype::kSoldiersMarching, troop);
}

// dt already carries the scheduler's time scale, so the x2 and x4 speeds need no handling here.
void FightLayer::update(float dt) {
    core_->advance(dt);
}

void FightLayer::playBattleMusic() {
    // Drawn even when music is off, so that what the core draws does not depend on that setting.
    const int tune = core_->drawTune();
    if (PlayData::data()->getMusicTag()) {
        engine::Audio::current().playBackgroundMusic(engine::formatString("ms/zhandou-%d.mp3", tune), true);
    }
}

// Widgets are looked up by name, and a missing one leaves its pointer null, so code that uses
// these members tests them first.
void FightLayer::initScreen() {
    layout_ = loadLayout(kLayoutFile);
    layout_->setTouchPriority(-1000);
    layout_->setPosition(0, visibleBottom());
    addChild(layout_, kLayoutDepth);
    caption_ = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"));
    if (caption_ != nullptr) {
        caption_->setString("");
    }
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_100"))) {
        icon->loadTexture(engine::formatString("data/icon/%d.png", goods::kPotion));
    }
    potionLabel_ = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_2"));
    if (potionLabel_ != nullptr) {
        potionLabel_->setString(std::to_string(PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kPotion)));
    }
    speedIcon_ = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_101"));
    auto onTouch = [this](engine::ui::Widget* widget, engine::ui::Widget::TouchEventType type) {
        onWidgetTouch(widget, type);
    };
    potionButton_ = bindWidgetTouch(layout_, "Button_1", onTouch);
    bindWidgetTouch(layout_, "Button_2", onTouch);

    // Has to follow the placing of layout_, since the rings take their positions from the
    // portraits' world positions.
    initHeroPortraits();

    if (potionButton_ != nullptr) {
        potionRing_ =
            engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ui/anning/wupinshiyong2.png"));
        potionRing_->setType(engine::ProgressTimer::Type::Radial);
        potionRing_->setScale(1.5f);
        // Empty, as no potion is cooling down yet; touchPotion sweeps it from 100 to 0.
        potionRing_->setPercentage(0);
        potionRing_->setPosition(convertToNodeSpace(potionButton_->getWorldPosition()));
        addChild(potionRing_, kPotionRingDepth);
    }

    // A save without a last map gives 0, which is raised to map 1. If that map has no record,
    // background 1 and an empty title are used.
    int map = std::max(1, PlayData::data()->getMacrosCount(counter::kLastMap));
    const tagTMapCfg* mapCfg = DataConfigMgr::GetInstance()->getMapCfg(map);
    showBackground(
        engine::formatString("data/dabeijing/zhandoubeijing%s.jpg", mapCfg != nullptr ? mapCfg->background : "1"));
    // Comes after showBackground, which sets backgroundY_. With a visible bottom of 0 the foot is
    // at 414 and the title at 1014.
    battle_title::show(this, mapCfg != nullptr ? getMapLocal(mapCfg, DATA_CONFIG_TYPE_NAME) : "",
                       backgroundY_ + kTitleRise);
}

void FightLayer::showBackground(const std::string& picture) {
    if (background_ != nullptr) {
        background_->removeFromParent();
    }
    // The default format is global to all textures. The picture is a JPEG without transparency, so
    // 16 bits a pixel will do and take half the memory; the format is put back at once, or later
    // sprites would lose their alpha.
    engine::Texture2D::setDefaultPixelFormat(engine::Texture2D::PixelFormat::RGB565);
    auto* background = engine::Sprite::create(picture);
    engine::Texture2D::setDefaultPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    backgroundY_ = visibleBottom() + kBackgroundRise;
    background->setAnchorPoint(engine::Vec2(0.5f, 0));
    background->setPosition(kDesignCentreX, backgroundY_);
    addChild(background, -1);
    background_ = background;
}

void FightLayer::initHeroPortraits() {
    for (int p = 1; p <= kHeroSlots; ++p) {
        auto* portrait = layout_->getWidgetByName(engine::formatString("ImageView_%d", p));
        if (portrait == nullptr) {
            continue;
        }
        bool unlocked = keji::isFightPositionOpen(p);
        if (unlocked) {
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(portrait)) {
                image->loadTexture("ui/kuangti/touxiangjiesuo.png", engine::PictureSource::Kind::Frame);
            }
        }
        // Every portrait found gets a ring, locked positions included. It stays hidden until
        // heroReady finds a hero with active skills there.
        auto* ring = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ui/kuangti/CD3.png"));
        ring->setType(engine::ProgressTimer::Type::Radial);
        ring->setReverseDirection(true);
        ring->setPercentage(100);
        ring->setPosition(convertToNodeSpace(portrait->getWorldPosition()));
        ring->setVisible(false);
        ring->setOpacity(kRingOpacity);
        addChild(ring, kRingDepth);
        cooldownRings_[0][p - 1] = ring;
    }
}

void FightLayer::onEnter() {
    engine::Layer::onEnter();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // onEnter runs again when a scene pushed over this one is popped; the tag test keeps a second
    // bar from being added.
    if (scene != nullptr && scene->getChildByTag(kTopBarTag) == nullptr) {
        if (TitleLayer* bar = TitleLayer::create()) {
            scene->addChild(bar, kTopBarTag, kTopBarTag);
        }
    }
}

// Callbacks that no result screen has taken by now are dropped and will not be called.
void FightLayer::cleanup() {
    winCallback_.reset();
    failCallback_.reset();
    engine::Layer::cleanup();
}

void FightLayer::setFightLevel(int waves, bool removeObject) {
    if (waves < 1 || waves > kMaxWaves) {
        engine::log("FightLayer::setFightLevel: %d waves, fought as %d", waves, std::clamp(waves, 1, kMaxWaves));
    }
    // Always at least one wave: 0 is fought as 1, and a number above kMaxWaves as kMaxWaves.
    core_->plan().waveCount = std::clamp(waves, 1, kMaxWaves);
    removeObject_ = removeObject;
}

void FightLayer::setJudian(const tagTMapfactorCfg* record) {
    judian_ = record;
}

void FightLayer::setEnemyInfo(const std::vector<EnemyInfo>& list, int wave) {
    // Waves count from 0. An index out of range is dropped and not clamped, since clamping would
    // overwrite another wave's enemies.
    if (wave < 0 || wave >= kMaxWaves) {
        engine::log("FightLayer::setEnemyInfo: wave %d is outside 0..%d", wave, kMaxWaves - 1);
        return;
    }
    core_->plan().waves[wave] = list;
}

void FightLayer::enableEnemyHero() {
    core_->plan().enemyHeroes = true;
}

void FightLayer::setWall(bool on) {
    // Any earlier wall goes first, so repeated calls leave at most one. Its fill is a descendant
    // of the removed node, hence the cleared pointer.
    removeChildByTag(kWallTag);
    wallFill_ = nullptr;
    if (!on) {
        core_->plan().wallHealth = 0;
        return;
    }
    // The health depends on the stronghold record, so setJudian has to be called before setWall.
    core_->plan().wallHealth = wallHealthOf(judian_);
    showWall();
}

void FightLayer::showWall() {
    // The wall picture and the moat share one holder, tag 158, so taking the wall down is one removal.
    auto* holder = engine::Node::create();
    auto* wall = engine::Sprite::create("data/dabeijing/chengqiang.png");
    wall->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    wall->setRotation(3);
    wall->setPosition(kDesignCentreX - 20, backgroundY_ - 62);
    holder->addChild(wall);
    auto* frame = engine::Sprite::createWithSpriteFrameName("ui/kuangti/xuetiao4.png");
    frame->setPosition(141, 427);
    wallFill_ = engine::Sprite::createWithSpriteFrameName("ui/kuangti/xuetiao3.png");
    // Anchored at its left end, so that scaling it in wallHit empties the bar from the right.
    wallFill_->setAnchorPoint(engine::Vec2(0, 0.5f));
    wallFill_->setPosition(2, frame->getContentSize().height / 2);
    frame->addChild(wallFill_);
    // As a child of the wall the bar shares its tilt of 3 degrees and its position.
    wall->addChild(frame);
    auto* moat = engine::Sprite::create("data/dabeijing/chengchi.png");
    moat->setAnchorPoint(engine::Vec2(1, 0.5f));
    moat->setPosition(750, backgroundY_ - 26);
    holder->addChild(moat);
    addChild(holder, 2, kWallTag);
}

void FightLayer::enableYonghengshilian() {
    planEternalTrial(core_->plan(), PlayData::data()->getMacrosCount(counter::kEternalFloor));
}

// Runs once for each layer; a second call is logged and ignored. The plan must be complete before
// core_->start(), so all settings belong before this call.
void FightLayer::startFight() {
    if (started_) {
        engine::log("FightLayer::startFight: the battle has already started");
        return;
    }
    started_ = true;
    PlayData* player = PlayData::data();
    BattlePlan& plan = core_->plan();
    // The roster keeps the stocks from before the battle. reviveAllHeroAndSolider restores them
    // from it.
    plan.roster.clear();
    for (const DbRow& row : player->getItemVector(itemtype::kSoldiersMarching)) {
        plan.roster.emplace_back(std::atoi(row.at("id").c_str()), std::atoi(row.at("count").c_str()));
    }
    plan.bossHealth = player->getMacrosCount(counter::kBossHealth);
    planHeroes();
    // Loaded before the core starts, because heroReady looks for the enemy portraits in this
    // layout.
    if (plan.enemyHeroes) {
        enemyLayout_ = loadLayout("data/qelvo_enemyfight.ExportJson");
        enemyLayout_->setPosition(0, visibleTop() - 280);
        addChild(enemyLayout_, 9);
    }
    core_->start();
    hideEmptyEnemyPortraits();
    scheduleUpdate();
    int speed = player->getMacrosCount(counter::kBattleSpeed);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Only x2 and x4 change the time scale; any other saved value leaves it alone. battleEnds sets
    // it back to 1.
    if (speed == 2 || speed == 4) {
        scheduler->setTimeScale(float(speed));
    }
    showSpeedIcon();
    battle_title::giveWay(this);
}
