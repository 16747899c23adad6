// Every game-data table, loaded once from "data/bin/" on first use and looked up by key.
// Lookups return the stored row or nullptr; the rows are read-only.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/CMatrixScriptObject.h"
#include "data/TableRecords.h"

class DataConfigMgr {
public:
    // Created, and every table loaded, on the first call; never destroyed.
    static DataConfigMgr* GetInstance();
    virtual ~DataConfigMgr() = default;

    int Init();
    // Empties every table, then loads the nineteen in order; 1 when all loaded, 0 at the first
    // failure (that table and all later ones stay empty or partly filled). Records handed out
    // before a reload are invalid afterwards.
    int ReLoad();
    // Whether the last load succeeded from these asset roots (the file service's search paths).
    bool isLoadedFrom(const std::vector<std::string>& roots) const;
    // Loads "data/bin/" + name into the scratch reader; logs and returns 0 on failure.
    int LoadScript(const std::string& name, int rowSize);

    int loadAchieveCfg();
    int loadBingzhongCfg();
    int loadItemCfg();
    int loadMapCfg();
    int loadMapFactorCfg();
    int loadRandomCfg();
    int loadBuildingCfg();
    int loadGemCfg();
    int loadShopCfg();
    int loadLeadCfg();

    const tagTAchieveCfg* getAchieveCfg(unsigned short id) const;
    const tagTBingzhongCfg* getBingzhongCfg(unsigned short id) const;
    const tagTItemCfg* getItemCfg(unsigned short id) const;
    const tagTMapCfg* getMapCfg(unsigned short id) const;
    const tagTMapfactorCfg* getMapFactorCfg(unsigned short id) const;
    const tagTRandomCfg* getRandomCfg(unsigned short id) const;
    const tagTBuildingCfg* getBuildingCfg(unsigned short id) const;
    const tagTShopCfg* getShopCfg(unsigned short id) const;
    const tagTLeadCfg* getLeadCfg(unsigned short id) const;
    const tagTHeroCfg* getHeroCfg(unsigned short id) const;
    const tagTHeroSkillCfg* getHeroSkillCfg(unsigned short id) const;
    // Key (building * 1000 + level) wraps at 16 bits, as the table's key does.
    const tagTBuildingLevelCfg* getBuildingLevelCfg(unsigned short building, unsigned short level) const;
    const tagTResCfg* getResCfg(unsigned short id) const;
    const tagTKejiCfg* getKejiCfg(unsigned short id) const;
    // The technology of the lowest id with this effect and value, or nullptr.
    const tagTKejiCfg* findKejiWithEffect(int effectType, float effectValue) const;
    const tagTJuqingCfg* getJuqing(unsigned short story, unsigned short line) const;
    const tagTTaozhuangCfg* getTaozhuangCfg(unsigned short id) const;
    const tagTLanguageCfg* getLanguage(unsigned short id) const;
    // The products of "gem_android.bin" ("gem.bin" is loaded but never looked up).
    const tagTGemCfg* getGemCfg(unsigned short id) const;

    // Every id of a table, ascending (for walks over all rows).
    std::vector<unsigned short> getAchieveIds() const;
    std::vector<unsigned short> getResIds() const;
    std::vector<unsigned short> getItemIds() const;
    std::vector<unsigned short> getRandomIds() const;
    std::vector<unsigned short> getGemIds() const;
    std::vector<unsigned short> getShopIds() const;
    std::vector<unsigned short> getBingzhongIds() const;
    std::vector<unsigned short> getLeadIds() const;

    // The item's name; "" for an id with no row (or outside 0..65535).
    const char* getItemName(int id) const;
    // Monsters (leadership 0) roaming map `map`, by ascending id among ids 0 .. troop rows - 1.
    std::vector<int> getRandMonster(int map) const;
    // Up to 7 monsters with a map number whose fight power is at most `power`, highest id first,
    // among ids troop rows - 1 .. 0.
    std::vector<int> getRandMonsterWithPower(int power) const;

private:
    DataConfigMgr();

    template <typename Record, typename Key>
    int loadTable(const char* tableName, std::unordered_map<Key, Record>& rows);

    // localLanguage resolves line breaks in the stored text.
    friend const char* localLanguage(int id);
    tagTLanguageCfg* languageForUpdate(unsigned short id);

    std::unordered_map<uint16_t, tagTAchieveCfg> m_achieve;
    std::unordered_map<uint16_t, tagTBingzhongCfg> m_bingzhong;
    std::unordered_map<uint16_t, tagTItemCfg> m_item;
    std::unordered_map<uint16_t, tagTMapCfg> m_map;
    std::unordered_map<uint16_t, tagTMapfactorCfg> m_mapFactor;
    std::unordered_map<uint16_t, tagTRandomCfg> m_random;
    std::unordered_map<uint16_t, tagTBuildingCfg> m_building;
    std::unordered_map<uint16_t, tagTGemCfg> m_gem;
    std::unordered_map<uint16_t, tagTShopCfg> m_shop;
    std::unordered_map<uint16_t, tagTLeadCfg> m_lead;
    std::unordered_map<uint16_t, tagTHeroCfg> m_hero;
    std::unordered_map<uint32_t, tagTHeroSkillCfg> m_heroSkill;
    std::unordered_map<uint16_t, tagTBuildingLevelCfg> m_buildingLevel;
    std::unordered_map<uint16_t, tagTResCfg> m_res;
    std::unordered_map<uint16_t, tagTKejiCfg> m_keji;
    std::unordered_map<uint32_t, tagTJuqingCfg> m_juqing;
    std::unordered_map<uint16_t, tagTTaozhuangCfg> m_taozhuang;
    std::unordered_map<uint16_t, tagTLanguageCfg> m_language;
    std::unordered_map<uint16_t, tagTGemCfg> m_gemAndroid;

    CMatrixScriptObject m_reader;  // scratch, used while loading
    std::vector<std::string> m_loadedFrom;
    bool m_loaded = false;
};
