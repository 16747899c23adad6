#include "Options.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace {

template <typename T>
bool parseNumber(const std::string& text, T& out) {
    try {
        size_t used = 0;
        if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(std::stod(text, &used));
        } else {
            const long long value = std::stoll(text, &used, 10);
            if (value < 0) {
                return false;
            }
            out = static_cast<T>(value);
        }
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

const char* hostUsage() {
    return "usage: brenmarch [options]\n"
           "  --headless                no window, no rendering (logic only)\n"
           "  --frames N                stop after N frames (fixed dt 1/60)\n"
           "  --seconds S               stop after S seconds of game time (fixed dt 1/60)\n"
           "  --writable-dir DIR        where the save (gamedb) and settings live\n"
           "                            (default: $XDG_DATA_HOME/brenmarch or ~/.local/share/brenmarch)\n"
           "  --resources DIR           extra asset root, searched first\n"
           "  --server URL              game server (default: the build's, loopback port 3598)\n"
           "  --wallet-server URL       wallet server (default: the build's, loopback port 4001)\n"
           "  --package NAME            the channel package name the host reports\n"
           "  --pay MODE                how the stand-in for the phone's payment answers: approve\n"
           "                            (the wallet server marks the order paid), cancel, or ignore\n"
           "                            (as if the phone died); default approve, in a window a\n"
           "                            dialog asks at each payment\n"
           "  --seed N                  seed of the random source\n"
           "  --start-time UNIX         fixed-step runs: the virtual clock's start (default: now)\n"
           "  --script FILE             drive the game with a script, one command a line; the run\n"
           "                            ends with the script (or at --frames / --seconds)\n"
           "  --screenshot FILE         write a PNG of the last frame\n"
           "  --help                    this text\n"
           "Without --frames, --seconds or --script the game runs in real time in a window, played\n"
           "with the mouse (Escape is the back key); otherwise it steps fixed frames offscreen.\n"
           "Script commands (# starts a comment):\n"
           "  wait SECONDS              let game time pass\n"
           "  tap X Y                   tap a design point (750 x 1334, origin bottom-left)\n"
           "  tap NODE                  tap the centre of a shown node: a name, #tag, or a/b/c\n"
           "  type TEXT                 type into the focused text field\n"
           "  back | background | foreground\n"
           "  screenshot FILE           write a PNG of the screen now\n"
           "  expect NODE TEXT          fail unless the node shows exactly TEXT\n"
           "The save key comes from BRENMARCH_DB_KEY, else the settings file, else the build's default.\n";
}

std::string defaultWritableDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/brenmarch/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/brenmarch/";
    }
    return "./brenmarch-data/";
}

std::optional<HostOptions> parseHostOptions(int argc, const char* const* argv, std::string& error) {
    HostOptions options;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> withValue = {
        {"--frames", [&](const std::string& v) { int64_t n = 0; return parseNumber(v, n) && (options.frames = n, true); }},
        {"--seconds", [&](const std::string& v) { double s = 0; return parseNumber(v, s) && s >= 0 && (options.seconds = s, true); }},
        {"--writable-dir", [&](const std::string& v) { options.writableDir = v; return !v.empty(); }},
        {"--resources", [&](const std::string& v) { options.resourcesDir = v; return !v.empty(); }},
        {"--server", [&](const std::string& v) { options.server = v; return !v.empty(); }},
        {"--wallet-server", [&](const std::string& v) { options.walletServer = v; return !v.empty(); }},
        {"--package", [&](const std::string& v) { options.package = v; return !v.empty(); }},
        {"--pay", [&](const std::string& v) { options.pay = parsePayMode(v); return options.pay.has_value(); }},
        {"--seed", [&](const std::string& v) { uint32_t n = 0; return parseNumber(v, n) && (options.seed = n, true); }},
        {"--start-time", [&](const std::string& v) { int64_t n = 0; return parseNumber(v, n) && (options.startTime = n, true); }},
        {"--script", [&](const std::string& v) { options.script = v; return !v.empty(); }},
        {"--screenshot", [&](const std::string& v) { options.screenshot = v; return !v.empty(); }},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (auto it = withValue.find(arg); it != withValue.end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            const std::string value = argv[++i];
            if (!it->second(value)) {
                error = "bad value for " + arg + ": \"" + value + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (options.frames && options.seconds) {
        error = "--frames and --seconds exclude each other";
        return std::nullopt;
    }
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot needs rendering; it excludes --headless";
        return std::nullopt;
    }
    if (options.writableDir.empty()) {
        options.writableDir = defaultWritableDir();
    }
    return options;
}
