/*
 * Runs actions on nodes frame by frame, holding one reference on each listed node and one on each
 * of its actions. Adding appends to the node's entry; the update pass steps what is neither
 * paused, removed nor newly added, and marks what has finished. Removal has two stages: marking
 * stops the action at once, and compact() later erases and releases it, but only outside a pass,
 * so callbacks can add and remove actions while the lists are being walked.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Target* ActionManager::find(const Node* node) {
    for (Target& t : targets_) {
        if (t.node == node) return &t;
    }
    return nullptr;
}

const ActionManager::Target* ActionManager::find(const Node* node) const {
    for (const Target& t : targets_) {
        if (t.node == node) return &t;
    }
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused, uint64_t frame) {
    if (!action || !target) return;
    if (action->isVisualOnly() && !Action::visualWork()) {
        // Nothing is drawn: the end state at once; an action that never ends has none.
        if (auto* finite = dynamic_cast<FiniteTimeAction*>(action)) {
            // No entry is made, so the action cannot be found by tag afterwards and the paused
            // argument has no effect on it.
            finite->retain();
            finite->startWithTarget(target);
            finite->update(1.0f);
            finite->stop();
            finite->release();
        }
        return;
    }
    action->retain();
    Target* entry = find(target);
    // The paused argument counts only for a new entry; a node already listed keeps its own state.
    if (!entry) {
        target->retain();
        targets_.push_back(Target{target, paused, {}});
        entry = &targets_.back();
    }
    entry->actions.push_back(Running{action, frame});
    action->startWithTarget(target);
}

void ActionManager::markRemoved(Running& running) {
    // A marked action can come by again before compaction, as in removeAllActionsFromTarget(), and
    // stop() must still run just once.
    if (running.removed) return;
    running.removed = true;
    removedPending_ = true;
    running.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (Target& t : targets_) {
        for (Running& r : t.actions) {
            if (!r.removed && r.action == action) {
                markRemoved(r);
                if (updating_ == 0) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (Running& r : t->actions) {
        // Only the first match in the order of adding goes; later actions with the same tag keep
        // running.
        if (!r.removed && r.action->getTag() == tag) {
            markRemoved(r);
            break;
        }
    }
    if (updating_ == 0) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (Running& r : t->actions) markRemoved(r);
    if (updating_ == 0) compact();
}

void ActionManager::removeAllActions() {
    for (Target& t : targets_) {
        for (Running& r : t.actions) markRemoved(r);
    }
    if (updating_ == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Target* t = find(target);
    if (!t) return nullptr;
    for (const Running& r : t->actions) {
        if (!r.removed && r.action->getTag() == tag) return r.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Target* t = find(target);
    if (!t) return 0;
    return static_cast<size_t>(
        std::count_if(t->actions.begin(), t->actions.end(), [](const Running& r) { return !r.removed; }));
}

void ActionManager::pauseTarget(Node* target) {
    // The pause state lives in the entry, so pausing a node that has none is not remembered.
    if (Target* t = find(target)) t->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Target* t = find(target)) t->paused = false;
}

void ActionManager::compact() {
    if (!removedPending_) return;
    removedPending_ = false;
    // Collect first: releasing may destroy nodes whose destructors call back in here.
    std::vector<Ref*> toRelease;
    for (Target& t : targets_) {
        auto end = std::remove_if(t.actions.begin(), t.actions.end(), [&](const Running& r) {
            if (r.removed) toRelease.push_back(r.action);
            return r.removed;
        });
        t.actions.erase(end, t.actions.end());
    }
    // A node left without actions loses its entry, and its pause state with it.
    auto end = std::remove_if(targets_.begin(), targets_.end(), [&](const Target& t) {
        if (t.actions.empty()) toRelease.push_back(t.node);
        return t.actions.empty();
    });
    targets_.erase(end, targets_.end());
    ++updating_;  // nested removals while releasing are compacted below
    for (Ref* r : toRelease) r->release();
    --updating_;
    // The recursion ends once a round of releases has marked nothing new.
    if (!toRelease.empty()) compact();
}

void ActionManager::update(float dt, uint64_t frame) {
    ++updating_;
    // By index: actions started during the pass are appended (and skipped by addedFrame).
    for (size_t ti = 0; ti < targets_.size(); ++ti) {
        if (targets_[ti].paused) continue;
        for (size_t ai = 0; ai < targets_[ti].actions.size(); ++ai) {
            Running& r = targets_[ti].actions[ai];
            // An action with addedFrame 10 is skipped by the pass of frame 10 and takes its first
            // step in frame 11.
            if (r.removed || r.addedFrame >= frame) continue;
            Action* action = r.action;
            action->retain();
            action->step(dt);
            // The step may have run callbacks that stopped this action or changed the lists.
            Running& after = targets_[ti].actions[ai];
            // The entry is looked up again because an append may have moved the storage; the
            // indexes still hold, since nothing is erased while updating_ is above zero.
            if (!after.removed && action->isDone()) markRemoved(after);
            action->release();
            // A step may pause its own node, and the node's remaining actions then wait too.
            if (targets_[ti].paused) break;
        }
    }
    --updating_;
    if (updating_ == 0) compact();
}

}  // namespace engine
