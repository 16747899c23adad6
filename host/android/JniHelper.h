// Calls into the Java host class through JNI: the JavaVM kept at load time, static method
// lookup by class, name and signature, and string conversion between UTF-8 and Java strings.
// A lookup that fails, or a Java exception, is cleared and reported as "no result".
#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace jni_helper {

// The host activity class, in the slash form JNI uses.
inline constexpr const char* kHostClass = "com/ostvik/brenmarch/Brenmarch";

// Called from JNI_OnLoad: keeps the VM and a global reference to the host class (looked up while
// the library's class loader is current). False when the class is missing.
bool attach(JavaVM* vm, JNIEnv* env);

// The calling thread's environment, attaching the thread when it is not yet; nullptr when there
// is no VM.
JNIEnv* env();

// The host class's static method, or nullptr (nothing pending) when it is missing.
jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature);
jclass hostClass();

// Clears a pending exception thrown by a call; true when there was one.
bool clearException(JNIEnv* env);

// UTF-8 text (invalid sequences become U+FFFD) as a new local Java string, and back.
jstring toJava(JNIEnv* env, const std::string& utf8);
std::string fromJava(JNIEnv* env, jstring text);

std::optional<int> callStaticInt(const char* name, const char* signature);
std::optional<std::string> callStaticString(const char* name, const char* signature);

}  // namespace jni_helper
