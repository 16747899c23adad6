// One card of the workshop panel: the workshop's icon, name and level, description, what its
// next level brings, its output per payout (with the bonus part) and its workers, with the
// buttons that take a worker back ("Button_1") or put one to work ("Button_2").
#pragma once

#include "ui/BaseItem.h"

namespace engine::ui {
class Text;
class Widget;
}

class GongfangItem : public BaseItem {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_gongfangitem.ExportJson";

    static GongfangItem* create();
    bool init() override;

    // Draws the card of workshop `building`.
    void setId(int building) override;
    // The output and worker labels; the workshop's entry of the produce dictionary follows them.
    void refreshWorker();
    // The open workshop panel's left subtitle: the idle workers.
    void refreshTitle3();
    void touchTarget(engine::ui::Widget* sender) override;

private:
    engine::ui::Widget* removeButton_ = nullptr;
    engine::ui::Widget* addButton_ = nullptr;
    engine::ui::Text* output_ = nullptr;
    engine::ui::Text* workers_ = nullptr;
};
