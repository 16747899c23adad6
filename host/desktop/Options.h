// The desktop host's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "PaymentStandIn.h"

struct HostOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    std::string writableDir;
    std::string resourcesDir;
    std::string server;
    std::string walletServer;
    std::string package;
    std::optional<uint32_t> seed;
    std::optional<int64_t> startTime;
    std::string script;
    std::string screenshot;
    // --pay; unset: approve when nothing is shown in a window, else ask.
    std::optional<PayMode> pay;
    bool help = false;

    // Fixed-step runs step frames of 1/60 s on a virtual clock.
    bool fixedStep() const { return frames || seconds || !script.empty(); }
    // How the stand-in for the phone's payment answers.
    PayMode payMode() const { return pay ? *pay : headless || fixedStep() ? PayMode::Approve : PayMode::Ask; }
};

// Parses argv; on a bad command line returns nullopt and sets `error`.
std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error);

const char* hostUsage();

// Asset roots of this build, searched after --resources: the generated resources of the build
// tree, then the committed ones of the source tree.
inline constexpr const char* kBuiltInResourceRoots[] = {BRENMARCH_BUILD_RESOURCES, BRENMARCH_SOURCE_RESOURCES};

// The user's data directory for the save when --writable-dir is not given.
std::string defaultWritableDir();
