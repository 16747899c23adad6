// The wallet server's answer about one order: a paid order still stored is granted, reported
// finished and deleted in the same step, so a second or late answer finds nothing to grant.
#include <rapidjson/document.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "net/HttpHandler.h"
#include "net/ReplyMembers.h"
#include "save/DBUtil.h"
#include "ui/Notices.h"

namespace {
constexpr int kPaid = 1;
}

void HttpHandler::queryOrderCallback(rapidjson::Document& doc) {
    constexpr const char* kRequest = "orderquery";
    const std::optional<int> status = reply_member::integer(doc, kRequest, "status");
    const std::optional<std::string> orderId = reply_member::text(doc, kRequest, "out_trade_no");
    if (!status || *status != kPaid || !orderId) {
        return;
    }
    DBUtil* db = DBUtil::getInstance();
    const DbRows rows = db->searchData("select buyType from payorder where orderId = ?", {*orderId});
    if (rows.empty()) {
        return;  // granted before, or cancelled
    }
    int buyType = reply_member::integer(doc, kRequest, "buytype").value_or(0);
    if (buyType < 1) {
        buyType = std::atoi(rows.front().at("buyType").c_str());
    }
    if (buyType < 1) {
        showStringCenter("buyType error");
        return;
    }
    if (!grantPurchase) {
        engine::log("order %s is paid but nothing grants purchases yet; kept for a later query", orderId->c_str());
        return;
    }
    grantPurchase(buyType);
    finishOrder(orderId->c_str(), buyType);
    db->deleteData("delete from payorder where orderId = ?", {*orderId});
}
