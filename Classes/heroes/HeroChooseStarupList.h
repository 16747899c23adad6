// The material grid of the star-up page: every living hero but the target and locked heroes,
// grouped as the other choose lists. A tap toggles the hero in the selection; adding is refused
// while the owner says the target is full.
#pragma once

#include <functional>
#include <vector>

#include "ui/GridList.h"

class HeroChooseStarupList : public GridList {
public:
    static constexpr const char* kFull = "英雄经验已满！";

    static HeroChooseStarupList* create();
    HeroChooseStarupList();

    // The material seqs offered for the target, in list order.
    static std::vector<int> materialOrder(int target);

    void setTarget(int seq) { target_ = seq; }
    void setFull(bool full) { full_ = full; }
    bool isFull() const { return full_; }
    // Called after every change of the selection.
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    const std::vector<int>& getSelection() const { return selection_; }
    // Empties the selection and reloads the heroes.
    void clearSelection();

    void refresh() override;

protected:
    engine::Node* createWidget(int seq) override;
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int seq, engine::Node* widget) override;

private:
    std::function<void()> callback_;
    std::vector<int> selection_;
    int target_ = 0;
    bool full_ = false;
};
