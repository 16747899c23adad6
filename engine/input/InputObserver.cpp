/*
 * Keeps one process-wide observer in a function-local static, created on first use, and hands it
 * each reported event; without an observer, events are dropped.
 */
#include "engine/input/InputObserver.h"

namespace engine {
namespace {

std::function<void(const InputEvent&)>& installedObserver() {
    static std::function<void(const InputEvent&)> observer;
    return observer;
}

}  // namespace

void setInputObserver(std::function<void(const InputEvent&)> observer) {
    installedObserver() = std::move(observer);
}

void observeInput(const InputEvent& event) {
    if (const auto& observer = installedObserver()) observer(event);
}

}  // namespace engine
