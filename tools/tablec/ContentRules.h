// What every content rule sees: views of the compiled tables, the world maps as the engine reads
// them, and small helpers. The rules live in one file per subsystem whose content they check
// (TroopChecks, HeroChecks, ItemChecks, MapChecks, CityChecks, SmallTableChecks, StoryChecks,
// TextChecks); ContentChecks runs them in order.
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/TableRecords.h"
#include "engine/tmx/TmxMap.h"
#include "tablec/CompiledTables.h"
#include "tablec/ContentChecks.h"
#include "tablec/Diagnostics.h"

namespace content_rules {

// ------------------------------------------------------------------ reading the tables

template <typename Record>
class View {
public:
    View(const CompiledTables& tables, const char* name) : table_(tables.find(name)) {
        if (!table_) return;
        for (size_t i = 0; i < table_->rowCount(); ++i)
            byKey_[tableRowKey(*table_->schema, table_->rows[i].data())] = i;
    }
    size_t size() const { return table_ ? table_->rowCount() : 0; }
    Record row(size_t i) const { return table_->record<Record>(i); }
    bool has(uint32_t key) const { return byKey_.count(key) != 0; }
    Record at(uint32_t key) const { return row(byKey_.at(key)); }
    SourceLocation where(size_t i, const char* field) const { return table_->location(i, field); }
    SourceLocation whereKey(uint32_t key, const char* field) const { return where(byKey_.at(key), field); }
    SourceLocation file() const { return {table_ ? table_->sourceFile : std::string(), 0, 0}; }

private:
    const CompiledTable* table_;
    std::map<uint32_t, size_t> byKey_;
};

template <size_t N>
std::string text(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// "1#2#3" -> {1, 2, 3}; "1#5:2#3" -> {{1, 5}, {2, 3}} (tablec has checked the grammar).
std::vector<int> idList(const std::string& list);

std::vector<std::pair<int, int>> pairList(const std::string& list);

// Characters, not bytes, of a UTF-8 text.
size_t characters(const std::string& s);

// ------------------------------------------------------------------ the world maps

struct MapObject {
    int kind = 0;
    int x = 0, y = 0;  // as the game stores them: read-back y plus the map's object shift
    std::string name;
    int line = 0;
};

struct WorldMap {
    int id = 0;
    std::string file;
    bool loaded = false;
    int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
    bool hasObjectGroup = false;
    std::vector<MapObject> objects;
};

std::string readFile(const std::string& path, bool& ok);

// Reads a map as the engine does; a map the engine refuses is reported and comes back empty.
std::optional<engine::TmxMap> readTileMap(const std::string& path, Diagnostics& diagnostics);

// A missing file leaves the map unloaded for the rules to report.
WorldMap loadWorldMap(const std::string& path, int id, Diagnostics& diagnostics);

// ------------------------------------------------------------------ the context every rule sees

struct Content {
    const CompiledTables& tables;
    const ContentSources& sources;
    Diagnostics& diagnostics;
    View<tagTAchieveCfg> achieve;
    View<tagTBingzhongCfg> troops;
    View<tagTItemCfg> items;
    View<tagTMapCfg> maps;
    View<tagTMapfactorCfg> strongholds;
    View<tagTRandomCfg> events;
    View<tagTBuildingCfg> buildings;
    View<tagTGemCfg> gemCopy;
    View<tagTShopCfg> shop;
    View<tagTLeadCfg> lead;
    View<tagTHeroCfg> heroes;
    View<tagTHeroSkillCfg> skills;
    View<tagTBuildingLevelCfg> levels;
    View<tagTResCfg> res;
    View<tagTKejiCfg> keji;
    View<tagTJuqingCfg> story;
    View<tagTTaozhuangCfg> sets;
    View<tagTLanguageCfg> language;
    View<tagTGemCfg> gems;
    std::map<int, WorldMap> worldMaps;                    // by map id, only with a resource directory
    std::map<int, std::pair<int, MapObject>> entranceOf;  // stronghold id -> (map, its first entrance)

    Content(const CompiledTables& t, const ContentSources& s, Diagnostics& d)
        : tables(t), sources(s), diagnostics(d), achieve(t, "achieve"), troops(t, "bingzhong"), items(t, "item"),
          maps(t, "map"), strongholds(t, "mapfactor"), events(t, "random"), buildings(t, "building"), gemCopy(t, "gem"),
          shop(t, "shop"), lead(t, "lead"), heroes(t, "hero"), skills(t, "heroskill"), levels(t, "buildinglevel"),
          res(t, "res"), keji(t, "keji"), story(t, "juqing"), sets(t, "taozhuang"), language(t, "language"),
          gems(t, "gem_android") {}

    void error(const SourceLocation& where, const std::string& why) { diagnostics.error(where, why); }
    bool hasMaps() const { return !sources.resourceDir.empty(); }

    bool isGoods(int id) const {
        return id > 0 && items.has(static_cast<uint32_t>(id)) && items.at(static_cast<uint32_t>(id)).slot == 0;
    }
    bool storyHasLine(int id, int line) const {
        return story.has(static_cast<uint32_t>(id) * 1000 + static_cast<uint32_t>(line));
    }
    int storyLength(int id) const {
        int n = 0;
        while (storyHasLine(id, n + 1)) ++n;
        return n;
    }
    // Monsters roaming map m (the pool the map, the trial ground and resource points draw from).
    int poolSize(int m) const {
        int n = 0;
        for (size_t i = 0; i < troops.size(); ++i) {
            const auto t = troops.row(i);
            if (t.leadership == 0 && t.mapNumber == m) ++n;
        }
        return n;
    }
};

using Rule = std::function<void(Content&)>;

void requireIds(Content& c, const SourceLocation& file, const std::string& what, const std::vector<int>& ids,
                const std::function<bool(int)>& has);

std::vector<int> range(int from, int to);

// The rules, in the order ContentChecks runs them.
void fixedIdsExist(Content& c);
void troopRules(Content& c);
void monsterPools(Content& c);
void skillRules(Content& c);
void skillSounds(Content& c);
void itemRules(Content& c);
void setRules(Content& c);
void mapRecords(Content& c);
void strongholdRecords(Content& c);
void worldMapRules(Content& c);
void fogMapRules(Content& c);
void overviewMapRules(Content& c);
void buildingRules(Content& c);
void technologyRules(Content& c);
void smallTableRules(Content& c);
void storyRules(Content& c);
void languageRules(Content& c);

}  // namespace content_rules
