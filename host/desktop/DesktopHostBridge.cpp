/*
 * Answers the host questions from the engine clock, the build settings and a small id file, and
 * passes payments to installed handlers. The device id is looked for in memory, then in the file,
 * and is generated when both are empty.
 */
#include "DesktopHostBridge.h"

#include <openssl/rand.h>

#include <climits>
#include <cstdio>

#include "BuildSettings.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

// 32 lowercase hexadecimal digits from the system's random source (never the seeded game one,
// so two installs driven by the same seed still get different ids).
std::string newDeviceId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        engine::logWarning("host: no random source for a device id");
        return "";
    }
    std::string id;
    // Two digits and the terminating zero; %02x keeps the leading zero, so byte 10 gives "0a" and
    // the length stays 32.
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        id += hex;
    }
    return id;
}

std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return "";
    }
    // For " ab\n" first is 1 and the last kept index is 2, so two characters are taken.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

DesktopHostBridge::DesktopHostBridge(std::string package)
    : package_(package.empty() ? kDefaultPackage : std::move(package)) {}

std::optional<int> DesktopHostBridge::systemUpTime() {
    const int64_t seconds = engine::Clock::current().secondsSinceBoot();
    // Clamped before the cast, as the clock counts in 64 bits.
    return static_cast<int>(seconds > INT_MAX ? INT_MAX : seconds);
}

std::optional<std::string> DesktopHostBridge::deviceId() {
    engine::FileService& files = engine::FileService::instance();
    const std::string path = files.writablePath() + kDeviceIdFile;
    // The cached id counts for this path alone; if the writable directory changes, the file there
    // is read instead.
    if (path == deviceIdPath_ && !deviceId_.empty()) {
        return deviceId_;
    }
    std::string id;
    if (files.exists(path)) {
        // An unreadable or blank file gives an empty id and leads to a new one.
        id = trimmed(files.readText(path).value_or(""));
    }
    if (id.empty()) {
        id = newDeviceId();
        // If the write fails, the id still serves from memory for this run.
        if (!id.empty() && !files.writeFileAtomic(path, id + "\n")) {
            engine::logError("host: cannot keep the device id in %s", path.c_str());
        }
    }
    deviceIdPath_ = path;
    // An empty id, left when the random source failed, does not satisfy the cache check, so the
    // next call tries again.
    deviceId_ = id;
    return id;
}

std::optional<std::string> DesktopHostBridge::packageName() {
    return package_;
}

std::optional<std::string> DesktopHostBridge::version() {
    return std::string(build_settings::kVersion);
}

bool DesktopHostBridge::startChannelPayment(int buyType, int price, const std::string& productName) {
    if (!channelPayment_) {
        return false;
    }
    // True reports that a handler took the request; its outcome is not known here.
    channelPayment_(buyType, price, productName);
    return true;
}

bool DesktopHostBridge::canStartWalletPayment() {
    return static_cast<bool>(walletPayment_);
}

bool DesktopHostBridge::startWalletPayment(const std::string& orderId, int price, const std::string& productName) {
    if (!walletPayment_) {
        return false;
    }
    walletPayment_(orderId, price, productName);
    return true;
}
