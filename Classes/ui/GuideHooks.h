// The tutorial guides, which sit above every screen: a screen that starts one (a finished
// building, a closed altar or barracks) or the city's start-up checks ask through these hooks,
// which the guide folder installs at launch. Before that they start nothing.
#pragma once

#include <functional>

enum class GuideName {
    BuildJiuguan,
    ZhaomuHero,
    FirstFight,
    BuildBingying,
    ZhaomuSolider,
    Yuanzheng,
    BuildMinzai,
    BuildNongtian,
    Worker,
    ZhushouHero,
    Xueyuan,
    Kuangchang,
    Shilianchang,
};

namespace guide_hooks {

// Starts the guide on the running scene (replacing a guide shown there).
void setStarter(std::function<void(GuideName)> start);
void startGuide(GuideName guide);

// The city's chain: starts the first guide that is due; false when none is.
void setCityChain(std::function<bool()> chain);
bool startDueCityGuide();

// Drops both hooks (tests, a process reset).
void reset();

}  // namespace guide_hooks
