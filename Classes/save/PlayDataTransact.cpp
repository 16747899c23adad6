#include "save/PlayData.h"

#include <utility>
#include <vector>

bool PlayData::transact(const std::function<bool()>& rule) {
    DBUtil* db = DBUtil::getInstance();
    // A save that cannot take a transaction cannot take the rule either.
    if (!db->beginTransaction()) {
        return false;
    }
    if (transactDepth_ == 0) {
        macrosBefore_ = macrosCache;
        itemsBefore_ = itemCache;
    }
    ++transactDepth_;
    const bool ruleSucceeded = rule();
    const bool committed = db->comitTransaction(ruleSucceeded ? 0 : 1);
    if (--transactDepth_ == 0) {
        if (!committed) {
            macrosCache.swap(macrosBefore_);
            itemCache.swap(itemsBefore_);
            ordersCache_.reset();
            systemParamText_.reset();
        }
        macrosBefore_.clear();
        itemsBefore_.clear();
        std::vector<std::function<void()>> steps;
        steps.swap(afterCommit_);
        if (committed) {
            for (const std::function<void()>& step : steps) step();
        }
    }
    return committed;
}

void PlayData::afterCommit(std::function<void()> step) {
    if (transactDepth_ == 0) {
        step();
        return;
    }
    afterCommit_.push_back(std::move(step));
}
