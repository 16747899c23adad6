/*
 * Holds one replaceable callback that opens a camp panel, so the map can call it without depending
 * on the panels' code. It has to be installed before a camp is touched.
 */
#include "map/FieldCampHooks.h"

#include "engine/base/Log.h"
#include "map/WorldMapRules.h"

namespace {

std::function<void(int, engine::Node*)>& opener() {
    // A local static is built on first use, so installing works even during static initialisation.
    static std::function<void(int, engine::Node*)> installed;
    return installed;
}

}  // namespace

void setFieldCampOpener(std::function<void(int stronghold, engine::Node* parent)> open) {
    opener() = std::move(open);
}

void openFieldCamp(int stronghold, engine::Node* parent) {
    if (opener()) {
        opener()(stronghold, parent);
        return;
    }
    engine::logError("map: the field camp (%s) is not installed",
                     stronghold == worldmap::kFieldTavern ? "yewaijiuguanLayer" : "yewaiBingyingLayer");
}
