// The market's six lots (item type 2, count 1 each): goods by their id, equipment as -seq of a
// piece rolled for the market and stored unowned.
#pragma once

// Replaces the lots. `basic` (the daily reset and the gold refresh) leaves out equipment set
// pieces and rolls equipment of quality 1..2; otherwise quality 1..5. Pieces still on offer are
// deleted; pieces already bought stay.
void refreshShichang(bool basic);
