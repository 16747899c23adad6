#include "heroes/HeroRename.h"

HeroNameCheck checkHeroName(const std::string& name) {
    if (name.empty()) {
        return HeroNameCheck::kEmpty;
    }
    return name.size() > kMaxHeroNameBytes ? HeroNameCheck::kTooLong : HeroNameCheck::kAccepted;
}
