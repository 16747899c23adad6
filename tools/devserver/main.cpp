// devserver: the game server and the wallet server for development and tests, on loopback.
#include <pthread.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "DevServer.h"
#include "cli/CommandLine.h"

namespace {

constexpr const char* kDescription =
    "devserver: the game server and the wallet server for development and tests, on loopback.\n"
    "Without a command it serves both servers until interrupted; a command changes or shows the state.";

int fail(const std::string& message) {
    // Returns the exit status so that callers can print and leave in one return statement.
    std::fprintf(stderr, "devserver: %s\n", message.c_str());
    return cli::kExitFailed;
}

// The state commands; each runs against the store when its subcommand was given.
struct Commands {
    // The parser writes into these fields through references and the callbacks read them later, so
    // this object must stay in place until the chosen command has run. Several subcommands share
    // id, which works because at most one of them is accepted per call.
    int id = 0;
    std::string reason;
    int code = 0;
    std::string redeemCode;
    std::string items;
    // Stays -1, meaning unlimited, when USES is left out; the option's own check refuses a typed
    // negative number.
    int uses = -1;
    std::string order;
    int buyType = 0;
    // Pairs each subcommand with its action, which returns the exit status. main() runs the one
    // that was parsed.
    std::vector<std::pair<CLI::App*, std::function<int(DevStore&)>>> all;

    void add(CLI::App& app) {
        // Taken once, while the commands are being registered, and copied into the callbacks that
        // store a time.
        const int64_t now = std::time(nullptr);
        CLI::App* accounts = app.add_subcommand("accounts", "list the accounts");
        all.emplace_back(accounts, [](DevStore& store) {
            for (const DevStore::Account& a : store.accounts()) {
                // The temporary string behind c_str() lives until the end of the whole printf
                // call, so the pointer is still valid when it is printed.
                std::printf("%d device=%s qudao=%s gem=%d%s%s\n", a.id, a.deviceId.c_str(), a.qudao.c_str(), a.gem,
                            a.banned ? " banned" : "",
                            a.saveError != 0 ? (" save-error=" + std::to_string(a.saveError)).c_str() : "");
            }
            return cli::kExitOk;
        });
        CLI::App* ban = app.add_subcommand("ban", "ban an account");
        ban->add_option("ID", id, "the account id")->required()->check(cli::kPositive);
        ban->add_option("REASON", reason, "shown to the player");
        all.emplace_back(ban, [this, now](DevStore& store) {
            return store.setBanned(id, true, reason, now) ? cli::kExitOk : fail(store.error());
        });
        CLI::App* unban = app.add_subcommand("unban", "lift a ban");
        unban->add_option("ID", id, "the account id")->required()->check(cli::kPositive);
        all.emplace_back(unban, [this, now](DevStore& store) {
            // setBanned() ignores the reason and the time when lifting a ban, so the empty string
            // is just a filler.
            return store.setBanned(id, false, "", now) ? cli::kExitOk : fail(store.error());
        });
        CLI::App* saveError = app.add_subcommand("save-error", "flag an account's save as faulty (CODE 0 clears it)");
        // No range check is needed on the id: setSaveError() refuses one that has no account.
        saveError->add_option("ID", id, "the account id")->required();
        saveError->add_option("CODE", code, "the save-error code")->required();
        all.emplace_back(saveError, [this](DevStore& store) {
            return store.setSaveError(id, code) ? cli::kExitOk : fail(store.error());
        });
        CLI::App* addCode = app.add_subcommand("add-code", "add a redeem code");
        addCode->add_option("CODE", redeemCode, "the code players type")->required();
        addCode->add_option("ITEMS", items, "what it grants, like 1:5000,2:100")->required();
        addCode->add_option("USES", uses, "how often it can be used (default unlimited)")->check(cli::kNotNegative);
        all.emplace_back(addCode, [this](DevStore& store) {
            return store.addRedeemCode(redeemCode, items, uses) ? cli::kExitOk : fail(store.error());
        });
        CLI::App* pay = app.add_subcommand("pay", "mark a wallet order paid");
        pay->add_option("ORDER", order, "the order number")->required();
        pay->add_option("BUYTYPE", buyType, "the buy type reported with it");
        all.emplace_back(pay, [this, now](DevStore& store) {
            return store.markOrderPaid(order, buyType, now) ? cli::kExitOk : fail(store.error());
        });
        CLI::App* stats = app.add_subcommand("stats", "count the gem logs and receipts");
        all.emplace_back(stats, [](DevStore& store) {
            // int64_t may be long or long long depending on the platform, so the casts make the
            // values match %lld.
            std::printf("gem logs: %lld\nreceipts: %lld\n", static_cast<long long>(store.gemLogCount()),
                        static_cast<long long>(store.receiptCount()));
            return cli::kExitOk;
        });
    }
};

}  // namespace

int main(int argc, char** argv) {
    const auto parser = cli::makeApp("devserver", kDescription, "Exit status: 0 done, 1 failed, 2 wrong usage.");
    CLI::App& app = *parser;
    DevServerOptions options;
    app.add_option("--host", options.host, "address to listen on (default 127.0.0.1)")->type_name("ADDR");
    app.add_option("--game-port", options.gamePort, "game server port (default 3598; 0 = any free port)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    app.add_option("--wallet-port", options.walletPort, "wallet server port (default 4001; 0 = any free port)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    app.add_option("--db", options.dbPath, "state database (default devserver.db)")
        ->type_name("FILE")
        ->check(cli::kNonEmpty);
    app.add_option("--config", options.configPath,
                   "announcements, system parameters and activity (JSON, re-read at each login)")
        ->type_name("FILE");
    // Zero subcommands means serve, and a second one is a usage error.
    app.require_subcommand(0, 1);
    // Lets the main options follow a subcommand too, as in "devserver accounts --db test.db".
    app.fallthrough();
    Commands commands;
    commands.add(app);
    // A value here means the run ends now, with that exit status.
    if (auto status = cli::parse(app, argc, argv)) {
        return *status;
    }

    for (const auto& [command, run] : commands.all) {
        if (!command->parsed()) continue;
        // A command opens the database itself and starts no server. It may run beside a serving
        // process, where the store's busy timeout covers short waits for the lock.
        DevStore store(options.dbPath);
        if (!store.ok()) {
            return fail(store.error());
        }
        return run(store);
    }

    // The listener threads inherit the blocked signals; only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before server.start(), because a thread takes over the signal mask of the thread
    // that creates it. Left unblocked, SIGINT or SIGTERM would by default end the process before
    // server.stop() could run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DevServer server(options);
    std::string error;
    if (!server.start(error)) {
        return fail(error);
    }
    // The ports come from the server rather than the options, since an option of 0 asks for any
    // free port.
    std::printf("game server   http://%s:%d/\nwallet server http://%s:%d\n", options.host.c_str(), server.gamePort(),
                options.host.c_str(), server.walletPort());
    // Output to a pipe or file is buffered in full, so without the flush a script waiting for
    // these addresses would see nothing while the process sits in sigwait.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
