/*
 * Fills the page of a tavern candidate, who has no star or equipment yet. initHero looks the
 * candidate up by seq and passes it on, while showCandidate draws from the record it is given and
 * so also works once the tavern no longer holds it. init must have loaded the layout before either
 * is called.
 */
#include "heroes/JiuguanHeroInfo.h"

#include <vector>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/HeroInfoBody.h"
#include "net/HostCalls.h"
#include "save/PlayData.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_heroinfojiuguan.ExportJson";
constexpr int kTitleText = 317;
constexpr int kCandidateStar = 1;
constexpr float kTabletScale = 0.86f;
constexpr engine::Vec2 kTabletOffset{52.5f, 60};

}  // namespace

JiuguanHeroInfo* JiuguanHeroInfo::create() {
    auto* page = new JiuguanHeroInfo();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool JiuguanHeroInfo::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    if (isIpad()) {
        layout_->setScale(kTabletScale);
        layout_->setPosition(kTabletOffset);
    }
    bindCloseButton("Button_1");
    setLabelText(layout_, "Label_35", localLanguage(kTitleText));
    return true;
}

void JiuguanHeroInfo::initHero(int seq) {
    const JiuguanHeroData candidate = PlayData::data()->getJiuguanHero(seq);
    // An id of 0 means the tavern has no such candidate; the page then keeps its unfilled layout.
    if (candidate.id != 0) {
        showCandidate(candidate);
    }
}

void JiuguanHeroInfo::showCandidate(const JiuguanHeroData& candidate) {
    // Without a template the name and description are left empty, but the portrait, attributes and
    // skills are still filled in.
    const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(candidate.id));
    showHeroPortrait(layout_, candidate.id, candidate.level, kCandidateStar,
                     hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "");
    // The empty list leaves all the equipment cells blank.
    addEquipCells(this, layout_, {});
    std::vector<int> skills;
    for (int skill : candidate.skill) {
        // Unused slots hold 0 and are dropped, so the details get a list of real skills, possibly
        // empty.
        if (skill != 0) {
            skills.push_back(skill);
        }
    }
    fillHeroDetails(layout_, hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_DES) : "",
                    jiuguanAttrValues(candidate), {}, skills, candidate.level, kCandidateStar);
}
