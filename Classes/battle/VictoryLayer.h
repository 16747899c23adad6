// What both victory screens share: the header, the sound, the losses summary with its stars,
// the reward pages, and a closed flag that ignores touches after leaving.
#pragma once

#include "battle/RewardPages.h"
#include "ui/BNoticeLayer.h"

class FightLayer;

class VictoryLayer : public BNoticeLayer {
public:
    void showPage(int page);
    const RewardList& getRewards() const { return pages_.rewards(); }

protected:
    // The header's texts.
    static constexpr int kVictoryText = 313;
    static constexpr int kRewardsText = 439;

    // Loads the layout, binds "Button_1".."Button_4" and shows the header.
    bool initVictory(const char* layoutFile);
    // The battle this screen lies on (its parent).
    FightLayer* fight() const;
    // Losses text and stars from the battle's roster.
    void showLosses();
    void setText(const char* name, const std::string& text);
    // Lists the rewards and shows page 1.
    void listRewards(RewardList rewards);
    // Handles the page buttons; true when `sender` was one.
    bool turnPage(engine::ui::Widget* sender);

    RewardPages pages_;
    bool settled_ = false;
    bool closed_ = false;
};
