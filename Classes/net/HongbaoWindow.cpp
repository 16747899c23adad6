/*
 * Decides whether the built-in event is open and describes it as an activity record.
 */
#include "net/HongbaoWindow.h"

#include "net/NetTime.h"
#include "save/GameSwitches.h"

bool isHongbaoWindowOpen(bool testAccount, int now) {
    // Both bounds are exclusive: kHongbaoStart itself is still closed, kHongbaoStart + 1 is open
    // and kHongbaoEnd is closed again.
    return testAccount || (now > 0 && now > kHongbaoStart && now < kHongbaoEnd);
}

bool isHongbaoAvaible() {
    return isHongbaoWindowOpen(isTestId(), NetTime::getIns()->getTime());
}

JieriData hongbaoActivity(bool testAccount) {
    JieriData activity;
    activity.type = JieriData::kTopUpEvent;
    activity.starttime = testAccount ? 0 : kHongbaoStart;
    activity.endtime = kHongbaoEnd;
    return activity;
}
