/*
 * Bundles the host's three callbacks with the game's query functions into the one object a script
 * runner works through.
 */
#include "GameScriptHost.h"

#include <utility>

#include "guide/GuideScriptQueries.h"
#include "map/MapScriptQueries.h"
#include "save/SaveScriptQueries.h"

ScriptRunner::Host gameScriptHost(std::function<void()> backKey, std::function<void()> background,
                                  std::function<void()> foreground) {
    // The members are filled by position, so this order must follow ScriptRunner::Host.
    return ScriptRunner::Host{std::move(backKey),   std::move(background), std::move(foreground), worldMapPointToScreen,
                              isGameIdleWithGuides, guideFollowPoint,      worldMapPartyPoint,    waitingTapPoint,
                              savedItemCount,       savedCounterValue};
}
