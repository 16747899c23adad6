// Cross-reference checks of the shipped content, run by `tablec check` after every table has
// compiled cleanly.
//
// A check receives all nineteen tables (CompiledTables::find("item"), rows readable as the game's
// records with CompiledTable::record<tagTItemCfg>(i)) and reports each problem with
// diagnostics.error(table.location(i, "fieldName"), "why"), which names file:line:column.
#pragma once

#include "tablec/CompiledTables.h"
#include "tablec/Diagnostics.h"

void runContentChecks(const CompiledTables& tables, Diagnostics& diagnostics);
