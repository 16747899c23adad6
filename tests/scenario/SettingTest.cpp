// The settings pop-up of the city: the sound and music switches, their pictures, and closing.
#include <SDL_image.h>

#include "ScenarioSupport.h"
#include "city/Setting.h"
#include "engine/audio/NullAudio.h"
#include "engine/ui/Widget.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace scenario {
namespace {

constexpr int kCityLayerTag = 101;
constexpr int kSettingTag = 119;
constexpr int kSettingDepth = 99;

class SettingTest : public ScenarioTest {
protected:
    SettingTest() { render_ = true; }

    void SetUp() override {
        ScenarioTest::SetUp();
        playFirstRunToCity();
    }

    engine::Node* cityLayer() {
        return engine::Director::getInstance()->getRunningScene()->getChildByTag(kCityLayerTag);
    }

    // Through the city's settings button, at the top left of the visible area.
    Setting* openSettings() {
        driver().tap(engine::Vec2(visibleLeft() + 42, visibleTop() - 130));
        driver().step();
        auto* panel = dynamic_cast<Setting*>(cityLayer()->getChildByTag(kSettingTag));
        EXPECT_NE(panel, nullptr) << "the settings button opened no panel";
        if (panel != nullptr) {
            EXPECT_EQ(panel->getLocalZOrder(), kSettingDepth);
        }
        return panel;
    }

    engine::ui::Widget* widget(const char* name) {
        return seekWidgetByName(cityLayer()->getChildByTag(kSettingTag), name);
    }

    // A release on the widget, with the audio calls it caused.
    std::vector<std::string> tap(const char* name) {
        engine::ui::Widget* button = widget(name);
        EXPECT_NE(button, nullptr) << name;
        if (button == nullptr) return {};
        driver().audio().clear();
        driver().tap(button->getWorldPosition());
        driver().step();
        return driver().audioCalls();
    }

    // Whether the switch shows its "on" picture (blue art) rather than its "off" one (grey art),
    // read from the drawn screen beside the caption in the middle of the picture.
    bool showsOn(const char* name) {
        const std::string png = dir_ + "switch.png";
        EXPECT_TRUE(driver().screenshot(png));
        SDL_Surface* loaded = IMG_Load(png.c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (loaded == nullptr) return false;
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const engine::Vec2 centre = widget(name)->getWorldPosition();
        const int x = static_cast<int>(centre.x) - 28;
        const int y = shot->h - static_cast<int>(centre.y) - 28;
        const auto* pixel = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        const int red = pixel[0];
        const int blue = pixel[2];
        SDL_FreeSurface(shot);
        return blue - red > 60;
    }
};

TEST_F(SettingTest, TheSoundSwitchPlaysTheClickOnlyWhileSoundIsOn) {
    openSettings();
    EXPECT_TRUE(showsOn("Button_3"));

    // Off: the general click sounds once, then sound goes off.
    EXPECT_EQ(tap("Button_3"), (std::vector<std::string>{"playEffect ms/anniu.mp3"}));
    EXPECT_FALSE(player()->getSoundTag());
    EXPECT_FALSE(showsOn("Button_3"));

    // On: no general click (sound was off on release); the switch plays it once itself.
    EXPECT_EQ(tap("Button_3"), (std::vector<std::string>{"playEffect ms/anniu.mp3"}));
    EXPECT_TRUE(player()->getSoundTag());
    EXPECT_TRUE(showsOn("Button_3"));
}

TEST_F(SettingTest, TheMusicSwitchStopsTheMusicAndStartsACityTune) {
    openSettings();
    const std::vector<std::string> off = tap("Button_4");
    EXPECT_NE(std::find(off.begin(), off.end(), "stopMusic"), off.end());
    EXPECT_FALSE(player()->getMusicTag());
    EXPECT_FALSE(showsOn("Button_4"));

    const std::vector<std::string> on = tap("Button_4");
    const bool cityTune = std::find(on.begin(), on.end(), "playMusic ms/BGM-1.mp3 loop") != on.end() ||
                          std::find(on.begin(), on.end(), "playMusic ms/BGM-2.mp3 loop") != on.end();
    EXPECT_TRUE(cityTune);
    EXPECT_TRUE(player()->getMusicTag());
    EXPECT_TRUE(showsOn("Button_4"));
}

TEST_F(SettingTest, BothSwitchesAreStoredAtOnce) {
    openSettings();
    tap("Button_3");
    tap("Button_4");
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getInt("st", 1), 0);
    EXPECT_EQ(engine::Settings::instance().getInt("mt", 1), 0);
}

TEST_F(SettingTest, ClosingPlaysOnlyItsOwnSound) {
    openSettings();
    EXPECT_EQ(tap("Button_1"), (std::vector<std::string>{"playEffect ms/anniubukeyong.mp3"}));
    EXPECT_EQ(cityLayer()->getChildByTag(kSettingTag), nullptr);
}

TEST_F(SettingTest, ReopenedItShowsTheStoredFlags) {
    player()->setMusicTag(false);
    openSettings();
    EXPECT_FALSE(showsOn("Button_4"));
    EXPECT_TRUE(showsOn("Button_3"));
    EXPECT_EQ(driver().text("Label_35"), "设置");
    for (const char* name : {"Button_2", "Button_5"}) {
        EXPECT_FALSE(widget(name)->isVisible()) << name;
        EXPECT_FALSE(widget(name)->isTouchEnabled()) << name;
    }
    for (const char* name : {"Label_1", "Label_2", "Label_3"}) {
        EXPECT_FALSE(widget(name)->isVisible()) << name;
    }
}

}  // namespace
}  // namespace scenario
