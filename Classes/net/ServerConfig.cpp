/*
 * Normalises the configured addresses so that callers can append a path without doubling a slash.
 */
#include "net/ServerConfig.h"

#include "BuildSettings.h"

namespace {

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

}  // namespace

ServerConfig& ServerConfig::instance() {
    static ServerConfig config{build_settings::kGameServer, build_settings::kWalletServer};
    return config;
}

std::string ServerConfig::gameBase() const {
    const std::string base = withoutTrailingSlashes(gameServer);
    // "host//" becomes "host/"; an empty or all-slash value stays empty, which means offline.
    return base.empty() ? "" : base + "/";
}

std::string ServerConfig::walletBase(const std::string& wechatpayurl) const {
    // The length is taken before slashes are trimmed.
    if (wechatpayurl.size() > 9) {
        return withoutTrailingSlashes(wechatpayurl);
    }
    return withoutTrailingSlashes(walletServer);
}
