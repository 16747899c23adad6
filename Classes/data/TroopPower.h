// What one troop unit is worth.
#pragma once

struct tagTBingzhongCfg;

// Power of one unit: speed x attack / 100.
float getFightPower(const tagTBingzhongCfg* troop);
