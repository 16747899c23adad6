// The first real scene after the health notice: the opening story on a first run, otherwise the
// city, or the world map when the last run left the party out on an expedition.
#pragma once

// Settings keys owned by start-up.
inline constexpr const char* kShowKaichangKey = "showkaichang";
inline constexpr const char* kCrashInMapKey = "crashInMap";

enum class FirstScene { Opening, City, WorldMap };

// Which scene startGame starts. A "crashInMap" left set by a run that died while building the
// map sends the player to the city instead, and is cleared.
FirstScene pickFirstScene();

// Starts the scene of pickFirstScene(): through a 0.8 s fade over the running scene when
// `replace`, else as the first scene. One second later the economy tick starts; the game server
// is asked for a login; widgets play the click sound from now on; PlayData::gameStarted is set.
void startGame(bool replace);
