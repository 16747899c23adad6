// A grid of hero portraits to pick lineup heroes from: every living hero but an excluded one,
// the lineup first, then heroes at work, then idle ones, each group by stars descending.
// Lineup heroes are drawn selected with the lineup status. A tap calls the owner's callback
// with the portrait.
#pragma once

#include <functional>
#include <vector>

#include "ui/GridList.h"

class HeroItem;
struct HeroData;

class HeroChooseList : public GridList {
public:
    static HeroChooseList* create();
    HeroChooseList();

    // The heroes in list order, without `excluded`.
    static std::vector<int> heroOrder(int excluded);
    // The seqs of `heroes` grouped (lineup, at work, the rest), each group by stars descending.
    static std::vector<int> groupedOrder(std::vector<HeroData> heroes);

    void setExcluded(int seq) { excluded_ = seq; }
    void setCallback(std::function<void(HeroItem*)> callback) { callback_ = std::move(callback); }

    void refresh() override;
    // The portrait of the hero when its row is in view, or nullptr.
    HeroItem* itemForHero(int seq) const;

protected:
    engine::Node* createWidget(int seq) override;
    engine::Rect widgetRect(engine::Node* widget) const override;
    void widgetTouched(int seq, engine::Node* widget) override;

private:
    std::function<void(HeroItem*)> callback_;
    int excluded_ = 0;
};
