/*
 * Keeps the pictures of the fight positions in step with the save. attach() must succeed first,
 * since the other methods use the slot widgets it looks up; refresh() then rebuilds the portraits
 * from the player data, and the two hit tests answer from what it drew and from the unlock counts.
 * Positions are numbered from 1, the arrays from 0.
 */
#include "troops/FightPositionSlots.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"
#include "ui/Notices.h"

namespace {

constexpr int kFightPositionEffect = 1;  // the technology effect that opens a fight position
constexpr const char* kUnlockedBy = "研究科技「%s」后解锁";
constexpr const char* kUnlockedByAcademy = "研究科技后解锁";

}  // namespace

bool FightPositionSlots::attach(engine::Node* page, engine::ui::WidgetLayer* layout, const char* layoutFile) {
    page_ = page;
    for (int p = 1; p <= kPositions; ++p) {
        slots_[p - 1] = layout->getWidgetByName(formatText("ImageView_%d", p));
        if (slots_[p - 1] == nullptr) {
            engine::logError("%s lacks ImageView_%d", layoutFile, p);
            return false;
        }
    }
    return true;
}

engine::ui::Widget* FightPositionSlots::slot(int position) const {
    // Numbers outside 1 to 6 give nullptr here, while portraitPlace() indexes without a check and
    // needs a valid position.
    return position >= 1 && position <= kPositions ? slots_[position - 1] : nullptr;
}

engine::Vec2 FightPositionSlots::portraitPlace(int position) const {
    // The slot sits in the layout's tree and the portrait directly on the page, so the point goes
    // through world space. The offset then moves the portrait's origin so that its centre meets
    // the slot.
    const engine::Vec2 world = slots_[position - 1]->getWorldPosition();
    return page_->convertToNodeSpace(world) - engine::Vec2(HeroItem::kCentreOffset, HeroItem::kCentreOffset);
}

void FightPositionSlots::refresh() {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kPositions; ++p) {
        // The old portrait goes before the checks below, so a position that is locked or has lost
        // its hero ends up with none. Pointers got from portrait() are therefore stale after a
        // refresh.
        if (portraits_[p - 1] != nullptr) {
            portraits_[p - 1]->removeFromParent();
            portraits_[p - 1] = nullptr;
        }
        if (player->getItemCountOnly(itemtype::kFightPosition, p) < 1) {
            continue;
        }
        if (auto* frame = dynamic_cast<engine::ui::ImageView*>(slots_[p - 1])) {
            frame->loadTexture("ui/kuangti/touxiangjiesuo.png", engine::PictureSource::Kind::Frame);
        }
        const int seq = player->getHeroSeqInFightPos(p);
        if (seq <= 0) {
            continue;
        }
        HeroItem* portrait = HeroItem::create();
        portrait->setHeroSeq(seq);
        portrait->setPosition(portraitPlace(p));
        page_->addChild(portrait, kPortraitDepth);
        portraits_[p - 1] = portrait;
    }
}

int FightPositionSlots::positionAt(const engine::Vec2& worldPoint) const {
    for (int p = 1; p <= kPositions; ++p) {
        HeroItem* portrait = portraits_[p - 1];
        // The point is converted into the portrait's own space because getRect() is tested there.
        // An unlocked position without a hero has no portrait and is passed over.
        if (portrait != nullptr && portrait->getRect().containsPoint(portrait->convertToNodeSpace(worldPoint))) {
            return p;
        }
    }
    return 0;
}

bool FightPositionSlots::explainLockedAt(const engine::Vec2& worldPoint) const {
    PlayData* player = PlayData::data();
    for (int p = 1; p <= kPositions; ++p) {
        engine::ui::Widget* slot = slots_[p - 1];
        // Only locked slots under the point go on; the first one found shows its notice and ends
        // the search.
        if (player->getItemCountOnly(itemtype::kFightPosition, p) >= 1 || !slot->hitTest(worldPoint)) {
            continue;
        }
        const tagTKejiCfg* technology =
            DataConfigMgr::GetInstance()->findKejiWithEffect(kFightPositionEffect, static_cast<float>(p));
        // The formatted text is a temporary that lives until the end of this whole expression, so
        // its c_str() must not be stored for later use. Without a matching technology the general
        // text is shown.
        showStringCenter(technology != nullptr
                             ? formatText(kUnlockedBy, getKejiLocal(technology, DATA_CONFIG_TYPE_NAME)).c_str()
                             : kUnlockedByAcademy);
        return true;
    }
    return false;
}
