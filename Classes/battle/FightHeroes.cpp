// The heroes of both sides on the screen: the player's lineup taken from the save with what each
// brings, the portraits and cooldown rings, and the revive that puts them back.
#include <algorithm>

#include "academy/KejiEffects.h"
#include "battle/FightLayer.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroStrength.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/HeroItem.h"

namespace {

// Above both layouts at depth 9. The cooldown rings lie one higher, at 12, so they cover the
// portraits.
constexpr int kPortraitDepth = 11;
constexpr const char* kPortraitFrame = "ui/kuangti/touxiangjiesuo.png";

}  // namespace

// Each slot is reset first, so a locked position or one without a hero keeps seq 0 and counts as
// empty. Position p is stored at index p - 1. Only the record and the attribute totals are filled
// in here; activeSkills stays empty.
void FightLayer::planHeroes() {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kHeroSlots; ++p) {
        FightHero& slot = core_->plan().heroes[p - 1];
        slot = FightHero();
        slot.position = p;
        if (!keji::isFightPositionOpen(p)) {
            continue;
        }
        int seq = player->getHeroSeqInFightPos(p);
        if (seq <= 0) {
            continue;
        }
        slot.hero = player->getHero(seq);
        slot.totals = heroAttrTotals(slot.hero);
    }
}

// Puts one hero on the screen: loads the sheets of its active skills, lays a portrait item over
// the layout's placeholder and shows its ring. A missing placeholder skips the portrait but not
// the sheets.
void FightLayer::heroReady(const FightHero& hero) {
    const int side = hero.enemy ? 1 : 0;
    const int index = hero.position - 1;
    engine::ui::WidgetLayer* layout = hero.enemy ? enemyLayout_ : layout_;
    engine::ui::Widget* portrait =
        layout != nullptr ? layout->getWidgetByName(engine::formatString("ImageView_%d", hero.position)) : nullptr;
    // The battle's skill effects.
    for (int id : hero.activeSkills) {
        if (const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id)) {
            std::string sheet = engine::formatString("data/texiao/%s.plist", skill->effectAtlas);
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
            // Only enemy sheets are recorded for later release, and each name once, since several
            // heroes can share an effect.
            if (hero.enemy && std::find(loadedSheets_.begin(), loadedSheets_.end(), sheet) == loadedSheets_.end()) {
                loadedSheets_.push_back(sheet);
            }
        }
    }
    if (portrait != nullptr) {
        HeroItem* item = HeroItem::create();
        // Enemy and scripted heroes are drawn from the record carried in the slot; a hero of the
        // save is given by its seq instead.
        if (hero.enemy || hero.scripted) {
            item->setHeroLook(hero.hero);
        } else {
            item->setHeroSeq(hero.hero.seq);
            item->setStatus(HeroItem::kIdle);
        }
        if (hero.scripted) {
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(portrait)) {
                image->loadTexture(kPortraitFrame, engine::PictureSource::Kind::Frame);
            }
        }
        if (hero.enemy) {
            item->setScale(0.5f);
        }
        // The item is a child of this layer, not of the layout, so the placeholder's world
        // position has to be converted to the layer's own coordinates.
        item->centreOn(convertToNodeSpace(portrait->getWorldPosition()));
        addChild(item, kPortraitDepth);
        // Player rings already exist from initHeroPortraits. Enemy rings are made here because the
        // enemy layout is loaded only in startFight.
        if (hero.enemy) {
            auto* ring = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ui/kuangti/CD3.png"));
            ring->setType(engine::ProgressTimer::Type::Radial);
            ring->setReverseDirection(true);
            ring->setPercentage(100);
            ring->setOpacity(160);
            ring->setScale(0.5f);
            ring->setPosition(convertToNodeSpace(portrait->getWorldPosition()));
            addChild(ring, kPortraitDepth + 1);
            cooldownRings_[1][index] = ring;
        }
    }
    // The ring is null when the layout has no such placeholder. A hero without active skills has
    // nothing to cool down, so its ring is hidden.
    if (cooldownRings_[side][index] != nullptr) {
        cooldownRings_[side][index]->setVisible(!hero.activeSkills.empty());
    }
}

void FightLayer::hideEmptyEnemyPortraits() {
    if (enemyLayout_ == nullptr) {
        return;
    }
    for (int i = 0; i < kHeroSlots; ++i) {
        // Reads the slots from the core, so it has to run after core_->start(). Slot 0 belongs to
        // ImageView_1.
        if (core_->getFightHero(true, i).isEmpty()) {
            if (auto* portrait = enemyLayout_->getWidgetByName(engine::formatString("ImageView_%d", i + 1))) {
                portrait->setVisible(false);
            }
        }
    }
}

// Undoes the losses keepResults has written: a troop that set out with 100 and was saved at 60
// goes back to 100. The roster was copied in startFight, before any fighting.
void FightLayer::reviveAllHeroAndSolider() {
    PlayData* player = PlayData::data();
    for (const auto& [troop, count] : getRoster()) {
        player->setItemCount(itemtype::kSoldiersMarching, troop, count);
    }
    for (int i = 0; i < kHeroSlots; ++i) {
        const FightHero& slot = core_->getFightHero(false, i);
        if (!slot.isEmpty()) {
            player->heroRevive(slot.hero.seq);
            // staypos comes from the slot's copy of the hero, taken before the battle, so later
            // changes in the save do not affect it.
            player->heroPlaceInZhushouPos(slot.hero.seq, slot.hero.staypos);
        }
    }
}
