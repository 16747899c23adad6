// The altar (child 102 of the city layer): the tavern's six candidates on a turning carousel,
// the front one for sale, gold and gem rebuilds at rising prices, the countdown to the daily
// rebuild, and the way to the revive page.
#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "save/HeroData.h"
#include "ui/BLayer.h"

namespace engine::ui {
class ImageView;
}

class BJitanLayer : public BLayer {
public:
    static constexpr int kStations = 6;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kSwipeDistance = 10;
    static constexpr int kInfoDepth = 99;

    static BJitanLayer* create();
    bool init() override;

    // Portrait `slot` (1..6) shows candidate `seq`.
    void initHero(int slot, int seq);
    // Portrait `slot` shows candidate `seq` and, at the front, its price.
    void refreshHero(int slot, int seq);
    // The front candidate's price, name and grade.
    void refreshPrice();
    // The title's countdown to the daily rebuild (only while the time is known).
    void refreshTime();
    // Every portrait moves to the next station (forward) or the previous one.
    void moveRight(bool forward);
    void buyHero();
    void touchTarget(engine::ui::Widget* sender) override;
    JiuguanHeroData getHeroData(int seq);
    void removeSelf() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // The six candidates and both rebuild prices again (after the daily rebuild).
    void reloadTavern();

    // The candidate at the front station, 0 when none.
    int frontCandidate() const;
    // The candidate shown at station 1..6.
    int candidateAtStation(int station) const;

private:
    struct Station {
        engine::Vec2 position;
        float scale = 1;
        uint8_t opacity = 255;
        int zOrder = 0;
    };

    // The six candidates in seq order onto stations 1..6.
    void loadCandidates();
    void rebuild(bool withGems);
    void refreshRebuildLabels();
    int portraitAtStation(int station) const;
    void openFrontInfo();

    std::array<engine::ui::ImageView*, kStations> portraits_{};
    std::array<Station, kStations> stations_{};
    std::array<int, kStations> stationOf_{};    // portrait -> station index 0..5
    std::array<int, kStations> candidateOf_{};  // portrait -> candidate seq
    bool turning_ = false;
    engine::Vec2 touchStart_;
};
