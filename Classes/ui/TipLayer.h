// The modal confirm dialog: a text with cancel ("Button_1") and confirm ("Button_2") over a
// dimmed screen. A touch end on either button calls its action (when set), then the dialog
// forgets both actions and closes.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/TargetAction.h"

namespace engine::ui {
class Text;
class WidgetLayer;
}

class TipLayer : public engine::Layer {
public:
    static constexpr int kPriority = -3000;

    // `confirm` may be empty (the confirm button then only closes).
    static TipLayer* create(const char* text, TargetAction confirm = {});
    bool initWithText(const char* text, TargetAction confirm);

    void setNoCancel();
    void setNoYes();
    void showYes();
    void setContent(const char* text);
    void setCancelCallback(TargetAction cancel);
    // The swallowing handler at p and the dialog's widgets at p - 1.
    void setTouchPriority(int priority);

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

    bool onTouchBegan(engine::Touch* touch) override;
    void cleanup() override;

private:
    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ui::Text* content_ = nullptr;
    engine::ui::Widget* cancelButton_ = nullptr;
    engine::ui::Widget* confirmButton_ = nullptr;
    TargetAction confirm_;
    TargetAction cancel_;
};
