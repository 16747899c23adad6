/*
 * Turns the command line into HostOptions. Options are declared on a CLI11 app with their checks
 * and mutual exclusions, the parse fills bound variables, and values whose absence matters are
 * then copied into optionals. Last, the writable directory is defaulted and made absolute.
 * Conflicts between options are left to the parser, so the code after the parse can assume a
 * consistent set.
 */
#include "Options.h"

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "cli/CommandLine.h"

namespace {

constexpr const char* kDescription =
    "brenmarch: plays the game in a window with the mouse (Escape is the back key), or steps fixed\n"
    "frames of 1/60 s on a virtual clock, offscreen or headless, optionally driven by a script.";

constexpr const char* kFooter =
    "Without --frames, --seconds or --script the game runs in real time in a window (offscreen when no\n"
    "display can be opened); otherwise it steps fixed frames offscreen.\n"
    "Script commands (# starts a comment):\n"
    "  wait SECONDS              let game time pass\n"
    "  tap X Y                   tap a design point (750 x 1334, origin bottom-left)\n"
    "  tap NODE                  tap the centre of a shown node: a name, #tag, or a/b/c\n"
    "  drag X1 Y1 X2 Y2          draw a finger from one design point to the other (0.2 s)\n"
    "  type TEXT                 type into the focused text field\n"
    "  back | background | foreground\n"
    "  screenshot FILE           write a PNG of the screen now (not with --headless)\n"
    "  expect NODE TEXT          fail unless the node shows exactly TEXT\n"
    "  tap-map X Y               tap the world map's pixel (X, Y) wherever the camera stands\n"
    "  wait-idle [SECONDS]       wait until nothing walks, fights, tells a story or asks\n"
    "                            (at most SECONDS, default 60, else the script fails); in the\n"
    "                            opening's first battle, until its story waits for a tap\n"
    "                            (a tutorial guide showing a step waits for the player)\n"
    "  follow-guide              tap what the tutorial guide's step asks for (fails when none)\n"
    "  expect-item TYPE ID N     fail unless the save holds N of the stock (TYPE, ID); +N: N more\n"
    "                            than at its previous check (or the script's start)\n"
    "  expect-counter ID N       the same for the counter ID\n"
    "--replay takes the seed, the start time and the frame times from the recording.\n"
    "A save whose tutorial is done: savetool finish-guides --writable-dir DIR before the run.\n"
    "The save key comes from BRENMARCH_DB_KEY, else the settings file, else the build's default.\n"
    "Exit status: 0 done, 1 the game or its script failed or a replay differed, 2 wrong usage.";

// An existing or creatable directory, made absolute against the current directory once, so that
// nothing later resolves it against the asset roots.
bool resolveWritableDir(std::string& directory, std::string& error) {
    namespace fs = std::filesystem;
    // With an error code passed in, the filesystem calls report failure through it instead of
    // throwing, and the message can name the option.
    std::error_code fsError;
    const fs::path absolute = fs::absolute(directory, fsError);
    if (fsError) {
        error = "--writable-dir " + directory + ": " + fsError.message();
        return false;
    }
    // A path that does not exist yet is accepted, and nothing is created here; an existing file in
    // its place is refused.
    if (fs::exists(absolute, fsError) && !fs::is_directory(absolute, fsError)) {
        error = "--writable-dir " + directory + " is a file, not a directory";
        return false;
    }
    // Normalizing works on the text alone, without following links: "saves/../run" given in
    // /home/a becomes "/home/a/run", and the next line makes it "/home/a/run/".
    directory = absolute.lexically_normal().string();
    // Callers append file names directly, so the slash must be there; one already present is not
    // doubled. An absolute path is not empty, which back() requires.
    if (directory.back() != '/') directory += '/';
    return true;
}

}  // namespace

// A variable that is set but empty counts as unset. With XDG_DATA_HOME at "/d" the result is
// "/d/brenmarch/".
std::string defaultWritableDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/brenmarch/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/brenmarch/";
    }
    // Relative to the current directory; parseHostOptions makes it absolute before handing it out.
    return "./brenmarch-data/";
}

std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                                            int& exitStatus) {
    const auto parser = cli::makeApp("brenmarch", kDescription, kFooter);
    // The app binds variables by reference and writes to them during the parse, so every bound
    // variable, `pay` further down included, has to live until then.
    CLI::App& app = *parser;
    HostOptions options;
    // These zeros cannot tell "not given" from "given as 0", so the option's count decides after
    // the parse whether they are used.
    int64_t frames = 0;
    double seconds = 0;
    double quitAfter = 0;
    uint64_t seed = 0;
    int64_t startTime = 0;
    std::string server;
    std::string walletServer;

    app.add_flag("--headless", options.headless, "no window, no rendering (logic only)");
    auto* framesOption = app.add_option("--frames", frames, "stop after N frames (fixed dt 1/60)")
                             ->type_name("N")
                             ->check(cli::kNotNegative);
    // An exclusion in CLI11 works both ways, so declaring it on the later option is enough. The
    // earlier option has to be registered first, which fixes the order of these declarations.
    auto* secondsOption = app.add_option("--seconds", seconds, "stop after S seconds of game time (fixed dt 1/60)")
                              ->type_name("S")
                              ->check(cli::kNotNegative)
                              ->excludes(framesOption);
    auto* quitAfterOption =
        app.add_option("--quit-after", quitAfter, "real time: end the window or offscreen run after S seconds")
            ->type_name("S")
            ->check(cli::kNotNegative)
            ->excludes(framesOption)
            ->excludes(secondsOption);
    app.add_option("--writable-dir", options.writableDir,
                   "where the save (gamedb) and settings live\n"
                   "(default: $XDG_DATA_HOME/brenmarch or ~/.local/share/brenmarch)")
        ->type_name("DIR")
        ->check(cli::kNonEmpty);
    app.add_option("--resources", options.resourcesDir, "extra asset root, searched first")
        ->type_name("DIR")
        ->check(cli::kNonEmpty);
    // Unlike the path options, this one has no check against empty text, because an empty URL is a
    // meaningful value: offline.
    auto* serverOption =
        app.add_option("--server", server, "game server (default: the build's, loopback port 3598; \"\": offline)")
            ->type_name("URL");
    auto* walletOption = app.add_option("--wallet-server", walletServer,
                                        "wallet server (default: the build's, loopback port 4001; \"\": offline)")
                             ->type_name("URL");
    app.add_option("--package", options.package, "the channel package name the host reports")
        ->type_name("NAME")
        ->check(cli::kNonEmpty);
    // Parsed as 64 bits so that 4294967296 reaches the range check and is refused, rather than
    // being cut down to 32 bits.
    auto* seedOption = app.add_option("--seed", seed, "seed of the random source (0 to 4294967295)")
                           ->type_name("N")
                           ->check(CLI::Range(uint64_t{0}, uint64_t{std::numeric_limits<uint32_t>::max()}));
    auto* startOption =
        app.add_option("--start-time", startTime, "fixed-step runs: the virtual clock's start (default: now)")
            ->type_name("UNIX")
            ->check(cli::kNotNegative);
    // May be combined with --frames or --seconds, which then cap the run, but not with
    // --quit-after, which belongs to real-time runs.
    app.add_option("--script", options.script,
                   "drive the game with a script, one command a line; the run\n"
                   "ends with the script (or at --frames / --seconds)")
        ->type_name("FILE")
        ->check(cli::kNonEmpty)
        ->excludes(quitAfterOption);
    auto* recordOption = app.add_option("--record", options.record,
                                        "write every input the game receives, with the seed, the\n"
                                        "start time and the build's identity (see docs/RECORDING.md)")
                             ->type_name("FILE")
                             ->check(cli::kNonEmpty);
    // The recording supplies the seed, the start time and the frame times, so each option that
    // would set one of them is excluded, as are the other ways to drive or end a run.
    app.add_option("--replay", options.replay,
                   "play a recording back on a fresh save (--writable-dir without\n"
                   "a save), fixed step; exit 1 when it does not end as recorded")
        ->type_name("FILE")
        ->check(cli::kNonEmpty)
        ->excludes(recordOption)
        ->excludes("--script")
        ->excludes(framesOption)
        ->excludes(secondsOption)
        ->excludes(quitAfterOption)
        ->excludes(seedOption)
        ->excludes(startOption);
    // The membership check lets three words through, so parsePayMode below gets no other text.
    // Asking in a dialog is not among them; it comes from leaving the option out.
    std::string pay;
    auto* payOption = app.add_option("--pay", pay,
                                     "how the stand-in for the phone's payment answers: approve\n"
                                     "(the wallet server marks the order paid), cancel, or ignore\n"
                                     "(as if the phone died); default approve, in a window a\n"
                                     "dialog asks at each payment (no dialog: cancel)")
                          ->type_name("MODE")
                          ->check(CLI::IsMember({"approve", "cancel", "ignore"}));
    app.add_option("--screenshot", options.screenshot, "write a PNG of the last frame")
        ->type_name("FILE")
        ->check(cli::kNonEmpty)
        ->excludes("--headless");

    // A status here means the run ends now, either because help was printed or because the
    // arguments were wrong.
    if (auto status = cli::parse(app, args, out, err)) {
        exitStatus = *status;
        return std::nullopt;
    }
    // Going by the count keeps an explicit zero: "--frames 0" yields a set optional holding 0, and
    // fixedStep() is then true, while leaving it out yields no value.
    if (framesOption->count() > 0) options.frames = frames;
    if (secondsOption->count() > 0) options.seconds = seconds;
    if (quitAfterOption->count() > 0) options.quitAfter = quitAfter;
    // An explicit empty URL is stored as a set, empty string, distinct from the unset optional
    // that stands for the build's server.
    if (serverOption->count() > 0) options.server = server;
    if (walletOption->count() > 0) options.walletServer = walletServer;
    // The cast loses nothing, since the range check has held the value to 32 bits.
    if (seedOption->count() > 0) options.seed = static_cast<uint32_t>(seed);
    if (startOption->count() > 0) options.startTime = startTime;
    if (payOption->count() > 0) options.pay = parsePayMode(pay);
    // Filled in before the directory is resolved, so the default goes through the same steps as a
    // given path.
    if (options.writableDir.empty()) {
        options.writableDir = defaultWritableDir();
    }
    std::string error;
    // A bad directory shows up only after the parse, yet it is reported as a usage error like any
    // other wrong argument.
    if (!resolveWritableDir(options.writableDir, error)) {
        exitStatus = cli::usageError(app, error, err);
        return std::nullopt;
    }
    exitStatus = cli::kExitOk;
    return options;
}
