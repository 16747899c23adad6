/*
 * Plays music and effects through SDL_mixer, reading the files through the file service. One music
 * track is held at a time together with its file bytes, while effects are loaded once and cached
 * by path until destruction. A file that cannot be loaded is logged and then stays silent.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;
constexpr int kEffectChannels = 16;

}  // namespace

// Each failure undoes the steps that had succeeded and returns null, so the caller must be ready
// to go without this backend.
std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no audio device (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) != 0) {
        logWarning("audio: cannot open the audio device (%s); sound is off", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

// Playback is halted before its data is freed, and the chunks are freed while the mixer is still
// open.
SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    releaseMusic();
    for (auto& [path, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// insert() reports true only for a new path, so an effect triggered over and over logs one
// warning.
void SdlMixerAudio::reportOnce(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) {
        logWarning("audio: cannot play %s: %s", path.c_str(), why.c_str());
    }
}

// The music reads from musicBytes_ while it plays, so it must be halted and freed before the bytes
// are cleared.
void SdlMixerAudio::releaseMusic() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicBytes_.clear();
}

// The old track ends first, even if the new one then fails to load.
void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    releaseMusic();
    auto bytes = FileService::instance().readAll(path);
    if (!bytes) {
        reportOnce(path, "file not found");
        return;
    }
    musicBytes_ = std::move(*bytes);
    // SDL does not copy this memory, hence the member buffer. The 1 below hands the stream itself
    // over to the mixer to close.
    SDL_RWops* source = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    music_ = Mix_LoadMUS_RW(source, 1);
    if (music_ == nullptr) {
        reportOnce(path, Mix_GetError());
        musicBytes_.clear();
        return;
    }
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlMixerAudio::stopBackgroundMusic() {
    releaseMusic();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    Mix_ResumeMusic();
}

// A chunk is fully decoded on loading, so the file bytes may go when this returns. Failures are
// not cached, and the next call reads the file again.
Mix_Chunk* SdlMixerAudio::effect(const std::string& path) {
    if (auto found = effects_.find(path); found != effects_.end()) {
        return found->second;
    }
    auto bytes = FileService::instance().readAll(path);
    if (!bytes) {
        reportOnce(path, "file not found");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (chunk == nullptr) {
        reportOnce(path, Mix_GetError());
        return nullptr;
    }
    effects_.emplace(path, chunk);
    return chunk;
}

void SdlMixerAudio::playEffect(const std::string& path) {
    if (Mix_Chunk* chunk = effect(path)) {
        Mix_PlayChannel(-1, chunk, 0);  // every channel busy: this effect is skipped
    }
}

// Loading fills the cache, so a later playEffect() needs no file access.
void SdlMixerAudio::preloadEffect(const std::string& path) {
    effect(path);
}

}  // namespace engine
