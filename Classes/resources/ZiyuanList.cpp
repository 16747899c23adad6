/*
 * Turns the stored offer into list rows: refresh collects the seq of each offered point whose
 * record exists, and createItem supplies a ZiyuanItem to draw it. Rows without a record are
 * skipped and logged.
 */
#include "resources/ZiyuanList.h"

#include <set>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "resources/ZiyuanItem.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

// Offer rows already reported as unknown, so a redraw of the list does not report them again.
std::set<int> reportedRows;

}  // namespace

ZiyuanList* ZiyuanList::create() {
    auto* list = new ZiyuanList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void ZiyuanList::refresh() {
    ids_.clear();
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (const DbRow& row : PlayData::data()->getZiyuandianVector(-1)) {
        const int seq = rowInt(row, "seq");
        const int id = rowInt(row, "id");
        if (tables->getResCfg(static_cast<unsigned short>(id)) == nullptr) {
            // insert reports true only for a seq not yet in the set, so the warning appears once
            // per seq during a run.
            if (reportedRows.insert(seq).second) {
                engine::logWarning("Offered resource point %d has no record %d: not shown", seq, id);
            }
            continue;
        }
        // The seq is kept, not the record id, because the same point can be offered in two rows.
        ids_.push_back(seq);
    }
    reloadTable();
}

BaseItem* ZiyuanList::createItem() {
    ZiyuanItem* item = ZiyuanItem::create();
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
