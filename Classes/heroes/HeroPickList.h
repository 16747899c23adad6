// A single-choice grid of hero portraits over a given set of heroes (the assistant, training and
// revive dialogs' lists). Picking a hero marks it, shows its details strip (but for the dead) and
// tells the owner.
#pragma once

#include <functional>
#include <vector>

#include "ui/GridList.h"

class HeroPickList : public GridList {
public:
    using HeroSource = std::function<std::vector<int>()>;

    // With `showsDetails`, a pick also shows the hero's details strip.
    HeroPickList(const Layout& layout, HeroSource source, bool showsDetails);

    int getChosen() const { return chosen_; }
    void clearChoice() { chosen_ = 0; }
    void setCallback(std::function<void(int)> callback) { callback_ = std::move(callback); }

    void refresh() override;

protected:
    engine::Node* createWidget(int seq) override;
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int seq, engine::Node* widget) override;

private:
    HeroSource source_;
    std::function<void(int)> callback_;
    bool showsDetails_;
    int chosen_ = 0;
};

// Every living hero but the current assistant of a post.
class HeroChooseChangeList : public HeroPickList {
public:
    static HeroChooseChangeList* create(int excluded);
    explicit HeroChooseChangeList(int excluded);
};

// Heroes that can go training: grade 5, not locked, with a free skill slot.
class HeroChooseXiulianList : public HeroPickList {
public:
    static HeroChooseXiulianList* create();
    HeroChooseXiulianList();
    static std::vector<int> heroOrder();
};

// Dead heroes.
class HeroChooseDieList : public HeroPickList {
public:
    static HeroChooseDieList* create();
    HeroChooseDieList();
    static std::vector<int> heroOrder();
};
