/*
 * Keeps the one table of host handlers and passes each report to its slot, testing the slot first
 * because calling an empty std::function throws std::bad_function_call.
 */
#include "app/HostEvents.h"

#include "engine/base/Log.h"

HostEvents& hostEvents() {
    // Created on first use, so it is ready whichever side asks first.
    static HostEvents events;
    return events;
}

void deliverKeyBack(bool flag) {
    if (!hostEvents().keyBack) {
        engine::logWarning("host: back key before the game handles it, ignored");
        return;
    }
    hostEvents().keyBack(flag);
}

void deliverBuy(int buyType) {
    if (!hostEvents().buy) {
        engine::logWarning("host: payment of product %d reported before the game handles it, ignored", buyType);
        return;
    }
    hostEvents().buy(buyType);
}

void deliverBuyConfirm(const std::string& orderId, bool ok) {
    if (!hostEvents().buyConfirm) {
        engine::logWarning("host: result of order %s reported before the game handles it, ignored", orderId.c_str());
        return;
    }
    hostEvents().buyConfirm(orderId, ok);
}
