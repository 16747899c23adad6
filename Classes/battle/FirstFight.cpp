// The first battle's set-up and its own fight rules; the story it tells is in FirstFightStory.cpp.
#include "battle/FirstFight.h"

#include <algorithm>

#include "battle/BattleTitle.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/GameSound.h"

namespace {

// Sets up a scripted battle on top of the normal fight layer, with its own core, a fixed
// background and the battle buttons hidden. After init the dragon walks in and the first talk
// begins; startFighting then sets the core and the frame updates going, and battleEnds leads into
// the second talk. The fight stands still until startFighting is called, because init schedules no
// updates here.
constexpr const char* kBackground = "data/dabeijing/zhandoubeijing1.jpg";
constexpr const char* kAreaSheet = "data/texiao/qungong15.plist";
constexpr const char* kSealSheet = "data/texiao/BUFF-3.plist";
constexpr float kDragonStartOffset = 400;
constexpr float kDragonWalkSeconds = 1;

}  // namespace

// A layer whose init fails is deleted here; otherwise it is autoreleased, so the caller must add
// it to a parent or retain it to keep it.
FirstFight* FirstFight::create() {
    auto* layer = new FirstFight();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* FirstFight::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(), 1);
    return scene;
}

bool FirstFight::init() {
    if (!FightLayer::init()) {
        return false;
    }
    started_ = true;  // the caller contract's startFight has no part here
    hideBattleButtons();
    showBackground(kBackground);
    // Each sheet used is also noted in effectSheets_, as are the sheets of the heroes' skills
    // further down.
    for (const char* sheet : {kAreaSheet, kSealSheet}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        effectSheets_.push_back(sheet);
    }
    // The cast holds because makeCore builds a FirstFightCore. The set-up has to come before the
    // loop below, which reads the heroes' skills from the core.
    static_cast<FirstFightCore&>(*core_).setUp();
    for (int i = 0; i < kHeroSlots; ++i) {
        for (int id : core_->getFightHero(false, i).activeSkills) {
            if (const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id)) {
                effectSheets_.push_back(engine::formatString("data/texiao/%s.plist", skill->effectAtlas));
            }
        }
    }
    setTouchPriority(kTouchPriority);
    setTouchEnabled(false);
    dragonEnters();
    battle_title::giveWay(this);  // the scripted fight starts with the dragon
    return true;
}

std::unique_ptr<BattleCore> FirstFight::makeCore() {
    return std::make_unique<FirstFightCore>(static_cast<BattleView*>(this));
}

void FirstFight::onEnter() {
    // The battle's title bar shows the player's stocks; this battle has nothing of the save.
    engine::Layer::onEnter();
}

void FirstFight::hideBattleButtons() {
    // The potion button with its icon and stock, the speed button with its icon.
    for (const char* name : {"Button_1", "ImageView_100", "Label_2", "Button_2", "ImageView_101"}) {
        // A widget the layout does not have is passed over. Touch is switched off along with
        // visibility.
        if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
            widget->setVisible(false);
            widget->setTouchEnabled(false);
        }
    }
    if (potionRing_ != nullptr) {
        potionRing_->setVisible(false);
    }
}

// Walks the dragon in from the right and then starts the talk. Without a dragon or its sprite the
// talk starts at once, so the story does not wait for a walk that cannot happen.
void FirstFight::dragonEnters() {
    CreatureInfo* walker = dragon();
    if (walker == nullptr || walker->sprite == nullptr) {
        npcSpeak1();
        return;
    }
    const int image = int(DataConfigMgr::GetInstance()->getBingzhongCfg(kDragonTroop)->imageId);
    // Only the sprite is moved 400 to the right; position keeps the home point, where the walk
    // ends one second later.
    walker->sprite->setPosition(walker->position + engine::Vec2(kDragonStartOffset, 0));
    stack_view::playState(*walker, image, CreatureInfo::kWalking);
    playSoundEffect("ms/long-2.mp3");
    walker->sprite->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kDragonWalkSeconds, walker->position), engine::CallFunc::create([this, image] {
             // The dragon is looked up again after the walk instead of keeping the pointer, and
             // the talk starts whether or not it is found.
             if (CreatureInfo* arrived = dragon()) {
                 stack_view::playState(*arrived, image, CreatureInfo::kIdle);
             }
             npcSpeak1();
         })}));
}

void FirstFight::startFighting() {
    fighting_ = true;
    core_->start();
    scheduleUpdate();
}

// The result is ignored: won or lost, the story goes on from the first line of its closing part.
// The story state is set before npcSpeak2 is called.
void FirstFight::battleEnds(bool /*won*/) {
    fighting_ = false;
    story_ = kStoryAfter;
    line_ = 1;
    npcSpeak2();
}
