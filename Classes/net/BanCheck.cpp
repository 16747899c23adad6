/*
 * Keeps the ban message on screen in step with the ban counter in the save data. Each call to
 * checkBan compares the counter with a flag that remembers whether the message is up, and acts
 * only when the two differ, so repeated calls neither stack nor remove messages twice.
 */
#include "net/BanCheck.h"

#include <string>

#include "engine/base/Log.h"
#include "net/NetHooks.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {


bool g_shown = false;

// `text` with its first "%d" replaced by `number`; the text is never used as a format.
std::string withNumber(const std::string& text, int number) {
    // Only the first "%d" is replaced: "id %d" with 12 gives "id 12", and a text without one comes
    // back unchanged.
    std::string result = text;
    const size_t at = result.find("%d");
    if (at != std::string::npos) {
        result.replace(at, 2, std::to_string(number));
    }
    return result;
}

}  // namespace

void checkBan(const char* text) {
    PlayData* data = PlayData::data();
    if (data->getMacrosCount(counter::kBanState) < 1) {
        if (g_shown) {
            net_notice::removeBlockingTip(kBanMessageTag);
            engine::log("ban message removed");
            g_shown = false;
        }
        return;
    }
    // A message already up stays as it is, even if this call brings another text.
    if (g_shown) {
        return;
    }
    const std::string message = withNumber(text != nullptr ? text : kDefaultBanText, data->getMacrosCount(counter::kAccountId));
    net_notice::blockingTip(message, kBanMessageTag);
    g_shown = true;
}

bool isBanMessageShown() {
    return g_shown;
}
