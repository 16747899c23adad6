// What the host activity reports to the game: the back key and payment results. The entry points
// of the host call these handlers on the main thread; the game installs them at launch.
// A report that arrives before its handler is installed is logged and dropped.
#pragma once

#include <functional>
#include <string>

struct HostEvents {
    // The hardware back key; the flag the host passed is non-zero.
    std::function<void(bool flag)> keyBack;
    // A store-channel payment of `buyType` succeeded.
    std::function<void(int buyType)> buy;
    // A wallet payment of `orderId` finished; `ok` when it was paid.
    std::function<void(const std::string& orderId, bool ok)> buyConfirm;
};

HostEvents& hostEvents();

// Deliver one report to its handler, or log that none is installed.
void deliverKeyBack(bool flag);
void deliverBuy(int buyType);
void deliverBuyConfirm(const std::string& orderId, bool ok);
