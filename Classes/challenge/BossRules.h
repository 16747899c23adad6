// The dragon's lair: one dragon (troop 999) whose health lasts across fights during a day, a totem
// fragment per kill, thirty fragments make the dragon totem, and the lair is closed after a kill
// until the daily reset.
//
// What a kill of the process can and cannot do: the battle saves the dragon's health after every
// blow and 0 when it dies; the kill (counter 411, the fragment, the totem) is one transaction. A
// dragon found dead but not yet paid (health 0, no kill today) is paid when the lair opens, so a
// kill between the dragon's death and the victory screen's closing neither loses the fragment nor
// lets the dragon be fought again that day.
#pragma once

namespace boss {

constexpr int kDragonTroop = 999;
constexpr int kFragmentsForTotem = 30;

// The dragon's full health (its troop record's health), 0 without a record.
int fullHealth();
// Counter 412, refused (set back to full health, with a log line) when no battle can hold it:
// below 0 or above full health.
int health();
// int(health / full health × 100).
int healthPercent();
bool slainToday();

// One kill: counter 411 + 1 and a fragment; the thirtieth fragment without a totem becomes the
// totem. True when the totem was made. Nothing is paid when the save refuses.
struct KillResult {
    bool paid = false;
    bool totemMade = false;
};
KillResult payKill();
// A dragon found dead but unpaid is paid now; what was paid.
KillResult settleUnpaidKill();

}  // namespace boss
