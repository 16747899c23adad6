// The walking and standing cycles of a walker on the world map (the party: hero folder 1; the
// roaming enemy of map 17: folder 2), mirrored for the facings without frames of their own.
#pragma once

namespace engine {
class Sprite;
}

// Replaces the sprite's cycle by the walking (frames 1..6 in 0.6 s) or standing (1..4 in 0.8 s)
// cycle of the facing.
void runWalkerCycle(engine::Sprite* walker, int heroFolder, bool walking, int facing);
