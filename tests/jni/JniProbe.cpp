// Natives of jnitest.JniBridgeTest: the game's host calls and the host events, reachable from
// Java so the bridge can be checked on a real JVM.
#include <jni.h>

#include <string>

#include "JniHelper.h"
#include "app/HostEvents.h"
#include "net/HostBridge.h"
#include "net/HostCalls.h"

namespace {

// Exposes the game's host calls to a Java test and lets it see the events the host sends back.
// Calls go straight through to the host functions or the installed bridge, with strings converted
// on the way. Events take the other direction: recordHostEvents installs handlers that append to
// this one string, and hostEvents returns it. Recording must therefore be started before the
// events under test are fired.
std::string g_events;

// Joins events with semicolons in order of arrival, with none in front of the first: "keyBack 1"
// followed by "buy 3" gives "keyBack 1;buy 3".
void record(const std::string& event) {
    g_events += (g_events.empty() ? "" : ";") + event;
}

jstring text(JNIEnv* env, const std::string& value) {
    return jni_helper::toJava(env, value);
}

}  // namespace

extern "C" {

// The JVM finds these functions by name, built from package, class and method, so renaming either
// side alone breaks the link.
JNIEXPORT jint JNICALL Java_jnitest_JniBridgeTest_systemUpTime(JNIEnv*, jclass) {
    return getSystemUpTime();
}

JNIEXPORT jstring JNICALL Java_jnitest_JniBridgeTest_deviceId(JNIEnv* env, jclass) {
    return text(env, getDeviceId());
}

JNIEXPORT jstring JNICALL Java_jnitest_JniBridgeTest_packageName(JNIEnv* env, jclass) {
    return text(env, getPackage());
}

JNIEXPORT jstring JNICALL Java_jnitest_JniBridgeTest_qudao(JNIEnv* env, jclass) {
    return text(env, getQudao());
}

JNIEXPORT jstring JNICALL Java_jnitest_JniBridgeTest_version(JNIEnv* env, jclass) {
    return text(env, getVersion());
}

// Returns the bridge's own answer to the start request, turned into a JNI boolean.
JNIEXPORT jboolean JNICALL Java_jnitest_JniBridgeTest_channelPayment(JNIEnv* env, jclass, jint buyType, jint price,
                                                                     jstring name) {
    return installedHostBridge()->startChannelPayment(buyType, price, jni_helper::fromJava(env, name)) ? JNI_TRUE
                                                                                                       : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_jnitest_JniBridgeTest_canWalletPayment(JNIEnv*, jclass) {
    return installedHostBridge()->canStartWalletPayment() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_jnitest_JniBridgeTest_walletPayment(JNIEnv* env, jclass, jstring orderId, jint price,
                                                                    jstring name) {
    return installedHostBridge()->startWalletPayment(jni_helper::fromJava(env, orderId), price,
                                                     jni_helper::fromJava(env, name))
               ? JNI_TRUE
               : JNI_FALSE;
}

// Empties the log and replaces the three handlers, so calling it again starts afresh. The lambdas
// capture nothing and write only to the global, so they stay valid after this call returns.
JNIEXPORT void JNICALL Java_jnitest_JniBridgeTest_recordHostEvents(JNIEnv*, jclass) {
    g_events.clear();
    hostEvents().keyBack = [](bool flag) { record(std::string("keyBack ") + (flag ? "1" : "0")); };
    hostEvents().buy = [](int buyType) { record("buy " + std::to_string(buyType)); };
    hostEvents().buyConfirm = [](const std::string& orderId, bool ok) {
        record("buyConfirm " + orderId + (ok ? " 1" : " 0"));
    };
}

// Reading does not clear the log: each call returns everything since the last recordHostEvents, or
// an empty string if nothing arrived.
JNIEXPORT jstring JNICALL Java_jnitest_JniBridgeTest_hostEvents(JNIEnv* env, jclass) {
    return text(env, g_events);
}

}  // extern "C"
