// The thirty-day sign-in pop-up (child 131 of the city layer): one tile per day in a scrolling
// grid, the days signed marked. Building it pays the day that is due (signin::signInMonth).
#pragma once

#include "rewards/SignInRules.h"
#include "ui/BNoticeLayer.h"

namespace engine::ui {
class ScrollView;
}

class MonthRewardLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_jiangli.ExportJson";
    static constexpr const char* kItemLayoutFile = "data/qelvo_jiangliItem.ExportJson";
    static constexpr int kTag = 131;
    static constexpr int kDepth = 99;

    static MonthRewardLayer* create();
    // "Button_15" closes.
    bool init() override;
    // Scrolls to the row of the last day signed.
    void onEnter() override;

    // Opens the pop-up over the running city when the time is known and the tally is due.
    static void check();

    const signin::SignIn& getSignIn() const { return signIn_; }
    // The tile of day 1..30, or nullptr.
    engine::ui::Widget* getDayItem(int day) const;
    engine::ui::ScrollView* getScroller() const { return scroller_; }

private:
    void fillDay(int day);

    engine::ui::ScrollView* scroller_ = nullptr;
    engine::ui::Widget* items_[signin::kMonthDays] = {};
    signin::SignIn signIn_;
};

// The mark of the day just signed lands like a stamp: scale 4, then back to 1 in 0.2 s.
void stampSignInMark(engine::Node* mark);
