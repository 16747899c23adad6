// Wallet orders waiting for the wallet server (table `payorder`).
#include "save/PlayData.h"

bool PlayData::recordOrder(const std::string& orderId, int buyType) {
    return DBUtil::getInstance()->insertData("insert into payorder (orderId, buyType) values(?, ?)", {orderId, buyType});
}

DbRows PlayData::getOrderVector(const char* orderId) {
    DBUtil* db = DBUtil::getInstance();
    if (orderId == nullptr) {
        return db->searchData("select orderId, buyType from payorder");
    }
    return db->searchData("select orderId, buyType from payorder where orderId = ?", {orderId});
}

bool PlayData::removeOrder(const std::string& orderId) {
    return DBUtil::getInstance()->deleteData("delete from payorder where orderId = ?", {orderId});
}
