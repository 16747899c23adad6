// The city scene: the title bar (child 100, depth 100) over the city layer (child 101, depth 1).
// Once the city is shown the scene carries tag 1101, by which other parts know it is running.
#pragma once

#include "engine/scene/Scene.h"

class MainScene : public engine::Scene {
public:
    static constexpr int kSceneTag = 1101;
    static constexpr int kTitleTag = 100;
    static constexpr int kTitleDepth = 100;
    static constexpr int kCityTag = 101;
    static constexpr int kCityDepth = 1;
    static constexpr int kRandomEventTag = 112;
    // Children are moved here when another one is shown.
    static constexpr float kHiddenX = 750;

    static MainScene* create();
    // City music, a new count of seconds on the city, and the city shown.
    bool init() override;

    // The title bar and the city layer; the scene tag 1101.
    void showMainCity();
    // 100: the title bar; 101: the city layer. nullptr for any other tag.
    engine::Node* createChild(int tag);
    // Creates the child if absent; then shows the title bar and that child at x = 0 and hides
    // every other child tagged 100 or more (except a random-event pop-up) at x = 750.
    void showLayer(int tag);

    // Any of the maps 3..23 is open.
    static bool isUpmapOpen();

    // Purchases of gem products 7, 6 and 5.
    void buyChuangGuan();
    void buyChangwan();
    void buyShenmi();

    // Marks tutorial step 1 finished.
    void afterLead1();

    // Settles the offline earnings (city/OfflineEarnings) once per foreground period
    // (PlayData::offlineSettled). While the time is unknown it asks NetTime to check the clock
    // and settles nothing. On the very first run it only starts the last-seen time. Before a full
    // 15 s has passed since the last-seen time nothing is settled, so the next call tries again.
    static void getLixianThins();
};
