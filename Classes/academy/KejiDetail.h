// The technology pop-up (child 118 of the academy's parent): icon, name, tree and description;
// while the technology can be studied its study time, gold cost and gem price with the study and
// gem buttons; while it is studied the countdown; once researched the finished line.
#pragma once

#include <functional>

#include "ui/BNoticeLayer.h"

class KejiDetail : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_kejidetail.ExportJson";
    // The frame's height without the cost area.
    static constexpr float kShortFrameHeight = 430;

    static KejiDetail* create();
    bool init() override;

    void setId(int id);
    int getId() const { return id_; }
    // Called after a study started or a technology was finished, with the id being studied (0: none).
    void setOnChange(std::function<void(int)> onChange) { onChange_ = std::move(onChange); }

    // The study button ("Button_2") and the gem button ("Button_3").
    void touchTarget(engine::ui::Widget* sender) override;
    // The countdown of a technology being studied, every second.
    void updateTime();

private:
    int id_ = 0;
    std::function<void(int)> onChange_;
};
