// Device facts from the host activity, with the fallbacks the game relies on when the host lacks
// a method. Main thread.
#pragma once

#include <string>

// Seconds since the device booted; 0 when unavailable.
int getSystemUpTime();
// The device's identifier; "" when unavailable.
std::string getDeviceId();
// The application's package name; "" when unavailable.
std::string getPackage();
// The channel id sent to the servers and the analytics service: the package name.
std::string getQudao();
// The application's version; "error" when unavailable.
std::string getVersion();

// No tablet layouts on this platform.
bool isIpad();
// No rewarded video advertisements on this platform.
bool canShowUnityAd();
