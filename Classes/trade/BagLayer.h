// What the party carries on an expedition (a pop-up from the map toolbar): the resource strip of
// the bag and its goods and pieces; a tap shows an item's details without selling.
#pragma once

#include "ui/BNoticeLayer.h"

class BagList;

class BagLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_fightbag.ExportJson";
    static constexpr int kTag = 140;  // on the running scene
    static constexpr int kDepth = 999;
    static constexpr int kListPriority = -2001;

    static BagLayer* create();
    bool init() override;

    // A new bag on the running scene; nullptr without one.
    static BagLayer* show();

    BagList* getList() const { return list_; }

private:
    BagList* list_ = nullptr;
};
