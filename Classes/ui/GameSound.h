// Interface sounds, played only while sound is on.
#pragma once

// The generic click, "ms/anniu.mp3" (the engine's click-sound hook).
void playGameSound();
// Any effect under "ms/".
void playSoundEffect(const char* path);
// The city's music, one of its two tunes at random (while music is on).
void playMainSceneMusic();
