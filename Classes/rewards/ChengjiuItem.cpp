/*
 * Draws one achievement row from its table record and the save. init loads the layout and has to
 * come first, because setId writes into its widgets. The claimed state decides both the badge and
 * the progress number.
 */
#include "rewards/ChengjiuItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "rewards/AchieveProgress.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextProgress = 149;
constexpr int kTextPoints = 307;

}  // namespace

ChengjiuItem* ChengjiuItem::create() {
    auto* item = new ChengjiuItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ChengjiuItem::init() {
    return BaseItem::init() && initWithUI(kLayoutFile);
}

void ChengjiuItem::setId(int id) {
    id_ = id;
    // Scripts and tests find an achievement's row by this name.
    setName(formatText("ChengjiuItem_%d", id));
    // An id without a record keeps its id and name, but its widgets are left as they were.
    const tagTAchieveCfg* record = DataConfigMgr::GetInstance()->getAchieveCfg(static_cast<unsigned short>(id));
    if (record == nullptr) {
        return;
    }
    // The stored count is the achievement's points, not a flag, so the test is for 1 or more.
    const bool claimed = PlayData::data()->getItemCountOnly(itemtype::kAchievement, id) >= 1;
    const long long target = record->target;
    setImagePicture(layout_, "ImageView_1", formatText("data/icon/chengjiu/%d.png", record->icon));
    setLabelText(layout_, "Label_1", getAchieveLocal(record, DATA_CONFIG_TYPE_NAME));
    setLabelText(layout_, "Label_2", getAchieveLocal(record, DATA_CONFIG_TYPE_DES));
    setLabelText(layout_, "Label_4", formatText("%d", record->points));
    setLabelText(layout_, "Label_5", localLanguage(kTextPoints));
    setImagePicture(layout_, "ImageView_2", claimed ? "ui/kuangti/yidacheng.png" : "ui/kuangti/weidacheng.png",
                    engine::PictureSource::Kind::Frame);
    // A claimed row shows the full target because the live value need not match it: the number of
    // living heroes can drop after the claim, and the hero types report 0. A target of 10 then
    // reads 10/10.
    const long long progress = claimed ? target : shownAchieveProgress(*record);
    setLabelText(layout_, "Label_3", formatText("%s %lld/%lld", localLanguage(kTextProgress), progress, target));
}
