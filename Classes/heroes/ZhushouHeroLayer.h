// The assistant panel every building page embeds: the page (titles, back button) with the
// building's picture, the hero working there (picture, stars, name, what its skills do here), and
// the doors to star-up and to choosing the assistant. It swallows the touches it is offered, so
// the city under the panel does not react; its back button closes the whole building panel.
#pragma once

#include <functional>

#include "ui/BLayer.h"

class ZhushouHeroLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_neizheng.ExportJson";
    static constexpr float kLayoutBelowTop = 418;
    static constexpr int kDialogDepth = 999;
    static constexpr int kChangeTag = 5532;

    static ZhushouHeroLayer* create();
    bool init() override;

    // The building kind 1..6; unless titleDone, the page title and building picture too.
    void setHeroType(int kind, bool titleDone);
    // Redraws the assistant and the building page holding the panel.
    void refreshHero();
    // The building page's refresh, run by refreshHero.
    void setPageRefresh(std::function<void()> refresh) { pageRefresh_ = std::move(refresh); }
    int getKind() const { return kind_; }

    // The panel created last (tutorial guides point at it).
    static ZhushouHeroLayer* getZhushouHeroLayer();

    void touchTarget(engine::ui::Widget* sender) override;
    void removeSelf() override;
    ~ZhushouHeroLayer() override;

private:
    void showTitle();

    std::function<void()> pageRefresh_;
    int kind_ = 0;
};
