// The host answers on the desktop: seconds since boot from the engine clock (virtual in
// fixed-step runs), a device id generated once and kept in the writable directory, the package
// given on the command line, and the build's version. Payments go to handlers the desktop host
// installs (its simulated store channel and wallet); without one the host has no such method.
#pragma once

#include <functional>
#include <string>

#include "net/HostBridge.h"

class DesktopHostBridge : public HostBridge {
public:
    static constexpr const char* kDefaultPackage = "com.ostvik.brenmarch";
    // File in the writable directory holding the generated device id.
    static constexpr const char* kDeviceIdFile = "deviceid";

    using ChannelPayment = std::function<void(int buyType, int price, const std::string& productName)>;
    using WalletPayment = std::function<void(const std::string& orderId, int price, const std::string& productName)>;

    // An empty package stands for kDefaultPackage.
    explicit DesktopHostBridge(std::string package = "");

    std::optional<int> systemUpTime() override;
    std::optional<std::string> deviceId() override;
    std::optional<std::string> packageName() override;
    std::optional<std::string> version() override;
    bool startChannelPayment(int buyType, int price, const std::string& productName) override;
    bool canStartWalletPayment() override;
    bool startWalletPayment(const std::string& orderId, int price, const std::string& productName) override;

    void setChannelPayment(ChannelPayment payment) { channelPayment_ = std::move(payment); }
    void setWalletPayment(WalletPayment payment) { walletPayment_ = std::move(payment); }

private:
    std::string package_;
    // The id read or generated for deviceIdPath_.
    std::string deviceId_;
    std::string deviceIdPath_;
    ChannelPayment channelPayment_;
    WalletPayment walletPayment_;
};
