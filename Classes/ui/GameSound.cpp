/*
 * Plays effects and music through the engine's audio, reading the save's sound or music tag on
 * each call.
 */
#include "ui/GameSound.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "save/PlayData.h"

void playGameSound() {
    playSoundEffect("ms/anniu.mp3");
}

void playSoundEffect(const char* path) {
    if (path != nullptr && PlayData::data()->getSoundTag()) {
        engine::Audio::current().playEffect(path);
    }
}

void playMainSceneMusic() {
    if (!PlayData::data()->getMusicTag()) {
        return;
    }
    // A remainder of 1 picks the first tune, otherwise the second.
    const char* tune = engine::Random::next() % 2 == 1 ? "ms/BGM-1.mp3" : "ms/BGM-2.mp3";
    engine::Audio::current().playBackgroundMusic(tune, true);
}
