/*
 * Runs two HTTP servers in one process, each listening on its own thread, over one store and one
 * config. A request passes through handle(), which holds the mutex while the handler reads its
 * fields through Form, calls the store and answers through Reply, then logs the outcome. A
 * malformed field gives status 400, while most refusals by the store are a normal 200 reply with
 * "result" 0. start() has to succeed before withStore() or any request can use the store, and
 * stop() ends both listeners and joins their threads.
 */
#include "DevServer.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Applies to the request's body; a larger one is refused by the library before a handler runs and
// gets its reply from the error handler in route().
constexpr size_t kMaxRequestBytes = 64 * 1024;

// The request's name=value pairs (query and form body), read with their types; the first
// problem is kept for the 400 reply.
class Form {
public:
    explicit Form(const httplib::Request& req) : req_(req) {}

    // A missing field is noted and read as "", so a handler can read all its fields in a row and
    // check once with badRequest(). A field that is present but empty is no error here.
    std::string text(const char* name) {
        if (!req_.has_param(name)) {
            missing(name);
            return "";
        }
        return req_.get_param_value(name);
    }
    std::optional<std::string> optionalText(const char* name) {
        if (!req_.has_param(name)) {
            return std::nullopt;
        }
        return req_.get_param_value(name);
    }
    // The default range is that of int, which is why handlers can cast the result to int without
    // loss. Once any error is noted, later numbers return 0 unparsed, so the first problem stays
    // the one reported.
    int64_t integer(const char* name, int64_t low = INT_MIN, int64_t high = INT_MAX) {
        const std::string value = text(name);
        if (!error_.empty()) {
            return 0;
        }
        char* end = nullptr;
        errno = 0;
        const long long n = std::strtoll(value.c_str(), &end, 10);
        // strtoll reads "" as 0, so emptiness is tested separately. "12x" stops at the x and is
        // refused by the *end test; a number too big for 64 bits sets errno.
        if (value.empty() || errno != 0 || *end != '\0' || n < low || n > high) {
            error_ = std::string("\"") + name + "\" is not an integer in range: \"" + value + "\"";
            return 0;
        }
        return n;
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    void missing(const char* name) {
        if (error_.empty()) {
            error_ = std::string("\"") + name + "\" is missing";
        }
    }

    // Held by reference, so a Form must not outlive the request it reads.
    const httplib::Request& req_;
    std::string error_;
};

// A JSON object written member by member.
class Reply {
public:
    // The object is opened here and closed in sendTo(), so sendTo() is the last call on a Reply
    // and is made once.
    Reply() : writer_(buffer_) { writer_.StartObject(); }
    Reply& integer(const char* name, int64_t value) {
        writer_.Key(name);
        writer_.Int64(value);
        return *this;
    }
    Reply& text(const char* name, const std::string& value) {
        writer_.Key(name);
        writer_.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
        return *this;
    }
    void sendTo(httplib::Response& res, int status = 200) {
        writer_.EndObject();
        res.status = status;
        res.set_content(buffer_.GetString(), buffer_.GetSize(), "application/json; charset=utf-8");
    }

private:
    // Declared before the writer, which is constructed on it and writes into it.
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_;
};

// True means the 400 reply is already written and the handler must return at once. Handlers call
// it after reading their fields and before touching the store.
bool badRequest(Form& form, httplib::Response& res) {
    if (form.ok()) {
        return false;
    }
    Reply().text("message", form.error()).sendTo(res, 400);
    return true;
}

// Accepts the three text forms a local caller can have: the IPv6 loopback, any address of the IPv4
// 127 block, and that block mapped into IPv6, as a dual-stack socket reports it. rfind with
// position 0 is a "starts with" test.
bool isLoopback(const std::string& address) {
    return address == "::1" || address.rfind("127.", 0) == 0 || address.rfind("::ffff:127.", 0) == 0;
}

}  // namespace

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {}

// Destroying a thread that is still joinable ends the program, so the listeners are stopped and
// joined first.
DevServer::~DevServer() {
    stop();
}

int64_t DevServer::now() const {
    return options_.clock ? options_.clock() : static_cast<int64_t>(std::time(nullptr));
}

void DevServer::log(const std::string& line) const {
    if (options_.log) {
        options_.log(line);
    } else {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

// Both ports are bound before either thread starts, so a failure at any step returns false with no
// thread running.
bool DevServer::start(std::string& error) {
    store_ = std::make_unique<DevStore>(options_.dbPath);
    if (!store_->ok()) {
        error = store_->error();
        return false;
    }
    // A config that can't be read stops the start. Later on, currentConfig() only logs such a
    // failure and keeps the old values.
    if (!options_.configPath.empty()) {
        auto config = DevConfig::load(options_.configPath, error);
        if (!config) {
            return false;
        }
        config_ = *config;
    }

    game_ = std::make_unique<httplib::Server>();
    wallet_ = std::make_unique<httplib::Server>();
    route(*game_, "game");
    route(*wallet_, "wallet");

    auto bind = [&](httplib::Server& server, int port, int& bound, const char* name) {
        // Port 0 lets the system choose, and the chosen port is what gamePort() or walletPort()
        // then returns. A fixed port gives only success or failure, turned here into the port or
        // -1 so that one test covers both.
        bound =
            port == 0 ? server.bind_to_any_port(options_.host) : (server.bind_to_port(options_.host, port) ? port : -1);
        if (bound < 0) {
            error = std::string("cannot listen for the ") + name + " server on " + options_.host + ":" +
                    std::to_string(port);
            return false;
        }
        return true;
    };
    if (!bind(*game_, options_.gamePort, gamePort_, "game") ||
        !bind(*wallet_, options_.walletPort, walletPort_, "wallet")) {
        return false;
    }
    gameThread_ = std::thread([this] { game_->listen_after_bind(); });
    walletThread_ = std::thread([this] { wallet_->listen_after_bind(); });
    // stop() only reaches a listener that has started.
    while (!game_->is_running() || !wallet_->is_running()) {
        std::this_thread::yield();
    }
    return true;
}

// Both servers are told to stop before either thread is joined. The null and joinable tests make
// it harmless after a failed start or a second call. It must not be called from a handler, because
// the join waits for running handlers to finish.
void DevServer::stop() {
    if (game_) {
        game_->stop();
    }
    if (wallet_) {
        wallet_->stop();
    }
    if (gameThread_.joinable()) {
        gameThread_.join();
    }
    if (walletThread_.joinable()) {
        walletThread_.join();
    }
}

// Takes the same mutex as handle(), which is not recursive: calling this from a handler, or from
// within `work`, would deadlock.
void DevServer::withStore(const std::function<void(DevStore&)>& work) {
    std::lock_guard<std::mutex> lock(mutex_);
    work(*store_);
}

void DevServer::route(httplib::Server& server, const char* name) {
    server.set_payload_max_length(kMaxRequestBytes);
    // One request a connection: stopping never waits for an idle keep-alive to time out.
    server.set_keep_alive_max_count(1);
    // Wraps a member handler as the callback the library wants, with handle() around it for
    // locking and logging. The name is captured as a pointer, so it must outlive the server;
    // start() passes literals.
    auto on = [this, name](Handler handler) {
        return [this, name, handler](const httplib::Request& req, httplib::Response& res) {
            handle(name, handler, req, res);
        };
    };
    if (std::string(name) == "game") {
        server.Post("/firstLogin", on(&DevServer::firstLogin));
        server.Post("/gemChange", on(&DevServer::gemChange));
        server.Post("/receipt", on(&DevServer::receipt));
        server.Post("/userMa", on(&DevServer::userMa));
        server.Get("/st", on(&DevServer::serverTime));
    } else {
        server.Post("/orderquery", on(&DevServer::orderQuery));
        server.Post("/finishorder", on(&DevServer::finishOrder));
        server.Post("/dev/pay", on(&DevServer::devPay));
    }
    server.set_error_handler([this, name](const httplib::Request& req, httplib::Response& res) {
        // Every route answers with a body and is logged by handle(); what arrives here without
        // one was refused before routing (unknown path, malformed or oversized request).
        if (res.body.empty()) {
            const int status = res.status;
            Reply().text("message", status == 404 ? "no such endpoint" : "request refused").sendTo(res, status);
            log(std::string("[") + name + "] " + req.method + " " + req.path + " -> " + std::to_string(status));
        }
    });
}

void DevServer::handle(const char* server, Handler handler, const httplib::Request& req, httplib::Response& res) {
    {
        // One mutex for both servers: handlers run one at a time, so they use the store and
        // config_ without locks of their own. It is released before the log line is written.
        std::lock_guard<std::mutex> lock(mutex_);
        (this->*handler)(req, res);
    }
    std::string line =
        std::string("[") + server + "] " + req.method + " " + req.path + " -> " + std::to_string(res.status);
    // Error replies carry their reason in the body, so the log shows why as well as the status.
    if (res.status >= 400) {
        line += " " + res.body;
    }
    log(line);
}

// Reads the file again at each login, so an edit takes effect without a restart. The reference is
// to config_ itself, which the next login may overwrite; it is good only while the caller holds
// the mutex. With no config path the parts stay unset.
const DevConfig& DevServer::currentConfig() {
    if (!options_.configPath.empty()) {
        std::string error;
        if (auto config = DevConfig::load(options_.configPath, error)) {
            config_ = *config;
        } else {
            log("config kept as it was: " + error);
        }
    }
    return config_;
}

void DevServer::firstLogin(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    const int id = static_cast<int>(form.integer("id"));
    const std::string deviceId = form.text("deviceid");
    const int gem = static_cast<int>(form.integer("gem"));
    const std::string qudao = form.text("qudao");
    if (badRequest(form, res)) {
        return;
    }
    // The request was well formed by this point, so a failed login is answered with 500, not 400.
    // The id in the reply comes from the account, not from the request.
    const auto account = store_->login(id, deviceId, qudao, gem, now());
    if (!account) {
        Reply().text("message", store_->error()).sendTo(res, 500);
        return;
    }
    const DevConfig& config = currentConfig();
    Reply reply;
    reply.integer("isban", account->banned ? 1 : 0).integer("id", account->id).integer("error", account->saveError);
    if (config.gonggao) reply.text("gonggao", *config.gonggao);
    if (config.config) reply.text("config", *config.config);
    if (config.huodong) reply.text("huodong", *config.huodong);
    reply.sendTo(res);
}

void DevServer::gemChange(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    const int seq = static_cast<int>(form.integer("seq"));
    const int id = static_cast<int>(form.integer("id", 1));
    const int gemCount = static_cast<int>(form.integer("gemCount"));
    const int addGem = static_cast<int>(form.integer("addGem"));
    const int64_t time = form.integer("time", 0, INT64_MAX);
    const int64_t utime = form.integer("utime", 0, INT64_MAX);
    const std::string des = form.text("des");
    if (badRequest(form, res)) {
        return;
    }
    const bool known = store_->account(id).has_value();
    // An unknown account stops the test before the store is written to. That and a failed write
    // both give result 0 with status 200.
    const bool stored = known && store_->logGemChange(id, seq, gemCount, addGem, time, utime, des, now());
    Reply().integer("result", stored ? 1 : 0).sendTo(res);
}

void DevServer::receipt(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    // Id 0 is accepted and no account is looked up, unlike in gemChange: a receipt is passed to
    // the store whoever sent it.
    const int id = static_cast<int>(form.integer("id", 0));
    const int test = static_cast<int>(form.integer("test", 0, 1));
    const std::string encodingString = form.text("encodingString");
    const std::string item = form.text("item");
    const int64_t time = form.integer("time", 0, INT64_MAX);
    const int64_t utime = form.integer("utime", 0, INT64_MAX);
    const int seq = static_cast<int>(form.integer("seq"));
    if (badRequest(form, res)) {
        return;
    }
    const bool stored = store_->logReceipt(id, seq, test, encodingString, item, time, utime, now());
    Reply().integer("result", stored ? 1 : 0).sendTo(res);
}

void DevServer::userMa(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    const int id = static_cast<int>(form.integer("id"));
    const std::string code = form.text("duihuanma");
    // The value isn't used; reading it makes a request without the field a 400.
    form.text("qudao");
    if (badRequest(form, res)) {
        return;
    }
    // The range is tested here and not in integer(), so id=0 gets the reply "result" 0, while
    // id=abc gets a 400.
    if (id < 1 || !store_->account(id)) {
        log("redeem of \"" + code + "\" refused: account " + std::to_string(id) + " unknown");
        Reply().integer("result", 0).sendTo(res);
        return;
    }
    const DevStore::Redemption r = store_->redeem(code, id, now());
    // The reason goes to the log only; the caller sees the same result 0 for each kind of refusal.
    if (!r.granted) {
        log("redeem of \"" + code + "\" by " + std::to_string(id) + " refused: " + r.why);
        Reply().integer("result", 0).sendTo(res);
        return;
    }
    Reply().integer("result", 1).text("maid", code).text("item", r.items).sendTo(res);
}

void DevServer::serverTime(const httplib::Request&, httplib::Response& res) {
    Reply().integer("serverTime", now()).sendTo(res);
}

void DevServer::orderQuery(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    const std::string outTradeNo = form.text("out_trade_no");
    if (badRequest(form, res)) {
        return;
    }
    const DevStore::Order order = store_->order(outTradeNo);
    // Apart from Unknown, which is sent as 0, the enum's own numbers go out in the reply, so
    // renumbering OrderStatus would change what the game receives.
    const int status = order.status == DevStore::OrderStatus::Unknown ? 0 : static_cast<int>(order.status);
    Reply().integer("status", status).text("out_trade_no", outTradeNo).integer("buytype", order.buyType).sendTo(res);
}

void DevServer::finishOrder(const httplib::Request& req, httplib::Response& res) {
    Form form(req);
    const int userId = static_cast<int>(form.integer("userid"));
    const std::string outTradeNo = form.text("out_trade_no");
    const int buyType = static_cast<int>(form.integer("buytype"));
    const std::string product = form.text("product");
    if (badRequest(form, res)) {
        return;
    }
    // Another product is a well-formed request, so it gets result 0 and a log line, and the order
    // is left alone.
    if (product != "brenmarch") {
        log("finishorder for unknown product \"" + product + "\"");
        Reply().integer("result", 0).sendTo(res);
        return;
    }
    const bool finished = store_->finishOrder(outTradeNo, userId, buyType, now());
    Reply().integer("result", finished ? 1 : 0).sendTo(res);
}

void DevServer::devPay(const httplib::Request& req, httplib::Response& res) {
    // Tested before any field is read, so a caller from elsewhere gets 403 whatever it sends.
    if (!isLoopback(req.remote_addr)) {
        Reply().text("message", "development endpoint: loopback callers only").sendTo(res, 403);
        return;
    }
    Form form(req);
    const std::string outTradeNo = form.text("out_trade_no");
    const std::optional<std::string> buyTypeText = form.optionalText("buytype");
    // optionalText() only tells whether the field is there; integer() then checks it. Left out it
    // means 0, while "-1" or "x" gives a 400.
    const int buyType = buyTypeText ? static_cast<int>(form.integer("buytype", 0)) : 0;
    if (badRequest(form, res)) {
        return;
    }
    // Unlike finishOrder, a refusal by the store is a 400 with the store's own message, so whoever
    // calls this endpoint sees the reason.
    if (!store_->markOrderPaid(outTradeNo, buyType, now())) {
        Reply().text("message", store_->error()).sendTo(res, 400);
        return;
    }
    Reply().integer("result", 1).sendTo(res);
}
