/*
 * Chooses between two ways of paying. Channel packages hand the payment to the host and are
 * granted directly in nativeBuy(). Other packages store an order first, and nativeBuyConfirm()
 * then has the wallet server asked about it; the grant follows from that reply through the
 * function set by installPurchaseFlow(). Both ways end in PlayData::iapBuy().
 */
#include "net/Purchase.h"

#include "BuildSettings.h"
#include "data/DataConfigMgr.h"
#include "data/Md5.h"
#include "data/RandomString.h"
#include "data/StringUtil.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "net/HttpHandler.h"
#include "net/NetHooks.h"
#include "save/PlayData.h"

namespace {

constexpr int kShortOrderLength = 11;
constexpr int kOrderSaltLength = 16;
constexpr const char* kOrderPrefix = "brenmarch";
constexpr const char* kSystemError = "系统异常。";

}  // namespace

bool isChannelPackage(const std::string& package) {
    // Keeps an empty package name from matching an empty piece of the list.
    if (package.empty()) {
        return false;
    }
    for (const std::string& channel : StringUtil::sharedStrUtil()->split(build_settings::kChannelPackages, ",")) {
        // Whole names are compared, so a package that merely starts like a listed one is not a
        // channel package.
        if (channel == package) {
            return true;
        }
    }
    return false;
}

std::string getCPOrder() {
    if (net_host::package() == build_settings::kShortOrderPackage) {
        return getRandomString(kShortOrderLength);
    }
    // The random part makes two orders from the same device and channel differ.
    return md5_Cpp(kOrderPrefix + net_host::qudao() + net_host::deviceId() + getRandomString(kOrderSaltLength));
}

void buy(int buyType) {
    const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(buyType));
    if (product == nullptr) {
        engine::logWarning("purchase of gem product %d refused: no such product", buyType);
        net_notice::show(kSystemError);
        return;
    }
    const NetHooks& host = netHooks();
    // All three hooks are tested before either way is chosen, so no order is stored for a payment
    // that cannot start.
    if (!host.startChannelPayment || !host.canStartWalletPayment || !host.startWalletPayment) {
        return;
    }
    const int price = getGemPriceLocal(product);
    const std::string name = getGemLocal(product, DATA_CONFIG_TYPE_NAME);
    if (isChannelPackage(net_host::package())) {
        host.startChannelPayment(buyType, price, name);
        return;
    }
    // Asked before recordOrder(), so a wallet that is not ready leaves no order behind.
    if (!host.canStartWalletPayment()) {
        return;
    }
    const std::string orderId = getCPOrder();
    // The order is kept before the payment starts, so a paid order can always be granted.
    if (!PlayData::data()->recordOrder(orderId, buyType)) {
        engine::logError("purchase of gem product %d not started: order %s cannot be saved", buyType, orderId.c_str());
        net_notice::show(kSystemError);
        return;
    }
    host.startWalletPayment(orderId, price, name);
}

void nativeBuy(int buyType) {
    // A wallet package must be granted through its stored order, not by this direct call.
    if (!isChannelPackage(net_host::package())) {
        engine::log("store-channel payment of product %d ignored: this package pays by wallet", buyType);
        return;
    }
    PlayData::data()->iapBuy(buyType, false);
}

void nativeBuyConfirm(const std::string& orderId, bool ok) {
    if (ok) {
        // The host's word alone grants nothing: the order stays stored until the server's reply
        // reports it paid.
        HttpHandler::getIns()->queryOrder(orderId.c_str());
    } else {
        PlayData::data()->removeOrder(orderId);
    }
}

void installPurchaseFlow() {
    // Until this is set, queryOrderCallback() keeps paid orders for a later query and redeem codes
    // skip their product entries.
    HttpHandler::getIns()->grantPurchase = [](int buyType) { PlayData::data()->iapBuy(buyType, false); };
}
