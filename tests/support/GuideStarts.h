// Records the tutorial guides that screens start through guide_hooks, for screen tests that run
// without a launch (which would install the real guides).
#pragma once

#include <algorithm>
#include <vector>

#include "ui/GuideHooks.h"

namespace test_support {

class GuideStarts {
public:
    GuideStarts() {
        guide_hooks::setStarter([this](GuideName guide) { started.push_back(guide); });
    }
    ~GuideStarts() { guide_hooks::setStarter(nullptr); }
    GuideStarts(const GuideStarts&) = delete;
    GuideStarts& operator=(const GuideStarts&) = delete;

    bool contains(GuideName guide) const { return std::find(started.begin(), started.end(), guide) != started.end(); }

    std::vector<GuideName> started;
};

}  // namespace test_support
