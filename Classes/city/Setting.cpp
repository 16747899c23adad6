/*
 * Runs the settings panel, where the player switches sound and music on and off. init loads the
 * layout, finds its widgets by name and makes the pictures match the saved switches; touchTarget
 * then compares the sender with the buttons found and changes the switch, the picture and the
 * audio together. The switches live in PlayData, so the panel keeps no copy of them.
 */
#include "city/Setting.h"

#include <string>

#include "data/LocalLanguage.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "save/PlayData.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

// Positions in buttons_, one less than the number in the layout: kSound = 2 is "Button_3".
enum ButtonIndex { kClose = 0, kUnused2 = 1, kSound = 2, kMusic = 3, kUnused5 = 4 };

constexpr const char* kSoundOn = "ui/anning/yinxiaokai.png";
constexpr const char* kSoundOff = "ui/anning/yinxiaoguan.png";
constexpr const char* kMusicOn = "ui/anning/yinyuekai.png";
constexpr const char* kMusicOff = "ui/anning/yinyueguan.png";

void showPicture(engine::ui::Widget* widget, const char* frame) {
    // The cast gives nullptr for a missing widget or one of another type, and the picture is then
    // left alone.
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget)) {
        button->loadTextureNormal(frame, engine::PictureSource::Kind::Frame);
    }
}

void hide(engine::ui::Widget* widget, bool untouchable) {
    if (widget == nullptr) return;
    widget->setVisible(false);
    if (untouchable) widget->setTouchEnabled(false);
}

}  // namespace

Setting* Setting::create() {
    auto* panel = new Setting();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool Setting::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    // Must come before the lookups below, which search the loaded widgets by name.
    initWithUI("data/qelvo_setting.ExportJson");
    for (size_t n = 0; n < buttons_.size(); ++n) {
        buttons_[n] = bindTouch(("Button_" + std::to_string(n + 1)).c_str());
    }
    for (size_t n = 0; n < labels_.size(); ++n) {
        labels_[n] = seekWidgetByName(this, ("Label_" + std::to_string(n + 1)).c_str());
    }
    // Closing plays its own sound only.
    if (buttons_[kClose] != nullptr) {
        buttons_[kClose]->setClickSoundEnabled(false);
    }
    if (auto* caption = dynamic_cast<engine::ui::Text*>(seekWidgetByName(this, "Label_35"))) {
        caption->setString(localLanguage(kCaptionText));
    }
    PlayData* player = PlayData::data();
    // Only a switch that is off needs a new picture; otherwise the one from the layout stays.
    if (!player->getMusicTag()) showMusicPicture(false);
    if (!player->getSoundTag()) showSoundPicture(false);
    for (engine::ui::Widget* label : labels_) hide(label, false);
    hide(buttons_[kUnused2], true);
    hide(buttons_[kUnused5], true);
    return true;
}

void Setting::touchTarget(engine::ui::Widget* sender) {
    // A button missing from the layout is nullptr in buttons_, so a null sender would match it
    // below.
    if (sender == nullptr) {
        return;
    }
    PlayData* player = PlayData::data();
    if (sender == buttons_[kClose]) {
        // Leaving the parent may destroy the panel, so nothing after this may touch a member.
        removeFromParent();
        playSoundEffect("ms/anniubukeyong.mp3");
    } else if (sender == buttons_[kSound]) {
        if (player->getSoundTag()) {
            player->setSoundTag(false);
            showSoundPicture(false);
        } else {
            // Switched on before the click is played, so the click already falls under the new
            // setting.
            player->setSoundTag(true);
            playSoundEffect("ms/anniu.mp3");
            showSoundPicture(true);
        }
    } else if (sender == buttons_[kMusic]) {
        if (player->getMusicTag()) {
            player->setMusicTag(false);
            showMusicPicture(false);
            engine::Audio::current().stopBackgroundMusic();
        } else {
            player->setMusicTag(true);
            // An odd draw picks the first tune, an even one the second, so switching music off and
            // on may change the tune.
            const char* tune = engine::Random::next() % 2 == 1 ? "ms/BGM-1.mp3" : "ms/BGM-2.mp3";
            engine::Audio::current().playBackgroundMusic(tune, true);
            showMusicPicture(true);
        }
    }
}

void Setting::showSoundPicture(bool on) {
    showPicture(buttons_[kSound], on ? kSoundOn : kSoundOff);
}

void Setting::showMusicPicture(bool on) {
    showPicture(buttons_[kMusic], on ? kMusicOn : kMusicOff);
}
