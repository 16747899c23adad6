// Two switches that change game rules.
#pragma once

#include <string>

// Review mode: on unless the system parameter "banhaoReviewing" is exactly "no".
bool isBanhaoReviewing();

// Whether the account id (`counter::kAccountId`) is one of the build's tester account ids.
bool isTestId();

// Whether `accountId` (above 0) is one of `ids`, positive decimal ids joined by ",".
bool isTesterAccount(int accountId, const std::string& ids);
