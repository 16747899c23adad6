/*
 * Runs the content rules over compiled tables. One Content object joins the tables, the source
 * paths and the diagnostics; the world maps are loaded into it first, then every rule in the list
 * gets it in turn. Rules report into the shared diagnostics, so a problem found by one doesn't
 * keep the next from running. The rule for fixed ids is defined here too: it demands the records
 * whose ids the game refers to by number.
 */
#include "tablec/ContentChecks.h"

#include <algorithm>
#include <filesystem>

#include "map/WorldMapRules.h"
#include "tablec/ContentRules.h"

namespace fs = std::filesystem;

namespace content_rules {

// ------------------------------------------------------------------ rules: ids the game names

void fixedIdsExist(Content& c) {
    // Wraps a table view as the plain id test requireIds expects. The test holds a reference to
    // the view, so it must not outlive it; here each one is used up within its own call.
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
    // The reverse of the requirement above: requireIds finds absent ids only, so a surplus
    // building such as 18 has to be caught by this loop.
    for (size_t i = 0; i < c.buildings.size(); ++i) {
        const int id = c.buildings.row(i).id;
        if (std::find(buildings.begin(), buildings.end(), id) == buildings.end())
            c.error(c.buildings.where(i, "id"),
                    "building " + std::to_string(id) + " has no place in the city (only 1..17 and 30..33)");
    }
    // An id of 10000 would run into the next type's keys: type 1 with id 10000 gives 20000, the
    // same key as type 2 with id 0.
    for (size_t i = 0; i < c.items.size(); ++i)
        if (c.items.row(i).id >= 10000)
            c.error(c.items.where(i, "id"), "item ids stay below 10000 (stock keys are type * 10000 + id)");
}

}  // namespace content_rules

namespace {

using namespace content_rules;

// ------------------------------------------------------------------ the rule list

const std::vector<Rule> kRules = {
    fixedIdsExist, troopRules,      monsterPools,      skillRules,    skillSounds,   itemRules,
    setRules,      mapRecords,      strongholdRecords, worldMapRules, fogMapRules,   overviewMapRules,
    buildingRules, technologyRules, smallTableRules,   storyRules,    languageRules,
};

}  // namespace

// Only joins paths and doesn't test whether they exist. None of the three comes out empty, even
// for an empty root, so going through here never asks for a rule to be skipped.
ContentSources contentSourcesAt(const std::string& root) {
    const fs::path base(root);
    return {(base / "Resources").string(), (base / "content" / "audio" / "sounds.txt").string(),
            (base / "Classes").string()};
}

void runContentChecks(const CompiledTables& tables, const ContentSources& sources, Diagnostics& diagnostics) {
    Content content(tables, sources, diagnostics);
    if (content.hasMaps()) {
        // Both ends are included, and every id gets an entry: a map file that is missing or can't
        // be read still yields one, marked as not loaded. This has to precede the rules, which
        // receive the finished Content.
        for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id)
            content.worldMaps[id] = loadWorldMap(sources.resourceDir + "/" + worldmap::mapFile(id), id, diagnostics);
    }
    for (const Rule& rule : kRules) rule(content);
}
