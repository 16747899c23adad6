// Renaming a hero: a one-line field holding the current name, a close and a confirm button.
#pragma once

#include "ui/BNoticeLayer.h"
#include "ui/TargetAction.h"

namespace engine::ui {
class EditBox;
}

class ChangeNameLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_duihuan.ExportJson";
    static constexpr int kPriority = -3001;
    static constexpr int kFieldPriority = -99999;
    static constexpr int kFieldDepth = 99;

    static ChangeNameLayer* create();
    bool init() override;

    void setSeq(int seq);
    void setCallback(TargetAction callback) { callback_ = std::move(callback); }

    engine::ui::EditBox* getField() const { return field_; }

    void touchTarget(engine::ui::Widget* sender) override;
    void cleanup() override;

private:
    engine::ui::EditBox* field_ = nullptr;
    TargetAction callback_;
    int seq_ = 0;
};
