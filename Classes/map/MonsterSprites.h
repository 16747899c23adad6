// Monster groups standing on the world map: the troop's idle cycle and a label with the size band
// and the troop's name.
#pragma once

struct tagTBingzhongCfg;

namespace engine {
class Sprite;
}

// The troop's idle sprite (its four idle frames in 1.0 s), anchored where the
// troop record says.
engine::Sprite* createIdleMonster(const tagTBingzhongCfg& troop);
// "<size band><name>" above the head; it reads unmirrored whatever the sprite's x scale.
void addMonsterLabel(engine::Sprite* monster, const tagTBingzhongCfg& troop, int count);
