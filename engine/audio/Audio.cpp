/*
 * Keeps the single audio backend for the whole program, created on first use; installing another
 * destroys the old one, so references from current() don't outlive it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudio.h"

namespace engine {
namespace {

std::unique_ptr<Audio>& installed() {
    static std::unique_ptr<Audio> audio = std::make_unique<NullAudio>();
    return audio;
}

}  // namespace

Audio& Audio::current() {
    return *installed();
}

void Audio::install(std::unique_ptr<Audio> audio) {
    installed() = audio ? std::move(audio) : std::make_unique<NullAudio>();
}

}  // namespace engine
