/*
 * Answers the game's payment requests on the desktop. Installed on the bridge, it receives channel
 * and wallet payments, and decide settles each as approved, cancelled or ignored, from a fixed
 * mode or a dialog. Channel answers are posted to the main-thread queue; an approved wallet order
 * goes to the wallet server first and is confirmed from that request's callback. The object must
 * outlive the bridge's use of it, since both callbacks hold a plain pointer to it.
 */
#include "PaymentStandIn.h"

#include "DesktopHostBridge.h"
#include "app/HostEvents.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/ChoiceBox.h"
#include "engine/platform/MainThreadQueue.h"
#include "net/HttpHandler.h"

namespace {

constexpr double kPayTimeoutSeconds = 10;

}  // namespace

// The match is exact: "Approve" gives nullopt, and so does "ask", so a caller that wants
// PayMode::Ask has to choose it itself.
std::optional<PayMode> parsePayMode(const std::string& text) {
    if (text == "approve") return PayMode::Approve;
    if (text == "cancel") return PayMode::Cancel;
    if (text == "ignore") return PayMode::Ignore;
    return std::nullopt;
}

PaymentStandIn::PaymentStandIn(PayMode mode, std::string walletServer)
    : mode_(mode), walletServer_(std::move(walletServer)) {
    // payWallet appends "/dev/pay", so "base//" is cut to "base" to leave a single slash. The
    // empty test comes first because back() needs at least one character.
    while (!walletServer_.empty() && walletServer_.back() == '/') {
        walletServer_.pop_back();
    }
}

void PaymentStandIn::install(DesktopHostBridge& bridge) {
    bridge.setChannelPayment(
        [this](int buyType, int price, const std::string& name) { payChannel(buyType, price, name); });
    bridge.setWalletPayment(
        [this](const std::string& order, int price, const std::string& name) { payWallet(order, price, name); });
}

// Never returns Ask, which is why both callers tell just three outcomes apart.
PayMode PaymentStandIn::decide(const std::string& productName, int price) const {
    if (mode_ != PayMode::Ask) {
        return mode_;
    }
    const std::string text = productName + " (" + std::to_string(price) + " yuan)";
    const std::optional<size_t> choice =
        engine::askChoice("Payment", text, {"Approve", "Cancel", "Ignore (the phone dies)"});
    if (!choice) {
        // Only a person's yes pays: a dialog that cannot be shown, or is closed, takes nothing.
        engine::logWarning("host: no answer to the payment dialog for %s; the payment is cancelled",
                           productName.c_str());
        return PayMode::Cancel;
    }
    // The indexes follow the order of the labels passed to askChoice: 1 cancels, 2 ignores,
    // anything else approves. A label added or moved there needs this line changed too.
    return *choice == 1 ? PayMode::Cancel : *choice == 2 ? PayMode::Ignore : PayMode::Approve;
}

void PaymentStandIn::payChannel(int buyType, int price, const std::string& productName) {
    const PayMode mode = decide(productName, price);
    engine::log("host: store-channel payment of product %d: %s", buyType,
                mode == PayMode::Approve  ? "approved"
                : mode == PayMode::Cancel ? "cancelled"
                                          : "ignored");
    // Cancel and ignore differ only in the log line: neither sends the game an answer.
    if (mode == PayMode::Approve) {
        engine::MainThreadQueue::post([buyType] { deliverBuy(buyType); });
    }
}

void PaymentStandIn::payWallet(const std::string& orderId, int price, const std::string& productName) {
    const PayMode mode = decide(productName, price);
    engine::log("host: wallet payment of order %s: %s", orderId.c_str(),
                mode == PayMode::Approve  ? "approved"
                : mode == PayMode::Cancel ? "cancelled"
                                          : "ignored");
    if (mode == PayMode::Ignore) {
        return;
    }
    if (mode == PayMode::Cancel) {
        engine::MainThreadQueue::post([orderId] { deliverBuyConfirm(orderId, false); });
        return;
    }
    engine::HttpRequest request;
    request.url = walletServer_ + "/dev/pay";
    request.method = engine::HttpRequest::Method::Post;
    // Encoding keeps an "&" or "=" inside the order id from being read as the start of another
    // field.
    request.body = "out_trade_no=" + HttpHandler::formEncode(orderId);
    request.timeoutSeconds = kPayTimeoutSeconds;
    engine::HttpClient::instance().send(std::move(request), [orderId](engine::HttpClient&,
                                                                      const engine::HttpResponse& response) {
        if (!response.succeeded) {
            // The wallet never took the money: the payment failed.
            engine::logWarning("host: wallet payment of order %s failed: %s", orderId.c_str(), response.error.c_str());
            deliverBuyConfirm(orderId, false);
            return;
        }
        deliverBuyConfirm(orderId, true);
    });
}
