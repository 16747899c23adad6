// Plugs the world map into the battle's result screens (battle/BattleHooks).
#pragma once

void installWorldMap();
