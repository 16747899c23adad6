// The field tavern's list: one HeroListItemYewai per hero type on offer, in slot order.
#pragma once

#include <functional>

#include "ui/RowList.h"

class YewaiHeroList : public RowList {
public:
    static YewaiHeroList* create();

    void refresh() override;
    // What the panel does after a recruitment (reload the list and its empty text).
    void setOnRecruited(std::function<void()> done) { onRecruited_ = std::move(done); }
    void recruited();

protected:
    BaseItem* createItem() override;

private:
    std::function<void()> onRecruited_;
};
