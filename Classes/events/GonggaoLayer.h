// The server's announcement as a sequence of pages (title and body), shown once per local day
// when the city starts and again whenever the city's announcement button is touched.
// Text: pages separated by "#", each a title and a body joined by "&".
#pragma once

#include <string>

#include "ui/BNoticeLayer.h"

class GonggaoLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_gonggao.ExportJson";
    static constexpr const char* kNextShowSetting = "gonggaoTime";
    static constexpr int kDepth = 998;
    // Texts this short are no announcement.
    static constexpr size_t kMinTextBytes = 21;

    static GonggaoLayer* create(const std::string& text);
    bool init(const std::string& text);

    // The automatic showing: at most once per run and once per local day, only for a real
    // announcement.
    static void check();
    // Opens the pop-up with PlayData's text on the running scene and shows its first page.
    static GonggaoLayer* show();

    // The next page, or closes the pop-up after the last one.
    void showNext();
    // "Button_1": the next page.
    void touchTarget(engine::ui::Widget* sender) override;

    int getShownPages() const { return shown_; }

private:
    std::string text_;
    int shown_ = 0;
};
