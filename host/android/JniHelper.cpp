/*
 * Wraps calls to static methods of the host class as C++ optionals and converts strings between
 * UTF-8 and Java's UTF-16. attach has to run first, because it fills g_vm and g_hostClass; until
 * then env returns null and method lookups yield null. A call passes through env and staticMethod
 * to Java and then clearException, since a pending exception would make most further JNI calls
 * illegal. Strings are converted here because JNI's own UTF functions use a modified UTF-8.
 */
#include "JniHelper.h"

#include <vector>

namespace jni_helper {
namespace {

JavaVM* g_vm = nullptr;
jclass g_hostClass = nullptr;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; malformed input yields U+FFFD.
char32_t decodeUtf8(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this many bytes, used below to reject overlong forms: C0 80
    // decodes to 0, which is less than 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // The sequence is cut off by the end of the text. One byte is skipped, so the bytes after it
    // are decoded afresh and the caller's loop still advances.
    if (i + length > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    // The whole sequence has been consumed by now, so an overlong form, a surrogate or a code past
    // the Unicode range becomes a single U+FFFD.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return kReplacement;
    }
    return code;
}

// Expects a valid code point and does not check; fromJava replaces lone surrogates before calling.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool attach(JavaVM* vm, JNIEnv* env) {
    // Stored before the class lookup, so env works even when the class is missing.
    g_vm = vm;
    jclass local = env->FindClass(kHostClass);
    if (local == nullptr) {
        clearException(env);
        return false;
    }
    // A local reference ends with the current native call and belongs to one thread; the global
    // one outlasts both limits.
    g_hostClass = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return g_hostClass != nullptr;
}

JNIEnv* env() {
    if (g_vm == nullptr) {
        return nullptr;
    }
    void* e = nullptr;
    if (g_vm->GetEnv(&e, JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) {
            return nullptr;
        }
    }
    return static_cast<JNIEnv*>(e);
}

jclass hostClass() {
    return g_hostClass;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

jmethodID staticMethod(JNIEnv* env, const char* name, const char* signature) {
    // Accepts a null env, so callers can pass the result of env() on unchecked and test just the
    // method.
    if (env == nullptr || g_hostClass == nullptr) {
        return nullptr;
    }
    jmethodID method = env->GetStaticMethodID(g_hostClass, name, signature);
    if (method == nullptr) {
        clearException(env);  // NoSuchMethodError
    }
    return method;
}

jstring toJava(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> units;
    // Enough for any input: a UTF-8 sequence never yields more UTF-16 units than it has bytes.
    units.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        if (c >= 0x10000) {
            // Splits the code into a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving D83D
            // and DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(c));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // The reverse of the split in toJava: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. The extra ++i skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;  // unpaired surrogate
        }
        appendUtf8(out, c);
    }
    return out;
}

std::optional<int> callStaticInt(const char* name, const char* signature) {
    JNIEnv* e = env();
    jmethodID method = staticMethod(e, name, signature);
    if (method == nullptr) {
        return std::nullopt;
    }
    const jint value = e->CallStaticIntMethod(g_hostClass, method);
    // After an exception the returned value is meaningless, so it is dropped.
    if (clearException(e)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<std::string> callStaticString(const char* name, const char* signature) {
    JNIEnv* e = env();
    jmethodID method = staticMethod(e, name, signature);
    if (method == nullptr) {
        return std::nullopt;
    }
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(g_hostClass, method));
    if (clearException(e)) {
        return std::nullopt;
    }
    // A null string from Java becomes an empty result, not nullopt, which is kept for a failed
    // lookup or an exception.
    std::string result = fromJava(e, text);
    if (text != nullptr) {
        e->DeleteLocalRef(text);
    }
    return result;
}

}  // namespace jni_helper
