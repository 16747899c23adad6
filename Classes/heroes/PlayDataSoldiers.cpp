/*
 * Adds each marching row's count to the home stock, then clears the marching stock, within one
 * transact call.
 */
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

void PlayData::disbandParty() {
    transact([this] {
        for (const DbRow& row : getItemVector(itemtype::kSoldiersMarching)) {
            addItem(itemtype::kSoldiersHome, rowInt(row, "id"), rowInt(row, "count"));
        }
        clearItems(itemtype::kSoldiersMarching);
        return true;
    });
}
