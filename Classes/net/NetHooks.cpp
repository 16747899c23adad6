/*
 * Gives the network code one shared table of callbacks and wraps them in functions that can be
 * called whether or not a hook is installed. An empty std::function would throw when called, so
 * each wrapper tests its hook first and otherwise returns an empty value or does nothing.
 */
#include "net/NetHooks.h"

NetHooks& netHooks() {
    // Built on first use and returned by reference, so hooks assigned through it are seen by later
    // callers.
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

void blockingTip(const std::string& text, int tag) {
    if (netHooks().showBlockingTip) netHooks().showBlockingTip(text, tag);
}

bool removeBlockingTip(int tag) {
    // Answers false when no hook is installed, the same as when the hook itself reports false.
    return netHooks().removeBlockingTip && netHooks().removeBlockingTip(tag);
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
