// The host activity on Android: every HostBridge call is a static method of the host class.
#pragma once

#include "net/HostBridge.h"

class JniHostBridge : public HostBridge {
public:
    static constexpr const char* kChannelPaymentSignature = "(IILjava/lang/String;)V";
    static constexpr const char* kWalletPaymentSignature = "(Ljava/lang/String;ILjava/lang/String;)V";

    std::optional<int> systemUpTime() override;
    std::optional<std::string> deviceId() override;
    std::optional<std::string> packageName() override;
    std::optional<std::string> version() override;
    bool startChannelPayment(int buyType, int price, const std::string& productName) override;
    bool canStartWalletPayment() override;
    bool startWalletPayment(const std::string& orderId, int price, const std::string& productName) override;
};
