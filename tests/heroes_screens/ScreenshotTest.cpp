// Pictures of the hero and equipment pages with the shipped texts, written into the build tree
// (tests/heroes_screens/*.png) for people to look at.
#include <filesystem>
#include <string>

#include "HeroScreenTest.h"
#include "equipment/EquipLayer.h"
#include "equipment/QianghuaLayer.h"
#include "equipment/ZhuangbeiHechengLayer.h"
#include "heroes/ChangeHeroLayer.h"
#include "heroes/ChangeNameLayer.h"
#include "heroes/HeroListItem.h"
#include "heroes/HeroReviveLayer.h"
#include "heroes/HeroSkillsOverlay.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/XiulianLayer.h"
#include "heroes/XiulianingLayer.h"
#include "net/NetTime.h"
#include "save/SaveIds.h"

namespace heroes_screens_test {
namespace {

// Renders the hero and equipment pages from the shipped tables and saves each as a PNG. The
// fixture turns on content tables and rendering and opens the city; a test then builds the player
// state a page needs, creates and sets up the page, and hands it to shoot(). The tests share one
// player for all their shots, so state changes stand between shots on purpose: moving one changes
// what the later pictures show.
class HeroScreenshotTest : public HeroScreenTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    void SetUp() override {
        HeroScreenTest::SetUp();
        showCity();
        driver_->step();
    }

    // Makes the output directory on demand; create_directories does nothing when it already
    // exists, so each shot can call this.
    static std::string picture(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "heroes_screens";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    // Lays the page over the running scene at z-order 9999, lets half a second of frames pass,
    // then captures. The size check of more than 10000 bytes catches a file that was written but
    // holds next to nothing. A failed ASSERT ends only this helper, not the test that called it.
    void shoot(engine::Node* page, const char* name) {
        engine::Director::getInstance()->getRunningScene()->addChild(page, 9999);
        driver_->advance(0.5);
        const std::string file = picture(name);
        ASSERT_TRUE(driver_->screenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
        // The page leaves the scene before the next shot; otherwise it would still be there behind
        // the following page.
        page->removeFromParent();
        driver_->step();
    }
};

TEST_F(HeroScreenshotTest, EquipmentAndCandidatePages) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    JiuguanHeroData candidate;
    player_->createJiuguanHero(12, 5, &candidate);
    const int hero = player_->ownInitHero(&candidate);
    int setPieces[6] = {};
    // Slots count from 1 and the array from 0: slot 1 creates equipment 200 into setPieces[0],
    // slot 6 creates 205 into setPieces[5].
    for (int slot = 1; slot <= 6; ++slot) {
        setPieces[slot - 1] = player_->addEquip(player_->createRandomEquip(199 + slot, 4), true);
    }
    // Only slots 1 and 2 are filled. Slot 3 stays bare for the empty-slot picture below.
    player_->heroEquip(hero, 1, setPieces[0]);
    player_->heroEquip(hero, 2, setPieces[1]);
    // The enhance level is kept as an item count under the piece's own number, so this raises
    // setPieces[0] alone to 3.
    player_->setItemCount(itemtype::kEnhanceLevel, setPieces[0], 3);
    player_->addEquip(player_->createRandomEquip(16, 3), true);
    player_->addEquip(player_->createRandomEquip(17, 1), true);
    player_->addEquip(player_->createRandomEquip(206, 4), true);

    JiuguanHeroInfo* info = JiuguanHeroInfo::create();
    info->showCandidate(candidate);
    shoot(info, "candidate.png");

    EquipLayer* slot = EquipLayer::create();
    slot->setType(hero, 1);
    shoot(slot, "equip_slot.png");

    EquipLayer* empty = EquipLayer::create();
    empty->setType(hero, 3);
    shoot(empty, "equip_slot_empty.png");

    QianghuaLayer* enhance = QianghuaLayer::create();
    enhance->setEquipSeq(hero, setPieces[0]);
    shoot(enhance, "enhance.png");

    // Both worn pieces come off only now, because the slot and enhance pictures above need them on
    // the hero; the combine page then opens with none of the six worn.
    player_->heroUnequip(hero, 1);
    player_->heroUnequip(hero, 2);
    ZhuangbeiHechengLayer* combine = ZhuangbeiHechengLayer::create();
    combine->setEquipInfo(setPieces[2]);
    shoot(combine, "combine.png");
}

TEST_F(HeroScreenshotTest, TrainingReviveRenameAndAssistantPages) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    JiuguanHeroData candidate;
    player_->createJiuguanHero(12, 5, &candidate);
    const int legend = player_->ownInitHero(&candidate);
    // The same struct is filled again for the second hero; the first one is already owned and is
    // reached through `legend` from here on.
    player_->createJiuguanHero(5, 3, &candidate);
    const int dead = player_->ownInitHero(&candidate);
    // Gives the revive page a dead hero to show.
    player_->heroDie(dead);

    shoot(XiulianLayer::create(), "training_start.png");
    shoot(HeroReviveLayer::create(), "revive.png");

    ChangeNameLayer* rename = ChangeNameLayer::create();
    rename->setSeq(legend);
    shoot(rename, "rename.png");

    ChangeHeroLayer* change = ChangeHeroLayer::create();
    change->setSeq(0, 1);
    shoot(change, "change_assistant.png");

    // A picked hero's details strip while it rises away under the title bar.
    showHeroListItem(legend);
    driver_->advance(1.6);
    ASSERT_TRUE(driver_->screenshot(picture("details_strip_rising.png")));
    driver_->advance(1);
    // Its skill cards as it joins a lineup, below the title bar.
    showHeroSkills(legend);
    driver_->advance(0.5);
    ASSERT_TRUE(driver_->screenshot(picture("lineup_skill_cards.png")));
    driver_->advance(3);

    // Puts the hero into training by writing the state directly: his place, who is training, and
    // an end 5000 past the current NetTime, so the training is still running when the page opens.
    // It comes last because the training_start picture needs nobody in training.
    player_->heroPlaceInZhushouPos(legend, kStayTraining);
    player_->setMacros(counter::kHeroInTraining, legend);
    player_->setMacros(counter::kTrainingEnd, NetTime::getIns()->getTime() + 5000);
    shoot(XiulianingLayer::create(), "training_running.png");
}

}  // namespace
}  // namespace heroes_screens_test
