// The hero page of the city (child 114 of the city layer): the list of every living hero, or a
// line saying there is none. It swallows the touches it is offered, so the city does not react.
#pragma once

#include "ui/BLayer.h"

namespace engine {
class Label;
}
class HeroList;

class HeroListLayer : public BLayer {
public:
    static HeroListLayer* create();
    bool init() override;

    // Reloads the list keeping its scroll offset.
    void refresh();
    // The open hero page of the running city, or nullptr.
    static HeroListLayer* getOpen();

    HeroList* getList() const { return list_; }

private:
    HeroList* list_ = nullptr;
    engine::Label* emptyText_ = nullptr;
};
