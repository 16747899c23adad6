/*
 * Splits seconds into clock fields: 3725 gives 01:02:05 with hours and 02:05 without.
 */
#include "ui/TimeText.h"

#include "save/TextFormat.h"

std::string getTimeString(int secs, bool withHours) {
    if (secs < 0) {
        secs = 0;
    }
    const int seconds = secs % 60;
    const int minutes = secs / 60 % 60;
    if (withHours) {
        return formatText("%02d:%02d:%02d", secs / 3600, minutes, seconds);
    }
    return formatText("%02d:%02d", minutes, seconds);
}
