// The workshop panel (child 108 of the city layer): the workshop hall's assistant panel with the
// idle workers and the countdown to the next 20 s payout, and the cards of the built workshops.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

class GongfangList;
class ZhushouHeroLayer;

class GongfangLayer : public engine::Layer {
public:
    static constexpr int kAssistantTag = 87;
    static constexpr int kAssistantKind = 2;

    static GongfangLayer* create();
    bool init() override;
    ~GongfangLayer() override;

    // Every second: the countdown to the next workshop payout.
    void updateTime();
    // The right subtitle: the minutes and seconds to the next payout.
    void refreshTime(int secs);
    // Rebuilds the cards keeping the list's offset.
    void refresh();
    // The left subtitle.
    void showIdleWorkers(const std::string& text);

    // What redraws the city's badges (set by the city when it opens the panel).
    void setCityRefresh(std::function<void()> refresh) { cityRefresh_ = std::move(refresh); }
    void refreshCityBadges();

    // The open panel, or nullptr.
    static GongfangLayer* getOpen();

    GongfangList* getList() const { return list_; }
    ZhushouHeroLayer* getPage() const { return page_; }

private:
    void showEmptyText();

    ZhushouHeroLayer* page_ = nullptr;
    GongfangList* list_ = nullptr;
    engine::Label* emptyText_ = nullptr;
    std::function<void()> cityRefresh_;
};
