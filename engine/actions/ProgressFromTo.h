// Moves a progress timer's percentage from one value to another.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo(float duration, float fromPercentage, float toPercentage);
    // The target must be a ProgressTimer; other nodes are left alone.
    void update(float t) override;
    ProgressFromTo* clone() const override;

private:
    float from_;
    float to_;
};

}  // namespace engine
