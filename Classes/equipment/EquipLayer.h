// One equipment slot of a hero (depth 9999 on the running scene): the piece worn there with its
// set, the store's pieces for the slot to choose from, and the buttons to wear, take off and
// enhance.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

class EquipList;

class EquipLayer : public BNoticeLayer {
public:
    static constexpr int kDepth = 9999;
    static constexpr int kWidgetPriority = -2501;

    static EquipLayer* create();
    bool init() override;

    // The page of `slot` (1..6) of hero `heroSeq`.
    void setType(int heroSeq, int slot);
    // Called after the hero's equipment changed (the opener redraws).
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

    EquipList* getList() const { return list_; }

private:
    void showWorn(int equipSeq);
    void showChosen(int equipSeq);
    void wear();
    void takeOff();
    void enhance();
    // Moves a group of the layout up by `rise`.
    void raise(const char* group, float rise);

    int heroSeq_ = 0;
    int slot_ = 0;
    int worn_ = 0;
    int chosen_ = 0;
    EquipList* list_ = nullptr;
    TargetAction callback_;
};
