/*
 * Records a purchase in the save database and reports it to the game server, using one message
 * number and one pair of times for both so that the row and the report can be matched.
 */
#include "net/IapHelp.h"

#include <string>

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "net/HttpHandler.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"

IapHelp* IapHelp::getIns() {
    static IapHelp instance;
    return &instance;
}

bool IapHelp::SendIapRequest(bool isTest, int buyType, const char* receipt) {
    HttpHandler* http = HttpHandler::getIns();
    const int seq = http->getBaowenSeq();
    const int time = NetTime::getIns()->getTime();
    const int utime = HttpHandler::currentMicroseconds();
    const std::string text = receipt != nullptr ? receipt : "";
    // The result is only kept for the return value: the receipt is posted even when the row could
    // not be stored.
    const bool stored = DBUtil::getInstance()->insertData(
        "insert into chargelog (seq, buyType, time, utime, isTest, encodingString) values(?, ?, ?, ?, ?, ?)",
        {seq, buyType, time, utime, isTest ? 1 : 0, text});
    const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(buyType));
    // A product without a configuration entry is still reported, with an empty name.
    const std::string name = product != nullptr ? getGemLocal(product, DATA_CONFIG_TYPE_NAME) : "";
    http->sendReceipt(seq, isTest, text, name, time, utime);
    return stored;
}
