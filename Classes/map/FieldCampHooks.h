// The two camps of the map (the field tavern and the field barracks) open panels that the
// resource subsystem owns; it installs the opener at launch (installResourceScreens). Touching a
// camp without it reports the missing install as an error naming the panel.
#pragma once

#include <functional>

namespace engine {
class Node;
}

// Opens the camp of that stronghold id on `parent` (the map scene); the opener checks its key goods.
void setFieldCampOpener(std::function<void(int stronghold, engine::Node* parent)> open);
void openFieldCamp(int stronghold, engine::Node* parent);
