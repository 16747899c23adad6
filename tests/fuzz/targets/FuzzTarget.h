// A parser's fuzz entry point, written `FUZZ_TARGET(name) { ... }` over `data` and `size`.
// Compiled with BRENMARCH_LIBFUZZER it is a libFuzzer program; otherwise it registers itself for
// ReplayTest, which feeds it every seed and kept crasher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

inline std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> entries;
    return entries;
}

struct Registration {
    Registration(const char* name, Entry entry) { registry()[name] = entry; }
};

// Quiet logs and the asset root of the fuzz data; once per process.
void prepareEngine();

}  // namespace fuzz

#ifdef BRENMARCH_LIBFUZZER
#define FUZZ_TARGET(name)                                                     \
    static int fuzz_##name(const uint8_t* data, size_t size);                 \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
        return fuzz_##name(data, size);                                       \
    }                                                                         \
    static int fuzz_##name(const uint8_t* data, size_t size)
#else
#define FUZZ_TARGET(name)                                                    \
    static int fuzz_##name(const uint8_t* data, size_t size);                \
    static const fuzz::Registration registration_##name(#name, fuzz_##name); \
    static int fuzz_##name(const uint8_t* data, size_t size)
#endif
