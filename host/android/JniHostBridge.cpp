/*
 * Forwards each host question or payment to a static Java method through jni_helper. Both payments
 * call a Java method of the same name, and the signature selects the overload. A missing method or
 * a Java exception becomes nullopt or false, so nothing is thrown at the caller.
 */
#include "JniHostBridge.h"

#include "JniHelper.h"

std::optional<int> JniHostBridge::systemUpTime() {
    return jni_helper::callStaticInt("getSystemUpTime", "()I");
}

std::optional<std::string> JniHostBridge::deviceId() {
    return jni_helper::callStaticString("getDeviceId", "()Ljava/lang/String;");
}

std::optional<std::string> JniHostBridge::packageName() {
    return jni_helper::callStaticString("getPackage", "()Ljava/lang/String;");
}

std::optional<std::string> JniHostBridge::version() {
    return jni_helper::callStaticString("getVersion", "()Ljava/lang/String;");
}

bool JniHostBridge::startChannelPayment(int buyType, int price, const std::string& productName) {
    JNIEnv* env = jni_helper::env();
    jmethodID method = jni_helper::staticMethod(env, "startIapBuy", kChannelPaymentSignature);
    if (method == nullptr) {
        return false;
    }
    jstring name = jni_helper::toJava(env, productName);
    env->CallStaticVoidMethod(jni_helper::hostClass(), method, static_cast<jint>(buyType), static_cast<jint>(price),
                              name);
    // True from this method means that the Java call returned without throwing, not that anything
    // was paid.
    const bool threw = jni_helper::clearException(env);
    // Local references otherwise last until control returns to Java, so they are freed here.
    env->DeleteLocalRef(name);
    return !threw;
}

bool JniHostBridge::canStartWalletPayment() {
    // Looks the overload up without calling it, so asking starts no payment.
    return jni_helper::staticMethod(jni_helper::env(), "startIapBuy", kWalletPaymentSignature) != nullptr;
}

bool JniHostBridge::startWalletPayment(const std::string& orderId, int price, const std::string& productName) {
    JNIEnv* env = jni_helper::env();
    jmethodID method = jni_helper::staticMethod(env, "startIapBuy", kWalletPaymentSignature);
    if (method == nullptr) {
        return false;
    }
    jstring order = jni_helper::toJava(env, orderId);
    jstring name = jni_helper::toJava(env, productName);
    env->CallStaticVoidMethod(jni_helper::hostClass(), method, order, static_cast<jint>(price), name);
    const bool threw = jni_helper::clearException(env);
    // Freed after the exception check, whether or not the call threw.
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(order);
    return !threw;
}
