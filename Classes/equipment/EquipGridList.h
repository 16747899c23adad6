// Lists of equipment pieces shown as item icons with one chosen piece: the store strip of a
// hero's slot (EquipList) and the combining chooser's grid (ChooseEquipList).
#pragma once

#include <functional>

#include "ui/GridList.h"

class EquipGridList : public GridList {
public:
    // Told the chosen piece's seq.
    using ChoiceCallback = std::function<void(int seq)>;

    void setChoiceCallback(ChoiceCallback callback) { onChoice_ = std::move(callback); }
    int getChosen() const { return chosen_; }

protected:
    explicit EquipGridList(const Layout& layout) : GridList(layout) {}

    engine::Node* createWidget(int id) override;
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int id, engine::Node* widget) override;

private:
    ChoiceCallback onChoice_;
    int chosen_ = 0;
};

// The store's pieces for one slot, set pieces first, each group by seq; a horizontal strip of
// 150 x 150 cells. Choosing one tells the owner and redraws the strip where it was.
class EquipList : public EquipGridList {
public:
    static EquipList* create(int slot);
    void setEquipType(int slot);
    void refresh() override;

private:
    EquipList();
    int slot_ = 0;
};

// The store's pieces of one set and slot (a negative set or piece index means any), four to a
// row, in store order.
class ChooseEquipList : public EquipGridList {
public:
    static ChooseEquipList* create(int setId, int piece);
    void refresh() override;

private:
    ChooseEquipList();
    int setId_ = -1;
    int piece_ = -1;
};
