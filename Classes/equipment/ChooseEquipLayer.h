// Choosing the store piece for one cell of the set-combining page: the set's store pieces for
// that slot, the chosen one's name, description and attributes.
#pragma once

#include <functional>

#include "ui/BNoticeLayer.h"

class ChooseEquipList;

class ChooseEquipLayer : public BNoticeLayer {
public:
    static constexpr int kDepth = 999;
    static constexpr int kPriority = -3001;
    static constexpr int kListPriority = -3002;

    // Told (piece index, chosen seq) on confirm.
    using ChosenCallback = std::function<void(int piece, int seq)>;

    static ChooseEquipLayer* create();
    bool init() override;

    // The store pieces of set `setId` for the slot of piece index `piece` (0..5).
    void setSeq(int setId, int piece);
    void setChosenCallback(ChosenCallback callback) { onChosen_ = std::move(callback); }
    // Shows the piece as the choice.
    void selected(int seq);

    void touchTarget(engine::ui::Widget* sender) override;
    ChooseEquipList* getList() const { return list_; }

private:
    int piece_ = 0;
    int chosen_ = 0;
    ChooseEquipList* list_ = nullptr;
    ChosenCallback onChosen_;
};
