// The desktop's stand-in for the phone's payment: what the host's store channel or wallet would
// answer when the game asks it to take a payment ("startIapBuy").
//
//   approve  a wallet order is marked paid on the wallet server ("/dev/pay"), then reported
//            paid (nativeBuyConfirm(order, true)); a channel payment reports success
//            (nativeBuy(type));
//   cancel   a wallet order is reported not paid (nativeBuyConfirm(order, false)); a channel
//            payment reports nothing;
//   ignore   nothing is reported, as when the phone dies during the payment;
//   ask      a small dialog asks for one of the three each time (cancel when none can be shown or
//            it is closed without an answer).
//
// Results reach the game on the main thread, after the call that started the payment.
#pragma once

#include <optional>
#include <string>

class DesktopHostBridge;

enum class PayMode { Approve, Cancel, Ignore, Ask };

// "approve", "cancel" or "ignore".
std::optional<PayMode> parsePayMode(const std::string& text);

class PaymentStandIn {
public:
    // `walletServer`: base URL of the wallet server that "/dev/pay" goes to.
    PaymentStandIn(PayMode mode, std::string walletServer);

    // Makes the bridge offer both payment methods, answered here.
    void install(DesktopHostBridge& bridge);

    void payChannel(int buyType, int price, const std::string& productName);
    void payWallet(const std::string& orderId, int price, const std::string& productName);

private:
    PayMode decide(const std::string& productName, int price) const;

    PayMode mode_;
    std::string walletServer_;
};
