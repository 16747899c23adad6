// The training ground's start page: the heroes that can train, the provisions a training takes,
// and the start button.
#pragma once

#include "ui/BNoticeLayer.h"

class HeroChooseXiulianList;
class HeroItem;

class XiulianLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_xiulian1.json";
    static constexpr int kWidgetPriority = -2501;

    static XiulianLayer* create();
    bool init() override;

    HeroChooseXiulianList* getList() const { return list_; }

    void touchTarget(engine::ui::Widget* sender) override;

private:
    void heroChosen(int seq);
    void start();

    HeroChooseXiulianList* list_ = nullptr;
    HeroItem* chosen_ = nullptr;
};
