// The two sign-in calendars: a seven-day streak that starts over when a day is missed (counters
// 78 and 79) and a thirty-day tally that only starts over after day 30 (counters 83 and 84).
// A calendar pays when its due time has passed, on the game clock only; the next one is due at
// the next local midnight. Each payment and its bookkeeping are one save transaction.
#pragma once

namespace signin {

constexpr int kWeekDays = 7;
constexpr int kMonthDays = 30;

// Goods of item type 1 (id, amount), or a hero of a template at a grade.
struct Reward {
    enum class Kind { Goods, Hero };
    Kind kind;
    int id;      // goods id, or the hero's template
    int amount;  // goods amount, or the hero's grade
};

// The reward of day 1..7 / 1..30.
const Reward& weekReward(int day);
const Reward& monthReward(int day);
// The label of a thirty-day reward ("金币2000").
const char* monthLabel(int day);

// What one build of a calendar's pop-up found: the day its marks run to (0: none) and whether
// that day was paid now.
struct SignIn {
    int day = 0;
    bool paid = false;
};

// The seven-day calendar: when due, the next day of the streak (day 1 again after day 7, or
// when the reward has been due for 24 hours or more) is paid with its floating tip. Nothing
// while the time is unknown; when not due, the day already paid and nothing more.
SignIn signInWeek();
// The thirty-day calendar: when due, the next day of the tally (day 1 again after day 30).
SignIn signInMonth();

// Whether the calendar is due now (false while the time is unknown).
bool isWeekDue();
bool isMonthDue();

}  // namespace signin
