// The desktop host's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PaymentStandIn.h"

struct HostOptions {
    bool headless = false;
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    // Real-time runs: end after this many seconds of wall time.
    std::optional<double> quitAfter;
    // Absolute, with a trailing "/".
    std::string writableDir;
    std::string resourcesDir;
    // Unset: the build's URL; "": offline, no request to that server.
    std::optional<std::string> server;
    std::optional<std::string> walletServer;
    std::string package;
    std::optional<uint32_t> seed;
    std::optional<int64_t> startTime;
    std::string script;
    // Recorded sessions: write every input to this file / play one back.
    std::string record;
    std::string replay;
    std::string screenshot;
    // --pay; unset: approve when nothing is shown in a window, else ask.
    std::optional<PayMode> pay;

    // Fixed-step runs step frames of 1/60 s on a virtual clock.
    bool fixedStep() const { return frames || seconds || !script.empty() || !replay.empty(); }
    // How the stand-in for the phone's payment answers.
    PayMode payMode() const { return pay ? *pay : headless || fixedStep() ? PayMode::Approve : PayMode::Ask; }
};

// Parses the arguments (argv without the program name). Returns the options, or nullopt with the
// exit status in `exitStatus`: 0 after printing --help to `out`, 2 after printing what is wrong
// with the command line to `err`.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                            int& exitStatus);

// Asset roots of this build, searched after --resources: the generated resources of the build
// tree, then the committed ones of the source tree.
inline constexpr const char* kBuiltInResourceRoots[] = {BRENMARCH_BUILD_RESOURCES, BRENMARCH_SOURCE_RESOURCES};

// The user's data directory for the save when --writable-dir is not given.
std::string defaultWritableDir();
