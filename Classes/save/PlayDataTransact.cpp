/*
 * Runs a rule inside a database savepoint so that its rows, cache changes and deferred steps are
 * kept or dropped together. Levels nest: each remembers how long the change log and step list were
 * when it began and cuts back to those lengths on failure. Deferred steps wait for the outermost
 * level and run only if that one is kept.
 */
#include "save/PlayData.h"

#include <utility>
#include <vector>

bool PlayData::transact(const std::function<bool()>& rule) {
    return runTransactLevel(rule, false);
}

bool PlayData::transactApart(const std::function<bool()>& rule) {
    return runTransactLevel(rule, true);
}

bool PlayData::runTransactLevel(const std::function<bool()>& rule, bool apart) {
    DBUtil* db = DBUtil::getInstance();
    // A save that cannot take a transaction cannot take the rule either.
    if (!db->beginSavepoint()) {
        return false;
    }
    const size_t changesBefore = cacheChanges_.size();
    const size_t stepsBefore = afterCommit_.size();
    ++transactDepth_;
    failedInside_.push_back(false);
    // A nested transact that failed has marked this level, so it rolls back even when the rule
    // ignored the inner result and returned true.
    const bool ruleSucceeded = rule() && !failedInside_.back();
    failedInside_.pop_back();
    const bool kept = db->comitTransaction(ruleSucceeded ? 0 : 1);
    --transactDepth_;
    if (!kept) {
        // This level's own mark is already popped, so back() is the enclosing level's;
        // transactApart leaves that one unmarked.
        if (!apart && !failedInside_.empty()) {
            failedInside_.back() = true;
        }
        undoCacheChanges(changesBefore);
        afterCommit_.resize(stepsBefore);
        ordersCache_.reset();
        systemParamText_.reset();
    }
    if (transactDepth_ > 0) {
        return kept;
    }
    cacheChanges_.clear();
    std::vector<std::function<void()>> steps;
    // The list is emptied before the steps run, so a step may start a new transact without meeting
    // the old entries.
    steps.swap(afterCommit_);
    if (kept) {
        for (const std::function<void()>& step : steps) step();
    }
    return kept;
}

void PlayData::afterCommit(std::function<void()> step) {
    if (transactDepth_ == 0) {
        step();
        return;
    }
    afterCommit_.push_back(std::move(step));
}

void PlayData::writeCache(std::unordered_map<int, int>& cache, int key, int value) {
    if (transactDepth_ > 0) {
        const auto found = cache.find(key);
        cacheChanges_.push_back({&cache, key, found == cache.end() ? std::nullopt : std::optional<int>(found->second)});
    }
    cache[key] = value;
}

void PlayData::undoCacheChanges(size_t from) {
    // Newest first: a key going 5, 6, 7 logged 5 then 6, so undoing restores 6 and finally 5.
    while (cacheChanges_.size() > from) {
        const CacheChange& change = cacheChanges_.back();
        if (change.before) {
            (*change.cache)[change.key] = *change.before;
        } else {
            change.cache->erase(change.key);
        }
        cacheChanges_.pop_back();
    }
}
