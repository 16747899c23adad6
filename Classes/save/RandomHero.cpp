/*
 * Turns one engine random number into a hero template id, through a fixed list in review mode and
 * directly otherwise.
 */
#include "save/RandomHero.h"

#include <iterator>

#include "engine/base/Random.h"
#include "save/GameSwitches.h"

namespace {

constexpr int kHeroTemplates = 75;

constexpr int kReviewHeroIds[] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 18, 20, 21, 22, 23, 24, 25, 26, 29, 30,
    31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 56, 57, 58, 59, 60,
};

}  // namespace

int getRandomHeroId() {
    if (isBanhaoReviewing()) {
        return kReviewHeroIds[engine::Random::next() % std::size(kReviewHeroIds)];
    }
    // The remainder is 0..74, so adding 1 gives 1..75.
    return static_cast<int>(engine::Random::next() % kHeroTemplates) + 1;
}
