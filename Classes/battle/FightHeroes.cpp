// The heroes of both sides: the player's lineup, the mirrored enemy heroes, what each adds to the
// stacks of its side, and the revive that puts them back.
#include <algorithm>

#include "battle/FightHero.h"
#include "battle/FightLayer.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroStrength.h"
#include "heroes/SkillTexts.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/HeroItem.h"
#include "ui/LayoutLoader.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kBattleSkill = 2;
constexpr int kPassiveOnOpposing = 2;
constexpr int kPassiveOnOwn = 4;
constexpr int kEnemyTemplates = 50;
constexpr int kPortraitDepth = 11;

}  // namespace

void FightLayer::initHero() {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kHeroSlots; ++p) {
        FightHero& slot = heroes_[0][p - 1];
        slot = FightHero();
        slot.position = p;
        if (player->getItemCountOnly(itemtype::kFightPosition, p) <= 0) {
            continue;
        }
        int seq = player->getHeroSeqInFightPos(p);
        if (seq <= 0) {
            continue;
        }
        slot.hero = player->getHero(seq);
        if (engine::ui::Widget* portrait = layout_->getWidgetByName(engine::formatString("ImageView_%d", p))) {
            HeroItem* item = HeroItem::create();
            item->setHeroSeq(seq);
            item->setStatus(HeroItem::kIdle);
            item->centreOn(convertToNodeSpace(portrait->getWorldPosition()));
            addChild(item, kPortraitDepth);
        }
        initHeroData(p - 1, true);
        bool active = !slot.activeSkills.empty();
        if (cooldownRings_[0][p - 1] != nullptr) {
            cooldownRings_[0][p - 1]->setVisible(active);
        }
        slot.nextSkill = active ? 0 : -1;
    }
}

void FightLayer::initEnemyHero() {
    enemyLayout_ = loadLayout("data/qelvo_enemyfight.ExportJson");
    enemyLayout_->setPosition(0, visibleTop() - 280);
    addChild(enemyLayout_, 9);
    for (int i = 0; i < kHeroSlots; ++i) {
        FightHero& slot = heroes_[1][i];
        slot = FightHero();
        slot.enemy = true;
        slot.position = i + 1;
        engine::ui::Widget* portrait = enemyLayout_->getWidgetByName(engine::formatString("ImageView_%d", i + 1));
        const FightHero& mirror = heroes_[0][i];
        if (mirror.isEmpty()) {
            if (portrait != nullptr) {
                portrait->setVisible(false);
            }
            continue;
        }
        const HeroData& source = mirror.hero;
        HeroData& hero = slot.hero;
        hero.seq = i + 1;
        hero.id = 1 + engine::Random::below(kEnemyTemplates);
        hero.star = source.star;
        hero.level = source.level;
        hero.tongshuai = source.tongshuai;
        hero.mingzhong = source.mingzhong;
        hero.shanbi = source.shanbi;
        hero.hp = source.hp;
        hero.resis = source.resis;
        hero.damage = source.damage;
        hero.luck = source.luck;
        hero.baoji = source.baoji;
        hero.speed = int(float(source.speed) * 0.9f +
                         float(engine::Random::below(std::max(1, int(float(source.speed) * 0.2f)))));

        int filled = 0;
        for (int id : mirror.hero.skill) {
            filled += id > 0 ? 1 : 0;
        }
        std::vector<int> skills;
        for (int n = std::max(1, filled); n > 0; --n) {
            int id = 0;
            do {
                id = getRandomSkillId(false);
                const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
                if (std::find(skills.begin(), skills.end(), id) == skills.end() &&
                    (skill == nullptr || skill->effect != attrtype::kHealth)) {
                    break;
                }
            } while (true);
            skills.push_back(id);
        }
        for (size_t k = 0; k < skills.size() && k < hero.skill.size(); ++k) {
            hero.skill[k] = skills[k];
        }

        if (portrait != nullptr) {
            HeroItem* item = HeroItem::create();
            item->setHeroLook(hero);
            item->setScale(0.5f);
            item->centreOn(convertToNodeSpace(portrait->getWorldPosition()));
            addChild(item, kPortraitDepth);
            auto* ring = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("ui/kuangti/CD3.png"));
            ring->setType(engine::ProgressTimer::Type::Radial);
            ring->setReverseDirection(true);
            ring->setPercentage(100);
            ring->setOpacity(160);
            ring->setScale(0.5f);
            ring->setPosition(convertToNodeSpace(portrait->getWorldPosition()));
            addChild(ring, kPortraitDepth + 1);
            cooldownRings_[1][i] = ring;
        }
        initHeroData(i, false);
        bool active = !slot.activeSkills.empty();
        if (cooldownRings_[1][i] != nullptr) {
            cooldownRings_[1][i]->setVisible(active);
        }
        slot.nextSkill = active ? 0 : -1;
    }
}

void FightLayer::initHeroData(int index, bool playerSide) {
    FightHero& slot = heroes_[playerSide ? 0 : 1][index];
    Side& own = playerSide ? players_ : enemies_;
    Side& opposing = playerSide ? enemies_ : players_;

    // Stored attributes at the star multiplier, worn pieces at their enhance levels and a full
    // set; hit, heal and leadership have no part in battle, and health adds to maximum health.
    AttrByType totals = heroAttrTotals(slot.hero);
    for (CreatureInfo& stack : own) {
        for (int type : {attrtype::kDodge, attrtype::kResistance, attrtype::kDamage, attrtype::kSpeed, attrtype::kLuck,
                         attrtype::kCritical, attrtype::kMaxHealth, attrtype::kAttack, attrtype::kStun}) {
            stack.bonus[type] += totals[size_t(type)];
        }
        stack.bonus[attrtype::kMaxHealth] += totals[size_t(attrtype::kHealth)];
    }

    for (int id : slot.hero.skill) {
        const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
        if (skill == nullptr || skill->kind != kBattleSkill) {
            continue;
        }
        if (skill->passive == 0) {
            slot.activeSkills.push_back(id);
            std::string sheet = engine::formatString("data/texiao/%s.plist", skill->effectAtlas);
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
            if (!playerSide && std::find(loadedSheets_.begin(), loadedSheets_.end(), sheet) == loadedSheets_.end()) {
                loadedSheets_.push_back(sheet);
            }
        } else if (skill->target == kPassiveOnOpposing) {
            for (CreatureInfo& stack : opposing) {
                initPassiveForOne(slot, *skill, stack);
            }
        } else if (skill->target == kPassiveOnOwn) {
            for (CreatureInfo& stack : own) {
                initPassiveForOne(slot, *skill, stack);
            }
        }
    }
}

void FightLayer::reviveAllHeroAndSolider() {
    PlayData* player = PlayData::data();
    for (const auto& [troop, count] : roster_) {
        player->setItemCount(itemtype::kSoldiersMarching, troop, count);
    }
    for (const FightHero& slot : heroes_[0]) {
        if (!slot.isEmpty()) {
            player->heroRevive(slot.hero.seq);
            player->heroPlaceInZhushouPos(slot.hero.seq, slot.hero.staypos);
        }
    }
}
