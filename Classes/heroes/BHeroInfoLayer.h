// The information page of an owned hero: picture, stars, grade and name, the six equipment
// slots, attributes with the equipment bonus, the skill cards, and the doors to star-up, lock,
// skills, renaming and the slots' equipment pages.
#pragma once

#include <vector>

#include "ui/BNoticeLayer.h"

class BHeroInfoLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_heroinfo.ExportJson";
    static constexpr int kPageDepth = 999;
    static constexpr int kEquipDepth = 9999;
    static constexpr int kRenameDepth = 9;

    static BHeroInfoLayer* create();
    bool init() override;

    void initHero(int seq);
    int getSeq() const { return seq_; }

    // Completion callback of the star-up, skill and equipment pages: the page is drawn again.
    void equipCallback();
    // Completion callback of renaming: the name line and the hero list.
    void refreshHeroName();
    // Refreshes the hero page's list, keeping its offset, when that page is open.
    static void refreshHeroList();

    void touchTarget(engine::ui::Widget* sender) override;

private:
    void showLock();
    void toggleLock();
    void openSlot(int slot);
    void clearCells();

    int seq_ = 0;
    std::vector<engine::Node*> cells_;
};

// Opens the information page of hero `seq` on the running scene at `depth`.
BHeroInfoLayer* showHeroInfo(int seq, int depth = BHeroInfoLayer::kPageDepth);
