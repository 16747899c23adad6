#include "data/RandomString.h"

#include "engine/base/Random.h"

namespace {

// Digits, a..z, A..Z, with 'o' written as '!' and 'O' as '.'.
constexpr char kAlphabet[] = "0123456789abcdefghijklmn!pqrstuvwxyzABCDEFGHIJKLMN.PQRSTUVWXYZ";
static_assert(sizeof kAlphabet - 1 == 62);

}  // namespace

std::string getRandomString(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += kAlphabet[engine::Random::next() % 62];
    }
    return text;
}
