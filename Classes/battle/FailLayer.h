// The defeat screen. Opening it settles the defeat (heroes that fought die, the party's soldiers
// and the expedition bag are lost); its buttons leave for the city or revive the party with an
// item or with gems, which restores heroes, soldiers and bag exactly as before the battle.
#pragma once

#include "battle/DefeatRules.h"
#include "ui/BNoticeLayer.h"

class FightLayer;

class FailLayer : public BNoticeLayer {
public:
    static FailLayer* create();
    bool init() override;
    void onEnter() override;
    void touchTarget(engine::ui::Widget* sender) override;
    // Pays with `pay` and restores the party, then leaves the battle.
    void revive(const std::function<bool()>& pay);

    int getRevivePrice() const { return price_; }
    const DefeatSnapshot& getSnapshot() const { return snapshot_; }

private:
    FightLayer* fight() const;
    void setText(const char* name, const std::string& text);
    void leave();

    DefeatSnapshot snapshot_;
    int price_ = 10;
    bool listed_ = false;
    bool closed_ = false;
};
