/*
 * Does the whole job in a single update and ignores the progress value. CallFunc and CallFuncN
 * hold keepAlive retained from constructor to destructor, so an object the function relies on
 * outlives the action; a clone copies the function and takes its own retain on the same object.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function, Ref* keepAlive) {
    return createAutoreleased<CallFunc>(std::move(function), keepAlive);
}

CallFunc::CallFunc(std::function<void()> function, Ref* keepAlive)
    : function_(std::move(function)), keepAlive_(keepAlive) {
    if (keepAlive_) keepAlive_->retain();
}

CallFunc::~CallFunc() {
    if (keepAlive_) keepAlive_->release();
}

void CallFunc::update(float t) {
    (void)t;
    // Calling an empty std::function throws, so an empty one makes the action do nothing.
    if (function_) function_();
}

CallFunc* CallFunc::clone() const {
    return CallFunc::create(function_, keepAlive_);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function, Ref* keepAlive) {
    return createAutoreleased<CallFuncN>(std::move(function), keepAlive);
}

CallFuncN::CallFuncN(std::function<void(Node*)> function, Ref* keepAlive)
    : function_(std::move(function)), keepAlive_(keepAlive) {
    if (keepAlive_) keepAlive_->retain();
}

CallFuncN::~CallFuncN() {
    if (keepAlive_) keepAlive_->release();
}

void CallFuncN::update(float t) {
    (void)t;
    if (function_) function_(target_);
}

CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(function_, keepAlive_);
}

RemoveSelf* RemoveSelf::create() {
    return createAutoreleased<RemoveSelf>();
}

void RemoveSelf::update(float t) {
    (void)t;
    // When this runs as a Sequence step, the removal can stop that sequence, and the steps after
    // it then don't run.
    target_->removeFromParentAndCleanup(true);
}

RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create();
}

}  // namespace engine
