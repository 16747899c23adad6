// Countdown texts.
#pragma once

#include <string>

// "hh:mm:ss" with hours, else "mm:ss" of the part below one hour (whole hours are dropped).
// Negative seconds count as 0.
std::string getTimeString(int secs, bool withHours);
