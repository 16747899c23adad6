// The economy tick: castleLoop runs on every drawn frame and, once per second of frame time,
// pays the domestic hall (every 15 s), the workshops (every 20 s) and the owned resource points
// (every 30 s), finishes technology studies and hero training, runs the daily reset and, on the
// main scene, pays the daily card reward and offers random events. Every timed rule reads the
// game clock (NetTime) and pauses while it is unknown. Main thread only.
#pragma once

inline constexpr int kNeizhengtingPeriod = 15;

// The per-frame hook, installed by PlayData::startGameLoop; `dt` is the frame's unscaled elapsed seconds.
void castleLoop(float dt);

// Time of the last domestic-hall payout (Unix seconds; 0 until the first pass with a known time).
// The workshops' and the resource points' are resources/Workshops' and resources/Kuangchang's.
int getLastAutoGatherTimeNeizhengting();

// The payout timers stand still while the game is in the background (no frame runs there, and
// the offline earnings pay the time away): called when it goes there, the next pass with a known
// time moves every timer on by the time that passed since the last one.
void holdCastleTimers();

// Clears the tick's clocks, the produce dictionary and the owned-point cache, as a new run of the
// game does (tests and tools).
void resetCastleLoop();
