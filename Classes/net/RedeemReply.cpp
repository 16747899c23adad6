// The game server's answer to a redeem code: the items it grants, in order.
#include <rapidjson/document.h>

#include <cerrno>
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "net/HttpHandler.h"
#include "net/NetHooks.h"
#include "net/ReplyMembers.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr int kRedeemFailedText = 257;
constexpr int kRedeemedText = 258;

constexpr const char* kRequest = "userMa";
constexpr const char* kRedeemedSetting = "duihuanma";
constexpr int kFirstCardEntry = 70001;        // .. 70003: the card products 1..3
constexpr int kFirstGemProductEntry = 70004;  // .. 70010: gem products 4..10
constexpr int kLastGemProductEntry = 70010;
// Subtracted from an entry id to get the product number: 70004 is gem product 4.
constexpr int kProductEntryBase = 70000;
constexpr int kPurchaseEntry = 90000;
constexpr int kUnlockAllEntry = 99999;
// Owned flags of the card products 1, 2, 3.
constexpr int kCardOwnedCounter[] = {64, 63, 62};

// Accepts only a complete decimal int: "12x", empty text and values outside 32 bits are refused.
// errno is cleared first because strtol sets it only on failure.
bool parseInt(const std::string& text, int& value) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) {
        return false;
    }
    value = static_cast<int>(n);
    return true;
}

}  // namespace

// Needs a nonzero "result" and an "item" text of id:count entries separated by commas. For
// "70002:1,3:50" it grants product 2, then 50 of goods 3. The count must parse in each entry, but
// only goods use it.
void HttpHandler::useDuihuanmaCallback(rapidjson::Document& doc) {
    const std::optional<int> result = reply_member::integer(doc, kRequest, "result");
    const std::optional<std::string> items = reply_member::text(doc, kRequest, "item");
    if (!result || *result == 0 || !items) {
        net_notice::show(localLanguage(kRedeemFailedText));
        return;
    }
    net_notice::tip(localLanguage(kRedeemedText));

    PlayData* data = PlayData::data();
    const StringUtil* strings = StringUtil::sharedStrUtil();
    // The grants of one code are saved together.
    bool endedByOwnedCard = false;
    // Each path of the lambda returns true, so an entry that is skipped does not undo the others.
    data->transact([&] {
        for (const std::string& entry : strings->split(items->c_str(), ",")) {
            const std::vector<std::string> parts = strings->split(entry.c_str(), ":");
            int id = 0;
            int count = 0;
            // The size is tested first, so parts[0] and parts[1] are read only when both exist.
            if (parts.size() != 2 || !parseInt(parts[0], id) || !parseInt(parts[1], count)) {
                engine::logWarning("server reply to %s: item entry \"%s\" is not id:count, skipped", kRequest,
                                   entry.c_str());
                continue;
            }
            // Handled in list order: entries before an owned card stay granted, those after it are
            // not looked at.
            if (id >= kFirstCardEntry && id < kFirstGemProductEntry) {
                const int card = id - kProductEntryBase;
                if (data->getMacrosCount(kCardOwnedCounter[card - 1]) > 0) {
                    endedByOwnedCard = true;  // nothing more, the code is not recorded
                    return true;
                }
            }
            if (id >= kFirstCardEntry && id <= kLastGemProductEntry) {
                // Skips only this entry; goods later in the same reply are still added.
                if (!grantPurchase) {
                    engine::log("server reply to %s: product %d cannot be granted, nothing grants purchases yet",
                                kRequest, id - kProductEntryBase);
                    continue;
                }
                grantPurchase(id - kProductEntryBase);
            } else if (id == kPurchaseEntry) {
                data->addMacros(counter::kPurchases, 1);
            } else if (id == kUnlockAllEntry) {
                data->specialUnlockAll();
            } else {
                // Any id outside the special ranges above is taken as a goods id.
                data->addItem(itemtype::kGoods, id, count, nullptr);
                const std::string tip =
                    std::string(DataConfigMgr::GetInstance()->getItemName(id)) + "+" + std::to_string(count);
                // The finished text is copied into the callback, which runs once the grants are
                // committed and this loop's variables are gone.
                data->afterCommit([tip] { net_notice::tip(tip); });
            }
        }
        return true;
    });
    // Leaves before the refreshes and before the code is recorded below.
    if (endedByOwnedCard) {
        return;
    }

    net_notice::refreshTitle(false);
    net_notice::refreshGemPage();
    // Used codes are kept in one string joined by "#": "A1" followed by "B2" becomes "A1#B2". A
    // reply without "maid" records nothing, though its items are granted.
    if (const std::optional<std::string> maid = reply_member::text(doc, kRequest, "maid")) {
        engine::Settings& settings = engine::Settings::instance();
        const std::string redeemed = settings.getString(kRedeemedSetting);
        settings.setString(kRedeemedSetting, redeemed.empty() ? *maid : redeemed + "#" + *maid);
        settings.flush();
    }
}
