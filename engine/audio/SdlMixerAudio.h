// Audio through SDL_mixer (MP3, OGG, WAV). Files are read through the file service, so
// encrypted assets play too. A file that cannot be read or decoded is logged once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlMixerAudio : public Audio {
public:
    // Opens the audio device; nullptr (with one log line) when there is none.
    static std::unique_ptr<SdlMixerAudio> open();
    ~SdlMixerAudio() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void playEffect(const std::string& path) override;
    void preloadEffect(const std::string& path) override;

private:
    SdlMixerAudio() = default;

    Mix_Chunk* effect(const std::string& path);
    void reportOnce(const std::string& path, const std::string& why);
    void releaseMusic();

    _Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_;  // the decoder streams from these while the music plays
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> reported_;
};

}  // namespace engine
