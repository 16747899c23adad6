// Cross-reference checks of the shipped content, run by `tablec check` after every table has
// compiled cleanly.
//
// A check receives all nineteen tables (CompiledTables::find("item"), rows readable as the game's
// records with CompiledTable::record<tagTItemCfg>(i)) and reports each problem with
// diagnostics.error(table.location(i, "fieldName"), "why"), which names file:line:column.
//
// The rules describe the shipped content, a complete game: besides the tables they read the world
// maps (which strongholds stand on which map, camps, portals), the sound list (skill sounds) and
// the game's sources (the language ids the code reads), all found below a checkout's root
// (contentSourcesAt). An empty place skips the rules that need it.
#pragma once

#include <string>

#include "tablec/CompiledTables.h"
#include "tablec/Diagnostics.h"

struct ContentSources {
    std::string resourceDir;  // holds data/map/map01/map%02d.tmx and blackCloud2.tmx; "" skips the map rules
    std::string soundList;    // content/audio/sounds.txt; "" skips the sound rule
    std::string codeDir;      // the game's sources, scanned for localLanguage(N); "" skips that scan
};

// The places below the checkout root `root`: Resources/, content/audio/sounds.txt, Classes/.
ContentSources contentSourcesAt(const std::string& root);

void runContentChecks(const CompiledTables& tables, const ContentSources& sources, Diagnostics& diagnostics);
