/*
 * Decides which sign-in day is due, pays it and moves the calendar on, for the seven-day streak
 * and the thirty-day tally. Each calendar has two saved counters: the last day signed and the time
 * after which the next one is due. signInWeek and signInMonth test the due time, choose the day
 * and hand it to pay, which writes both counters and the reward together. The result tells the
 * pop-ups how far to mark the days and whether one was paid just now.
 */
#include "rewards/SignInRules.h"

#include <string>

#include "net/NextDay.h"
#include "data/DataConfigMgr.h"
#include "save/HeroData.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace signin {
namespace {

using Kind = Reward::Kind;

constexpr int kStreakBreakSeconds = 86400;
constexpr int kEliteGrade = 1;

// Entry 0 is day 1. For goods the second and third values are the item id and the amount; for a
// hero they are the template and the grade.
constexpr Reward kWeek[kWeekDays] = {
    {Kind::Goods, goods::kGold, 1000},
    {Kind::Hero, 1, 1},
    {Kind::Goods, goods::kGems, 30},
    {Kind::Goods, goods::kGems, 80},
    {Kind::Goods, goods::kReviveToken, 1},
    {Kind::Goods, goods::kGems, 100},
    {Kind::Hero, 6, 4},
};

// The label is both the text on the day's tile and the tip shown on payment. It is written by
// hand, so changing a reward's amount means changing its label too.
struct MonthDay {
    Reward reward;
    const char* label;
};

// A hero day's template is the day number.
constexpr MonthDay kMonth[kMonthDays] = {
    {{Kind::Goods, goods::kReturnScroll, 2}, "回城券2"},
    {{Kind::Goods, goods::kGold, 2000}, "金币2000"},
    {{Kind::Goods, goods::kGems, 30}, "钻石30"},
    {{Kind::Hero, 4, 1}, "精英英雄"},
    {{Kind::Goods, goods::kPotion, 1}, "生命之泉1"},
    {{Kind::Goods, goods::kReturnScroll, 5}, "回城券5"},
    {{Kind::Goods, goods::kFirstBundle, 1}, "资源礼包1"},
    {{Kind::Goods, goods::kEnhanceMaterial, 3}, "强化石3"},
    {{Kind::Goods, goods::kGold, 5000}, "金币5000"},
    {{Kind::Goods, goods::kGems, 100}, "钻石100"},
    {{Kind::Hero, 11, 4}, "史诗英雄"},
    {{Kind::Goods, goods::kPotion, 3}, "生命之泉3"},
    {{Kind::Goods, goods::kSkillBook, 1}, "技能书1"},
    {{Kind::Goods, goods::kFirstBundle, 1}, "资源礼包1"},
    {{Kind::Goods, goods::kEnhanceMaterial, 5}, "强化石5"},
    {{Kind::Goods, goods::kGold, 10000}, "金币10000"},
    {{Kind::Goods, goods::kGems, 200}, "钻石200"},
    {{Kind::Hero, 18, 4}, "史诗英雄"},
    {{Kind::Goods, goods::kSkillBook, 1}, "技能书1"},
    {{Kind::Goods, goods::kReviveToken, 1}, "重生纹章1"},
    {{Kind::Goods, goods::kFirstBundle, 1}, "资源礼包1"},
    {{Kind::Goods, goods::kReturnScroll, 5}, "回城券5"},
    {{Kind::Goods, goods::kGold, 20000}, "金币20000"},
    {{Kind::Goods, goods::kGems, 300}, "钻石300"},
    {{Kind::Hero, 25, 4}, "史诗英雄"},
    {{Kind::Goods, goods::kSkillBook, 2}, "技能书2"},
    {{Kind::Goods, goods::kReviveToken, 1}, "重生纹章1"},
    {{Kind::Goods, goods::kFirstBundle, 1}, "资源礼包1"},
    {{Kind::Goods, goods::kReturnScroll, 5}, "回城券5"},
    {{Kind::Hero, 30, 5}, "传说英雄"},
};

// Keeps a day usable as a table index after subtracting 1: with last at 7, day 0 becomes 1 and day
// 9 becomes 7.
int clampDay(int day, int last) {
    return day < 1 ? 1 : (day > last ? last : day);
}

// The day a calendar's marks run to when nothing is paid: none before the first day.
int shownDay(int stored, int last) {
    // Zero has to stay zero here; clampDay alone would turn it into 1 and mark a day that was
    // never signed.
    return stored < 1 ? 0 : clampDay(stored, last);
}

// Grants the reward inside the caller's transaction; `reason` names a gem change.
void grant(const Reward& reward, const char* reason) {
    PlayData* player = PlayData::data();
    if (reward.kind == Kind::Goods) {
        player->addItem(itemtype::kGoods, reward.id, reward.amount, reason);
        return;
    }
    // A hero is not added as an item: template and grade fill a local candidate, which is then
    // handed to ownInitHero. The reason text is not used on this path.
    JiuguanHeroData candidate;
    player->createJiuguanHero(reward.id, reward.amount, &candidate);
    player->ownInitHero(&candidate);
}

std::string weekTip(const Reward& reward) {
    // Grade 1 gets the elite text and every other grade the epic one. That fits the week table,
    // whose heroes have grades 1 and 4; a hero of another grade would need its own text.
    if (reward.kind == Kind::Hero) {
        return formatText("登录奖励:%s", reward.amount == kEliteGrade ? "精英英雄1" : "史诗英雄1");
    }
    if (reward.id == goods::kGold) {
        return formatText("登录奖励:金币+%d", reward.amount);
    }
    if (reward.id == goods::kGems) {
        return formatText("登录奖励:钻石+%d", reward.amount);
    }
    return formatText("登录奖励:%s+%d", DataConfigMgr::GetInstance()->getItemName(reward.id), reward.amount);
}

// Pays `reward` for `day` and moves the calendar's counters on, in one transaction; the tip is
// shown once it is saved.
bool pay(int dayCounter, int dueCounter, int day, const Reward& reward, const char* reason, const std::string& tip) {
    // Sharing one transaction keeps the counters and the reward in step: a day is not recorded
    // without its reward, nor paid while it still counts as due.
    const bool saved = PlayData::data()->transact([&] {
        PlayData* player = PlayData::data();
        player->setMacros(dueCounter, getNextDay());
        player->setMacros(dayCounter, day);
        grant(reward, reason);
        return true;
    });
    if (saved) {
        addOneTips(tip.c_str());
        refreshTitle(true);
    }
    return saved;
}

}  // namespace

const Reward& weekReward(int day) {
    return kWeek[clampDay(day, kWeekDays) - 1];
}

const Reward& monthReward(int day) {
    return kMonth[clampDay(day, kMonthDays) - 1].reward;
}

const char* monthLabel(int day) {
    return kMonth[clampDay(day, kMonthDays) - 1].label;
}

bool isWeekDue() {
    const int now = NetTime::getIns()->getTime();
    // A clock below 1 is not known yet and makes nothing due. While the counter is still 0, any
    // known time is past it, so the first sign-in is due at once.
    return now >= 1 && PlayData::data()->getMacrosCount(counter::kNextSignIn) < now;
}

bool isMonthDue() {
    const int now = NetTime::getIns()->getTime();
    // Same test on the tally's own counter, so the two calendars come due independently.
    return now >= 1 && PlayData::data()->getMacrosCount(counter::kNextMonthlySignIn) < now;
}

SignIn signInWeek() {
    PlayData* player = PlayData::data();
    const int now = NetTime::getIns()->getTime();
    // Without a known time neither the due day nor a break in the streak can be judged, so nothing
    // is paid and the result is empty.
    if (now < 1) {
        return {};
    }
    const int last = player->getMacrosCount(counter::kSignInDay);
    if (!isWeekDue()) {
        return {shownDay(last, kWeekDays), false};
    }
    // Wraps after the seventh day: a stored 0 gives day 1, 3 gives 4, and 7 gives 1 again.
    int day = last % kWeekDays + 1;
    // Measured from the moment the day came due, not from the last sign-in. With a due time of
    // 100000, signing in at 186399 continues the streak and at 186400 restarts it.
    if (now - player->getMacrosCount(counter::kNextSignIn) >= kStreakBreakSeconds) {
        day = 1;  // a day was missed: the streak starts over
    }
    const Reward& reward = weekReward(day);
    const bool paid = pay(counter::kSignInDay, counter::kNextSignIn, day, reward, "登录奖励", weekTip(reward));
    // If the payment was not saved, the marks fall back to the day stored before the attempt.
    return {paid ? day : shownDay(last, kWeekDays), paid};
}

SignIn signInMonth() {
    PlayData* player = PlayData::data();
    if (NetTime::getIns()->getTime() < 1) {
        return {};
    }
    const int last = player->getMacrosCount(counter::kMonthlySignInDay);
    if (!isMonthDue()) {
        return {shownDay(last, kMonthDays), false};
    }
    // There is no streak test here, so missed days only delay the tally: after day 12 comes day
    // 13, however long the gap. After day 30 it begins again at 1.
    const int day = last >= kMonthDays ? 1 : last + 1;
    const bool paid = pay(counter::kMonthlySignInDay, counter::kNextMonthlySignIn, day, monthReward(day),
                          "30天累积登录奖励", monthLabel(day));
    return {paid ? day : shownDay(last, kMonthDays), paid};
}

}  // namespace signin
