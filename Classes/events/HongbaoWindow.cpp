/*
 * Answers whether the built-in event is on: tester accounts pass before the clock is read, and for
 * others a time of 0 or less means no.
 */
#include "events/HongbaoWindow.h"

#include "net/NetTime.h"
#include "save/GameSwitches.h"

bool isHongbaoAvaible() {
    if (isTestId()) {
        return true;
    }
    const int now = NetTime::getIns()->getTime();
    return now > 0 && now > kHongbaoStart && now < kHongbaoEnd;
}
