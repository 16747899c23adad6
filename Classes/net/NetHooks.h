// What the network and purchase rules need from the layers above them: the host's device facts
// and payments, and the player-facing notices. The application installs the hooks at launch
// (installGameHooks, app/GameHooks); without them a device fact reads empty, no payment starts
// and no notice shows, so the network layer depends on nothing above it.
#pragma once

#include <functional>
#include <string>

struct NetHooks {
    // Device facts of the host activity.
    std::function<std::string()> deviceId;
    std::function<std::string()> package;
    std::function<int()> systemUpTime;

    // The host's payments.
    std::function<void(int buyType, int price, const std::string& name)> startChannelPayment;
    std::function<bool()> canStartWalletPayment;
    std::function<void(const std::string& orderId, int price, const std::string& name)> startWalletPayment;

    // Player-facing notices: a centred toast, a floating tip, a modal notice that stays on every
    // scene while `holds` answers true (null: for the run) with its removal, refresh and state,
    // the title bar's and the gem page's counters.
    std::function<void(const std::string& text)> showNotice;
    std::function<void(const std::string& text)> addTip;
    std::function<void(int tag, const std::string& text, std::function<bool()> holds)> showStandingNotice;
    std::function<void(int tag)> removeStandingNotice;
    std::function<void()> refreshStandingNotices;
    std::function<bool(int tag)> isStandingNoticeShown;
    std::function<void(bool alsoMap)> refreshTitle;
    std::function<void()> refreshGemPage;
    // A card was granted: the city shows it.
    std::function<void()> cardGranted;
};

NetHooks& netHooks();

// The hooks, or their stand-ins while none is installed.
namespace net_host {
std::string deviceId();
std::string package();
// The channel id sent to the servers: the package name.
std::string qudao();
int systemUpTime();
}  // namespace net_host

namespace net_notice {
void show(const std::string& text);
void tip(const std::string& text);
void standing(int tag, const std::string& text, std::function<bool()> holds = nullptr);
void removeStanding(int tag);
void refreshStanding();
bool isStandingShown(int tag);
void refreshTitle(bool alsoMap);
void refreshGemPage();
void cardGranted();
}  // namespace net_notice
