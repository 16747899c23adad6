/*
 * Sorts a proposed name into one result; the first failed test decides.
 */
#include "heroes/HeroRename.h"

#include "engine/base/Utf8.h"

HeroNameCheck checkHeroName(const std::string& name) {
    if (name.empty()) {
        return HeroNameCheck::kEmpty;
    }
    // The limit counts bytes: six three-byte characters (18) fit, seven (21) do not.
    if (name.size() > kMaxHeroNameBytes) {
        return HeroNameCheck::kTooLong;
    }
    return engine::isValidUtf8(name) ? HeroNameCheck::kAccepted : HeroNameCheck::kNotUtf8;
}
