/*
 * Finds the next local midnight by taking the elapsed part of the day off the game clock and
 * adding 86400 seconds.
 */
#include "net/NextDay.h"

#include <ctime>

#include "net/NetTime.h"

int getNextDay() {
    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return 0;
    }
    const time_t clock = now;
    struct tm local {};
    localtime_r(&clock, &local);
    return now - local.tm_sec - local.tm_min * 60 - local.tm_hour * 3600 + 86400;
}
