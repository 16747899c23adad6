// The library's side of the host activity: loading, and the entry points the activity calls on
// the game's main thread.
#include <jni.h>

#include "JniHelper.h"
#include "JniHostBridge.h"
#include "app/HostEvents.h"

namespace {
JniHostBridge g_bridge;
}

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    // Without the host class every host call falls back; the library still loads.
    jni_helper::attach(vm, env);
    installHostBridge(&g_bridge);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_ostvik_brenmarch_Brenmarch_nativeKeyBack(JNIEnv*, jobject, jint flag) {
    deliverKeyBack(flag != 0);
}

JNIEXPORT void JNICALL Java_com_ostvik_brenmarch_Brenmarch_nativeBuy(JNIEnv*, jobject, jint buyType) {
    deliverBuy(static_cast<int>(buyType));
}

JNIEXPORT void JNICALL Java_com_ostvik_brenmarch_Brenmarch_nativeBuyConfirm(JNIEnv* env, jobject, jstring orderId,
                                                                            jboolean ok) {
    deliverBuyConfirm(jni_helper::fromJava(env, orderId), ok == JNI_TRUE);
}

}  // extern "C"
