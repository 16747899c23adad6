// Runs every node's actions. Several actions may run on one node at once; they step in the
// order they were started. A node with actions is retained until its last action ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; a paused target's actions wait until it resumes.
    void addAction(Action* action, Node* target, bool paused, uint64_t frame);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every action added before `frame` by dt (already scaled).
    void update(float dt, uint64_t frame);

private:
    struct Running {
        Action* action;
        uint64_t addedFrame;
        bool removed = false;
    };
    struct Target {
        Node* node;
        bool paused;
        std::vector<Running> actions;
    };

    Target* find(const Node* node);
    const Target* find(const Node* node) const;
    // Stops the action (once) and leaves the entry for compact().
    void markRemoved(Running& running);
    void compact();

    std::vector<Target> targets_;
    int updating_ = 0;
    // An entry is marked removed and waits for compact().
    bool removedPending_ = false;
};

}  // namespace engine
