// The once-a-day reset of the daily counters and offers, due at local midnight of the game
// clock (counter 59 holds the next one).
#pragma once

// Whether the reset is due at `now`: counter 59 is 0 (never reset) or has passed.
bool isDailyResetDue(int now);

// Resets the daily counters, redraws the market, the tavern (on a new game or once tutorial
// step 21 is done) and the field-camp heroes, returns the strongholds of map 19 and heals the
// lair dragon; then counter 59 = the next midnight. The resource-point offer is redrawn later by
// the economy tick, once offline earnings are settled (PlayData::ziyuandianRefreshPending).
void runDailyReset();
