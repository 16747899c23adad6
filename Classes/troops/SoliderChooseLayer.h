// The soldier lineup page: the six fight positions, the leadership left and the list of troop
// types to march. Departing either calls the class-wide callback (challenge battles, resource
// points, field camps) or, without one, sets out for the world map.
#pragma once

#include "troops/FightPositionSlots.h"
#include "ui/BLayer.h"
#include "ui/TargetAction.h"

class SoliderUpList;

class SoliderChooseLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_fightpos2.ExportJson";
    static constexpr int kTag = 117;
    static constexpr int kDepth = 99;

    static SoliderChooseLayer* create();
    SoliderChooseLayer();
    ~SoliderChooseLayer() override;
    bool init() override;

    // What departing does, kept until replaced or cleared.
    static void setCallback(TargetAction callback);
    template <typename T, typename C>
    static void setCallback(T* target, void (C::*method)()) {
        setCallback(TargetAction(target, method));
    }
    static void clearCallback() { setCallback(TargetAction()); }
    static bool hasCallback();
    // The open soldier lineup, or nullptr.
    static SoliderChooseLayer* getSoliderChoooseLayer();

    // The hero lineup page that opened this one: shown again by the back button, closed with
    // this page on departure.
    void setOwner(engine::Node* owner);

    // "Button_1" departs, "Button_2" fills the party.
    void touchTarget(engine::ui::Widget* sender) override;
    // A locked position tells what unlocks it.
    bool onTouchBegan(engine::Touch* touch) override;
    // Title 59, subtitle 60 with the leadership left, "Label_1" with the total.
    void refreshSubtitle();

    SoliderUpList* getList() const { return list_; }

private:
    void fill();
    void depart();
    void closeBoth();

    FightPositionSlots positions_;
    SoliderUpList* list_ = nullptr;
};
