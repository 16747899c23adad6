// The revive page opened by the altar: the dead heroes, the gold price of the chosen one, and
// the revive button.
#pragma once

#include "ui/BLayer.h"

class HeroChooseDieList;

class HeroReviveLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_fuhuo.ExportJson";

    static HeroReviveLayer* create();
    bool init() override;

    // The chosen hero's price in "Label_1".
    void refreshPrice();
    HeroChooseDieList* getList() const { return list_; }

    void touchTarget(engine::ui::Widget* sender) override;

private:
    void revive();

    HeroChooseDieList* list_ = nullptr;
};
