// What one payout of the domestic hall grants, read afresh each time. The workshops' payouts are
// the produce dictionary of resources/Workshops.
#pragma once

// Gold of one domestic-hall payout: the level record's amount (level at least 1) plus the
// assistant bonus.
int domesticHallGold();
