// The day boundary of the game clock.
#pragma once

// Unix time of the next local midnight after the game clock's now; 0 while the time is unknown.
int getNextDay();
