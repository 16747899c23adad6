#include "net/NetHooks.h"

NetHooks& netHooks() {
    static NetHooks hooks;
    return hooks;
}

namespace net_host {

std::string deviceId() {
    return netHooks().deviceId ? netHooks().deviceId() : "";
}

std::string package() {
    return netHooks().package ? netHooks().package() : "";
}

std::string qudao() {
    return package();
}

int systemUpTime() {
    return netHooks().systemUpTime ? netHooks().systemUpTime() : 0;
}

}  // namespace net_host

namespace net_notice {

void show(const std::string& text) {
    if (netHooks().showNotice) netHooks().showNotice(text);
}

void tip(const std::string& text) {
    if (netHooks().addTip) netHooks().addTip(text);
}

void standing(int tag, const std::string& text, std::function<bool()> holds) {
    if (netHooks().showStandingNotice) netHooks().showStandingNotice(tag, text, std::move(holds));
}

void removeStanding(int tag) {
    if (netHooks().removeStandingNotice) netHooks().removeStandingNotice(tag);
}

void refreshStanding() {
    if (netHooks().refreshStandingNotices) netHooks().refreshStandingNotices();
}

bool isStandingShown(int tag) {
    return netHooks().isStandingNoticeShown && netHooks().isStandingNoticeShown(tag);
}

void refreshTitle(bool alsoMap) {
    if (netHooks().refreshTitle) netHooks().refreshTitle(alsoMap);
}

void refreshGemPage() {
    if (netHooks().refreshGemPage) netHooks().refreshGemPage();
}

void cardGranted() {
    if (netHooks().cardGranted) netHooks().cardGranted();
}

}  // namespace net_notice
