// The host activity, seen from the game: device facts and starting a payment. One implementation
// answers on the desktop (host/desktop: DesktopHostBridge), another calls the Android activity through JNI.
//
// A method the host does not provide answers nullopt (or false); the free functions of
// HostCalls.h turn that into their fallback values.
#pragma once

#include <optional>
#include <string>

class HostBridge {
public:
    virtual ~HostBridge() = default;

    // Host "getSystemUpTime" ()I: seconds since the device booted.
    virtual std::optional<int> systemUpTime() = 0;
    // Host "getDeviceId" ()Ljava/lang/String;
    virtual std::optional<std::string> deviceId() = 0;
    // Host "getPackage" ()Ljava/lang/String;: the package, which names the distribution channel.
    virtual std::optional<std::string> packageName() = 0;
    // Host "getVersion" ()Ljava/lang/String;
    virtual std::optional<std::string> version() = 0;

    // Host "startIapBuy" (IILjava/lang/String;)V: a store-channel payment of a gem product.
    // False when the host has no such method.
    virtual bool startChannelPayment(int buyType, int price, const std::string& productName) = 0;
    // Whether the host has "startIapBuy" (Ljava/lang/String;ILjava/lang/String;)V.
    virtual bool canStartWalletPayment() = 0;
    // Host "startIapBuy" (Ljava/lang/String;ILjava/lang/String;)V: a wallet payment of an order.
    // False when the host has no such method.
    virtual bool startWalletPayment(const std::string& orderId, int price, const std::string& productName) = 0;
};

// The bridge the free functions use (not owned); nullptr = no host, every call falls back.
void installHostBridge(HostBridge* bridge);
HostBridge* installedHostBridge();
