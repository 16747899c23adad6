// The star-up page: the target hero with its stars and experience bars, and the grid of heroes
// to consume. Each change of the choice previews the stars gained; confirming absorbs them.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class HeroChooseStarupList;

class StarupLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_starup.ExportJson";
    static constexpr int kWidgetPriority = -2501;

    static StarupLayer* create();
    bool init() override;

    void setSeq(int seq);
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

    HeroChooseStarupList* getList() const { return list_; }
    // Stars blinking in the preview.
    int getBlinkStars() const { return blinkStars_; }

private:
    void showHero();
    void showStoredExp();
    void selectionChanged();
    void setBlinkStar(int stars);
    void confirm();

    HeroChooseStarupList* list_ = nullptr;
    TargetAction callback_;
    int seq_ = 0;
    int lastShownExp_ = 0;
    int blinkStars_ = 0;
};
