/*
 * Holds one callback and forwards detail requests to it. A later install replaces the earlier one,
 * and installing an empty function makes show log again.
 */
#include "ui/ItemInfoHook.h"

#include "engine/base/Log.h"

namespace item_info {
namespace {

std::function<void(bool, int)>& installed() {
    static std::function<void(bool, int)> show;
    return show;
}

}  // namespace

void install(std::function<void(bool isEquip, int id)> show) {
    installed() = std::move(show);
}

void show(bool isEquip, int id) {
    if (!installed()) {
        engine::logError("item details (ItemInfo) are not installed: nothing opened");
        return;
    }
    installed()(isEquip, id);
}

}  // namespace item_info
