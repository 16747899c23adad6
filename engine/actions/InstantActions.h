// Actions that happen at once: function calls and removal.
#pragma once

#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function. An optional `keepAlive` object (the callee) is retained while the action
// exists.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function, Ref* keepAlive = nullptr);
    CallFunc(std::function<void()> function, Ref* keepAlive);
    ~CallFunc() override;
    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> function_;
    Ref* keepAlive_;
};

// Calls a function with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function, Ref* keepAlive = nullptr);
    CallFuncN(std::function<void(Node*)> function, Ref* keepAlive);
    ~CallFuncN() override;
    void update(float t) override;
    CallFuncN* clone() const override;

private:
    std::function<void(Node*)> function_;
    Ref* keepAlive_;
};

// Removes the node from its parent with cleanup.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    void update(float t) override;
    RemoveSelf* clone() const override;
};

}  // namespace engine
