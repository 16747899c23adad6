/*
 * Keeps two replaceable callbacks and forwards guide requests to them. Each lives in a
 * function-local static, built on first use, so a hook can be installed at any point of start-up.
 */
#include "ui/GuideHooks.h"

namespace guide_hooks {
namespace {

std::function<void(GuideName)>& starter() {
    static std::function<void(GuideName)> start;
    return start;
}

std::function<bool()>& cityChain() {
    static std::function<bool()> chain;
    return chain;
}

}  // namespace

void setStarter(std::function<void(GuideName)> start) {
    starter() = std::move(start);
}

void startGuide(GuideName guide) {
    if (starter()) {
        starter()(guide);
    }
}

void setCityChain(std::function<bool()> chain) {
    cityChain() = std::move(chain);
}

bool startDueCityGuide() {
    // An empty hook answers false, like a chain with no guide due.
    return cityChain() && cityChain()();
}

void reset() {
    starter() = nullptr;
    cityChain() = nullptr;
}

}  // namespace guide_hooks
