// Combining six pieces of one set into the set's special piece: the six cells (each may be
// swapped for another store piece of its slot), the result with its summed attributes, the gem
// price and the stones the enhancements return.
#pragma once

#include <array>

#include "equipment/EquipForging.h"
#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

struct tagTTaozhuangCfg;
class ItemItem;

class ZhuangbeiHechengLayer : public BNoticeLayer {
public:
    static constexpr int kDepth = 999;

    static ZhuangbeiHechengLayer* create();
    bool init() override;

    // The page for the set of store piece `equipSeq`, which fills its own cell.
    void setEquipInfo(int equipSeq);
    // Called after a combination.
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }
    // The chooser's answer: cell `piece` (0..5) now holds `seq`.
    void equipChoosed(int piece, int seq);
    // The confirmation's answer: combines the six pieces.
    void hechengConfirm();

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

    const SetCells& getCells() const { return cells_; }

private:
    void showCells();
    void showResult();
    void touchCell(int piece);
    void combine();

    const tagTTaozhuangCfg* set_ = nullptr;
    SetCells cells_{};
    std::array<ItemItem*, kHeroEquipSlots> cellIcons_{};
    ItemItem* resultIcon_ = nullptr;
    TargetAction callback_;
};
