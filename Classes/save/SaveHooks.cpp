/*
 * Keeps one shared hooks object, built on the first call.
 */
#include "save/SaveHooks.h"

SaveHooks& saveHooks() {
    static SaveHooks hooks;
    return hooks;
}
