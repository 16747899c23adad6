// brenmarch: the desktop host of the game. Plays in a window, offscreen, or headless with fixed
// frames on a virtual clock (see --help).
#include <cstdio>

#include "Options.h"
#include "app/AppDelegate.h"
#include "app/DesktopHostBridge.h"
#include "engine/base/Random.h"
#include "engine/platform/FrameLoop.h"
#include "net/ServerConfig.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = parseHostOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "brenmarch: %s\n%s", error.c_str(), hostUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }
    if (!options->script.empty()) {
        std::fprintf(stderr, "brenmarch: --script is not available in this build yet\n");
        return 2;
    }
    if (options->seed) {
        engine::Random::seed(*options->seed);
    }

    ServerConfig& servers = ServerConfig::instance();
    if (!options->server.empty()) servers.gameServer = options->server;
    if (!options->walletServer.empty()) servers.walletServer = options->walletServer;

    DesktopHostBridge bridge(options->package);
    installHostBridge(&bridge);

    AppDelegate::Config config;
    config.writableDir = options->writableDir;
    if (!options->resourcesDir.empty()) {
        config.resourceRoots.push_back(options->resourcesDir);
    }
    for (const char* root : kBuiltInResourceRoots) {
        config.resourceRoots.push_back(root);
    }
    AppDelegate app(config);

    engine::RunOptions run;
    run.display = options->headless ? engine::RunOptions::Display::Headless
                  : options->screenshot.empty() ? engine::RunOptions::Display::Window
                                                : engine::RunOptions::Display::Offscreen;
    run.fixedStep = options->fixedStep();
    if (options->frames) run.maxFrames = *options->frames;
    if (options->seconds) run.maxSeconds = *options->seconds;
    run.startTime = options->startTime;
    run.screenshotPath = options->screenshot;

    const int status = engine::FrameLoop::run(app, run);
    if (!app.launchError().empty()) {
        std::fprintf(stderr, "brenmarch: %s\n", app.launchError().c_str());
        return 1;
    }
    return status;
}
