// The city: a picture of the walled city whose buildings are buttons, with news badges, clouds,
// birds and a dragon, and a column of activity buttons. Child 101 of the city scene; the panels
// it opens are its children at depth 99.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/UiTags.h"

namespace engine {
class Menu;
namespace ui {
class Button;
class WidgetLayer;
}
}

class MainCityLayer : public engine::Layer {
public:
    static constexpr int kTag = kCityLayerTag;
    static constexpr int kPanelDepth = 99;
    // Clouds and birds fly from this depth up; what lies below is kept as one picture.
    static constexpr int kSkyDepth = 8;

    // Panels by tag.
    static constexpr int kAltarTag = 102;
    static constexpr int kResourceOfficeTag = 103;
    static constexpr int kMarketTag = kMarketPanelTag;
    static constexpr int kHallTag = 105;
    static constexpr int kBarracksTag = kBarracksPanelTag;
    static constexpr int kWarehouseTag = kWarehousePanelTag;
    static constexpr int kWorkshopTag = 108;
    static constexpr int kTrialGroundTag = 109;
    static constexpr int kAcademyTag = 110;
    static constexpr int kAchievementsTag = 113;
    static constexpr int kHeroListTag = kHeroListPanelTag;
    static constexpr int kBigMapTag = 115;
    static constexpr int kSettingTag = 119;
    static constexpr int kVipTag = 120;
    static constexpr int kEternalTrialTag = 125;
    static constexpr int kWishingTag = 126;
    static constexpr int kDayRewardTag = 130;
    static constexpr int kTrainingTag = 132;
    static constexpr int kDragonPageTag = 133;  // on the scene

    // Activity menus and decorations.
    static constexpr int kShouchongTag = 121;
    static constexpr int kShouchongLightTag = 122;
    static constexpr int kGonggaoTag = 127;
    static constexpr int kQiandaoTag = 134;
    static constexpr int kHongbaoTag = 135;
    static constexpr int kDragonTag = 6544;

    // Buttons of the layout by number ("Button_1" .. "Button_18"; 18 is the free-gem offer).
    static constexpr int kButtonCount = 18;
    static constexpr int kFreeGemButton = 18;

    static MainCityLayer* create();
    // The city layer of the running scene, or nullptr.
    static MainCityLayer* getRunningCityLayer();
    // Replaces the running city layer by a new one drawn from the player state (after a grant
    // that opens buildings); nothing when no city runs.
    static void rebuildRunning();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Redraws the news badges of the visible buttons.
    void refresh();
    // Shows or hides a building's button (visible and touchable) and its name plate: ids 1..9,
    // 30, 31, 33; 32 the dragon-lair button only; other ids nothing.
    void setBuildingShow(int id, bool on);
    // The flying dragon over the dragon lair, once it is built.
    void showFeilong();
    void refreshVIP();
    void refreshShouchong();
    void refreshActivity();
    void refreshQiandao();
    void refreshHongbao();
    // Whether a red envelope can be opened; installed by the red-envelope event (none: never).
    static void setHongbaoTest(std::function<bool()> test);
    void checkCanMianfeiNazuan();
    // Shows or hides the settings button.
    void showSoundMenu(bool on);
    // The news key of a button position 0..14; 0 otherwise.
    static int getBuildingId(int position);

    // The start-up checks, 0.01 s after the layer entered: guides, the VIP panel, the gem check.
    void checkGuideOver();

    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);

    // The activity buttons.
    void onTouchSetting();
    void onTouchDanianshou();
    void onTouchShouchong();
    void onTouchQiandao();
    void onTouchHongbao();

    void showCloud();
    void showFeiNiao();

    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    // "Button_<number>", or nullptr.
    engine::ui::Button* getButton(int number) const;

private:
    void findButtons();
    void openTarget(int number);
    // The training page: the running training while a hero trains, else the start page.
    void openTrainingPage();
    // The lair pop-up on the city's scene, once the lair is built.
    void openDragonLair();
    // Whether one of the building panels that exclude each other is open.
    bool isBuildingPanelOpen() const;
    // A one-item menu at touch priority -1, a child of the layer.
    engine::Menu* addActivityButton(int tag, int depth, engine::Node* normal, const engine::Vec2& position,
                                    void (MainCityLayer::*handler)());
    engine::Vec2 settingPosition() const;

    engine::ui::WidgetLayer* layout_ = nullptr;
    std::array<engine::ui::Button*, kButtonCount + 1> buttons_{};
    std::array<engine::ui::Widget*, kButtonCount + 1> highlights_{};
    std::array<engine::ui::Widget*, kButtonCount + 1> namePlates_{};
    engine::ui::Widget* pressedButton_ = nullptr;
    engine::ui::Widget* pressedHighlight_ = nullptr;
    engine::Menu* settingMenu_ = nullptr;
    engine::Menu* shouchongMenu_ = nullptr;
    engine::Menu* hongbaoMenu_ = nullptr;
    bool birdsFromRight_ = false;
};
