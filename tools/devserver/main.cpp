// devserver: the game server and the wallet server for development and tests, on loopback.
#include <pthread.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "DevServer.h"

namespace {

const char* const kUsage =
    "usage: devserver [options]                 serve both servers until interrupted\n"
    "       devserver [--db FILE] COMMAND ...   change or show the state\n"
    "\n"
    "options:\n"
    "  --host ADDR         address to listen on (default 127.0.0.1)\n"
    "  --game-port N       game server port (default 3598; 0 = any free port)\n"
    "  --wallet-port N     wallet server port (default 4001; 0 = any free port)\n"
    "  --db FILE           state database (default devserver.db)\n"
    "  --config FILE       announcements, system parameters and activity (JSON, re-read at each login)\n"
    "  --help              this text\n"
    "\n"
    "commands:\n"
    "  accounts                    list the accounts\n"
    "  ban ID [REASON]             ban an account\n"
    "  unban ID                    lift a ban\n"
    "  save-error ID CODE          flag an account's save as faulty (CODE 0 clears it)\n"
    "  add-code CODE ITEMS [USES]  add a redeem code; ITEMS like 1:5000,2:100; USES default unlimited\n"
    "  pay ORDER [BUYTYPE]         mark a wallet order paid\n"
    "  stats                       count the gem logs and receipts\n";

// Reads the whole of `text` as a decimal port from 0 to 65535; `port` keeps its old value when the
// text is refused. The empty check is needed because strtol reads nothing from "" and leaves `end`
// on the terminator, which would otherwise pass as 0. "80x" stops at the x and is refused, and a
// huge number is clamped by strtol and fails the upper bound.
bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || n < 0 || n > 65535) {
        return false;
    }
    port = static_cast<int>(n);
    return true;
}

// Same scheme as parsePort for a signed 32-bit value. On refusal `value` is left alone, so a
// default set by the caller survives.
bool parseInt(const std::string& text, int& value) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < INT32_MIN || n > INT32_MAX) {
        return false;
    }
    value = static_cast<int>(n);
    return true;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "devserver: %s\n", message.c_str());
    return 1;
}

// Runs one command and returns the exit code: 0 done, 1 refused or failed, 2 wrong usage. `args`
// must not be empty, as its first entry is the command name.
int runCommand(DevStore& store, const std::vector<std::string>& args) {
    const std::string& command = args[0];
    const int64_t now = std::time(nullptr);
    int id = 0;
    // The bounds count the command word itself, so ban with needs(2, 3) takes an id and at most
    // one reason. A reason of several unquoted words matches no branch and ends at the usage text.
    auto needs = [&](size_t low, size_t high) { return args.size() >= low && args.size() <= high; };
    if (command == "accounts" && needs(1, 1)) {
        for (const DevStore::Account& a : store.accounts()) {
            // The temporary string behind the save-error text lives until the whole printf call
            // ends, so its c_str() is still valid while printing.
            std::printf("%d device=%s qudao=%s gem=%d%s%s\n", a.id, a.deviceId.c_str(), a.qudao.c_str(), a.gem,
                        a.banned ? " banned" : "", a.saveError != 0 ? (" save-error=" + std::to_string(a.saveError)).c_str() : "");
        }
        return 0;
    }
    // Both commands share one path and differ in the flag passed on; unban takes no third word, so
    // its reason is empty.
    if ((command == "ban" && needs(2, 3)) || (command == "unban" && needs(2, 2))) {
        if (!parseInt(args[1], id) || id < 1) {
            return fail("not an account id: " + args[1]);
        }
        return store.setBanned(id, command == "ban", args.size() > 2 ? args[2] : "", now) ? 0 : fail(store.error());
    }
    if (command == "save-error" && needs(3, 3)) {
        int code = 0;
        if (!parseInt(args[1], id) || !parseInt(args[2], code)) {
            return fail("usage: save-error ID CODE");
        }
        return store.setSaveError(id, code) ? 0 : fail(store.error());
    }
    if (command == "add-code" && needs(3, 4)) {
        // -1 tells the store that uses are unlimited. A typed negative is refused, so that value
        // is reached only by leaving USES out; a typed 0 is passed on as 0.
        int uses = -1;
        if (args.size() > 3 && (!parseInt(args[3], uses) || uses < 0)) {
            return fail("USES must be a count: " + args[3]);
        }
        return store.addRedeemCode(args[1], args[2], uses) ? 0 : fail(store.error());
    }
    if (command == "pay" && needs(2, 3)) {
        // Stays 0 when BUYTYPE is left out, which the store takes as a product the wallet does not
        // know.
        int buyType = 0;
        if (args.size() > 2 && !parseInt(args[2], buyType)) {
            return fail("not a buy type: " + args[2]);
        }
        return store.markOrderPaid(args[1], buyType, now) ? 0 : fail(store.error());
    }
    if (command == "stats" && needs(1, 1)) {
        // int64_t may be plain long, so the casts make the arguments match %lld on each platform.
        std::printf("gem logs: %lld\nreceipts: %lld\n", static_cast<long long>(store.gemLogCount()),
                    static_cast<long long>(store.receiptCount()));
        return 0;
    }
    // Reached by an unknown command and by a known one with the wrong number of words.
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    DevServerOptions options;
    std::vector<std::string> command;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of the branches below and is
        // reported as incomplete.
        const bool hasValue = i + 1 < argc;
        // Tested before the command words, so `ban 100001 --help` prints the text and bans nobody:
        // commands run only after the loop.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // From the first word without a leading "--" on, everything belongs to the command.
        // Options must therefore come first: in `stats --db x.db` the last two words count as
        // arguments of stats, and the usage text appears.
        if (!command.empty() || arg.rfind("--", 0) != 0) {
            command.push_back(arg);
        } else if (arg == "--host" && hasValue) {
            options.host = argv[++i];
        } else if (arg == "--game-port" && hasValue) {
            // The ++i inside the condition has already run when the message is built, so argv[i]
            // there is the refused value.
            if (!parsePort(argv[++i], options.gamePort)) return fail(std::string("bad port: ") + argv[i]);
        } else if (arg == "--wallet-port" && hasValue) {
            if (!parsePort(argv[++i], options.walletPort)) return fail(std::string("bad port: ") + argv[i]);
        } else if (arg == "--db" && hasValue) {
            options.dbPath = argv[++i];
        } else if (arg == "--config" && hasValue) {
            options.configPath = argv[++i];
        } else {
            std::fprintf(stderr, "devserver: unknown or incomplete option %s\n%s", arg.c_str(), kUsage);
            return 2;
        }
    }

    // A command works on the database file directly and exits without starting either server.
    if (!command.empty()) {
        DevStore store(options.dbPath);
        if (!store.ok()) {
            return fail(store.error());
        }
        return runCommand(store, command);
    }

    // The listener threads inherit the blocked signals; only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to precede server.start(): a thread copies its creator's signal mask, so one started
    // earlier could take SIGINT with its default action and end the process before stop() runs.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevServer server(options);
    std::string error;
    if (!server.start(error)) {
        return fail(error);
    }
    // The ports come from the server, not from the options, where 0 stands for any free port.
    std::printf("game server   http://%s:%d/\nwallet server http://%s:%d\n", options.host.c_str(), server.gamePort(),
                options.host.c_str(), server.walletPort());
    // Output to a pipe is buffered, and the wait below can last indefinitely; without the flush a
    // parent process would not see the addresses.
    std::fflush(stdout);
    int signal = 0;
    // Sleeps until SIGINT or SIGTERM arrives; both lead to the same orderly stop and exit code 0.
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
