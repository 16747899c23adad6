/*
 * Stands in for a real audio backend by appending each request to a list, in call order, which can
 * be read back or turned into text.
 */
#include "engine/audio/NullAudio.h"

namespace engine {

// The loop flag shows up only for music, as " loop" or " once".
std::string NullAudio::Call::describe() const {
    switch (kind) {
        case Kind::PlayMusic: return "playMusic " + path + (loop ? " loop" : " once");
        case Kind::StopMusic: return "stopMusic";
        case Kind::PauseMusic: return "pauseMusic";
        case Kind::ResumeMusic: return "resumeMusic";
        case Kind::PlayEffect: return "playEffect " + path;
        case Kind::PreloadEffect: return "preloadEffect " + path;
    }
    // Reached only by a value outside the enum, since every named kind returns above.
    return "";
}

void NullAudio::playBackgroundMusic(const std::string& path, bool loop) {
    calls_.push_back({Call::Kind::PlayMusic, path, loop});
}

void NullAudio::stopBackgroundMusic() {
    calls_.push_back({Call::Kind::StopMusic, "", false});
}

void NullAudio::pauseBackgroundMusic() {
    calls_.push_back({Call::Kind::PauseMusic, "", false});
}

void NullAudio::resumeBackgroundMusic() {
    calls_.push_back({Call::Kind::ResumeMusic, "", false});
}

// The path is recorded as given and no file is looked up, so a missing asset leaves the same
// entry.
void NullAudio::playEffect(const std::string& path) {
    calls_.push_back({Call::Kind::PlayEffect, path, false});
}

void NullAudio::preloadEffect(const std::string& path) {
    calls_.push_back({Call::Kind::PreloadEffect, path, false});
}

}  // namespace engine
