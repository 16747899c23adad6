// Stock checks before a payment, with the player-facing shortage messages.
#pragma once

// "%s不足%d": the shortage of one item, with its name and what is missing.
constexpr int kShortageText = 163;

// Whether resource item `item` is held at least `need` times. A shortage shows text 163 centred;
// every fifth gem shortage (counter 81 = 0, 5, 10, ...) first opens the gem page.
bool itemCountCheck(int item, int need);
// Whether stock (type, id) is at least `need`; no message.
bool itemCountCheck(int type, int id, int need);
// Checks the n pairs whose item id is positive; all shortages in one centred message (text 164
// per item). True when nothing is short.
bool itemCountCheckMore(const int* items, const int* needs, int n);
