// Strongholds: the entry cost, the stories before and after, the battle and what winning opens.
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/StringUtil.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "heroes/BHeroInfoLayer.h"
#include "map/FieldCampHooks.h"
#include "map/MapLayer.h"
#include "map/SpecialHeroes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "story/StoryPlayer.h"
#include "ui/LaterScreens.h"
#include "ui/Notices.h"
#include "ui/ShellHooks.h"
#include "ui/StockCheck.h"
#include "ui/UiTags.h"

namespace {

constexpr int kShortageText = 163;
constexpr int kEnterText = 245;
constexpr int kNewMapText = 241;
constexpr int kNewTroopText = 242;
constexpr int kNewHeroText = 244;
constexpr int kSkillBookText = 434;
constexpr int kMap2OpenText = 456;
constexpr int kMap5OpenText = 457;
constexpr int kSealText = 458;
constexpr int kEndingStory = 198;
constexpr int kEndingStoryLastLine = 5;
constexpr int kSealedMap = 25;
constexpr int kGemShopEvery = 5;
constexpr int kSkillBooks = 10;
constexpr float kEnterDelay = 1.0f;
constexpr float kEndStoryDelay = 0.1f;
constexpr int kTroopNotice = 4;

// One item of a stronghold's entry cost.
struct Pair {
    int id = 0;
    int count = 0;
};

// "id#count:id#count"; empty pieces are left out.
std::vector<Pair> costPairs(const char* text) {
    std::vector<Pair> pairs;
    for (const std::string& piece : StringUtil::sharedStrUtil()->split(text, ":")) {
        const std::vector<std::string> parts = StringUtil::sharedStrUtil()->split(piece.c_str(), "#");
        // A piece that does not split into exactly two parts is skipped without a message.
        // "3#10:7#2" gives {3, 10} and {7, 2}.
        if (parts.size() == 2) {
            pairs.push_back({std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str())});
        }
    }
    return pairs;
}

const char* itemName(int id) {
    return DataConfigMgr::GetInstance()->getItemName(id);
}

}  // namespace

// Tells whether the player owns enough of an item. A shortage of gems is also counted; the counter
// is read before it is raised, so starting from 0 the gem page opens on the 1st, 6th and 11th
// shortage.
bool MapLayer::judianItemCountCheck(int id, int count) {
    PlayData* player = PlayData::data();
    if (player->getItemCount(itemtype::kGoods, id) >= count) {
        return true;
    }
    if (id == goods::kGems) {
        if (player->getMacrosCount(counter::kLackedGems) % kGemShopEvery == 0) {
            showBuyGem();
        }
        player->addMacros(counter::kLackedGems, 1);
    }
    return false;
}

// The entrance's tag is the id of its stronghold record. The record stays in judian_ for
// everything that follows: payment, stories, battle and rewards.
void MapLayer::touchJudian(engine::Sprite* entrance) {
    judian_ = DataConfigMgr::GetInstance()->getMapFactorCfg(static_cast<unsigned short>(entrance->getTag()));
    if (judian_ == nullptr) {
        engine::logWarning("map %d: no stronghold record %d", mapId_, entrance->getTag());
        moveFinish();
        return;
    }
    if (judian_->id == worldmap::kFieldTavern || judian_->id == worldmap::kFieldBarracks) {
        // While the flag is set the camp is not opened again, and the method leaves before
        // moveFinish.
        if (objectJustHandled_) {
            return;
        }
        objectJustHandled_ = true;
        moveFinish();
        openFieldCamp(judian_->id, getParent());
        return;
    }
    moveFinish();
    // Status 1 means the entry is already paid, so the story and battle follow without a new
    // charge. Status 0 goes through payment, and other values start nothing.
    const int status = PlayData::data()->getJudianStatus(mapId_, touchedObject_.first, touchedObject_.second);
    if (status == 1) {
        playJuqing();
    } else if (status == 0) {
        payJudianEntry();
    }
}

// Checks the whole cost before taking any of it, so a shortage of the second item leaves the first
// one untouched.
void MapLayer::payJudianEntry() {
    PlayData* player = PlayData::data();
    const std::vector<Pair> cost = costPairs(judian_->cost);
    for (const Pair& pair : cost) {
        if (!judianItemCountCheck(pair.id, pair.count)) {
            // The flag keeps the message from being repeated on every check while the party stands
            // at the entrance. With a cost of 10 and 4 in stock, the text names 6 as missing.
            if (!objectJustHandled_) {
                objectJustHandled_ = true;
                const int missing = pair.count - player->getItemCount(itemtype::kGoods, pair.id);
                showStringCenter(formatText(localLanguage(kShortageText), itemName(pair.id), missing).c_str());
            }
            return;
        }
    }
    if (!cost.empty()) {
        objectJustHandled_ = true;
    }
    const ObjectKey at = touchedObject_;
    // The payment and status 1 are saved together, so a paid entry is remembered and not charged
    // again. A stronghold without a cost also gets status 1 here.
    player->transact([&] {
        for (const Pair& pair : cost) {
            player->addItem(itemtype::kGoods, pair.id, -pair.count);
        }
        player->setJudianStatus(mapId_, at.first, at.second, 1);
        return true;
    });
    refreshToolbar(-1);
    playJuqing();
}

// Story number 0 means there is none, and the entry goes on at once.
void MapLayer::playJuqing() {
    if (judian_->storyBefore == 0) {
        enterJudian();
        return;
    }
    playStory(judian_->storyBefore, 0, [this] { enterJudian(); });
}

void MapLayer::playStory(int story, int lastLine, std::function<void()> finished) {
    // The player is created on first use and then kept for later stories. It is not added as a
    // child, so the retain keeps it alive until the destructor releases it.
    if (storyPlayer_ == nullptr) {
        storyPlayer_ = StoryPlayer::create();
        storyPlayer_->retain();
    }
    storyRunning_ = true;
    storyPlayer_->play(
        story,
        [this, finished = std::move(finished)] {
            // Cleared before the callback, so that the callback finds the story finished and may
            // start the next one. The callback can be empty, as it is for the first-entry story.
            storyRunning_ = false;
            if (finished) finished();
        },
        lastLine);
}

void MapLayer::enterJudian() {
    showStringCenter(formatText(localLanguage(kEnterText), judian_->name).c_str());
    // Touches stay off during the one-second wait, so the player cannot walk away before the
    // battle; startJudianFight turns them on again.
    setTouchEnabled(false);
    scheduleOnce([this](float) { startJudianFight(); }, kEnterDelay, "enterJudian");
}

void MapLayer::startJudianFight() {
    // The entry message is taken off the map's scene before the battle is pushed, so it is not
    // still there when the map comes back.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->removeChildByTag(kCentreToastTag);
    }
    startBattle(planJudianBattle(monsterSource(), *judian_));
    setTouchEnabled(true);
}

// Applies what a win opens. The entrance is removed from the list first, because the hero grant
// and the book reward below depend on how many entrances are left.
void MapLayer::finishJudian() {
    for (auto it = unfinishedEntrances_.begin(); it != unfinishedEntrances_.end(); ++it) {
        if ((*it)->getTag() == judian_->id) {
            unfinishedEntrances_.erase(it);
            break;
        }
    }
    PlayData* player = PlayData::data();
    // The checks here and for the troop keep an unlock from being made twice, and the troop's
    // notice from being added again.
    if (judian_->unlockMap != 0 && !player->isMapOpen(judian_->unlockMap)) {
        player->unlockMap(judian_->unlockMap);
    }
    if (judian_->unlockTroop != 0 && player->getItemCount(itemtype::kTroopUnlocked, judian_->unlockTroop) < 1) {
        player->setItemCount(itemtype::kTroopUnlocked, judian_->unlockTroop, 1);
        player->addNewNotice(kTroopNotice, judian_->unlockTroop);
    }
    // A result of 0 means no hero. The id is kept because the hero is presented only after the
    // closing story, in playEndJuqing.
    if (const int hero = grantSpecialHero(judian_->id, mapId_, unfinishedEntrances_.size())) {
        grantedHero_ = hero;
    }
    if ((mapId_ == 21 || mapId_ == 22) && unfinishedEntrances_.size() <= 1) {
        player->addItem(itemtype::kGoods, goods::kSkillBook, kSkillBooks);
        showStringCenter(formatText(localLanguage(kSkillBookText), getMapLocal(mapRecord_, DATA_CONFIG_TYPE_NAME),
                                    mapId_ == 21 ? 5 : 10)
                             .c_str());
    }
}

void MapLayer::delayshowJudianJuqing() {
    playMapMusic();
    scheduleOnce([this](float) { showEndJuqing(); }, kEndStoryDelay, "endStory");
}

// Without a closing story nothing further is shown, not even the unlock messages of playEndJuqing.
// The unlocks themselves do not depend on it; finishJudian makes them.
void MapLayer::showEndJuqing() {
    if (judian_ == nullptr || judian_->storyAfter == 0) {
        return;
    }
    const int story = judian_->storyAfter;
    playStory(story, story == kEndingStory ? kEndingStoryLastLine : 0, [this] { playEndJuqing(); });
}

void MapLayer::playEndJuqing() {
    // The ending story leads to the ending page and returns, so the map, troop and hero messages
    // below are skipped.
    if (judian_->storyAfter == kEndingStory) {
        if (judian_->unlockMap == kSealedMap) {
            showStringCenter(localLanguage(kSealText));
        }
        engine::Director::getInstance()->pushScene(shell::endingPage());
        return;
    }
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // Maps 2 and 5 have texts of their own, and map 25 gets no message in this chain. Other maps
    // use the general text with their name, which stays empty when the record is missing.
    if (judian_->unlockMap == 2) {
        showStringCenter(localLanguage(kMap2OpenText));
    } else if (judian_->unlockMap == 5) {
        showStringCenter(localLanguage(kMap5OpenText));
    } else if (judian_->unlockMap != 0 && judian_->unlockMap != kSealedMap) {
        const tagTMapCfg* opened = tables->getMapCfg(judian_->unlockMap);
        showStringCenter(
            formatText(localLanguage(kNewMapText), opened != nullptr ? getMapLocal(opened, DATA_CONFIG_TYPE_NAME) : "")
                .c_str());
    }
    if (judian_->unlockTroop != 0) {
        const tagTBingzhongCfg* troop = tables->getBingzhongCfg(judian_->unlockTroop);
        showStringCenter(formatText(localLanguage(kNewTroopText),
                                    troop != nullptr ? getBingzhongLocal(troop, DATA_CONFIG_TYPE_NAME) : "")
                             .c_str());
    }
    // grantedHero_ is not cleared here, so the second test keeps a hero from an earlier win from
    // being shown again after an ordinary stronghold.
    if (grantedHero_ != 0 && isSpecialHeroStronghold(judian_->id)) {
        showStringCenter(localLanguage(kNewHeroText));
        showHeroInfo(grantedHero_);
    }
}
