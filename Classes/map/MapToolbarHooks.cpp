/*
 * Holds the single hook set, created empty on first use.
 */
#include "map/MapToolbarHooks.h"

MapToolbarHooks& mapToolbarHooks() {
    static MapToolbarHooks hooks;
    return hooks;
}
