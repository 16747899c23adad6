// Star-up: a hero absorbs other heroes as experience and gains stars.
#pragma once

#include <vector>

#include "save/HeroData.h"

// What absorbing `materialExp` would do to the hero, without writing anything.
struct StarupPreview {
    int stars = 0;      // stars that would be gained
    int expLeft = 0;    // experience left toward the next star
    int nextCost = 0;   // experience the next star costs; 0 once star 6 would be reached
    bool full = false;  // the hero would reach star 6: no more material is taken
};

StarupPreview previewStarup(const HeroData& target, int materialExp);

// The experience the heroes yield when consumed.
int turnedExpOf(const std::vector<int>& materials);

// The outcome of a confirmed star-up.
enum class StarupOutcome { kNoMaterial, kNoStar, kStarGained, kFailed };

// The target absorbs the materials, which leave with their equipment returned to the store; when
// one of them stood in the lineup, the party goes home. One transaction. A gained star rebuilds
// the domestic hall's bonus and the target's own assistant position.
StarupOutcome starupHero(int target, const std::vector<int>& materials);
