/*
 * Registers a callback through which the map opens a field camp panel.
 */
#include "resources/ResourceScreens.h"

#include "map/FieldCampHooks.h"
#include "resources/FieldCampPanel.h"

void installResourceScreens() {
    setFieldCampOpener([](int stronghold, engine::Node* parent) { FieldCampPanel::openFieldCamp(stronghold, parent); });
}
