// Silent audio that records every call, for headless runs and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class NullAudio : public Audio {
public:
    struct Call {
        enum class Kind { PlayMusic, StopMusic, PauseMusic, ResumeMusic, PlayEffect, PreloadEffect };
        Kind kind;
        std::string path;  // "" for the music controls
        bool loop = false;

        // "playMusic ms/BGM-1.mp3 loop", "stopMusic", "playEffect ms/anniu.mp3", ...
        std::string describe() const;
        bool operator==(const Call&) const = default;
    };

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void playEffect(const std::string& path) override;
    void preloadEffect(const std::string& path) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace engine
