// What the desktop host's scripts read of the save (expect-item, expect-counter): the stored rows
// themselves, what a kill of the process would leave.
#pragma once

// The count the save stores for the stock (type, id); 0 when it has no row.
long long savedItemCount(int type, int id);
// The value the save stores for the counter; 0 when it has no row.
long long savedCounterValue(int id);
