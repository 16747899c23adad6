/*
 * Shows a reward list page by page, rebuilding the cells on each call and remembering the page for
 * the previous and next buttons.
 */
#include "battle/RewardPages.h"

#include <algorithm>

#include "engine/base/StringFormat.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/ItemItem.h"
#include "ui/WidgetLookup.h"

void RewardPages::showPage(engine::Node* owner, engine::ui::WidgetLayer* layout, int page) {
    // Rounds up, so 9 rewards need 3 pages. An empty list still counts as one page, which keeps
    // the clamp's range valid.
    int pages = std::max(1, (rewards_.size() + kPerPage - 1) / kPerPage);
    page_ = std::clamp(page, 1, pages);
    for (int cell = 0; cell < kPerPage; ++cell) {
        // Removed before the checks below, so a short last page keeps no cells of the page before.
        owner->removeChildByTag(kFirstCellTag + cell);
        int index = (page_ - 1) * kPerPage + cell;
        engine::ui::Widget* holder = layout->getWidgetByName(engine::formatString("ImageView_%d", cell + 1));
        if (index >= rewards_.size() || holder == nullptr) {
            continue;
        }
        ItemItem* item = ItemItem::create();
        item->setId(false, rewards_.ids[size_t(index)], true, false);
        item->initCount(rewards_.counts[size_t(index)]);
        // Moves the item by half its size so that its middle lies on the holder's position.
        item->setPosition(owner->convertToNodeSpace(holder->getWorldPosition()) -
                          engine::Vec2(ItemItem::kSize / 2, ItemItem::kSize / 2));
        owner->addChild(item, 20, kFirstCellTag + cell);
    }
    showWidget(layout->getWidgetByName("Button_2"), page_ > 1);
    // Eight rewards fill two pages: on page 2, 8 < 8 fails and the button is hidden.
    showWidget(layout->getWidgetByName("Button_3"), page_ * kPerPage < rewards_.size());
}
