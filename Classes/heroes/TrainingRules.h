// Training on the training ground: a hero goes away for a day with provisions and comes back
// with a new skill (the return is the economy tick's, city/XiulianEnd). One hero at a time.
#pragma once

constexpr int kTrainingSeconds = 86400;
constexpr int kTrainingProvisions = 10;  // of each of goods 115 and 116
constexpr int kHalvingGems = 188;

// Grade 5, not locked, alive, not hidden, with an empty skill slot.
bool canTrain(int seq);

// Spends the provisions, hides the hero and records the end time. False, changing nothing, while
// the time is unknown (now < 1), for a hero that cannot train, while someone trains or when
// provisions are short.
bool startTraining(int seq, int now);

// Seconds left of the running training (0 when none runs or it is due).
int trainingSecondsLeft(int now);

// For 188 gems the time left is halved. False, changing nothing, while the time is unknown, when
// nobody trains or gems are short.
bool halveTraining(int now);
