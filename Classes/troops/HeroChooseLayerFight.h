// The hero lineup page: the six fight positions over the list of heroes. Tapping a hero puts it
// in the first free position or takes it out of the lineup; "Button_2" fills the free positions
// and "Button_1" goes on to the soldier lineup.
#pragma once

#include "troops/FightPositionSlots.h"
#include "ui/BLayer.h"

class HeroChooseList;
class HeroItem;

class HeroChooseLayerFight : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_fightpos.ExportJson";
    static constexpr float kMoveSeconds = 0.3f;

    static HeroChooseLayerFight* create();
    bool init() override;

    // A tap on a hero of the list.
    void heroTouched(HeroItem* item);
    // Takes the hero out of the lineup (its portrait or its list cell was tapped); the party
    // goes home.
    void removeFromLineup(int seq);
    void touchTarget(engine::ui::Widget* sender) override;
    bool onTouchBegan(engine::Touch* touch) override;

    HeroChooseList* getList() const { return list_; }
    const FightPositionSlots& getPositions() const { return positions_; }

private:
    // Places the hero in the first free position; false (with the reason shown) when none is.
    bool placeInLineup(int seq, bool showSkills);
    void fill();
    void next();
    void refreshLeadership();
    // A copy of a portrait gliding between two points of the page, removed at the end.
    void glide(int seq, const engine::Vec2& from, const engine::Vec2& to);
    engine::Vec2 cellPlace(int seq) const;

    FightPositionSlots positions_;
    HeroChooseList* list_ = nullptr;
};
