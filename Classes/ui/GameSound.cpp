/*
 * Plays interface effects through the engine's audio, dropping null paths and respecting the sound
 * setting.
 */
#include "ui/GameSound.h"

#include "engine/audio/Audio.h"
#include "save/PlayData.h"

void playGameSound() {
    playSoundEffect("ms/anniu.mp3");
}

void playSoundEffect(const char* path) {
    if (path != nullptr && PlayData::data()->getSoundTag()) {
        engine::Audio::current().playEffect(path);
    }
}
