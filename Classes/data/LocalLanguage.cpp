#include "data/LocalLanguage.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "data/DataConfigMgr.h"

const char* localLanguage(int id) {
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    if (id >= 0 && id <= 0xFFFF) {
        if (tagTLanguageCfg* language = tables->languageForUpdate(static_cast<unsigned short>(id))) {
            StrReplaceB(language->text, "\\n", "\n");
            return language->text;
        }
    }
    // Node-based map: a stored text never moves, so its pointer stays valid.
    static std::unordered_map<int, std::string> fallbacks;
    auto [entry, added] = fallbacks.try_emplace(id);
    if (added) {
        char text[32];
        std::snprintf(text, sizeof text, "待本地化%d", id);
        entry->second = text;
    }
    return entry->second.c_str();
}

void StrReplaceB(char* text, const char* from, const char* to) {
    const size_t fromLength = std::strlen(from);
    const size_t toLength = std::strlen(to);
    if (fromLength == 0 || toLength > fromLength) {
        return;
    }
    // The result is never longer than the source, so it is written over it from the front.
    const char* read = text;
    char* write = text;
    while (*read != '\0') {
        if (std::strncmp(read, from, fromLength) == 0) {
            std::memmove(write, to, toLength);
            write += toLength;
            read += fromLength;
        } else {
            *write++ = *read++;
        }
    }
    *write = '\0';
}
