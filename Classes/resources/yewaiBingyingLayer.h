// The field barracks (stronghold 127): the one special troop type recruited there, as a row of
// the barracks.
#pragma once

#include "resources/FieldCampPanel.h"

class YewaiBingyingList;

class yewaiBingyingLayer : public FieldCampPanel {
public:
    static constexpr float kHeightBelowVisible = 320;

    static yewaiBingyingLayer* create();
    bool init() override;

    YewaiBingyingList* getList() const { return list_; }

private:
    YewaiBingyingList* list_ = nullptr;
};
