/*
 * Holds the one host bridge pointer that the free functions share.
 */
#include "net/HostBridge.h"

namespace {
HostBridge* g_bridge = nullptr;
}

void installHostBridge(HostBridge* bridge) {
    g_bridge = bridge;
}

HostBridge* installedHostBridge() {
    return g_bridge;
}
