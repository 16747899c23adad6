/*
 * Builds the game's server requests, sends them as POSTs and brings the replies back to their
 * handlers. Requests that expect a JSON answer go through sendRequestPost, which files the handler
 * in pending_ under a number that travels as the request's tag; requestComplete finds the entry by
 * that tag, removes it and lets handleReplyBody parse the body. Gem reports and receipts skip this
 * table and call post directly, tagged with a message number from the save data. With no server
 * base address nothing is sent.
 */
#include "net/HttpHandler.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "net/NetHooks.h"
#include "net/NetTime.h"
#include "net/ReplyMembers.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr double kTimeoutSeconds = 10;
// Initial capacity of the parser's stack; it grows as a reply needs.
constexpr size_t kParseStackBytes = 1024;
constexpr const char* kProductCode = "brenmarch";
// Stored orders with shorter ids are not queried.
constexpr size_t kMinStoredOrderIdLength = 5;

// Shared by all requests; starting at 0 makes the first number handed out 1.
int g_lastIndex = 0;

std::string number(int64_t value) {
    return std::to_string(value);
}

}  // namespace

// The instance is allocated once and not deleted here, which lets the completion lambdas capture
// this. Requests that name it as their target retain and release it in pairs.
HttpHandler* HttpHandler::getIns() {
    static HttpHandler* instance = new HttpHandler();
    return instance;
}

// 100 is the initial bucket count of the table, not a limit on waiting requests.
HttpHandler::HttpHandler() : pending_(100) {}

int HttpHandler::getIndex() {
    // The wrap value itself is still handed out: after 999999999 come 1000000000, 0 and 1.
    g_lastIndex = g_lastIndex >= kIndexWrap ? 0 : g_lastIndex + 1;
    return g_lastIndex;
}

void HttpHandler::setLastIndex(int last) {
    g_lastIndex = last;
}

int HttpHandler::currentMicroseconds() {
    // The remainder is below 1000000, so the cast to int cannot overflow.
    return static_cast<int>(engine::Clock::current().deviceMicroseconds() % 1000000);
}

std::string HttpHandler::formEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: a negative char would give a negative index into kHex below. A
    // space (0x20) becomes "%20" and the byte 0xE8 becomes "%E8".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Adds first and reads afterwards, so each call uses up a number even if the caller then sends
// nothing.
int HttpHandler::getBaowenSeq() {
    PlayData* data = PlayData::data();
    data->addMacros(counter::kMessageSeq, 1);
    return data->getMacrosCount(counter::kMessageSeq);
}

// Reads the stored parameter on every call, so a changed value applies from the next order
// request.
std::string HttpHandler::walletBase() {
    return ServerConfig::instance().walletBase(PlayData::data()->getSystemParam("wechatpayurl"));
}

void HttpHandler::post(const std::string& url, const std::string& body, const std::string& tag, Completion completion) {
    engine::HttpRequest request;
    request.url = url;
    request.method = engine::HttpRequest::Method::Post;
    request.body = body;
    request.tag = tag;
    request.timeoutSeconds = kTimeoutSeconds;
    engine::HttpClient::instance().send(std::move(request), std::move(completion));
}

// --- routing -------------------------------------------------------------------------------

void HttpHandler::sendRequestPost(const std::string& path, const std::string& body, engine::Ref* target,
                                  ReplyHandler handler, const std::string& baseUrl) {
    // Base and path are joined as they stand. Game-server paths such as "firstLogin" have no
    // leading slash, while the wallet paths bring their own.
    const std::string base = baseUrl.empty() ? ServerConfig::instance().gameBase() : baseUrl;
    // Leaves before a number is taken or the target retained, so there is nothing to undo; the
    // handler is dropped without being called.
    if (base.empty()) {
        return;  // offline
    }
    const int index = getIndex();
    // emplace does not overwrite an existing key, so a stale entry has to go first, and its
    // target's reference with it. Its handler is never run.
    auto previous = pending_.find(index);
    if (previous != pending_.end()) {
        // The counter has come round to a request that never completed.
        if (previous->second.target != nullptr) {
            previous->second.target->release();
        }
        pending_.erase(previous);
    }
    // This reference belongs to the pending entry and is given back in requestComplete, or above
    // when the number is reused.
    if (target != nullptr) {
        target->retain();
    }
    pending_.emplace(index, Pending{target, std::move(handler), path});
    post(base + path, body, number(index), [this](engine::HttpClient& client, const engine::HttpResponse& response) {
        requestComplete(client, response);
    });
}

void HttpHandler::requestComplete(engine::HttpClient&, const engine::HttpResponse& response) {
    if (response.tag.empty()) {
        return;
    }
    char* end = nullptr;
    // strtol reports overflow only through errno and does not clear it on success, so an old error
    // would otherwise reject a good tag.
    errno = 0;
    const long index = std::strtol(response.tag.c_str(), &end, 10);
    // The whole tag must be a number: "12" is looked up, "12x" is treated as unknown. A second
    // completion for the same number also finds nothing and is ignored.
    auto found = errno == 0 && *end == '\0' ? pending_.find(static_cast<int>(index)) : pending_.end();
    if (found == pending_.end()) {
        return;
    }
    // The entry leaves the table before the handler runs, because a handler may send further
    // requests, and an insertion can rehash the map and invalidate the iterator.
    Pending entry = std::move(found->second);
    pending_.erase(found);

    if (!response.succeeded) {
        engine::logWarning("server request %s failed: %s", entry.path.c_str(), response.error.c_str());
    } else {
        handleReplyBody(entry.path, response.body, entry.handler);
    }
    // Released only after the handler has returned, and on failure too, so the target outlives its
    // callback and no reference is left behind.
    if (entry.target != nullptr) {
        entry.target->release();
    }
}

void HttpHandler::handleReplyBody(const std::string& path, const std::string& body, const ReplyHandler& handler) {
    // With a null allocator the document creates and owns its own, so the reply's values die with
    // doc; a handler must copy what it wants to keep.
    rapidjson::Document doc(nullptr, kParseStackBytes);
    // Iterative parsing: a deeply nested reply cannot exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (doc.HasParseError()) {
        engine::logWarning("server reply to %s is not JSON (offset %zu: %s)", path.c_str(), doc.GetErrorOffset(),
                           rapidjson::GetParseError_En(doc.GetParseError()));
    } else if (!doc.IsObject()) {
        engine::logWarning("server reply to %s is not a JSON object", path.c_str());
    } else if (handler) {
        handler(doc);
    }
}

// --- login ---------------------------------------------------------------------------------

void HttpHandler::login() {
    PlayData* data = PlayData::data();
    const std::string body = "id=" + number(data->getMacrosCount(counter::kAccountId)) +
                             "&deviceid=" + formEncode(net_host::deviceId()) +
                             "&gem=" + number(data->getItemCount(itemtype::kGoods, goods::kGems)) +
                             "&qudao=" + formEncode(net_host::qudao());
    sendRequestPost("firstLogin", body, this, [this](rapidjson::Document& doc) { loginCallback(doc); });
}

void HttpHandler::loginCallback(rapidjson::Document& doc) {
    constexpr const char* kRequest = "firstLogin";
    PlayData* data = PlayData::data();

    const std::optional<int> isban = reply_member::integer(doc, kRequest, "isban");
    // A missing or unreadable "isban" counts as not banned, so a reply without it lifts an earlier
    // ban. Other non-zero values are stored as 1.
    data->setMacros(counter::kBanState, isban && *isban != 0 ? 1 : 0);

    const std::optional<int> error = reply_member::integer(doc, kRequest, "error");
    const std::optional<int> id = reply_member::integer(doc, kRequest, "id");
    // A flagged reply never hands out an account id. Otherwise the id is adopted only while the
    // save has none, so later logins cannot change it.
    if (error && *error != 0) {
        // The flagged save is not played: the notice stays on every scene of the run.
        const std::string message = "存档" + number(id.value_or(0)) + "异常！";
        net_notice::standing(kSaveErrorTag, message);
    } else if (data->getMacrosCount(counter::kAccountId) < 1 && id && *id > 0) {
        data->setMacros(counter::kAccountId, *id);
    }

    // Set for a flagged save as well, but not after a failed transfer or an unparsable reply,
    // since this callback does not run then.
    data->loginAnswered = true;

    if (auto gonggao = reply_member::text(doc, kRequest, "gonggao")) {
        // The text is stored before the hook runs, so a listener reading it sees the new one. The
        // hook fires for each reply carrying the member, without comparing texts.
        data->gonggaoText = *gonggao;
        if (onGonggaoChanged) {
            onGonggaoChanged();
        }
    }
    if (auto config = reply_member::text(doc, kRequest, "config")) {
        data->setSystemConfig(2, *config);
    }
    if (auto huodong = reply_member::text(doc, kRequest, "huodong")) {
        data->setHuodongConfig(*huodong);
    }
}

// --- reports -------------------------------------------------------------------------------

void HttpHandler::reportGemChange(int delta, const char* reason) {
    // Widened before abs because the absolute value of the smallest int does not fit an int. The
    // limit is exclusive: 100 and -100 are not reported, 101 and -101 are.
    if (std::abs(static_cast<long long>(delta)) > kGemReportThreshold) {
        sendGemLogRequest(delta, reason, 0);
    }
}

void HttpHandler::sendGemLogRequest(int addGem, const char* reason, int seq) {
    PlayData* data = PlayData::data();
    const int account = data->getMacrosCount(counter::kAccountId);
    const std::string base = ServerConfig::instance().gameBase();
    // Checked before a message number is drawn, so a report that cannot be sent uses none up.
    if (account < 1 || base.empty()) {
        return;
    }
    if (seq == 0) {
        seq = getBaowenSeq();
    }
    // The fields travel in the query string and the body stays empty. gemCount is the count at the
    // time of sending, so it includes addGem only if the caller has already applied the change.
    const std::string url = base + "gemChange?seq=" + number(seq) + "&id=" + number(account) +
                            "&gemCount=" + number(data->getItemCount(itemtype::kGoods, goods::kGems)) +
                            "&addGem=" + number(addGem) + "&time=" + number(NetTime::getIns()->getTime()) +
                            "&utime=" + number(currentMicroseconds()) +
                            "&des=" + formEncode(reason != nullptr ? reason : "");
    // The tag is the message number, which comes from a different sequence than the router's
    // request numbers; this completion uses it only for the log and must not be swapped for
    // requestComplete.
    post(url, "", number(seq), [this](engine::HttpClient& client, const engine::HttpResponse& response) {
        gemLogRequestComplete(client, response);
    });
}

void HttpHandler::gemLogRequestComplete(engine::HttpClient&, const engine::HttpResponse& response) {
    if (!response.succeeded) {
        engine::logWarning("gem change report %s not delivered: %s", response.tag.c_str(), response.error.c_str());
    }
}

// The number and both times come from the caller, so the report can carry the same values as the
// stored purchase row.
void HttpHandler::sendReceipt(int seq, bool isTest, const std::string& receipt, const std::string& productName,
                              int time, int utime) {
    const std::string base = ServerConfig::instance().gameBase();
    if (base.empty()) {
        return;
    }
    // Encoding the receipt matters because characters such as "+", "=" and "&" have a meaning in
    // form data; "+" goes out as "%2B".
    const std::string body = "id=" + number(PlayData::data()->getMacrosCount(counter::kAccountId)) +
                             "&test=" + number(isTest ? 1 : 0) + "&encodingString=" + formEncode(receipt) +
                             "&item=" + formEncode(productName) + "&time=" + number(time) + "&utime=" + number(utime) +
                             "&seq=" + number(seq);
    post(base + "receipt", body, number(seq), nullptr);
}

// --- redeem codes --------------------------------------------------------------------------

void HttpHandler::useDuihuanma(const char* code) {
    // A null code is sent as an empty value rather than stopping the request.
    const std::string body = "id=" + number(PlayData::data()->getMacrosCount(counter::kAccountId)) +
                             "&duihuanma=" + formEncode(code != nullptr ? code : "") +
                             "&qudao=" + formEncode(net_host::qudao());
    sendRequestPost("userMa", body, this, [this](rapidjson::Document& doc) { useDuihuanmaCallback(doc); });
}

// --- wallet orders -------------------------------------------------------------------------

void HttpHandler::queryOrder(const char* orderId) {
    const std::string base = walletBase();
    // Needed although sendRequestPost checks too: an empty base there means the game server, so
    // the order query would go to the wrong host.
    if (base.empty()) {
        return;
    }
    std::vector<std::string> orders;
    // An id given by the caller is queried whatever its length; the length test applies to stored
    // rows only, where "12345" is skipped and "123456" is queried.
    if (orderId != nullptr) {
        orders.emplace_back(orderId);
    } else {
        for (const DbRow& row : PlayData::data()->getOrderVector(nullptr)) {
            const std::string& id = row.at("orderId");
            if (id.size() > kMinStoredOrderIdLength) {
                orders.push_back(id);
            }
        }
    }
    // Each order is a request of its own with its own number, so the replies may arrive in any
    // order and one failure does not affect the others.
    for (const std::string& id : orders) {
        sendRequestPost(
            "/orderquery", "out_trade_no=" + formEncode(id), this,
            [this](rapidjson::Document& doc) { queryOrderCallback(doc); }, base);
    }
}

void HttpHandler::finishOrder(const char* orderId, int buyType) {
    const std::string body = "userid=" + number(PlayData::data()->getMacrosCount(counter::kAccountId)) +
                             "&out_trade_no=" + formEncode(orderId != nullptr ? orderId : "") +
                             "&buytype=" + number(buyType) + "&product=" + kProductCode;
    const std::string base = walletBase();
    // As in queryOrder, an empty wallet base must stop here or the request would fall back to the
    // game server.
    if (base.empty()) {
        return;
    }
    sendRequestPost(
        "/finishorder", body, this, [this](rapidjson::Document& doc) { finishOrderCallback(doc); }, base);
}

void HttpHandler::finishOrderCallback(rapidjson::Document&) {
    // The wallet server only acknowledges; the order was granted before it was reported.
}
