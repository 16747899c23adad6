// The development servers' state in one SQLite file: accounts, bans, save errors, redeem codes
// and who redeemed them, gem-change logs, purchase receipts and wallet orders. Every value is a
// bound parameter. Not thread-safe on its own: DevServer serialises the calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

class DevStore {
public:
    struct Account {
        int id = 0;
        std::string deviceId;
        std::string qudao;
        int gem = 0;
        bool banned = false;
        int saveError = 0;
    };

    enum class OrderStatus { Unknown = -1, Created = 0, Paid = 1, Finished = 2 };
    struct Order {
        std::string outTradeNo;
        int buyType = 0;
        OrderStatus status = OrderStatus::Unknown;
        int userId = 0;
    };

    // The outcome of a redeem attempt: the code's items when it was granted.
    struct Redemption {
        bool granted = false;
        std::string items;
        std::string why;  // when refused
    };

    // Opens (creating when missing) the file; error() tells why when it fails.
    explicit DevStore(const std::string& path);
    ~DevStore();
    DevStore(const DevStore&) = delete;
    DevStore& operator=(const DevStore&) = delete;

    bool ok() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

    // Account ids start here.
    static constexpr int kFirstAccountId = 100001;

    // Login: id < 1 creates a new account; an unknown id is adopted (the save outlived the
    // server's state). Updates device, channel and gem stock. nullopt on a database failure.
    std::optional<Account> login(int id, const std::string& deviceId, const std::string& qudao, int gem, int64_t now);
    std::optional<Account> account(int id);
    std::vector<Account> accounts();

    bool setBanned(int id, bool banned, const std::string& reason, int64_t now);
    bool setSaveError(int id, int code);

    // Items: "id:count" entries joined by ",". uses < 0 = unlimited; each account redeems once.
    bool addRedeemCode(const std::string& code, const std::string& items, int uses);
    Redemption redeem(const std::string& code, int accountId, int64_t now);

    // Duplicates (same account and message number) are kept once; true when stored or known.
    bool logGemChange(int accountId, int seq, int gemCount, int addGem, int64_t time, int64_t utime,
                      const std::string& reason, int64_t now);
    bool logReceipt(int accountId, int seq, int test, const std::string& receipt, const std::string& item, int64_t time,
                    int64_t utime, int64_t now);
    int64_t gemLogCount();
    int64_t receiptCount();

    // Wallet orders. buyType 0 = the wallet does not know the product (the game falls back to
    // its own record of the order).
    bool markOrderPaid(const std::string& outTradeNo, int buyType, int64_t now);
    Order order(const std::string& outTradeNo);
    // A paid order becomes finished, recording who took it and as which product; false when it
    // is unknown, unpaid or already finished.
    bool finishOrder(const std::string& outTradeNo, int userId, int buyType, int64_t now);

    // Whether `items` is a well-formed item list.
    static bool validItems(const std::string& items);

private:
    class Statement;

    bool exec(const char* sql);
    void fail(const char* what);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::string error_;
};
