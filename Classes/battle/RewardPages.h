// Four reward cells a page on a victory screen: ItemItem cells tagged 501..504 over the layout's
// "ImageView_1".."ImageView_4", with the previous and next page buttons shown as they apply.
#pragma once

#include "battle/VictoryRewards.h"

namespace engine {
class Node;
namespace ui {
class Widget;
class WidgetLayer;
}
}

class RewardPages {
public:
    static constexpr int kPerPage = 4;
    static constexpr int kFirstCellTag = 501;

    void setRewards(RewardList rewards) { rewards_ = std::move(rewards); }
    const RewardList& rewards() const { return rewards_; }
    // Page from 1; cells go on `owner`, in its space.
    void showPage(engine::Node* owner, engine::ui::WidgetLayer* layout, int page);
    void previous(engine::Node* owner, engine::ui::WidgetLayer* layout) { showPage(owner, layout, page_ - 1); }
    void next(engine::Node* owner, engine::ui::WidgetLayer* layout) { showPage(owner, layout, page_ + 1); }
    int page() const { return page_; }

private:
    RewardList rewards_;
    int page_ = 1;
};
