// A callback bound to a target object, the "target + operation" pair screens hand to dialogs,
// cells and lists. The target is retained while the callback is held, so it cannot be freed
// before the call; holders drop the callback (reset) when they close.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/Ref.h"

class TargetAction {
public:
    using Action = std::function<void(engine::Ref* sender)>;

    TargetAction() = default;
    TargetAction(engine::Ref* target, Action action) : target_(target), action_(std::move(action)) {
        if (target_ != nullptr) {
            target_->retain();
        }
    }
    // A member operation of `target` taking no argument or the sender.
    template <typename T, typename C>
    TargetAction(T* target, void (C::*method)())
        : TargetAction(target, [object = static_cast<C*>(target), method](engine::Ref*) { (object->*method)(); }) {}
    template <typename T, typename C>
    TargetAction(T* target, void (C::*method)(engine::Ref*))
        : TargetAction(
              target, [object = static_cast<C*>(target), method](engine::Ref* sender) { (object->*method)(sender); }) {}

    TargetAction(const TargetAction& other) : TargetAction(other.target_, other.action_) {}
    TargetAction(TargetAction&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), action_(std::move(other.action_)) {
        other.action_ = nullptr;
    }
    TargetAction& operator=(TargetAction other) noexcept {
        std::swap(target_, other.target_);
        std::swap(action_, other.action_);
        return *this;
    }
    ~TargetAction() { reset(); }

    explicit operator bool() const { return static_cast<bool>(action_); }
    engine::Ref* target() const { return target_; }

    // Calls the action (nothing when empty). The target stays alive during the call even when
    // the call resets this holder.
    void operator()(engine::Ref* sender = nullptr) const {
        if (!action_) {
            return;
        }
        Action action = action_;
        engine::Ref* target = target_;
        if (target != nullptr) {
            target->retain();
        }
        action(sender);
        if (target != nullptr) {
            target->release();
        }
    }

    void reset() {
        action_ = nullptr;
        if (target_ != nullptr) {
            std::exchange(target_, nullptr)->release();
        }
    }

private:
    engine::Ref* target_ = nullptr;
    Action action_;
};
