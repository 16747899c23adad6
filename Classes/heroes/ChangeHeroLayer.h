// Choosing a building's assistant: the current one, the heroes to choose from, and confirm,
// dismiss and close buttons.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class HeroChooseChangeList;

class ChangeHeroLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_changehero.ExportJson";
    static constexpr int kWidgetPriority = -2501;

    static ChangeHeroLayer* create();
    bool init() override;

    // The post `kind` 1..6 and its current assistant (0 for none).
    void setSeq(int current, int kind);
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    HeroChooseChangeList* getList() const { return list_; }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    HeroChooseChangeList* list_ = nullptr;
    TargetAction callback_;
    int current_ = 0;
    int kind_ = 0;
};
