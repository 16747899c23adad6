/*
 * Wraps one shared Mersenne Twister, seeded from random_device on first use, so runs differ unless
 * seed() is called.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::seed(uint32_t seed) {
    generator().seed(seed);
}

uint32_t Random::next() {
    return static_cast<uint32_t>(generator()());
}

int Random::below(int n) {
    // Also keeps zero from reaching the modulo.
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(next() % static_cast<uint32_t>(n));
}

}  // namespace engine
