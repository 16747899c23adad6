// The scripted first battle on the shipped content: the dragon's entrance, story 4 in bubbles
// one tap at a time, the fight with its own rules, the dragon's blow, story 5, the seal and
// page 4 of the opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestSupport.h"
#include "app/AppDelegate.h"
#include "app/Kaichang.h"
#include "battle/BattleLog.h"
#include "battle/BattleTitle.h"
#include "battle/FirstFight.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/io/FileService.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "support/GameTest.h"

namespace battle_test {
namespace {

// Plays the opening battle on the real tables and checks each stage of it. A test starts the
// battle scene, steps the engine frame by frame and taps the screen, then reads the battle object,
// the speech bubble and the collected log lines. The stages follow one fixed order, from the
// entrance through story, fight and closing story to the next page, so a test of a late stage
// first plays through the earlier ones. Taps have an effect only while the battle waits for one,
// so tests wait for that state after an animation.
class FirstFightTest : public test_support::GameTest {
protected:
    FirstFightTest() : GameTest("brenmarch-firstfight", 7) {}
    // The choice has to come through the constructor, because SetUp already creates the driver
    // from it.
    explicit FirstFightTest(bool render) : GameTest("brenmarch-firstfight", 7), render_(render) {}

    // The order matters: the tables are found through the search paths, so the paths are set
    // before loading, and the log collector is installed before the scene runs so that its first
    // events are kept.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileService::instance().setSearchPaths({builtResources(), sourceResources()});
        ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1) << "the shipped tables of the build tree";
        driver_ = std::make_unique<engine::testing::Driver>(engine::testing::DriverOptions{.render = render_});
        // Loads the same atlases the application loads at launch, so the battle finds its shared
        // frames although the application itself does not run here.
        for (const char* atlas : AppDelegate::launchAtlases()) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        }
        ASSERT_EQ(PlayData::data()->saveOpenError(), "");
        battle_log::install([this](const std::string& line) { log_.push_back(line); });
        driver_->runScene(FirstFight::scene());
    }

    // The collector captures this object, so it is removed first. The driver then goes while the
    // base class's environment still stands.
    void TearDown() override {
        battle_log::install({});
        driver_.reset();
        GameTest::TearDown();
    }

    // Looks the battle up again on each call instead of storing a pointer, so it gives null once
    // the running scene holds no FirstFight.
    FirstFight* fight() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<FirstFight*>(child)) return found;
        }
        return nullptr;
    }

    // The bubble is a child of the scene, not of the battle, and null means that nobody is
    // speaking.
    engine::Sprite* bubble() const {
        return dynamic_cast<engine::Sprite*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(FirstFight::kBubbleTag));
    }

    // Returns the string of the first label inside the bubble; without a bubble or a label the
    // result is empty.
    std::string bubbleText() const {
        engine::Sprite* shown = bubble();
        if (shown == nullptr) return "";
        for (engine::Node* child : shown->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "";
    }

    // Reads the expected line from the loaded table through the game's own text function, so the
    // tests hold no copy of the wording. A missing row gives an empty string.
    static std::string storyText(int story, int line) {
        const tagTJuqingCfg* row = DataConfigMgr::GetInstance()->getJuqing(story, line);
        return row != nullptr ? getJuqingShownText(row) : "";
    }

    // Steps until `done` holds (at most `seconds`); whether it did.
    template <typename Done>
    bool stepUntil(Done done, double seconds) {
        // Counts 60 steps to a second, so 1.5 seconds allows 90 steps. The condition is tested
        // before each step and once more at the end, so it must be free of side effects, and no
        // step is taken if it already holds.
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) driver_->step();
        return done();
    }

    void tap() { driver_->tap({375, 667}); }

    // Arrival, then the four lines of story 4 tapped away: the fight runs.
    void tapIntoTheFight() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(stepUntil([&] { return fight()->waitsForTap(); }, 3));
        for (int line = 1; line <= 4; ++line) {
            ASSERT_TRUE(fight()->waitsForTap()) << "line " << line;
            tap();
        }
        ASSERT_TRUE(fight()->isFighting());
    }

    // Matches the exact text of the key and value, so it relies on the log writing no space after
    // the colon. The lines come back in the order they were logged.
    std::vector<std::string> events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& line : log_) {
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) found.push_back(line);
        }
        return found;
    }

    // False keeps the tests of rules and story from drawing; the picture tests turn it on.
    bool render_ = false;
    std::unique_ptr<engine::testing::Driver> driver_;
    std::vector<std::string> log_;
};

// Drawn, for pictures people look at (tests/battle/*.png in the build tree).
class FirstFightPictureTest : public FirstFightTest {
protected:
    FirstFightPictureTest() : FirstFightTest(true) {}

    // Checks only that a picture was written and is larger than 10000 bytes, which a nearly empty
    // image would hardly reach; the pixels are left to the eye.
    void expectPicture(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "battle";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        ASSERT_TRUE(driver_->screenshot(path));
        EXPECT_GT(std::filesystem::file_size(path), 10000u);
    }
};

TEST_F(FirstFightTest, BuildsItsFixedParticipantsFromNothingOfTheSave) {
    FirstFight* shown = fight();
    ASSERT_NE(shown, nullptr);
    const std::vector<CreatureInfo>& army = shown->core().getPlayerStacks();
    ASSERT_EQ(army.size(), 5u);
    std::vector<std::pair<int, int>> troops;
    for (const CreatureInfo& stack : army) {
        troops.push_back({stack.troop, stack.count});
        // With these four at zero, the first battle's blow formula can neither miss nor turn
        // critical, and its luck factor stays at 0.8.
        EXPECT_EQ(stack.effective(attrtype::kHit), 0) << stack.troop;
        EXPECT_EQ(stack.effective(attrtype::kDodge), 0) << stack.troop;
        EXPECT_EQ(stack.effective(attrtype::kLuck), 0) << stack.troop;
        EXPECT_EQ(stack.effective(attrtype::kCritical), 0) << stack.troop;
        const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
        // Base attack holds the total of the stack, not of one unit: 10 units store ten times the
        // table's attack.
        EXPECT_EQ(stack.base[attrtype::kAttack], int(record->attack) * stack.count) << stack.troop;
    }
    // Sorted because the order of the stacks on the field is not part of what is checked.
    std::sort(troops.begin(), troops.end());
    EXPECT_EQ(troops, (std::vector<std::pair<int, int>>{{5001, 10}, {5002, 10}, {5003, 10}, {5004, 10}, {5005, 5}}));

    ASSERT_EQ(shown->core().getEnemyStacks().size(), 1u);
    const CreatureInfo& dragon = shown->core().getEnemyStacks().front();
    EXPECT_EQ(dragon.seq, FirstFight::kDragonSeq);
    EXPECT_EQ(dragon.troop, FirstFight::kDragonTroop);
    EXPECT_EQ(dragon.hp, 999999);
    EXPECT_EQ(dragon.interval, 4000);

    const int templates[] = {51, 52, 53};
    const int skills[] = {39, 50, 53};
    // Heroes fill slots 1 to 3 with one skill each; id 0 marks the remaining slots as empty.
    for (int slot = 0; slot < FightLayer::kHeroSlots; ++slot) {
        const FightHero& hero = shown->core().getFightHero(false, slot);
        EXPECT_EQ(hero.hero.id, slot < 3 ? templates[slot] : 0) << "slot " << slot + 1;
        if (slot < 3) {
            EXPECT_EQ(hero.activeSkills, (std::vector<int>{skills[slot]})) << "slot " << slot + 1;
        }
    }
    EXPECT_EQ(shown->getDamagePercent(), 0);
    EXPECT_EQ(shown->getHealPercent(), 0);
}

TEST_F(FirstFightTest, TheDragonWalksInThenTheBattleWaitsOnTheFirstLineWithoutATap) {
    // The reference is kept while the battle steps, which works only as long as the list of
    // enemies does not change during the entrance.
    const CreatureInfo& dragon = fight()->core().getEnemyStacks().front();
    // The stack's position is its final place from the start; only the sprite is offset by 400 and
    // walks to it.
    EXPECT_FLOAT_EQ(dragon.sprite->getPositionX(), dragon.position.x + 400);
    EXPECT_FALSE(fight()->waitsForTap());
    EXPECT_EQ(bubble(), nullptr);

    ASSERT_TRUE(stepUntil([&] { return bubble() != nullptr; }, 1.5));
    EXPECT_EQ(dragon.sprite->getPosition(), dragon.position);
    EXPECT_EQ(bubbleText(), storyText(4, 1));
    EXPECT_EQ(bubble()->getLocalZOrder(), FirstFight::kBubbleDepth);

    driver_->advance(120);
    EXPECT_EQ(fight()->getStory(), FirstFight::kStoryBefore);
    EXPECT_EQ(fight()->getNextLine(), 2);
    EXPECT_EQ(bubbleText(), storyText(4, 1));
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_TRUE(events("act").empty());
}

TEST_F(FirstFightTest, TheFightStartsOnlyOnceTheFourthLineIsTappedAway) {
    ASSERT_TRUE(stepUntil([&] { return fight()->waitsForTap(); }, 3));
    // Lines 2..4 beside the portraits, the bubble mirrored for lines 2 and 4.
    for (int line = 2; line <= 4; ++line) {
        tap();
        EXPECT_EQ(bubbleText(), storyText(4, line)) << "line " << line;
        // A horizontal scale of -1 mirrors the bubble. In story 4 the even lines are mirrored, in
        // story 5 the odd ones.
        EXPECT_FLOAT_EQ(bubble()->getScaleX(), line % 2 == 0 ? -1 : 1) << "line " << line;
        // Lines do not time out: waiting neither moves the story on nor starts the fight.
        driver_->advance(10);
        EXPECT_FALSE(fight()->isFighting()) << "line " << line;
    }
    EXPECT_TRUE(events("act").empty());
    tap();
    EXPECT_TRUE(fight()->isFighting());
    EXPECT_EQ(bubble(), nullptr);
    EXPECT_FALSE(fight()->waitsForTap());
}

TEST_F(FirstFightTest, TheDragonActsFirstAfterFourSecondsAndItsBlowEndsTheFight) {
    for (int troop = 5001; troop <= 5005; ++troop) {
        // Gives each troop a saved count that differs from the 10 or 5 units fighting, so the
        // zeros checked later must come from the deaths in battle.
        PlayData::data()->setItemCount(itemtype::kSoldiersMarching, troop, 7);
    }
    tapIntoTheFight();
    ASSERT_TRUE(stepUntil([&] { return fight()->getStory() == FirstFight::kStoryAfter; }, 120));

    // The dragon gathers its 4000 ms interval while the army acts and takes the first free turn
    // after it: no stack of the army starts an action from 4 s until the dragon's.
    const std::vector<std::string> acts = events("act");
    // Two actions are needed, because the check below also reads the one before the last.
    ASSERT_GE(acts.size(), 2u);
    EXPECT_EQ(field(acts.back(), "seq"), FirstFight::kDragonSeq);
    EXPECT_GE(field(acts.back(), "t"), 4000);
    // Read together with the line above: the army's last action starts before 4000 ms and the
    // dragon's at or after it, with no other action in between.
    EXPECT_LT(field(acts[acts.size() - 2], "t"), 4000);

    // Every stack took -99999 from the dragon and died; their rows read 0.
    int dragonBlows = 0;
    for (const std::string& blow : events("blow")) {
        if (field(blow, "attacker") == FirstFight::kDragonSeq) {
            ++dragonBlows;
            EXPECT_EQ(field(blow, "delta"), FirstFight::kDragonBlow) << blow;
        }
    }
    // One blow for each of the five stacks, so none is spared and none is struck twice.
    EXPECT_EQ(dragonBlows, 5);
    EXPECT_EQ(events("death").size(), 5u);
    EXPECT_TRUE(fight()->core().getPlayerStacks().empty());
    for (int troop = 5001; troop <= 5005; ++troop) {
        EXPECT_EQ(PlayData::data()->getItemCountOnly(itemtype::kSoldiersMarching, troop), 0) << troop;
    }
    // The dragon lives on and no result screen opens.
    ASSERT_EQ(fight()->core().getEnemyStacks().size(), 1u);
    EXPECT_GT(fight()->core().getEnemyStacks().front().hp, 0);
    // Losing the whole army does not count as the end of the battle here; story 5 takes over
    // instead.
    EXPECT_FALSE(fight()->isOver());
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_EQ(bubbleText(), storyText(5, 1));
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), -1);
    // If turns still ran behind the story, 20 more seconds would add lines to the log.
    const size_t linesAtTheEnd = log_.size();
    driver_->advance(20);
    EXPECT_EQ(log_.size(), linesAtTheEnd) << "the fight loop stopped";
}

TEST_F(FirstFightTest, TheSealPlaysBeforeTheDragonsLastLineAndTheNextTapOpensPageFour) {
    tapIntoTheFight();
    ASSERT_TRUE(stepUntil([&] { return fight()->getStory() == FirstFight::kStoryAfter; }, 120));
    tap();
    EXPECT_EQ(bubbleText(), storyText(5, 2));
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), 1);
    tap();
    EXPECT_EQ(bubbleText(), storyText(5, 3));
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), -1);

    tap();
    FirstFight* shown = fight();
    engine::Node* seal = shown->getChildByTag(FirstFight::kSealTag);
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->getLocalZOrder(), FirstFight::kSealDepth);
    EXPECT_FLOAT_EQ(seal->getScale(), 3);
    // The seal is placed on the dragon, which is still in the enemy list because it survives the
    // fight.
    EXPECT_EQ(seal->getPosition(), shown->core().getEnemyStacks().front().position);
    EXPECT_FALSE(shown->waitsForTap());
    EXPECT_EQ(bubbleText(), storyText(5, 3));
    tap();  // ignored while the seal plays
    EXPECT_EQ(shown->getNextLine(), 4);

    ASSERT_TRUE(stepUntil([&] { return shown->waitsForTap(); }, 2));
    EXPECT_EQ(bubbleText(), storyText(5, 4));
    EXPECT_FLOAT_EQ(bubble()->getScaleX(), 1);
    tap();
    // Gives the scene change a frame to take effect before the running scene is searched for the
    // page.
    driver_->step();
    Kaichang* page = nullptr;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        page = page != nullptr ? page : dynamic_cast<Kaichang*>(child);
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPageId(), Kaichang::kLastOpeningPage);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("texiao/BUFF-3/1.png"), nullptr);
}

TEST_F(FirstFightPictureTest, TheDragonsEntranceAndTheSeal) {
    ASSERT_TRUE(stepUntil([&] { return fight()->waitsForTap(); }, 3));
    EXPECT_EQ(fight()->getChildByTag(battle_title::kTag), nullptr) << "the title gives way to the dragon";
    expectPicture("first_battle_entrance.png");
    tap();
    expectPicture("first_battle_bubble.png");
    // With the tap before the second picture these make four, which starts the fight.
    for (int line = 2; line <= 4; ++line) tap();
    ASSERT_TRUE(stepUntil([&] { return fight()->getStory() == FirstFight::kStoryAfter; }, 120));
    driver_->advance(2);  // the dragon back at its place
    for (int line = 1; line <= 3; ++line) tap();
    // Catches the seal partway through its animation, before the last line replaces it.
    driver_->advance(0.8);
    expectPicture("first_battle_seal.png");
}

}  // namespace
}  // namespace battle_test
