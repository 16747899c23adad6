// Names and descriptions stored in table rows. Each getter returns a pointer into the record it is
// given (there is one language, so every row holds its single text).
#pragma once

#include <cstdint>
#include <string>

#include "data/TableRecords.h"

enum DATA_CONFIG_TYPE {
    DATA_CONFIG_TYPE_DES = 0,   // description
    DATA_CONFIG_TYPE_NAME = 1,  // name
};

const char* getAchieveLocal(const tagTAchieveCfg* cfg, DATA_CONFIG_TYPE type);
const char* getBingzhongLocal(const tagTBingzhongCfg* cfg, DATA_CONFIG_TYPE type);
const char* getItemLocal(const tagTItemCfg* cfg, DATA_CONFIG_TYPE type);
const char* getMapLocal(const tagTMapCfg* cfg, DATA_CONFIG_TYPE type);
const char* getBuildingLocal(const tagTBuildingCfg* cfg, DATA_CONFIG_TYPE type);
const char* getGemLocal(const tagTGemCfg* cfg, DATA_CONFIG_TYPE type);
const char* getShopLocal(const tagTShopCfg* cfg, DATA_CONFIG_TYPE type);
const char* getHeroLocal(const tagTHeroCfg* cfg, DATA_CONFIG_TYPE type);
const char* getResLocal(const tagTResCfg* cfg, DATA_CONFIG_TYPE type);
const char* getHeroSkillLocal(const tagTHeroSkillCfg* cfg, DATA_CONFIG_TYPE type);
const char* getKejiLocal(const tagTKejiCfg* cfg, DATA_CONFIG_TYPE type);
// Name = the speaker, description = the line text.
const char* getJuqingLocal(const tagTJuqingCfg* cfg, DATA_CONFIG_TYPE type);
// The line text as shown: its '#' marks become line breaks.
std::string getJuqingShownText(const tagTJuqingCfg* cfg);

const char* getMapFactorNameLocal(const tagTMapfactorCfg* cfg);
const char* getTaozhuangNameLocal(const tagTTaozhuangCfg* cfg);
const char* getRandomDesLocal(const tagTRandomCfg* cfg);
const char* getLeadDesLocal(const tagTLeadCfg* cfg);
const char* getBuildingProfitDesLocal(const tagTBuildingCfg* cfg);

// Price in yuan.
uint16_t getGemPriceLocal(const tagTGemCfg* cfg);
