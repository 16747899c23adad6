// brenmarch: the desktop host of the game. Plays in a window with the mouse, or runs fixed frames
// on a virtual clock, offscreen or headless, optionally driven by a script (see --help).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>

#include "DesktopHostBridge.h"
#include "Options.h"
#include "GameScriptHost.h"
#include "Script.h"
#include "SessionRecording.h"
#include "app/AppDelegate.h"
#include "app/HostEvents.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/input/InputObserver.h"
#include "engine/platform/FrameLoop.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"

namespace {

// Headless is tested first, so a run that is both headless and fixed-step gets no drawing surface
// at all.
engine::RunOptions::Display displayFor(const HostOptions& options) {
    if (options.headless) return engine::RunOptions::Display::Headless;
    // Nobody plays a fixed-step run: it draws offscreen, for its screenshots.
    if (options.fixedStep()) return engine::RunOptions::Display::Offscreen;
    return engine::RunOptions::Display::Window;
}

// Passing an error_code selects the overload of exists that does not throw; a lookup that fails
// gives false and so counts as no save. The directory and the file name are joined as they stand,
// with no separator added between them.
bool hasSave(const std::string& writableDir) {
    std::error_code error;
    return std::filesystem::exists(writableDir + DBUtil::kFileName, error);
}

}  // namespace

// Everything the run depends on is settled before the frame loop starts, and the exit status tells
// the stages apart: 2 when a script, recording or save stops the setup, 1 when the launch, script
// or replay failed, otherwise the status of the loop. When parsing yields no options, the parser's
// own status is returned.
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
        // The order of the tests matters: the script is dereferenced for the headless check only
        // once it is known to have loaded. Either failure leaves its reason in error, so one
        // message serves both.
        if (!parsedScript || (options->headless && !checkRunsHeadless(*parsedScript, error))) {
            std::fprintf(stderr, "brenmarch: %s\n", error.c_str());
            return 2;
        }
    }
    std::optional<Recording> replay;
    if (!options->replay.empty()) {
        replay = loadRecording(options->replay, error);
        if (!replay) {
            std::fprintf(stderr, "brenmarch: %s\n", error.c_str());
            return 2;
        }
        if (hasSave(options->writableDir)) {
            std::fprintf(stderr, "brenmarch: --replay needs a fresh save: %s holds one\n",
                         options->writableDir.c_str());
            return 2;
        }
        // These replace any seed or start time from the command line, since the recorded inputs
        // only fit the run they were made in.
        options->seed = replay->seed;
        options->startTime = replay->startTime;
    }
    // A recorded session needs its seed and start time: chosen now when not given.
    if (!options->record.empty()) {
        // The choice is stored back in the options, so the generator, the recording's header and
        // the loop's clock all take the same values from there.
        if (!options->seed) options->seed = std::random_device{}();
        if (!options->startTime) options->startTime = engine::SystemClock().deviceSeconds();
    }
    // Read once and kept, so the number written to the header is the one the loop is given.
    const int64_t bootSeconds = replay ? replay->bootSeconds : engine::SystemClock().secondsSinceBoot();
    if (options->seed) {
        engine::Random::seed(*options->seed);
    }

    // The overrides have to come before the payment object below, which is constructed with the
    // wallet server's address.
    ServerConfig& servers = ServerConfig::instance();
    if (options->server) servers.gameServer = *options->server;
    if (options->walletServer) servers.walletServer = *options->walletServer;

    // The bridge is installed by pointer, so it must outlive the run. As locals declared ahead of
    // the app, it and the payment object are destroyed after it.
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
    // Hashes the same list of roots the app was configured with, so a new root must be added above
    // this line to count for both.
    const std::string build = buildIdentity(config.resourceRoots);
    if (replay) {
        // A mismatch only warns and the replay goes on; the digest comparison then decides whether
        // it really differed.
        if (replay->build != build) {
            std::fprintf(stderr,
                         "brenmarch: %s was recorded by another build or on other content (data %s, this build %s): "
                         "it may not replay exactly\n",
                         options->replay.c_str(), replay->build.c_str(), build.c_str());
        }
        if (!replay->freshSave) {
            std::fprintf(stderr, "brenmarch: %s began on an existing save; replayed on a fresh one it may not match\n",
                         options->replay.c_str());
        }
    }
    // Declared outside the condition because the frame hooks below keep a reference to it while
    // the loop runs. Without --record it is never opened.
    SessionRecorder recorder;
    if (!options->record.empty()) {
        Recording header;
        header.build = build;
        header.seed = *options->seed;
        header.startTime = *options->startTime;
        header.bootSeconds = bootSeconds;
        header.realTime = !options->fixedStep();
        header.freshSave = !hasSave(options->writableDir);
        if (!recorder.open(options->record, header, error)) {
            std::fprintf(stderr, "brenmarch: %s\n", error.c_str());
            return 2;
        }
    }
    // The host's own inputs, told to a recording like the touches.
    const auto backKey = [] {
        // The observer is told before the game acts. The loop, a script and a replay all get this
        // same function, so a back key takes one path whatever its source.
        engine::observeInput({engine::InputEvent::Kind::Back, 0, {}, {}});
        deliverKeyBack(false);
    };
    const auto background = [&app] {
        engine::observeInput({engine::InputEvent::Kind::Background, 0, {}, {}});
        app.applicationDidEnterBackground();
    };
    const auto foreground = [&app] {
        engine::observeInput({engine::InputEvent::Kind::Foreground, 0, {}, {}});
        app.applicationWillEnterForeground();
    };

    engine::RunOptions run;
    run.display = displayFor(*options);
    run.fixedStep = options->fixedStep();
    if (options->frames) run.maxFrames = *options->frames;
    if (options->seconds) run.maxSeconds = *options->seconds;
    // Assigned after seconds, so it wins when both are set: 60 seconds with a quit after 10 gives
    // a limit of 10.
    if (options->quitAfter) run.maxSeconds = *options->quitAfter;
    run.startTime = options->startTime;
    // Other runs leave the field at its default.
    if (replay || !options->record.empty()) run.bootSeconds = bootSeconds;
    run.screenshotPath = options->screenshot;
    run.onBackKey = backKey;
    run.onBackground = background;
    run.onForeground = foreground;
    std::unique_ptr<ScriptRunner> script;
    if (parsedScript) {
        script =
            std::make_unique<ScriptRunner>(std::move(*parsedScript), gameScriptHost(backKey, background, foreground));
        run.beforeFrame = [&script](uint64_t) { return script->beforeFrame(); };
    }
    std::unique_ptr<SessionReplayer> replayer;
    if (replay) {
        // The recording is moved out here, yet the optional still tests as true. Anything needed
        // from its contents must be read before this point.
        replayer = std::make_unique<SessionReplayer>(std::move(*replay),
                                                     SessionReplayer::Host{backKey, background, foreground});
        run.beforeFrame = [&replayer](uint64_t frame) { return replayer->beforeFrame(frame); };
        run.frameTime = [&replayer](uint64_t frame, double dt) { return replayer->frameTime(frame, dt); };
        run.afterFrame = [&replayer](uint64_t frame) { replayer->afterFrame(frame); };
        // This hook receives the number of frames run, whereas the per-frame hooks receive the
        // index of a frame.
        run.afterLastFrame = [&replayer](uint64_t frames) { replayer->finish(frames); };
    } else if (!options->record.empty()) {
        run.virtualClockInRealTime = true;
        run.frameTime = [&recorder](uint64_t frame, double dt) { return recorder.frameTime(frame, dt); };
        run.afterFrame = [&recorder](uint64_t frame) { recorder.afterFrame(frame); };
        run.afterLastFrame = [&recorder](uint64_t frames) { recorder.finish(frames); };
    }
    // Sound only where someone listens: a real-time run.
    if (!run.fixedStep) {
        // When no audio can be opened the pointer is empty and the run simply goes on without
        // sound.
        if (auto audio = engine::SdlMixerAudio::open()) engine::Audio::install(std::move(audio));
    }

    const int status = engine::FrameLoop::run(app, run);
    // Placed ahead of the returns below so that it happens on every outcome, and while the app
    // still exists.
    engine::Audio::install(nullptr);
    // A failed launch is reported before the script and the replay are looked at, so just one
    // reason is printed.
    if (!app.launchError().empty()) {
        std::fprintf(stderr, "brenmarch: %s\n", app.launchError().c_str());
        return 1;
    }
    if (script && script->failed()) {
        std::fprintf(stderr, "brenmarch: %s\n", script->error().c_str());
        return 1;
    }
    if (replayer && !replayer->difference().empty()) {
        std::fprintf(stderr, "brenmarch: the replay of %s did not end as recorded\n", options->replay.c_str());
        return 1;
    }
    return status;
}
