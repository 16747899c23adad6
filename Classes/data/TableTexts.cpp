/*
 * Gives access to the texts of table records, letting callers pick name or description by a type
 * value instead of by member. The const char* results point into the record itself, so they are
 * valid only as long as it is; getJuqingShownText builds a separate string instead. The record
 * pointer is used unchecked and must not be null.
 */
#include "data/TableTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// A template because the records share member names but no base type. Any type other than
// DATA_CONFIG_TYPE_NAME yields the description.
template <typename Record>
const char* nameOrDescription(const Record* cfg, DATA_CONFIG_TYPE type) {
    return type == DATA_CONFIG_TYPE_NAME ? cfg->name : cfg->description;
}

}  // namespace

const char* getAchieveLocal(const tagTAchieveCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getBingzhongLocal(const tagTBingzhongCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getItemLocal(const tagTItemCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getMapLocal(const tagTMapCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getBuildingLocal(const tagTBuildingCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getGemLocal(const tagTGemCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getShopLocal(const tagTShopCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getHeroLocal(const tagTHeroCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getResLocal(const tagTResCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getHeroSkillLocal(const tagTHeroSkillCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}
const char* getKejiLocal(const tagTKejiCfg* cfg, DATA_CONFIG_TYPE type) {
    return nameOrDescription(cfg, type);
}

// Story lines have no name or description members, so the speaker stands in for the name and the
// spoken text for the description.
const char* getJuqingLocal(const tagTJuqingCfg* cfg, DATA_CONFIG_TYPE type) {
    return type == DATA_CONFIG_TYPE_NAME ? cfg->speaker : cfg->text;
}

std::string getJuqingShownText(const tagTJuqingCfg* cfg) {
    std::string shown(cfg->text, strnlen(cfg->text, sizeof cfg->text));
    // Swaps one byte for one, so "a#b" becomes two lines of unchanged total length. Multi-byte
    // UTF-8 characters contain no byte equal to '#', so they stay intact.
    std::replace(shown.begin(), shown.end(), '#', '\n');
    return shown;
}

const char* getMapFactorNameLocal(const tagTMapfactorCfg* cfg) {
    return cfg->name;
}
const char* getTaozhuangNameLocal(const tagTTaozhuangCfg* cfg) {
    return cfg->name;
}
// Returned as stored: a %s for the subject's name is still unfilled.
const char* getRandomDesLocal(const tagTRandomCfg* cfg) {
    return cfg->description;
}
const char* getLeadDesLocal(const tagTLeadCfg* cfg) {
    return cfg->text;
}
const char* getBuildingProfitDesLocal(const tagTBuildingCfg* cfg) {
    return cfg->profitDescription;
}

// Returns a copy, since a reference to a packed member could be misaligned.
uint16_t getGemPriceLocal(const tagTGemCfg* cfg) {
    return cfg->price;
}
