// The first-purchase pop-up: the gift for the first purchase, a button to the gem page while no
// purchase has been made, and the claim button once one has.
#pragma once

#include "ui/BNoticeLayer.h"

class Shouchong : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shouchong.ExportJson";
    static constexpr int kDepth = 101;  // on the city scene
    static constexpr int kTag = 123;
    static constexpr int kGiftHero = 37;
    static constexpr int kGiftHeroGrade = 5;

    static Shouchong* create();
    bool init() override;
    void onEnter() override;

    // Grants the gift once (counter 58) and closes.
    void claim();
    // "Button_1" close, "Button_2" claim, "Button_3" the gem page.
    void touchTarget(engine::ui::Widget* sender) override;
};
