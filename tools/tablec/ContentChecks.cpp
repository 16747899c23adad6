#include "tablec/ContentChecks.h"

#include <vector>

#include "data/TableRecords.h"

namespace {

using ContentCheck = void (*)(const CompiledTables& tables, Diagnostics& diagnostics);

// The rules, run in this order; add each new rule here.
const std::vector<ContentCheck> kChecks = {
};

}  // namespace

void runContentChecks(const CompiledTables& tables, Diagnostics& diagnostics) {
    for (ContentCheck check : kChecks) {
        check(tables, diagnostics);
    }
}
