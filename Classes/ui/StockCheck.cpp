/*
 * Compares stock with a required amount and tells the player what is missing. The single-item
 * check may also open the gem page, while the check by type only answers. The list check gathers
 * all shortages before it shows one message.
 */
#include "ui/StockCheck.h"

#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Node.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/PageHooks.h"

namespace {

constexpr int kGemPageEvery = 5;
constexpr int kShortagePartText = 164;

}  // namespace

bool itemCountCheck(int item, int need) {
    PlayData* data = PlayData::data();
    const int stock = data->getItemCount(itemtype::kGoods, item);
    if (stock >= need) {
        return true;
    }
    engine::Node* scene = nullptr;
    if (item == goods::kGems) {
        // The count is read before it is raised, so the very first shortage, at 0, opens the page
        // and the next four do not.
        if (data->getMacrosCount(counter::kLackedGems) % kGemPageEvery == 0) {
            if (engine::Node* page = page_hooks::pushGemPage()) {
                // The message then goes on the page's own scene instead of the one it covers;
                // otherwise the parent stays null and the running scene is used.
                scene = page->getParent();
            }
        }
        data->addMacros(counter::kLackedGems, 1);
    }
    const std::string text =
        formatText(localLanguage(kShortageText), DataConfigMgr::GetInstance()->getItemName(item), need - stock);
    showStringCenter(text.c_str(), scene);
    return false;
}

bool itemCountCheck(int type, int id, int need) {
    return PlayData::data()->getItemCount(type, id) >= need;
}

bool itemCountCheckMore(const int* items, const int* needs, int n) {
    PlayData* data = PlayData::data();
    std::string message;
    for (int i = 0; i < n; ++i) {
        if (items[i] <= 0) {
            continue;
        }
        const int stock = data->getItemCount(itemtype::kGoods, items[i]);
        if (stock >= needs[i]) {
            continue;
        }
        // The separator goes in only before a second or later shortage. With 7 held and 10 needed,
        // the part added below reports 3.
        if (!message.empty()) {
            message += "，";
        }
        message += formatText(localLanguage(kShortagePartText), DataConfigMgr::GetInstance()->getItemName(items[i]),
                              needs[i] - stock);
    }
    if (message.empty()) {
        return true;
    }
    showStringCenter(message.c_str());
    return false;
}
