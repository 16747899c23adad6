// The game-server protocol: sends every request of the game and routes each reply to the handler
// that asked for it. Bodies are name=value pairs joined by "&" with every value form-encoded;
// replies are JSON objects. Main thread only; replies arrive there through engine::HttpClient.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include <rapidjson/fwd.h>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class HttpHandler : public engine::Ref {
public:
    using ReplyHandler = std::function<void(rapidjson::Document& reply)>;

    // Request numbers count 1 .. kIndexWrap, then 0, 1, ...
    static constexpr int kIndexWrap = 1000000000;
    // Tag of the notice a login reply flagging the save puts up.
    static constexpr int kSaveErrorTag = 963853;
    // Gem changes larger than this (either way) are reported.
    static constexpr int kGemReportThreshold = 100;

    static HttpHandler* getIns();

    // POST to (baseUrl, or the game server's base when empty) + path. The reply goes to
    // `handler` while `target` (may be null) is kept alive; a failed transfer, an unparsable or
    // non-object reply never reaches it.
    void sendRequestPost(const std::string& path, const std::string& body, engine::Ref* target, ReplyHandler handler,
                         const std::string& baseUrl = "");
    // The reply router.
    void requestComplete(engine::HttpClient& client, const engine::HttpResponse& response);
    // Parses the body of a reply to `path`; a JSON object goes to `handler`, anything else is
    // logged.
    static void handleReplyBody(const std::string& path, const std::string& body, const ReplyHandler& handler);

    void login();
    // Reports a gem change; `reason` may be null, `seq` 0 takes the next message number.
    // Nothing is sent while no account id is known.
    void sendGemLogRequest(int addGem, const char* reason, int seq);
    // Reports a gem change larger than kGemReportThreshold (either way); smaller ones are not sent.
    void reportGemChange(int delta, const char* reason);
    // A purchase receipt (message number `seq`); its reply is dropped.
    void sendReceipt(int seq, bool isTest, const std::string& receipt, const std::string& productName, int time,
                     int utime);
    void useDuihuanma(const char* code);
    // One wallet order, or every stored order with an id longer than 5 characters when null.
    void queryOrder(const char* orderId);
    void finishOrder(const char* orderId, int buyType);

    void loginCallback(rapidjson::Document& reply);
    void useDuihuanmaCallback(rapidjson::Document& reply);
    void queryOrderCallback(rapidjson::Document& reply);
    void finishOrderCallback(rapidjson::Document& reply);
    void gemLogRequestComplete(engine::HttpClient& client, const engine::HttpResponse& response);

    // Counter 77 plus one, stored; numbers gem reports and receipts across restarts.
    int getBaowenSeq();
    // The next request number.
    static int getIndex();
    // Makes the next getIndex() follow `last` (tests reach the wrap this way).
    static void setLastIndex(int last);
    // The "utime" of reports and receipts: microseconds within the current second of the device
    // clock.
    static int currentMicroseconds();
    // `text` with every byte outside A-Z a-z 0-9 - . _ ~ written as %XX.
    static std::string formEncode(const std::string& text);

    // Called after a login reply changed the announcement text (the city refreshes its buttons).
    std::function<void()> onGonggaoChanged;
    // Grants a paid gem product (PlayData::iapBuy(buyType, false)); installed by the purchase
    // flow. Without it a paid order is kept for a later query and a redeemed product is refused.
    std::function<void(int buyType)> grantPurchase;

    // Replies still awaited by the router.
    size_t pendingCount() const { return pending_.size(); }

private:
    using Completion = std::function<void(engine::HttpClient&, const engine::HttpResponse&)>;

    struct Pending {
        engine::Ref* target = nullptr;
        ReplyHandler handler;
        std::string path;  // for the log
    };

    HttpHandler();
    // Sends one POST; its completion runs on the main thread.
    void post(const std::string& url, const std::string& body, const std::string& tag, Completion completion);
    std::string walletBase();

    std::unordered_map<int, Pending> pending_;
};
