/*
 * Finds display names: posts through a table of language entries, heroes through the save first
 * and the hero template second.
 */
#include "heroes/HeroNames.h"

#include <iterator>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "save/PlayData.h"

namespace {

constexpr int kPlaceNameEntries[] = {5, 8, 15, 10, 13, 12};

}  // namespace

const char* getPlaceName(int position) {
    // Positions count from 1, so position 1 reads entry 5 and position 6 reads entry 12.
    if (position < 1 || position > static_cast<int>(std::size(kPlaceNameEntries))) {
        return "";
    }
    return localLanguage(kPlaceNameEntries[position - 1]);
}

std::string getHeroName(int seq) {
    PlayData* player = PlayData::data();
    const std::string custom = player->getHeroName(seq);
    if (!custom.empty()) {
        return custom;
    }
    const tagTHeroCfg* cfg =
        DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(player->getHero(seq).id));
    // Without a template the name is empty, not null.
    return cfg != nullptr ? getHeroLocal(cfg, DATA_CONFIG_TYPE_NAME) : "";
}
