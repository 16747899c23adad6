#include "tablec/ContentChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "data/TableRecords.h"
#include "engine/tmx/TmxReader.h"
#include "map/WorldMapRules.h"

namespace fs = std::filesystem;

namespace {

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
std::vector<int> idList(const std::string& list) {
    std::vector<int> ids;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, '#'))
        if (!piece.empty()) ids.push_back(std::stoi(piece));
    return ids;
}

std::vector<std::pair<int, int>> pairList(const std::string& list) {
    std::vector<std::pair<int, int>> pairs;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, ':')) {
        const auto hash = piece.find('#');
        if (hash != std::string::npos)
            pairs.push_back({std::stoi(piece.substr(0, hash)), std::stoi(piece.substr(hash + 1))});
    }
    return pairs;
}

// Characters, not bytes, of a UTF-8 text.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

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

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Reads a map as the engine does; a map the engine refuses is reported and comes back empty.
std::optional<engine::TmxMap> readTileMap(const std::string& path, Diagnostics& diagnostics) {
    engine::TmxReader reader;
    std::optional<engine::TmxMap> map = reader.readFile(path, engine::TmxReader::filesUnder(""));
    if (!map) {
        const std::string prefix = path + ": ";
        const std::string& why = reader.error();
        diagnostics.error({path, 0, 0}, why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why);
    }
    return map;
}

// A missing file leaves the map unloaded for the rules to report.
WorldMap loadWorldMap(const std::string& path, int id, Diagnostics& diagnostics) {
    WorldMap map;
    map.id = id;
    map.file = path;
    if (!fs::exists(path)) return map;
    const std::optional<engine::TmxMap> tmx = readTileMap(path, diagnostics);
    if (!tmx) return map;
    map.loaded = true;
    map.width = tmx->width;
    map.height = tmx->height;
    map.tileWidth = tmx->tileWidth;
    map.tileHeight = tmx->tileHeight;
    for (const engine::TmxObjectGroup& group : tmx->objectGroups) {
        if (group.name != worldmap::kObjectGroup) continue;
        map.hasObjectGroup = true;
        for (const engine::TmxObject& object : group.objects) {
            MapObject o;
            o.kind = static_cast<int>(object.gid);
            o.x = static_cast<int>(object.x);
            o.y = static_cast<int>(object.y) + worldmap::objectYShift(id);
            o.name = object.name;
            o.line = object.line;
            map.objects.push_back(o);
        }
    }
    return map;
}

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
                const std::function<bool(int)>& has) {
    std::string missing;
    for (int id : ids)
        if (!has(id)) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    if (!missing.empty()) c.error(file, what + " missing: " + missing);
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// ------------------------------------------------------------------ rules: ids the game names

void fixedIdsExist(Content& c) {
    auto in = [](const auto& view) { return [&view](int id) { return view.has(static_cast<uint32_t>(id)); }; };
    std::vector<int> goods = range(1, 15);
    for (int id : {106, 107, 108, 109, 110, 111, 112, 113, 115, 116, 117, 118, 186, 194, 345, 346, 347})
        goods.push_back(id);
    requireIds(c, c.items.file(), "items the game names", goods, in(c.items));
    requireIds(c, c.items.file(), "combined set pieces", range(70, 75), in(c.items));
    std::vector<int> troops = range(5001, 5017);
    for (int id : {6, 7, 56, 999}) troops.push_back(id);
    requireIds(c, c.troops.file(), "troop types", troops, in(c.troops));
    requireIds(c, c.heroes.file(), "hero templates", range(1, 75), in(c.heroes));
    requireIds(c, c.skills.file(), "skills", range(1, 84), in(c.skills));
    requireIds(c, c.maps.file(), "maps", range(worldmap::kFirstMap, worldmap::kLastMap), in(c.maps));
    requireIds(c, c.keji.file(), "technologies", range(1, 50), in(c.keji));
    std::vector<int> steps = range(1, 41);
    for (int id : {71, 72, 73}) steps.push_back(id);
    requireIds(c, c.lead.file(), "tutorial steps", steps, in(c.lead));
    requireIds(c, c.shop.file(), "shop offers", range(1, 14), in(c.shop));
    std::vector<int> products = range(1, 10);
    products.push_back(99);
    requireIds(c, c.gems.file(), "gem products", products, in(c.gems));
    requireIds(c, c.sets.file(), "equipment sets", range(1, 6), in(c.sets));
    requireIds(c, c.strongholds.file(), "strongholds", {90, 112, 147, worldmap::kFieldBarracks, worldmap::kFieldTavern},
               in(c.strongholds));
    std::vector<int> buildings = range(1, 17);
    for (int id : {30, 31, 32, 33}) buildings.push_back(id);
    requireIds(c, c.buildings.file(), "buildings", buildings, in(c.buildings));
    for (size_t i = 0; i < c.buildings.size(); ++i) {
        const int id = c.buildings.row(i).id;
        if (std::find(buildings.begin(), buildings.end(), id) == buildings.end())
            c.error(c.buildings.where(i, "id"),
                    "building " + std::to_string(id) + " has no place in the city (only 1..17 and 30..33)");
    }
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items.row(i).id >= 10000)
            c.error(c.items.where(i, "id"), "item ids stay below 10000 (stock keys are type * 10000 + id)");
}

// ------------------------------------------------------------------ rules: troops and monsters

void troopRules(Content& c) {
    const auto& v = c.troops;
    int weak = 0;
    double lastPower = -1;
    int lastPowerId = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto t = v.row(i);
        const std::string name = "troop " + std::to_string(t.id);
        if (t.speed < 1) c.error(v.where(i, "speed"), name + ": speed must be at least 1");
        const bool player = t.id >= 5001 && t.id <= 5017;
        if (player) {
            if (t.leadership < 1) c.error(v.where(i, "leadership"), name + ": a player troop needs a leadership cost");
            if (t.id <= 5005 && t.mapNumber != 0)
                c.error(v.where(i, "mapNumber"), name + ": barracks troops carry map number 0");
            for (int k = 0; k < 3; ++k) {
                if (t.costItemId[k] != 0 && !c.isGoods(t.costItemId[k]))
                    c.error(v.where(i, ("costItemId" + std::to_string(k + 1)).c_str()),
                            name + ": cost item " + std::to_string(t.costItemId[k]) + " is not a goods item");
                if (k > 0 && t.costItemId[k] == 1)
                    c.error(v.where(i, ("costItemId" + std::to_string(k + 1)).c_str()),
                            name + ": gold goes in cost slot 1, where the gold discount applies");
            }
            continue;
        }
        if (t.leadership != 0) c.error(v.where(i, "leadership"), name + ": monsters have leadership 0");
        if (t.id == 56 || t.id == 999) {
            if (t.mapNumber != 0)
                c.error(v.where(i, "mapNumber"), name + ": the dragons stay out of every pool (map number 0)");
            if (t.ranged) c.error(v.where(i, "ranged"), name + ": the dragons are not ranged");
            if (t.special) c.error(v.where(i, "special"), name + ": the special flag would skip the boss rules");
            if (t.id == 56 && t.imageId != 56)
                c.error(v.where(i, "imageId"), name + ": the opening battle draws guaiwu/56");
            continue;
        }
        if (static_cast<int64_t>(t.attack) * t.speed < 100)
            c.error(v.where(i, "attack"),
                    name + ": attack x speed must reach 100 (monster counts divide by the power)");
        if (t.mapNumber == 0) continue;  // bosses: never pooled, never scanned
        if (t.id >= v.size())
            c.error(v.where(i, "id"), name + ": roaming monsters need ids below the table's row count (" +
                                          std::to_string(v.size()) + "), or the pool scans never see them");
        const double power = static_cast<double>(t.attack) * t.speed / 100.0;
        if (power <= 6) ++weak;
        if (power < lastPower)
            c.error(v.where(i, "attack"), name + ": roaming monster ids must rise with power (" +
                                              std::to_string(power) + " is below troop " + std::to_string(lastPowerId) +
                                              ")");
        lastPower = power;
        lastPowerId = t.id;
    }
    if (weak == 0)
        c.error(v.file(),
                "no roaming monster with power (attack x speed / 100) of 6 or less: map 17 and trial floor 1 need one");
    if (v.has(5017) && !v.at(5017).special)
        c.error(v.whereKey(5017, "special"), "troop 5017 (field barracks) must be special");
}

// Every map that draws monsters has some: every world map but 17 (pooled by power) and 24 (no
// fights) meets camps, strongholds or random encounters; the trial ground draws from maps 2, 6
// and 10, and resource points from their own map.
void monsterPools(Content& c) {
    std::set<int> needed = {2, 6, 10};
    for (int m = worldmap::kFirstMap; m <= worldmap::kLastMap; ++m)
        if (m != worldmap::kPowerScaledMap && m != worldmap::kActivityMap) needed.insert(m);
    for (size_t i = 0; i < c.res.size(); ++i) needed.insert(c.res.row(i).mapNumber);
    for (int m : needed)
        if (c.poolSize(m) == 0)
            c.error(c.troops.file(),
                    "no monster roams map " + std::to_string(m) + " (mapNumber " + std::to_string(m) + ")");
}

// ------------------------------------------------------------------ rules: heroes and skills

void skillRules(Content& c) {
    const auto& v = c.skills;
    static const int kCodes[7] = {0, 3, 7, 2, 2, 5, 2};  // effect codes per assistant place
    static const std::set<int> kActiveEffects = {4, 5, 6, 7, 9, 11, 12, 13, 14, 15};
    static const std::set<int> kPassiveEffects = {4, 6, 7, 9, 11, 12, 13, 14};
    std::set<std::pair<int, int>> assistantCombos;
    int actives = 0;
    std::set<int> nonHeal;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "skill " + std::to_string(s.id);
        if (s.kind == 1) {
            if (s.place < 1 || s.place > 6) {
                c.error(v.where(i, "place"), name + ": an assistant skill works in place 1..6");
                continue;
            }
            if (s.effect < 1 || s.effect > kCodes[s.place])
                c.error(v.where(i, "effect"), name + ": place " + std::to_string(s.place) + " knows effect codes 1.." +
                                                  std::to_string(kCodes[s.place]));
            if (s.target != 0)
                c.error(v.where(i, "target"),
                        name + ": assistant skills have target 0, or battle treats them as active");
            if (s.place == 4 && s.effect == 2 && s.id != 83)
                c.error(v.where(i, "effect"),
                        name + ": market gem prices (place 4, code 2) belong to skill 83, whose bonus is halved");
            // Percent discounts scale with the grade factor (up to 9) and the star factor (up to 8.5);
            // past -100 % a price turns negative and paying it would give resources.
            const double strongest = std::abs(s.value) * 9 * 8.5 * (s.id == 83 ? 0.5 : 1.0);
            if (s.valueKind == 1 && s.value < 0 && strongest >= 100)
                c.error(v.where(i, "value"), name + ": a grade-5 star-6 hero would take " +
                                                 std::to_string(static_cast<int>(strongest)) +
                                                 " % off, and prices below zero pay the player");
            if (s.id <= 69) assistantCombos.insert({+s.place, +s.effect});
        } else if (s.kind == 2 && s.passive == 0) {
            if (s.target < 1 || s.target > 4)
                c.error(v.where(i, "target"), name + ": an active skill needs target 1..4");
            if (!(s.frequency > 0))
                c.error(v.where(i, "frequency"), name + ": an active skill needs a frequency above 0");
            if (!kActiveEffects.count(s.effect))
                c.error(v.where(i, "effect"),
                        name + ": effect " + std::to_string(s.effect) + " does nothing in battle");
            if ((s.effect == 7 && s.target > 2) || (s.effect == 5 && s.target < 3))
                c.error(v.where(i, "target"), name + ": damage aims at enemies (1, 2), healing at the own side (3, 4)");
            if (text(s.effectAtlas).empty() || s.frameCount < 1)
                c.error(v.where(i, "effectAtlas"),
                        name + ": an active skill needs an effect atlas with at least one frame");
            if (s.id <= 69) {
                ++actives;
                if (s.effect != 5) nonHeal.insert(s.id);
            }
        } else if (s.kind == 2) {
            if (s.target != 2 && s.target != 4)
                c.error(v.where(i, "target"), name + ": passive skills apply to side 2 (enemy) or 4 (own) only");
            if (!kPassiveEffects.count(s.effect) && s.id != 84)
                c.error(v.where(i, "effect"), name + ": effect " + std::to_string(s.effect) + " is not read in battle");
            if (s.id <= 69) nonHeal.insert(s.id);
        } else {
            c.error(v.where(i, "kind"), name + ": kind is 1 (assistant) or 2 (battle)");
        }
    }
    for (int place = 1; place <= 6; ++place)
        for (int code = 1; code <= kCodes[place]; ++code)
            if (!(place == 4 && code == 2) && !assistantCombos.count({place, code}))
                c.error(v.file(), "no assistant skill among 1..69 for place " + std::to_string(place) + ", code " +
                                      std::to_string(code) + ": the tavern can never offer that bonus");
    if (actives == 0) c.error(v.file(), "skills 1..69 hold no active battle skill (the tavern redraws forever)");
    if (nonHeal.size() < 5)
        c.error(v.file(), "skills 1..69 need five skills that do not heal (enemy heroes draw five distinct ones)");
    for (int tier = 70; tier <= 73; ++tier)
        if (v.has(tier)) {
            const auto s = v.at(tier);
            if (s.kind != 2 || s.passive || s.target == 0)
                c.error(v.whereKey(tier, "kind"),
                        "skill " + std::to_string(tier) + ": breakthrough tiers are active battle skills");
        }
    for (int opening : {39, 50, 53})
        if (v.has(opening)) {
            const auto s = v.at(opening);
            if (s.kind != 2 || s.passive || s.valueKind != 2 || s.frequency > 2.5f)
                c.error(v.whereKey(opening, "valueKind"),
                        "skill " + std::to_string(opening) +
                            ": the opening heroes need active skills of absolute value and a cooldown of 4 s or more");
        }
    if (v.has(83)) {
        const auto s = v.at(83);
        if (s.kind != 1 || s.place != 4 || s.effect != 2)
            c.error(v.whereKey(83, "place"), "skill 83 is the market gem-price assistant skill (place 4, code 2)");
    }
    if (v.has(84)) {
        const auto s = v.at(84);
        if (s.kind != 2 || !s.passive || s.effect != 0)
            c.error(v.whereKey(84, "effect"), "skill 84 is a passive battle skill without effect");
    }
    if (v.has(55)) {
        const auto s = v.at(55);
        if (s.kind != 1 || s.place != 1 || s.effect != 1)
            c.error(v.whereKey(55, "place"),
                    "skill 55 is the domestic-hall gold skill of the tutorial hero (place 1, code 1)");
    }
}

// Skill sounds are generated from the sound list; every name a skill plays must be on it.
void skillSounds(Content& c) {
    if (c.sources.soundList.empty()) return;
    bool ok = false;
    std::stringstream lines(readFile(c.sources.soundList, ok));
    if (!ok) return c.error({c.sources.soundList, 0, 0}, "cannot read the sound list");
    std::set<std::string> listed;
    std::string line;
    while (std::getline(lines, line)) {
        std::stringstream words(line);
        std::string name;
        if (words >> name && name[0] != '#') listed.insert(name);
    }
    for (size_t i = 0; i < c.skills.size(); ++i) {
        const std::string sound = text(c.skills.row(i).sound);
        if (!sound.empty() && !listed.count(sound))
            c.error(c.skills.where(i, "sound"), "sound '" + sound + "' is not in " + c.sources.soundList);
    }
}

// ------------------------------------------------------------------ rules: items, sets, market

void itemRules(Content& c) {
    const auto& v = c.items;
    int plainPerSlot[7] = {};
    int marketGoods = 0, marketEquipment = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto it = v.row(i);
        const std::string name = "item " + std::to_string(it.id);
        if (it.slot > 6) c.error(v.where(i, "slot"), name + ": slots are 1..6 (0 for goods)");
        if (it.setId > 7) c.error(v.where(i, "setId"), name + ": sets are 1..7");
        if (it.slot == 0 && it.setId != 0) c.error(v.where(i, "setId"), name + ": goods belong to no set");
        if (it.slot != 0 && it.setId == 0) ++plainPerSlot[it.slot];
        if (!it.market) continue;
        if (it.slot != 0) {
            ++marketEquipment;
            continue;
        }
        if (it.setId == 0) ++marketGoods;
        if (it.goldPrice < 1 && it.gemPrice < 1)
            c.error(v.where(i, "goldPrice"),
                    name + ": a market lot needs a gold or a gem price (else it shows \"data error!\")");
        if (it.goldPrice >= 1 && it.gemPrice >= 1)
            c.error(v.where(i, "gemPrice"), name + ": give a market lot one price, gold or gems");
    }
    for (int slot = 1; slot <= 6; ++slot)
        if (plainPerSlot[slot] == 0) c.error(v.file(), "no plain equipment piece for slot " + std::to_string(slot));
    if (marketGoods < 6)
        c.error(v.file(), "the market needs at least six goods without a set (it offers six distinct lots)");
    bool equipmentEvents = false;
    for (size_t i = 0; i < c.events.size(); ++i)
        equipmentEvents |= c.events.row(i).kind == 2 && c.events.row(i).subject == 0;
    if (equipmentEvents && marketEquipment == 0)
        c.error(v.file(),
                "equipment merchants (random events of kind 2 without subject) need a market-flagged equipment item");
    if (v.has(15) && v.at(15).gemPrice < 1)
        c.error(v.whereKey(15, "gemPrice"), "item 15: its gem price is the price of a return to the city");
    if (v.has(117)) {
        const auto stone = v.at(117);
        if (stone.lotQuantity < 1 || stone.gemPrice < 1)
            c.error(v.whereKey(117, "lotQuantity"),
                    "item 117: the sweep price needs a gem price and a lot quantity of 1 or more");
    }
    for (int k = 1; k <= 6; ++k)
        if (v.has(69 + k)) {
            const auto piece = v.at(69 + k);
            if (piece.slot != k || piece.setId != 7 || piece.market)
                c.error(v.whereKey(69 + k, "slot"), "item " + std::to_string(69 + k) + ": combined piece of slot " +
                                                        std::to_string(k) + ", set 7, not sold");
        }
}

void setRules(Content& c) {
    const auto& v = c.sets;
    static const std::set<int> kBonusTypes = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16};
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "set " + std::to_string(s.id);
        for (int k = 0; k < 6; ++k) {
            const int piece = s.pieceItemId[k];
            const std::string field = "pieceItemId" + std::to_string(k + 1);
            if (!c.items.has(static_cast<uint32_t>(piece))) {
                c.error(v.where(i, field.c_str()), name + ": piece " + std::to_string(piece) + " is not an item");
                continue;
            }
            const auto item = c.items.at(static_cast<uint32_t>(piece));
            if (item.slot != k + 1 || item.setId != s.id)
                c.error(v.where(i, field.c_str()), name + ": piece " + std::to_string(piece) + " must have slot " +
                                                       std::to_string(k + 1) + " and set " + std::to_string(s.id));
        }
        for (int k = 0; k < 5; ++k)
            if ((s.bonusType[k] != 0 || s.bonusValue[k] != 0) && !kBonusTypes.count(s.bonusType[k]))
                c.error(v.where(i, ("bonusType" + std::to_string(k + 1)).c_str()),
                        name + ": bonus type " + std::to_string(s.bonusType[k]) + " has no hero attribute");
        const int combined = s.id <= 6 ? 69 + s.id : 0;
        if (s.combinedItemId != combined)
            c.error(v.where(i, "combinedItemId"), name + ": the combined item is " + std::to_string(combined));
    }
}

// ------------------------------------------------------------------ rules: maps, strongholds, campaign

void mapRecords(Content& c) {
    const auto& v = c.maps;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto m = v.row(i);
        if (m.minMonsters < 1 || m.minMonsters > m.maxMonsters)
            c.error(v.where(i, "minMonsters"), "map " + std::to_string(m.id) + ": groups need 1 <= minimum <= maximum");
        if (m.storyId != 0 && !c.storyHasLine(m.storyId, 1))
            c.error(v.where(i, "storyId"),
                    "map " + std::to_string(m.id) + ": story " + std::to_string(m.storyId) + " has no line 1");
    }
}

void strongholdRecords(Content& c) {
    const auto& v = c.strongholds;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const std::string name = "stronghold " + std::to_string(s.id);
        if (s.waves < 1 || s.waves > 5) c.error(v.where(i, "waves"), name + ": 1..5 waves");
        if (s.bossId != 0) {
            if (s.bossId == 999) c.error(v.where(i, "bossId"), name + ": the lair dragon cannot lead a stronghold");
            else if (!c.troops.has(s.bossId) || c.troops.at(s.bossId).leadership != 0)
                c.error(v.where(i, "bossId"), name + ": boss " + std::to_string(s.bossId) + " is not a monster");
        }
        for (const char* field : {"reward", "cost"}) {
            const std::string list = text(std::strcmp(field, "reward") == 0 ? s.reward : s.cost);
            for (const auto& [id, count] : pairList(list)) {
                if (!c.isGoods(id))
                    c.error(v.where(i, field),
                            name + ": " + field + " names " + std::to_string(id) + ", which is not a goods item");
                if (count < 1) c.error(v.where(i, field), name + ": " + field + " counts start at 1");
            }
        }
        for (const char* field : {"storyBefore", "storyAfter"}) {
            const int storyId = std::strcmp(field, "storyBefore") == 0 ? s.storyBefore : s.storyAfter;
            if (storyId != 0 && !c.storyHasLine(storyId, 1))
                c.error(v.where(i, field), name + ": story " + std::to_string(storyId) + " has no line 1");
        }
        if (s.unlockMap != 0 && (!c.maps.has(s.unlockMap) || s.unlockMap == worldmap::kPowerScaledMap ||
                                 s.unlockMap == 19 || s.unlockMap == worldmap::kActivityMap))
            c.error(v.where(i, "unlockMap"),
                    name + ": map " + std::to_string(s.unlockMap) + " is not opened by strongholds");
        if (s.unlockTroop != 0 && (s.unlockTroop < 5006 || s.unlockTroop > 5017 || !c.troops.has(s.unlockTroop)))
            c.error(v.where(i, "unlockTroop"),
                    name + ": unlocks troop " + std::to_string(s.unlockTroop) + " (stronghold unlocks are 5006..5017)");
        if (s.unlockMap == 25 && s.storyAfter != 198)
            c.error(v.where(i, "storyAfter"), name + ": the map-25 unlocker plays the ending, story 198");
    }
    // The unlock chain: every map that strongholds open is opened by one.
    std::set<int> opened, unlockedTroops;
    for (size_t i = 0; i < v.size(); ++i)
        opened.insert(v.row(i).unlockMap), unlockedTroops.insert(v.row(i).unlockTroop);
    std::vector<int> chain = range(2, 16);
    for (int m : {18, 20, 21, 22, 23, 25}) chain.push_back(m);
    requireIds(c, v.file(), "maps no stronghold opens", chain, [&](int m) { return opened.count(m) != 0; });
    requireIds(c, v.file(), "troops no stronghold unlocks", range(5006, 5017),
               [&](int t) { return unlockedTroops.count(t) != 0; });
    if (c.storyLength(198) < 6)
        c.error(c.story.file(), "story 198 (the ending) needs six lines: the ending picture follows line 5");
}

// What the tile maps place, against the stronghold table and the rules tied to maps.
void worldMapRules(Content& c) {
    if (!c.hasMaps()) return;
    const auto& v = c.strongholds;
    for (auto& [id, map] : c.worldMaps) {
        const SourceLocation file{map.file, 0, 0};
        if (!map.loaded) {
            c.error(file, "map " + std::to_string(id) + ": no tile map");
            continue;
        }
        if (map.tileWidth != worldmap::kTileSize || map.tileHeight != worldmap::kTileSize)
            c.error(file, "world maps use 128 x 128 tiles");
        if (map.width < 6 || map.height < 11) c.error(file, "a world map covers at least the screen (6 x 11 tiles)");
        if (!map.hasObjectGroup) c.error(file, "no object group named \"object\"");
        int portals = 0, explorable = 0;
        std::set<std::pair<int, int>> positions;
        for (const MapObject& o : map.objects) {
            const SourceLocation at{map.file, o.line, 0};
            if (!positions.insert({o.x, o.y}).second)
                c.error(at, "two objects at (" + std::to_string(o.x) + ", " + std::to_string(o.y) + ")");
            if (id == worldmap::kActivityMap && o.kind != worldmap::objectkind::kPortal &&
                o.kind != worldmap::objectkind::kResChest)
                c.error(at, "map 24 holds only the portal and resource chests");
            const bool touched = o.kind == worldmap::objectkind::kPortal || o.kind == worldmap::objectkind::kCamp ||
                                 o.kind == worldmap::objectkind::kEquipChest ||
                                 o.kind == worldmap::objectkind::kResChest || o.kind == worldmap::objectkind::kEntrance;
            if (touched && (o.x < 0 || o.y < 0 || o.x >= map.width * worldmap::kTileSize ||
                            o.y >= map.height * worldmap::kTileSize))
                c.error(at, "object at (" + std::to_string(o.x) + ", " + std::to_string(o.y) +
                                ") lies outside the map's " + std::to_string(map.width * worldmap::kTileSize) + " x " +
                                std::to_string(map.height * worldmap::kTileSize) +
                                " pixels: the party never reaches it");
            if (o.kind == worldmap::objectkind::kPortal) ++portals;
            if (o.kind == worldmap::objectkind::kCamp || o.kind == worldmap::objectkind::kEquipChest ||
                o.kind == worldmap::objectkind::kResChest)
                ++explorable;
            if (o.kind != worldmap::objectkind::kEntrance) continue;
            int sid = 0;
            try {
                sid = std::stoi(o.name);
            } catch (const std::logic_error&) {
                c.error(at, "stronghold entrance without a stronghold id as its name");
                continue;
            }
            if (!v.has(static_cast<uint32_t>(sid))) {
                c.error(at, "stronghold " + std::to_string(sid) + " is not in " + v.file().file);
                continue;
            }
            if (worldmap::countsAsExplorable(sid)) ++explorable;
            if (!c.entranceOf.count(sid)) c.entranceOf[sid] = {id, o};
            if (id == 19 && sid < 140)
                c.error(at,
                        "map 19 strongholds have ids of 140 and more (their wall has id x 100000 - 13900000 health)");
            if (sid == worldmap::kFieldBarracks && (id < 13 || (id >= 21 && id <= 23)))
                c.error(at, "the field barracks stands on map 13 or later, not on maps 21..23");
            if (sid == worldmap::kFieldTavern && (id < 15 || (id >= 21 && id <= 23)))
                c.error(at, "the field tavern stands on map 15 or later, not on maps 21..23");
        }
        if (portals != 1)
            c.error(file, "map " + std::to_string(id) + ": exactly one start portal, found " + std::to_string(portals));
        if (explorable == 0)
            c.error(file,
                    "map " + std::to_string(id) + ": nothing to explore (the exploration percentage divides by it)");
    }
    // Strongholds tied to a map by the rules.
    auto mapOf = [&](int sid) { return c.entranceOf.count(sid) ? c.entranceOf.at(sid).first : 0; };
    for (size_t i = 0; i < v.size(); ++i) {
        const auto s = v.row(i);
        const int m = mapOf(s.id);
        const std::string name = "stronghold " + std::to_string(s.id);
        if (m == 0) {
            c.error(v.where(i, "id"), name + " stands on no map");
            continue;
        }
        if (s.unlockTroop != 0 && c.troops.has(s.unlockTroop) && c.troops.at(s.unlockTroop).mapNumber != m)
            c.error(v.where(i, "unlockTroop"), name + ": stands on map " + std::to_string(m) + ", but troop " +
                                                   std::to_string(s.unlockTroop) + " names map " +
                                                   std::to_string(c.troops.at(s.unlockTroop).mapNumber) +
                                                   " on its locked barracks cell");
        if ((m == worldmap::kPowerScaledMap || m == 19) && (s.unlockMap != 0 || s.unlockTroop != 0))
            c.error(v.where(i, "unlockMap"), name + ": strongholds of maps 17 and 19 come back and unlock nothing");
        const std::string reward = text(s.reward);
        if (s.unlockMap == 15 && reward.find("194#") == std::string::npos)
            c.error(v.where(i, "reward"), name + ": the map-15 unlocker gives the field-tavern key (194#1)");
    }
    if (v.has(112) && mapOf(112) != 18)
        c.error(v.whereKey(112, "id"), "stronghold 112 stands on map 18 (it grants the map-18 hero)");
    if (v.has(147) && mapOf(147) != 23)
        c.error(v.whereKey(147, "id"), "stronghold 147 stands on map 23 (its story announces the map-23 hero)");
    // The field-barracks key: the map-13 entrance stored at (10702, 6816).
    bool key186 = false;
    for (const auto& [sid, where] : c.entranceOf)
        if (where.first == 13 && where.second.x == 10702 && where.second.y == 6816) {
            key186 = true;
            if (text(v.at(static_cast<uint32_t>(sid)).reward).find("186#") == std::string::npos)
                c.error(v.whereKey(static_cast<uint32_t>(sid), "reward"),
                        "the map-13 stronghold at (10702, 6816) gives the field-barracks key (186#1)");
        }
    if (!key186 && c.worldMaps.count(13))
        c.error({c.worldMaps.at(13).file, 0, 0}, "map 13 needs its stronghold at (10702, 6816)");
    for (int m : {21, 22}) {
        int entrances = 0;
        for (const auto& [sid, where] : c.entranceOf) entrances += where.first == m;
        if (entrances < 2)
            c.error({c.worldMaps.at(m).file, 0, 0},
                    "map " + std::to_string(m) + " needs two or more strongholds (its skill-book rewards)");
    }
}

// The fog map covers every world map plus one cell, in one 16-tile set.
void fogMapRules(Content& c) {
    if (!c.hasMaps()) return;
    const std::string path = c.sources.resourceDir + "/" + worldmap::kFogMapFile;
    if (!fs::exists(path)) return c.error({path, 0, 0}, "no fog map");
    const std::optional<engine::TmxMap> fog = readTileMap(path, c.diagnostics);
    if (!fog) return;
    const int w = fog->width, h = fog->height;
    if (fog->tileWidth != worldmap::kTileSize || fog->tileHeight != worldmap::kTileSize)
        c.error({path, 0, 0}, "fog tiles are 128 x 128");
    if (h > w) c.error({path, 0, 0}, "the fog map is no taller than wide (fog ids decode as (f / W, f mod W))");
    if ((w - 1) * w + (h - 1) > 65535) c.error({path, 0, 0}, "fog ids of this size do not fit in 16 bits");
    if (fog->tilesets.empty() || fog->tilesets.front().firstGid != 1 || fog->tilesets.front().tileCount != 16)
        c.error({path, 0, 0}, "the fog tileset holds exactly 16 tiles from gid 1");
    if (fog->layer("cloudLayer") == nullptr) c.error({path, 0, 0}, "no layer named \"cloudLayer\"");
    for (const auto& [id, map] : c.worldMaps)
        if (map.loaded && (map.width + 1 > w || map.height + 1 > h))
            c.error({path, 0, 0}, "map " + std::to_string(id) + " (" + std::to_string(map.width) + " x " +
                                      std::to_string(map.height) + ") is not covered by the fog map");
}

// The map selection's overview: one object per map 1..24, named by the map's id; the game
// ignores objects of maps above 24.
void overviewMapRules(Content& c) {
    if (!c.hasMaps()) return;
    const std::string path = c.sources.resourceDir + "/data/bigmap.tmx";
    if (!fs::exists(path)) return c.error({path, 0, 0}, "no overview map");
    const std::optional<engine::TmxMap> overview = readTileMap(path, c.diagnostics);
    if (!overview) return;
    const engine::TmxObjectGroup* objects = overview->objectGroup("objects");
    if (objects == nullptr) return c.error({path, 0, 0}, "no object group \"objects\"");
    constexpr int kLastListedMap = 24;
    std::set<int> listed;
    for (const engine::TmxObject& object : objects->objects) {
        const SourceLocation where{path, object.line, 0};
        char* end = nullptr;
        const long id = std::strtol(object.name.c_str(), &end, 10);
        if (object.name.empty() || *end != '\0') {
            c.error(where, "object \"" + object.name + "\" is not named by a map id");
        } else if (id > kLastListedMap) {
            continue;
        } else if (id < 1 || !c.maps.has(static_cast<uint32_t>(id))) {
            c.error(where, "object names map " + object.name + ", which has no map record");
        } else if (!listed.insert(static_cast<int>(id)).second) {
            c.error(where, "map " + object.name + " has a second object");
        }
    }
    for (int id = 1; id <= kLastListedMap; ++id)
        if (listed.count(id) == 0)
            c.error({path, 0, 0}, "map " + std::to_string(id) + " has no object: no button to choose it");
}

// ------------------------------------------------------------------ rules: buildings and levels

void buildingRules(Content& c) {
    const auto& b = c.buildings;
    static const std::map<int, int> kExactMax = {{3, 1}, {4, 5}, {6, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}};
    std::set<int> products;
    for (size_t i = 0; i < b.size(); ++i) {
        const auto r = b.row(i);
        const std::string name = "building " + std::to_string(r.id);
        if (kExactMax.count(r.id) && r.maxLevel != kExactMax.at(r.id))
            c.error(b.where(i, "maxLevel"), name + ": its maximum level is " + std::to_string(kExactMax.at(r.id)));
        if (r.id == 1 && r.maxLevel < 2)
            c.error(b.where(i, "maxLevel"), "building 1 stays in the construction list: maximum level 2 or more");
        if (r.id == 7 && r.maxLevel < 5)
            c.error(b.where(i, "maxLevel"), "building 7: technology row r needs academy level r + 1, so 5 levels");
        static const std::map<int, int> kUnlocks = {{1, 3}, {3, 4}, {4, 10}};
        if (kUnlocks.count(r.id) && r.unlockBuilding != kUnlocks.at(r.id))
            c.error(b.where(i, "unlockBuilding"),
                    name + ": the tutorial needs it to unlock building " + std::to_string(kUnlocks.at(r.id)));
        if (r.unlockBuilding != 0 && !b.has(r.unlockBuilding))
            c.error(b.where(i, "unlockBuilding"), name + ": unlocks a building that does not exist");
        const bool builtInCode = r.id == 2 || r.id == 5 || r.id == 6 || r.id >= 30;
        for (int level = 1; level <= r.maxLevel; ++level) {
            const uint32_t key = static_cast<uint16_t>(r.id * 1000 + level);
            if (!c.levels.has(key)) {
                if (!builtInCode || level == 1)
                    c.error(b.where(i, "maxLevel"), name + ": no level record for level " + std::to_string(level));
                continue;
            }
            const auto lv = c.levels.at(key);
            for (int k = 0; k < 3; ++k) {
                const std::string field = "costItemId" + std::to_string(k + 1);
                if (lv.costItemId[k] != 0 && !c.isGoods(lv.costItemId[k]))
                    c.error(c.levels.whereKey(key, field.c_str()),
                            name + " level " + std::to_string(level) + ": cost item " +
                                std::to_string(lv.costItemId[k]) + " is not a goods item");
                if (k > 0 && lv.costItemId[k] == 1)
                    c.error(c.levels.whereKey(key, field.c_str()),
                            name + " level " + std::to_string(level) +
                                ": gold goes in cost slot 1, where the gold discount applies");
            }
            if (r.id >= 11 && r.id <= 17) {
                if (lv.productId < 3 || lv.productId > 9)
                    c.error(c.levels.whereKey(key, "productId"), name + ": a workshop produces one of goods 3..9");
                if (level == 1) {
                    if (!products.insert(lv.productId).second)
                        c.error(c.levels.whereKey(key, "productId"),
                                name + ": another workshop already makes goods " + std::to_string(lv.productId));
                } else if (c.levels.has(static_cast<uint16_t>(r.id * 1000 + 1)) &&
                           c.levels.at(static_cast<uint16_t>(r.id * 1000 + 1)).productId != lv.productId) {
                    c.error(c.levels.whereKey(key, "productId"),
                            name + ": a workshop makes the same goods at every level");
                }
            }
        }
    }
    for (size_t i = 0; i < c.levels.size(); ++i) {
        const auto lv = c.levels.row(i);
        if (!b.has(lv.buildingId) || lv.level < 1 || lv.level > b.at(lv.buildingId).maxLevel)
            c.error(c.levels.where(i, "level"), "level record of building " + std::to_string(lv.buildingId) +
                                                    " level " + std::to_string(lv.level) +
                                                    " belongs to no building level");
    }
}

// ------------------------------------------------------------------ rules: technologies

void technologyRules(Content& c) {
    const auto& v = c.keji;
    std::map<int, std::vector<int>> pre, succ;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto t = v.row(i);
        pre[t.id] = idList(text(t.prerequisites));
        succ[t.id] = idList(text(t.successors));
        const bool production = t.id <= 25;
        if (production != (t.category == 1))
            c.error(v.where(i, "category"),
                    "technology " + std::to_string(t.id) + ": category 1 is exactly the production tree, ids 1..25");
        if (t.effectType < 1 || t.effectType > 9)
            c.error(v.where(i, "effectType"), "technology " + std::to_string(t.id) + ": effect types are 1..9");
        if (t.effectType == 4) {
            const int value = static_cast<int>(t.effectValue);
            for (int rewritten : {100, 120, 180, 300, 500})
                if (value == rewritten)
                    c.error(v.where(i, "effectValue"), "technology " + std::to_string(t.id) + ": maximum stamina " +
                                                           std::to_string(value) + " is rewritten at every start");
            if ((t.id == 19) != (value == 1600))
                c.error(
                    v.where(i, "effectValue"),
                    "the maximum stamina of 1600 belongs to technology 19 (start-up maps 400 to 1600 once it is studied)");
        }
        if (t.effectType == 3 && !(t.effectValue > 0 && t.effectValue < 1))
            c.error(v.where(i, "effectValue"),
                    "technology " + std::to_string(t.id) + ": stamina cost factors lie between 0 and 1");
        if (t.effectType == 5 && t.effectValue == 0)
            c.error(v.where(i, "effectValue"),
                    "technology " + std::to_string(t.id) + ": encounter factor 0 means the default, not none");
        if (t.goldCost < 1 || t.gemPrice < 1)
            c.error(v.where(i, "goldCost"),
                    "technology " + std::to_string(t.id) + ": needs a gold cost and a gem price");
    }
    // Prerequisites and successors mirror each other, every id exists, no cycles, all reachable.
    for (size_t i = 0; i < v.size(); ++i) {
        const int id = v.row(i).id;
        for (int s : succ[id]) {
            if (!pre.count(s))
                c.error(v.where(i, "successors"),
                        "technology " + std::to_string(id) + ": successor " + std::to_string(s) + " does not exist");
            else if (std::find(pre[s].begin(), pre[s].end(), id) == pre[s].end())
                c.error(v.where(i, "successors"), "technology " + std::to_string(id) + " lists " + std::to_string(s) +
                                                      " as a successor, but " + std::to_string(s) +
                                                      " does not list it as a prerequisite");
        }
        for (int p : pre[id]) {
            if (!succ.count(p))
                c.error(v.where(i, "prerequisites"),
                        "technology " + std::to_string(id) + ": prerequisite " + std::to_string(p) + " does not exist");
            else if (std::find(succ[p].begin(), succ[p].end(), id) == succ[p].end())
                c.error(v.where(i, "prerequisites"), "technology " + std::to_string(id) + " needs " +
                                                         std::to_string(p) + ", which does not list it as a successor");
        }
    }
    std::set<int> reached = {1, 26};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [id, ps] : pre)
            if (!reached.count(id) && !ps.empty() &&
                std::all_of(ps.begin(), ps.end(), [&](int p) { return reached.count(p) != 0; }))
                reached.insert(id), grew = true;
    }
    for (size_t i = 0; i < v.size(); ++i)
        if (!reached.count(v.row(i).id))
            c.error(v.where(i, "prerequisites"),
                    "technology " + std::to_string(v.row(i).id) +
                        " can never become available (a cycle or a missing chain from 1 or 26)");
    std::set<int> positions;
    for (size_t i = 0; i < v.size(); ++i)
        if (v.row(i).effectType == 1) positions.insert(static_cast<int>(v.row(i).effectValue));
    for (int p = 2; p <= 6; ++p)
        if (!positions.count(p)) c.error(v.file(), "no technology unlocks fight position " + std::to_string(p));
}

// ------------------------------------------------------------------ rules: the smaller tables

void smallTableRules(Content& c) {
    // Resource points: kinds 1..5, maps 1..13, an early cheap one for the offer draws.
    bool early = false;
    for (size_t i = 0; i < c.res.size(); ++i) {
        const auto r = c.res.row(i);
        if (r.kind < 1 || r.kind > 5)
            c.error(c.res.where(i, "kind"), "resource point " + std::to_string(r.id) + ": kinds are 1..5");
        if (r.mapNumber < 1 || r.mapNumber > 13)
            c.error(c.res.where(i, "mapNumber"),
                    "resource point " + std::to_string(r.id) + ": defenders come from maps 1..13");
        early |= r.mapNumber <= 3 && r.level <= 2;
    }
    if (!early)
        c.error(c.res.file(),
                "no resource point of map 3 or lower and level 2 or lower (the first offers draw from those)");
    // Random events: subjects exist, amounts and prices fit the kind, descriptions fit the subject.
    static const std::regex kConversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?[a-zA-Z%]");
    for (size_t i = 0; i < c.events.size(); ++i) {
        const auto e = c.events.row(i);
        const std::string name = "event " + std::to_string(e.id);
        if (e.kind < 1 || e.kind > 6) c.error(c.events.where(i, "kind"), name + ": kinds are 1..6");
        const bool needsSubject = e.kind == 1 || e.kind == 4 || e.kind == 5 || e.kind == 6;
        if (e.kind == 3 && e.subject != 0)
            c.error(c.events.where(i, "subject"), name + ": a hero offer has no subject");
        else if (needsSubject && e.subject == 0)
            c.error(c.events.where(i, "subject"), name + ": this kind needs a subject");
        else if (e.subject != 0 && (e.kind == 4 ? !(e.subject >= 5001 && e.subject <= 5017) : !c.isGoods(e.subject)))
            c.error(c.events.where(i, "subject"),
                    name + ": subject " + std::to_string(e.subject) +
                        (e.kind == 4 ? " is not a player troop" : " is not a goods item"));
        if ((e.kind == 2 || e.kind == 4 || e.kind == 5) && !(e.amount > 0))
            c.error(c.events.where(i, "amount"), name + ": the amount gained is above 0");
        if (e.kind == 6 && !(e.amount < 0))
            c.error(c.events.where(i, "amount"), name + ": a sale takes goods (negative amount)");
        if ((e.kind == 2 && e.subject != 0) || e.kind == 4) {
            if (e.gold >= 0) c.error(c.events.where(i, "gold"), name + ": the player pays (negative gold)");
        }
        if (e.kind == 6 && e.gold <= 0) c.error(c.events.where(i, "gold"), name + ": a sale pays gold (positive)");
        std::string description = text(e.description);
        int strings = 0, others = 0;
        for (std::sregex_iterator m(description.begin(), description.end(), kConversion), end; m != end; ++m)
            (m->str().back() == 's' ? strings : others) += m->str() != "%%";
        if (e.subject != 0 ? (strings != 1 || others != 0) : (strings + others != 0))
            c.error(c.events.where(i, "description"),
                    name + (e.subject != 0 ? ": the description holds exactly one %s, the subject's name"
                                           : ": without a subject the description is shown raw and holds no %"));
    }
    // Achievements: claimable points reach the last points reward (148).
    int points = 0;
    for (size_t i = 0; i < c.achieve.size(); ++i) {
        const auto a = c.achieve.row(i);
        const std::string name = "achievement " + std::to_string(a.id);
        if (a.points < 1) c.error(c.achieve.where(i, "points"), name + ": worth at least one point");
        if (a.type < 1 || a.type > 14) c.error(c.achieve.where(i, "type"), name + ": types are 1..14");
        if (a.type == 1 && (a.param < 1 || a.param > 3))
            c.error(c.achieve.where(i, "param"), name + ": trial difficulty 1..3");
        if (a.type == 4 && (a.param < 1 || a.param > 46 || (a.param - 1) % 5 != 0))
            c.error(c.achieve.where(i, "param"), name + ": the first technology of a grid row (1, 6, .., 46)");
        if (a.type == 6 && (a.param < 3 || a.param > 5))
            c.error(c.achieve.where(i, "param"), name + ": only grades 3..5 are reported");
        if (a.type == 7 && (a.param < 1 || a.param > 2))
            c.error(c.achieve.where(i, "param"), name + ": 1 gold or 2 gem refreshes");
        if (a.type == 10 && a.param > 5) c.error(c.achieve.where(i, "param"), name + ": resource kinds 0..5");
        if (a.type != 13 && a.type != 3) points += a.points;
    }
    if (points < 148)
        c.error(c.achieve.file(),
                "claimable achievements add up to " + std::to_string(points) + " points; the rewards run to 148");
    // Shop.
    int lastHours = 1;
    for (int id = 1; id <= 14; ++id) {
        if (!c.shop.has(static_cast<uint32_t>(id))) continue;
        const auto s = c.shop.at(static_cast<uint32_t>(id));
        if (id <= 9 && (s.kind != 1 || !c.isGoods(s.subject)))
            c.error(c.shop.whereKey(static_cast<uint32_t>(id), "subject"),
                    "offer " + std::to_string(id) + ": a goods offer (kind 1) of a goods item");
        if (id >= 10) {
            if (s.kind != 2)
                c.error(c.shop.whereKey(static_cast<uint32_t>(id), "kind"),
                        "offer " + std::to_string(id) + ": offline caps are kind 2");
            if (s.subject <= lastHours)
                c.error(c.shop.whereKey(static_cast<uint32_t>(id), "subject"),
                        "offer " + std::to_string(id) + ": offline caps rise strictly from more than 1 hour");
            lastHours = s.subject;
        }
    }
    for (size_t i = 0; i < c.shop.size(); ++i) {
        const auto s = c.shop.row(i);
        if (s.gemPrice < 1)
            c.error(c.shop.where(i, "gemPrice"), "offer " + std::to_string(s.id) + ": needs a gem price");
        if (s.kind == 3 && (s.subject < 1 || s.subject > 24 || text(s.picture).empty()))
            c.error(c.shop.where(i, "subject"),
                    "offer " + std::to_string(s.id) + ": a map offer names a map 1..24 and a picture");
        if (s.kind == 1 && s.id > 14 && !c.isGoods(s.subject))
            c.error(c.shop.where(i, "subject"),
                    "offer " + std::to_string(s.id) + ": " + std::to_string(s.subject) + " is not a goods item");
    }
    // Gem products: cards 1..3 at levels 3, 2, 1; random products stay within 600; 10 sets the rate.
    for (size_t i = 0; i < c.gems.size(); ++i) {
        const auto g = c.gems.row(i);
        const int card = g.id >= 1 && g.id <= 3 ? 4 - g.id : 0;
        if (g.cardLevel != card)
            c.error(c.gems.where(i, "cardLevel"),
                    "product " + std::to_string(g.id) + ": card level " + std::to_string(card));
        if (g.randomGems && g.gems > 600)
            c.error(c.gems.where(i, "gems"),
                    "product " + std::to_string(g.id) + ": a random product grants at most 600 gems");
        if (g.id == 10 && (g.price < 1 || g.gems < 1))
            c.error(c.gems.where(i, "price"), "product 10 sets the exchange rate: price and gems of 1 or more");
    }
    // gem.bin is never read; it mirrors gem_android.bin row for row.
    const CompiledTable* copy = c.tables.find("gem");
    const CompiledTable* original = c.tables.find("gem_android");
    for (size_t i = 0; i < std::max(copy->rowCount(), original->rowCount()); ++i)
        if (i >= copy->rowCount() || i >= original->rowCount() || copy->rows[i] != original->rows[i]) {
            c.error(i < copy->rowCount() ? c.gemCopy.where(i, "id") : c.gemCopy.file(),
                    "gem.csv is a copy of gem_android.csv; they differ from this row on");
            break;
        }
}

// ------------------------------------------------------------------ rules: stories and the tutorial

void storyRules(Content& c) {
    for (int opening : {1, 2, 3, 6}) {
        if (!c.storyHasLine(opening, 1)) {
            c.error(c.story.file(), "opening story " + std::to_string(opening) + " needs line 1");
            continue;
        }
        const uint32_t key = static_cast<uint32_t>(opening) * 1000 + 1;
        const std::string page = text(c.story.at(key).text);
        std::stringstream lines(page);
        std::string line;
        int count = 0;
        while (std::getline(lines, line, '#')) {
            ++count;
            if (characters(line) > 16)
                c.error(c.story.whereKey(key, "text"), "opening page line '" + line + "' is longer than 16 characters");
        }
        if (count > 6) c.error(c.story.whereKey(key, "text"), "an opening page shows at most 6 lines");
    }
    for (int battle : {4, 5}) {
        if (c.storyLength(battle) < 4)
            c.error(c.story.file(), "first-battle story " + std::to_string(battle) + " needs lines 1..4");
        for (int line = 1; line <= 4; ++line)
            if (c.storyHasLine(battle, line)) {
                const uint32_t key = static_cast<uint32_t>(battle) * 1000 + static_cast<uint32_t>(line);
                if (characters(text(c.story.at(key).text)) > 36)
                    c.error(c.story.whereKey(key, "text"), "a first-battle bubble holds about 36 characters");
            }
    }
    // Lines run 1, 2, 3 without gaps.
    for (size_t i = 0; i < c.story.size(); ++i) {
        const auto r = c.story.row(i);
        if (r.line < 1 || (r.line > 1 && !c.storyHasLine(r.storyId, r.line - 1)))
            c.error(c.story.where(i, "line"), "story " + std::to_string(r.storyId) + " line " + std::to_string(r.line) +
                                                  " follows a gap: the story ends before it");
    }
    // Tutorial: the first step of a guide that highlights nothing is a story step.
    for (int step : {1, 8, 9, 16, 23, 31, 36, 40, 41}) {
        if (!c.lead.has(static_cast<uint32_t>(step))) continue;
        const auto l = c.lead.at(static_cast<uint32_t>(step));
        if (l.storyId == 0 || !c.storyHasLine(l.storyId, 1))
            c.error(
                c.lead.whereKey(static_cast<uint32_t>(step), "storyId"),
                "step " + std::to_string(step) +
                    " opens a guide without a highlight: it must show a story (a bubble would swallow every touch)");
    }
    for (size_t i = 0; i < c.lead.size(); ++i) {
        const auto l = c.lead.row(i);
        if (l.storyId != 0 && !c.storyHasLine(l.storyId, 1))
            c.error(c.lead.where(i, "storyId"),
                    "step " + std::to_string(l.id) + ": story " + std::to_string(l.storyId) + " has no line 1");
        if (l.storyId == 0 && characters(text(l.text)) > 25)
            c.error(c.lead.where(i, "text"),
                    "step " + std::to_string(l.id) + ": a guide bubble fits about 25 characters");
    }
}

// ------------------------------------------------------------------ rules: language texts

// Formatted texts and the conversions the code passes, in order (s = text, d = integer, f = float).
const std::map<int, std::string> kFormattedTexts = {
    {2, "s"},    {4, "ss"},    {7, "d"},    {14, "s"},   {17, "s"},   {21, "dd"},  {23, "dd"},  {27, "sd"},
    {30, "d"},   {36, "s"},    {43, "ds"},  {46, "s"},   {48, "s"},   {51, "s"},   {52, "s"},   {53, "s"},
    {54, "d"},   {60, "d"},    {66, "d"},   {67, "s"},   {68, "d"},   {71, "d"},   {78, "d"},   {82, "s"},
    {85, "s"},   {86, "s"},    {87, "s"},   {91, "s"},   {92, "s"},   {94, "s"},   {97, "d"},   {98, "dd"},
    {104, "s"},  {109, "d"},   {111, "s"},  {112, "sd"}, {114, "d"},  {116, "s"},  {118, "s"},  {119, "s"},
    {125, "d"},  {126, "s"},   {127, "d"},  {128, "dd"}, {129, "d"},  {137, "d"},  {138, "dd"}, {146, "d"},
    {147, "d"},  {148, "s"},   {150, "s"},  {153, "f"},  {160, "dd"}, {161, "ss"}, {162, "s"},  {163, "sd"},
    {164, "sd"}, {165, "sdd"}, {238, "d"},  {239, "dd"}, {240, "d"},  {241, "s"},  {242, "s"},  {245, "s"},
    {247, "d"},  {250, "d"},   {254, "d"},  {284, "s"},  {285, "sd"}, {286, "d"},  {287, "dd"}, {288, "d"},
    {289, "s"},  {369, "d"},   {376, "ds"}, {377, "s"},  {387, "d"},  {400, "sd"}, {407, "d"},  {409, "d"},
    {410, "d"},  {411, "d"},   {416, "s"},  {418, "ss"}, {419, "s"},  {422, "s"},  {423, "ds"}, {424, "d"},
    {425, "s"},  {429, "sd"},  {430, "s"},  {434, "sd"}, {441, "d"},  {450, "d"},  {451, "d"},  {461, "sdd"},
    {462, "dd"}, {463, "ddd"}, {466, "d"},
};

// Texts the code reaches by offset rather than by a literal id.
const std::vector<std::pair<int, int>> kTextRanges = {
    {166, 181},  // attribute names, 165 + type
    {182, 191},  // hero attribute names, 182 + index
    {192, 197},  // equipment slots, 191 + slot
    {198, 201},  // skill targets, 197 + target
    {202, 211},  // count bands
    {212, 216},  // grade names, 211 + grade
    {217, 237},  // assistant effect names by place and code
    {269, 283},  // loading tips, one drawn at random
};

// "s", "d", "f" per conversion; "?" for one the game cannot format.
std::string conversions(const std::string& textValue) {
    static const std::regex kConversion("%[-+ #0]*[0-9]*(\\.[0-9]+)?([a-zA-Z%]?)");
    std::string out;
    for (std::sregex_iterator m(textValue.begin(), textValue.end(), kConversion), end; m != end; ++m) {
        const std::string letter = (*m)[2].str();
        if (letter == "%") continue;
        out += letter == "s" ? "s" : (letter == "d" || letter == "i") ? "d" : letter == "f" ? "f" : "?";
    }
    return out;
}

// Ids passed to localLanguage: literal numbers, and the file's own `constexpr int kName = N;`.
std::set<int> languageIdsInCode(const std::string& codeDir) {
    std::set<int> ids;
    static const std::regex kCall("localLanguage\\s*\\(\\s*([0-9]+|k\\w+)\\s*\\)");
    static const std::regex kConstant("constexpr\\s+int\\s+(k\\w+)\\s*=\\s*([0-9]+)\\s*;");
    std::error_code error;
    for (fs::recursive_directory_iterator it(codeDir, error), end; !error && it != end; it.increment(error)) {
        const std::string ext = it->path().extension().string();
        if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        bool ok = false;
        const std::string source = readFile(it->path().string(), ok);
        std::map<std::string, int> constants;
        for (std::sregex_iterator m(source.begin(), source.end(), kConstant), stop; m != stop; ++m)
            constants[(*m)[1].str()] = std::stoi((*m)[2].str());
        for (std::sregex_iterator m(source.begin(), source.end(), kCall), stop; m != stop; ++m) {
            const std::string argument = (*m)[1].str();
            if (std::isdigit(static_cast<unsigned char>(argument[0]))) {
                ids.insert(std::stoi(argument));
            } else if (const auto found = constants.find(argument); found != constants.end()) {
                ids.insert(found->second);
            }
        }
    }
    return ids;
}

void languageRules(Content& c) {
    const auto& v = c.language;
    std::set<int> needed;
    for (const auto& [id, format] : kFormattedTexts) needed.insert(id);
    for (const auto& [from, to] : kTextRanges)
        for (int id = from; id <= to; ++id) needed.insert(id);
    if (!c.sources.codeDir.empty()) {
        const std::set<int> inCode = languageIdsInCode(c.sources.codeDir);
        needed.insert(inCode.begin(), inCode.end());
    }
    requireIds(c, v.file(), "language texts the game reads", std::vector<int>(needed.begin(), needed.end()),
               [&](int id) { return v.has(static_cast<uint32_t>(id)); });
    for (size_t i = 0; i < v.size(); ++i) {
        const auto l = v.row(i);
        const std::string found = conversions(text(l.text));
        const auto it = kFormattedTexts.find(l.id);
        const std::string expected = it == kFormattedTexts.end() ? "" : it->second;
        if (found != expected) {
            auto describe = [](const std::string& s) { return s.empty() ? std::string("none") : s; };
            c.error(v.where(i, "text"), "text " + std::to_string(l.id) + ": conversions " + describe(found) +
                                            ", but the game passes " + describe(expected) +
                                            " (s text, d integer, f float; write a literal percent as %%)");
        }
    }
}

// ------------------------------------------------------------------ the rule list

const std::vector<Rule> kRules = {
    fixedIdsExist, troopRules,      monsterPools,      skillRules,    skillSounds,   itemRules,
    setRules,      mapRecords,      strongholdRecords, worldMapRules, fogMapRules,   overviewMapRules,
    buildingRules, technologyRules, smallTableRules,   storyRules,    languageRules,
};

}  // namespace

ContentSources contentSourcesAt(const std::string& root) {
    const fs::path base(root);
    return {(base / "Resources").string(), (base / "content" / "audio" / "sounds.txt").string(),
            (base / "Classes").string()};
}

void runContentChecks(const CompiledTables& tables, const ContentSources& sources, Diagnostics& diagnostics) {
    Content content(tables, sources, diagnostics);
    if (content.hasMaps()) {
        for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id)
            content.worldMaps[id] = loadWorldMap(sources.resourceDir + "/" + worldmap::mapFile(id), id, diagnostics);
    }
    for (const Rule& rule : kRules) rule(content);
}
