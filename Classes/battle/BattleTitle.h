// The battlefield's name over the field as a battle opens; it fades away once the fight starts,
// leaving the stacks, their bars and speech in view.
#pragma once

namespace engine {
class Node;
}

namespace battle_title {

constexpr int kTag = 9160;  // clear of the stacks' seq tags

// "战场·<map name>" on `fight` at height `y`.
void show(engine::Node* fight, const char* mapName, float y);
// The title fades out and is removed.
void giveWay(engine::Node* fight);

}  // namespace battle_title
