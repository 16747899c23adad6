// The process's single source of random numbers; seed it for reproducible runs.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint32_t seed);
    // A uniformly distributed 32-bit number.
    static uint32_t next();
    // next() % n, for n > 0; 0 otherwise.
    static int below(int n);
};

}  // namespace engine
