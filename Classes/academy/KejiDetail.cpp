/*
 * Fills and drives the pop-up of a single technology. setId has to follow create: it looks up the
 * record, writes the texts and cuts the layout down to what the technology's state needs. A timer
 * rewrites the countdown while a study runs. A tap on the study or gem button goes to
 * keji::startStudy or keji::finishAtOnce, and only a success closes the pop-up and reports the id
 * now being studied.
 */
#include "academy/KejiDetail.h"

#include <string>

#include "academy/KejiRules.h"
#include "academy/KejiStudy.h"
#include "ui/TimeText.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/StringFormat.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTree = 87;
constexpr int kTextProduction = 88;
constexpr int kTextBattleSupport = 89;
constexpr int kTextAvailable = 90;
constexpr int kTextStudyTime = 91;
constexpr int kTextTimeLeft = 94;
constexpr int kTextResearched = 95;

}  // namespace

KejiDetail* KejiDetail::create() {
    auto* detail = new KejiDetail();
    if (!detail->init()) {
        delete detail;
        return nullptr;
    }
    // From here the autorelease pool holds the pop-up, so a caller that wants to keep it must add
    // it to a parent or retain it.
    detail->autorelease();
    return detail;
}

bool KejiDetail::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    bindTouch("Button_3");
    schedule([this](float) { updateTime(); }, "updateTime", 1.0f);
    return true;
}

void KejiDetail::setId(int id) {
    id_ = id;
    // Without a record the id is still kept, but the widgets stay as the layout file left them.
    const tagTKejiCfg* record = DataConfigMgr::GetInstance()->getKejiCfg(static_cast<unsigned short>(id));
    if (record == nullptr) {
        return;
    }
    setImagePicture(layout_, "ImageView_icon", engine::formatString("ui/kejiicon/%d.png", record->icon),
                    engine::PictureSource::Kind::Frame);
    setLabelText(layout_, "Label_name", getKejiLocal(record, DATA_CONFIG_TYPE_NAME));
    setLabelText(layout_, "Label_tree",
                 formatText(localLanguage(kTextTree),
                            localLanguage(keji::isProduction(id) ? kTextProduction : kTextBattleSupport)));
    setLabelText(layout_, "Label_des", getKejiLocal(record, DATA_CONFIG_TYPE_DES));

    const int state = keji::stateOf(id);
    const bool studiable = state == keji::kAvailable;
    showWidget(layout_->getWidgetByName("Widget_cost"), studiable);
    for (const char* button : {"Button_2", "Button_3"}) {
        showWidget(layout_->getWidgetByName(button), studiable);
    }
    if (!studiable) {
        // The frame and the backing under it end above the cost area.
        for (const char* name : {"ImageView_11111", "Panel_body"}) {
            if (engine::ui::Widget* part = layout_->getWidgetByName(name)) {
                part->setContentSize({part->getContentSize().width, kShortFrameHeight});
            }
        }
    }
    if (studiable) {
        setLabelText(layout_, "Label_state", localLanguage(kTextAvailable));
        // The time shown is the scaled one, the same length startStudy adds to the current time:
        // 30 minutes at a research time percent of -25 give 1800 × 0.75 = 1350 seconds.
        setLabelText(
            layout_, "Label_time",
            formatText(localLanguage(kTextStudyTime), getTimeString(keji::studySecondsOf(*record), true).c_str()));
        setLabelText(layout_, "Label_gold", std::to_string(keji::goldCostOf(*record)));
        setLabelText(layout_, "Label_gem", std::to_string(keji::gemPriceOf(*record)));
    } else if (state == keji::kResearched) {
        setLabelText(layout_, "Label_state", localLanguage(kTextResearched));
    } else {
        // Called directly so that a countdown appears at once instead of after the timer's first
        // second.
        updateTime();
    }
}

void KejiDetail::updateTime() {
    // The state is read again on each tick because the economy tick can complete the study while
    // the pop-up is open.
    if (keji::stateOf(id_) != keji::kStudying) {
        return;
    }
    const int left = PlayData::data()->getItemCountOnly(itemtype::kTechEnd, id_) - NetTime::getIns()->getTime();
    // Once the end time has passed, the state stays kStudying until the economy tick completes the
    // study; a remainder of zero or less already shows the researched line.
    setLabelText(layout_, "Label_state",
                 left > 0 ? formatText(localLanguage(kTextTimeLeft), getTimeString(left, true).c_str())
                          : std::string(localLanguage(kTextResearched)));
}

void KejiDetail::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    bool changed = false;
    if (name == "Button_2") {
        changed = keji::startStudy(id_) == keji::StudyResult::Started;
    } else if (name == "Button_3") {
        changed = keji::finishAtOnce(id_);
    }
    if (!changed) {
        return;
    }
    // Told before closing: the callback may belong to the academy, which outlives this pop-up.
    std::function<void(int)> onChange = onChange_;
    // The callback and the id are held in locals because close() may free the pop-up, after which
    // no member may be touched. The id is 0 when a gem finish leaves no study running.
    const int studying = PlayData::data()->getStudingKejiId();
    close();
    if (onChange) {
        onChange(studying);
    }
}
