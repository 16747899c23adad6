// The achievement page (child 113 of the city layer): the points total, the next points reward
// and the list of every achievement with its progress. It swallows the touches it is offered.
#pragma once

#include "ui/BLayer.h"

class ChengjiuList;

class Chengjiu : public BLayer {
public:
    static Chengjiu* create();
    bool init() override;

    ChengjiuList* getList() const { return list_; }

private:
    ChengjiuList* list_ = nullptr;
};
