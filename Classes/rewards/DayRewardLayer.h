// The seven-day sign-in pop-up (child 130 of the city layer): the week's rewards, the days of
// the streak checked. Building it pays the day that is due (signin::signInWeek); closing it
// offers the thirty-day pop-up.
#pragma once

#include "rewards/SignInRules.h"
#include "ui/BNoticeLayer.h"

class DayRewardLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_meirijiangli.ExportJson";
    static constexpr int kTag = 130;
    static constexpr int kDepth = 99;

    static DayRewardLayer* create();
    bool init() override;

    // "Button_1" closes, then MonthRewardLayer::check().
    void touchTarget(engine::ui::Widget* sender) override;

    const signin::SignIn& getSignIn() const { return signIn_; }

private:
    void fillIcons();

    signin::SignIn signIn_;
};
