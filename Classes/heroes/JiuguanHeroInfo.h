// The information page of a tavern candidate (read-only): grade background, full-body picture,
// one star, grade and name, description, six empty equipment cells, the attribute lines at star 1
// and the skill cards.
#pragma once

#include "save/HeroData.h"
#include "ui/BNoticeLayer.h"

class JiuguanHeroInfo : public BNoticeLayer {
public:
    static JiuguanHeroInfo* create();
    bool init() override;

    // The candidate `seq` of the tavern (nothing shown when it is gone).
    void initHero(int seq);
    // The candidate as given (one just bought is no longer in the tavern).
    void showCandidate(const JiuguanHeroData& candidate);
};
