// The development game server and wallet server in one process, answering as the game expects
// of the real ones. Game server: POST firstLogin, gemChange, receipt, userMa; GET st. Wallet
// server: POST /orderquery, /finishorder, and /dev/pay (development only, loopback callers only),
// which marks an order paid as a wallet would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "DevConfig.h"
#include "DevStore.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

struct DevServerOptions {
    std::string host = "127.0.0.1";
    int gamePort = 3598;    // 0 = any free port
    int walletPort = 4001;  // 0 = any free port
    std::string dbPath = "devserver.db";
    std::string configPath;  // "" = no announcements, parameters or activity
    // Unix seconds; the system clock when empty.
    std::function<int64_t()> clock;
    // One line per request and per problem; stdout when empty.
    std::function<void(const std::string&)> log;
};

class DevServer {
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Opens the store, reads the config and starts listening on both ports.
    bool start(std::string& error);
    void stop();

    int gamePort() const { return gamePort_; }
    int walletPort() const { return walletPort_; }

    // Runs `work` on the store while no request is being handled.
    void withStore(const std::function<void(DevStore&)>& work);

private:
    using Handler = void (DevServer::*)(const httplib::Request&, httplib::Response&);

    void route(httplib::Server& server, const char* name);
    void handle(const char* server, Handler handler, const httplib::Request& req, httplib::Response& res);

    void firstLogin(const httplib::Request& req, httplib::Response& res);
    void gemChange(const httplib::Request& req, httplib::Response& res);
    void receipt(const httplib::Request& req, httplib::Response& res);
    void userMa(const httplib::Request& req, httplib::Response& res);
    void serverTime(const httplib::Request& req, httplib::Response& res);
    void orderQuery(const httplib::Request& req, httplib::Response& res);
    void finishOrder(const httplib::Request& req, httplib::Response& res);
    void devPay(const httplib::Request& req, httplib::Response& res);

    // The config as the file holds it now; the last good one when it has become unreadable.
    const DevConfig& currentConfig();
    int64_t now() const;
    void log(const std::string& line) const;

    DevServerOptions options_;
    std::mutex mutex_;
    std::unique_ptr<DevStore> store_;
    DevConfig config_;
    std::unique_ptr<httplib::Server> game_;
    std::unique_ptr<httplib::Server> wallet_;
    std::thread gameThread_;
    std::thread walletThread_;
    int gamePort_ = 0;
    int walletPort_ = 0;
};
