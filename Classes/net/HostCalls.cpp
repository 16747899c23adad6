/*
 * Forwards device queries to the installed host bridge and supplies a fixed fallback both when no
 * bridge is installed and when the bridge answers nullopt. The bridge is looked up on every call,
 * so installing another one takes effect at once.
 */
#include "net/HostCalls.h"

#include "net/HostBridge.h"

int getSystemUpTime() {
    HostBridge* host = installedHostBridge();
    return host != nullptr ? host->systemUpTime().value_or(0) : 0;
}

std::string getDeviceId() {
    HostBridge* host = installedHostBridge();
    return host != nullptr ? host->deviceId().value_or("") : "";
}

std::string getPackage() {
    HostBridge* host = installedHostBridge();
    return host != nullptr ? host->packageName().value_or("") : "";
}

std::string getQudao() {
    return getPackage();
}

std::string getVersion() {
    HostBridge* host = installedHostBridge();
    return host != nullptr ? host->version().value_or("error") : "error";
}

bool isIpad() {
    return false;
}

bool canShowUnityAd() {
    return false;
}
