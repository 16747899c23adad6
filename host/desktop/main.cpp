// brenmarch: the desktop host of the game. Plays in a window with the mouse, or runs fixed frames
// on a virtual clock, offscreen or headless, optionally driven by a script (see --help).
#include <cstdio>
#include <iostream>
#include <memory>

#include "DesktopHostBridge.h"
#include "Options.h"
#include "Script.h"
#include "app/AppDelegate.h"
#include "app/HostEvents.h"
#include "guide/GuideScriptQueries.h"
#include "map/MapScriptQueries.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Random.h"
#include "engine/platform/FrameLoop.h"
#include "net/ServerConfig.h"

namespace {

engine::RunOptions::Display displayFor(const HostOptions& options) {
    if (options.headless) return engine::RunOptions::Display::Headless;
    // Nobody plays a fixed-step run: it draws offscreen, for its screenshots.
    if (options.fixedStep()) return engine::RunOptions::Display::Offscreen;
    return engine::RunOptions::Display::Window;
}

}  // namespace

int main(int argc, char** argv) {
    int exitStatus = 0;
    auto options = parseHostOptions(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, exitStatus);
    if (!options) {
        return exitStatus;
    }
    std::string error;
    std::optional<Script> parsedScript;
    if (!options->script.empty()) {
        parsedScript = loadScript(options->script, error);
        if (!parsedScript || (options->headless && !checkRunsHeadless(*parsedScript, error))) {
            std::fprintf(stderr, "brenmarch: %s\n", error.c_str());
            return 2;
        }
    }
    if (options->seed) {
        engine::Random::seed(*options->seed);
    }

    ServerConfig& servers = ServerConfig::instance();
    if (options->server) servers.gameServer = *options->server;
    if (options->walletServer) servers.walletServer = *options->walletServer;

    DesktopHostBridge bridge(options->package);
    PaymentStandIn payment(options->payMode(), servers.walletServer);
    payment.install(bridge);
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
    run.display = displayFor(*options);
    run.fixedStep = options->fixedStep();
    if (options->frames) run.maxFrames = *options->frames;
    if (options->seconds) run.maxSeconds = *options->seconds;
    if (options->quitAfter) run.maxSeconds = *options->quitAfter;
    run.startTime = options->startTime;
    run.screenshotPath = options->screenshot;
    run.onBackKey = [] { deliverKeyBack(false); };
    std::unique_ptr<ScriptRunner> script;
    if (parsedScript) {
        script = std::make_unique<ScriptRunner>(std::move(*parsedScript),
                                                ScriptRunner::Host{
                                                    [] { deliverKeyBack(false); },
                                                    [&app] { app.applicationDidEnterBackground(); },
                                                    [&app] { app.applicationWillEnterForeground(); },
                                                    worldMapPointToScreen,
                                                    isGameIdleWithGuides,
                                                    guideFollowPoint,
                                                });
        run.beforeFrame = [&script](uint64_t) { return script->beforeFrame(); };
    }
    // Sound only where someone listens: a real-time run.
    if (!run.fixedStep) {
        if (auto audio = engine::SdlMixerAudio::open()) engine::Audio::install(std::move(audio));
    }

    const int status = engine::FrameLoop::run(app, run);
    engine::Audio::install(nullptr);
    if (!app.launchError().empty()) {
        std::fprintf(stderr, "brenmarch: %s\n", app.launchError().c_str());
        return 1;
    }
    if (script && script->failed()) {
        std::fprintf(stderr, "brenmarch: %s\n", script->error().c_str());
        return 1;
    }
    return status;
}
