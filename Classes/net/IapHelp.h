// Purchase receipts: every granted purchase is logged in the save table `chargelog` and reported
// to the game server.
#pragma once

class IapHelp {
public:
    static IapHelp* getIns();

    // Takes the next message number, stores the `chargelog` row (number, product, time,
    // microseconds, test flag, receipt or "") and posts the receipt with the product's name.
    // False when the row could not be stored.
    bool SendIapRequest(bool isTest, int buyType, const char* receipt);

private:
    IapHelp() = default;
};
