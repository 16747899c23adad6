// Where the two servers are. The desktop host fills this from --server and --wallet-server
// before the game starts; the defaults are the build's URLs. An empty URL means offline: no
// request is sent to that server.
#pragma once

#include <string>

struct ServerConfig {
    // Game server base, e.g. "http://127.0.0.1:3598"; request paths are appended after a "/".
    std::string gameServer;
    // Built-in wallet server base, e.g. "http://127.0.0.1:4001"; paths like "/orderquery" follow.
    std::string walletServer;

    static ServerConfig& instance();

    // The game server base with exactly one trailing "/", or "" when offline.
    std::string gameBase() const;
    // The wallet server base without a trailing "/": `wechatpayurl` (the system parameter) when
    // it is longer than 9 characters, else walletServer ("" when that is offline).
    std::string walletBase(const std::string& wechatpayurl) const;
};
