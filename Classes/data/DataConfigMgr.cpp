#include "data/DataConfigMgr.h"

#include <algorithm>
#include <cstring>

#include "data/TableSchema.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

// Bucket count requested before filling a map; it is no limit, as the map grows when needed.
constexpr size_t kInitialBuckets = 100;
constexpr size_t kMaxPowerMonsters = 7;

// Looks the key up without inserting it, so asking for an unknown id does not add an empty record.
template <typename Map, typename Key>
const typename Map::mapped_type* findRow(const Map& rows, Key key) {
    auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

// A text must end inside its field; a row that breaks this would let readers run past the
// record, so the text is cut at the field's last byte and the fault is logged.
void terminateTexts(const TableSchema& schema, uint8_t* row, int rowNumber) {
    for (const TableField& field : schema.fields) {
        if (!isTextField(field.type)) {
            continue;
        }
        uint8_t* text = row + field.offset;
        if (std::memchr(text, 0, field.width) == nullptr) {
            engine::logWarning("Table text without terminating zero: %s, row %d, field %s (cut to %u bytes)",
                               schema.fileName, rowNumber, field.name, field.width - 1);
            text[field.width - 1] = 0;
        }
    }
}

// (int)((float)(attack * speed) / 100); the product is taken in 64 bits so that large stats
// cannot overflow before the conversion.
int64_t troopFightPower(const tagTBingzhongCfg& troop) {
    // Attack 150 and speed 33 give 4950, then 49.5, and the final cast cuts this to 49.
    const float product = static_cast<float>(static_cast<int64_t>(troop.attack) * troop.speed);
    return static_cast<int64_t>(static_cast<double>(product) / 100.0);
}

// The hash maps have no fixed order, so the ids are sorted to give callers the same ascending list
// each time.
template <typename Map>
std::vector<unsigned short> sortedIds(const Map& rows) {
    std::vector<unsigned short> ids;
    ids.reserve(rows.size());
    for (const auto& entry : rows) {
        ids.push_back(static_cast<unsigned short>(entry.first));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// The first call creates the instance, which loads the tables at that moment. It is never deleted,
// so the tables stay available until the program ends.
DataConfigMgr* DataConfigMgr::GetInstance() {
    static DataConfigMgr* instance = new DataConfigMgr();
    return instance;
}

DataConfigMgr::DataConfigMgr() {
    Init();
}

int DataConfigMgr::Init() {
    return ReLoad();
}

int DataConfigMgr::LoadScript(const std::string& name, int rowSize) {
    const std::string path = "data/bin/" + name;
    m_reader.UnLoad();
    if (CMatrixScriptObject::IsError(m_reader.Load(path.c_str(), rowSize))) {
        engine::logError("Load BinFile error: %s", path.c_str());
        engine::logError("  %s", m_reader.lastError().c_str());
        return 0;
    }
    return 1;
}

template <typename Record, typename Key>
int DataConfigMgr::loadTable(const char* tableName, std::unordered_map<Key, Record>& rows) {
    const TableSchema& schema = *findTableSchema(tableName);
    if (!LoadScript(schema.fileName, static_cast<int>(sizeof(Record)))) {
        return 0;
    }
    rows.clear();
    rows.rehash(kInitialBuckets);
    for (int i = 0; i < m_reader.GetRowCount(); ++i) {
        const uint8_t* row = m_reader.GetData(i);
        const Key key = static_cast<Key>(tableRowKey(schema, row));
        if (rows.count(key) != 0) {
            engine::logError("重复索引,表格错误%s，第%d行,索引%d", schema.fileName, i + 1, static_cast<int>(key));
            return 0;
        }
        Record& record = rows[key];
        std::memcpy(&record, row, sizeof(Record));
        terminateTexts(schema, reinterpret_cast<uint8_t*>(&record), i + 1);
    }
    return 1;
}

int DataConfigMgr::loadAchieveCfg() {
    return loadTable("achieve", m_achieve);
}
int DataConfigMgr::loadBingzhongCfg() {
    return loadTable("bingzhong", m_bingzhong);
}
int DataConfigMgr::loadItemCfg() {
    return loadTable("item", m_item);
}
int DataConfigMgr::loadMapCfg() {
    return loadTable("map", m_map);
}
int DataConfigMgr::loadMapFactorCfg() {
    return loadTable("mapfactor", m_mapFactor);
}
int DataConfigMgr::loadRandomCfg() {
    return loadTable("random", m_random);
}
int DataConfigMgr::loadBuildingCfg() {
    return loadTable("building", m_building);
}
int DataConfigMgr::loadGemCfg() {
    return loadTable("gem", m_gem);
}
int DataConfigMgr::loadShopCfg() {
    return loadTable("shop", m_shop);
}
int DataConfigMgr::loadLeadCfg() {
    return loadTable("lead", m_lead);
}

int DataConfigMgr::ReLoad() {
    m_achieve.clear();
    m_bingzhong.clear();
    m_item.clear();
    m_map.clear();
    m_mapFactor.clear();
    m_random.clear();
    m_building.clear();
    m_gem.clear();
    m_shop.clear();
    m_lead.clear();
    m_hero.clear();
    m_heroSkill.clear();
    m_buildingLevel.clear();
    m_res.clear();
    m_keji.clear();
    m_juqing.clear();
    m_taozhuang.clear();
    m_language.clear();
    m_gemAndroid.clear();

    const bool loaded = loadAchieveCfg() && loadBingzhongCfg() && loadItemCfg() && loadMapCfg() && loadMapFactorCfg() &&
                        loadRandomCfg() && loadBuildingCfg() && loadGemCfg() && loadShopCfg() && loadLeadCfg() &&
                        loadTable("hero", m_hero) && loadTable("heroskill", m_heroSkill) &&
                        loadTable("buildinglevel", m_buildingLevel) && loadTable("res", m_res) &&
                        loadTable("keji", m_keji) && loadTable("juqing", m_juqing) &&
                        loadTable("taozhuang", m_taozhuang) && loadTable("language", m_language) &&
                        loadTable("gem_android", m_gemAndroid);
    m_reader.Release();
    m_loadedFrom = loaded ? engine::FileService::instance().searchPaths() : std::vector<std::string>();
    m_loaded = loaded;
    return loaded ? 1 : 0;
}

bool DataConfigMgr::isLoadedFrom(const std::vector<std::string>& roots) const {
    return m_loaded && m_loadedFrom == roots;
}

const tagTAchieveCfg* DataConfigMgr::getAchieveCfg(unsigned short id) const {
    return findRow(m_achieve, id);
}
const tagTBingzhongCfg* DataConfigMgr::getBingzhongCfg(unsigned short id) const {
    return findRow(m_bingzhong, id);
}
const tagTItemCfg* DataConfigMgr::getItemCfg(unsigned short id) const {
    return findRow(m_item, id);
}
const tagTMapCfg* DataConfigMgr::getMapCfg(unsigned short id) const {
    return findRow(m_map, id);
}
const tagTMapfactorCfg* DataConfigMgr::getMapFactorCfg(unsigned short id) const {
    return findRow(m_mapFactor, id);
}
const tagTRandomCfg* DataConfigMgr::getRandomCfg(unsigned short id) const {
    return findRow(m_random, id);
}
const tagTBuildingCfg* DataConfigMgr::getBuildingCfg(unsigned short id) const {
    return findRow(m_building, id);
}
const tagTShopCfg* DataConfigMgr::getShopCfg(unsigned short id) const {
    return findRow(m_shop, id);
}
const tagTLeadCfg* DataConfigMgr::getLeadCfg(unsigned short id) const {
    return findRow(m_lead, id);
}
const tagTHeroCfg* DataConfigMgr::getHeroCfg(unsigned short id) const {
    return findRow(m_hero, id);
}
const tagTHeroSkillCfg* DataConfigMgr::getHeroSkillCfg(unsigned short id) const {
    return findRow(m_heroSkill, static_cast<uint32_t>(id));
}
const tagTBuildingLevelCfg* DataConfigMgr::getBuildingLevelCfg(unsigned short building, unsigned short level) const {
    return findRow(m_buildingLevel, static_cast<uint16_t>(level + building * 1000));
}
const tagTResCfg* DataConfigMgr::getResCfg(unsigned short id) const {
    return findRow(m_res, id);
}
const tagTKejiCfg* DataConfigMgr::getKejiCfg(unsigned short id) const {
    return findRow(m_keji, id);
}
const tagTKejiCfg* DataConfigMgr::findKejiWithEffect(int effectType, float effectValue) const {
    const tagTKejiCfg* found = nullptr;
    for (const auto& [id, row] : m_keji) {
        if (row.effectType == effectType && row.effectValue == effectValue && (found == nullptr || id < found->id)) {
            found = &row;
        }
    }
    return found;
}
const tagTJuqingCfg* DataConfigMgr::getJuqing(unsigned short story, unsigned short line) const {
    return findRow(m_juqing, static_cast<uint32_t>(story) * 1000 + line);
}
const tagTTaozhuangCfg* DataConfigMgr::getTaozhuangCfg(unsigned short id) const {
    return findRow(m_taozhuang, id);
}
const tagTLanguageCfg* DataConfigMgr::getLanguage(unsigned short id) const {
    return findRow(m_language, id);
}
const tagTGemCfg* DataConfigMgr::getGemCfg(unsigned short id) const {
    return findRow(m_gemAndroid, id);
}

// Gives write access to the loaded record. Changes live in memory only and are lost when ReLoad
// reads the table again.
tagTLanguageCfg* DataConfigMgr::languageForUpdate(unsigned short id) {
    auto found = m_language.find(id);
    return found == m_language.end() ? nullptr : &found->second;
}

std::vector<unsigned short> DataConfigMgr::getAchieveIds() const {
    return sortedIds(m_achieve);
}

std::vector<unsigned short> DataConfigMgr::getResIds() const {
    return sortedIds(m_res);
}

std::vector<unsigned short> DataConfigMgr::getItemIds() const {
    return sortedIds(m_item);
}

std::vector<unsigned short> DataConfigMgr::getRandomIds() const {
    return sortedIds(m_random);
}

std::vector<unsigned short> DataConfigMgr::getGemIds() const {
    return sortedIds(m_gemAndroid);
}

std::vector<unsigned short> DataConfigMgr::getShopIds() const {
    return sortedIds(m_shop);
}

std::vector<unsigned short> DataConfigMgr::getBingzhongIds() const {
    return sortedIds(m_bingzhong);
}

std::vector<unsigned short> DataConfigMgr::getLeadIds() const {
    return sortedIds(m_lead);
}

const char* DataConfigMgr::getItemName(int id) const {
    // Checked before the cast, which would wrap: 65537 would become 1 and return another item's
    // name. Negative ids, as market equipment has, get an empty text.
    if (id < 0 || id > 0xFFFF) {
        return "";
    }
    const tagTItemCfg* item = getItemCfg(static_cast<unsigned short>(id));
    return item ? item->name : "";
}

std::vector<int> DataConfigMgr::getRandMonster(int map) const {
    std::vector<int> monsters;
    const int troopRows = static_cast<int>(m_bingzhong.size());
    // Walks the ids from 0 up to the row count, so it relies on troop ids without gaps; an id at
    // or above the row count is not seen.
    for (int id = 0; id < troopRows; ++id) {
        const tagTBingzhongCfg* troop = getBingzhongCfg(static_cast<unsigned short>(id));
        if (troop && troop->leadership == 0 && troop->mapNumber == map) {
            monsters.push_back(id);
        }
    }
    return monsters;
}

std::vector<int> DataConfigMgr::getRandMonsterWithPower(int power) const {
    std::vector<int> monsters;
    const int troopRows = static_cast<int>(m_bingzhong.size());
    // Goes from the highest id down and stops at 7 matches, so with many fitting troops the ones
    // with the highest ids are returned, in descending order.
    for (int id = troopRows - 1; id >= 0 && monsters.size() < kMaxPowerMonsters; --id) {
        const tagTBingzhongCfg* troop = getBingzhongCfg(static_cast<unsigned short>(id));
        // Troop 0, troops with a leadership value and troops without a map are passed over and do
        // not count towards the 7.
        if (!troop || troop->id == 0 || troop->leadership != 0 || troop->mapNumber == 0) {
            continue;
        }
        if (troopFightPower(*troop) <= power) {
            monsters.push_back(id);
        }
    }
    return monsters;
}
