// The wallet server's answer about one order: a paid order still stored is granted and deleted
// in one save transaction, then reported finished, so a second or late answer finds nothing to
// grant and a killed process never grants an order twice.
#include <rapidjson/document.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "net/HttpHandler.h"
#include "net/NetHooks.h"
#include "net/ReplyMembers.h"
#include "save/PlayData.h"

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
    const DbRows rows = PlayData::data()->getOrderVector(orderId->c_str());
    if (rows.empty()) {
        return;  // granted before, or cancelled
    }
    int buyType = reply_member::integer(doc, kRequest, "buytype").value_or(0);
    if (buyType < 1) {
        buyType = std::atoi(rows.front().at("buyType").c_str());
    }
    if (buyType < 1) {
        net_notice::show("buyType error");
        return;
    }
    if (!grantPurchase) {
        engine::log("order %s is paid but nothing grants purchases yet; kept for a later query", orderId->c_str());
        return;
    }
    // The grant and the deletion of the order commit together: a process killed at any point
    // leaves the order either granted and gone, or untouched for the next query.
    PlayData* player = PlayData::data();
    const bool granted = player->transact([&] {
        grantPurchase(buyType);
        return player->removeOrder(*orderId);
    });
    if (!granted) {
        engine::logError("order %s: the grant could not be saved; kept for a later query", orderId->c_str());
        return;
    }
    finishOrder(orderId->c_str(), buyType);
}
