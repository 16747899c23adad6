// The audio service: one background music track (looping or once, stop, pause, resume) and
// short effects (play, preload). Paths are asset paths resolved through the file service.
// The installed backend plays unconditionally; callers decide whether sound is on.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& path) = 0;

    // The installed backend; a NullAudio until one is installed.
    static Audio& current();
    // Takes ownership; nullptr installs a fresh NullAudio.
    static void install(std::unique_ptr<Audio> audio);
};

}  // namespace engine
