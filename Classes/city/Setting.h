// The settings pop-up of the city: switches for the sound effects ("Button_3") and the music
// ("Button_4"), stored at once through PlayData; "Button_1" closes it. It keeps no state: each
// switch reads the flag when touched, and opening it again rebuilds it from the stored flags.
#pragma once

#include <array>

#include "ui/BNoticeLayer.h"

namespace engine::ui {
class Button;
}

class Setting : public BNoticeLayer {
public:
    static constexpr int kCaptionText = 325;

    static Setting* create();
    bool init() override;
    void touchTarget(engine::ui::Widget* sender) override;

private:
    void showSoundPicture(bool on);
    void showMusicPicture(bool on);

    std::array<engine::ui::Widget*, 5> buttons_{};
    std::array<engine::ui::Widget*, 3> labels_{};
};
