// Wallet orders waiting for the wallet server (table `payorder`), kept in memory once read.
#include <algorithm>

#include "save/PlayData.h"

// Reads the table on first use. recordOrder() and removeOrder() must then mirror each change in
// the cache, since it is not read again here.
const DbRows& PlayData::orders() {
    if (!ordersCache_) {
        ordersCache_ = DBUtil::getInstance()->searchData("select orderId, buyType from payorder");
    }
    return *ordersCache_;
}

bool PlayData::recordOrder(const std::string& orderId, int buyType) {
    // The table is written first, so a failed insert leaves no order in memory that the table
    // lacks.
    if (!DBUtil::getInstance()->insertData("insert into payorder (orderId, buyType) values(?, ?)",
                                           {orderId, buyType})) {
        return false;
    }
    DBUtil::getInstance()->requireFullSync();  // a paid order must not be forgotten
    // An unread cache stays unread; the first orders() call will find the new row in the table.
    if (ordersCache_) ordersCache_->push_back({{"orderId", orderId}, {"buyType", std::to_string(buyType)}});
    return true;
}

// Returns a copy, so a caller can keep its rows while removeOrder() erases them from the cache. A
// null orderId selects all orders.
DbRows PlayData::getOrderVector(const char* orderId) {
    const DbRows& all = orders();
    if (orderId == nullptr) {
        return all;
    }
    DbRows matching;
    std::copy_if(all.begin(), all.end(), std::back_inserter(matching),
                 [orderId](const DbRow& row) { return row.at("orderId") == orderId; });
    return matching;
}

bool PlayData::removeOrder(const std::string& orderId) {
    if (!DBUtil::getInstance()->deleteData("delete from payorder where orderId = ?", {orderId})) {
        return false;
    }
    DBUtil::getInstance()->requireFullSync();  // nor granted twice
    if (ordersCache_) {
        DbRows& rows = *ordersCache_;
        rows.erase(
            std::remove_if(rows.begin(), rows.end(), [&](const DbRow& row) { return row.at("orderId") == orderId; }),
            rows.end());
    }
    return true;
}
