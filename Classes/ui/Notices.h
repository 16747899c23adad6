// Player-facing notices: centred and positioned toasts, floating tips, the blocking tip and the
// title-bar refreshes. Light on purpose: rule code includes it to report to the player.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

// A centred toast on a strip that rises and disappears; up to six stack, 50 units apart. On
// `parent` when given, else on the running scene (tag 19221). Nothing happens without a scene.
void showStringCenter(const char* text, engine::Node* parent = nullptr);

// A toast at a design point in a colour, rising and fading, on the running scene.
void showStringAtPos(const char* text, const engine::Vec2& point, const engine::Color3B& color);

// A floating tip, queued behind the ones still showing (TipsLabel::addOneTips).
void addOneTips(const char* text);

// A modal tip with neither confirm nor cancel button at depth 99999, touch priority -999999:
// the game cannot go on behind it. Tagged `tag` on the running scene when given.
void showBlockingTip(const char* text, int tag = -1);
// The same tip on `parent` under `tag`, not logged (for callers that choose the scene).
void addBlockingTip(engine::Node* parent, const char* text, int tag);
// Removes the running scene's child `tag` (a blocking tip); false when there is none.
bool removeBlockingTip(int tag);

// Redraws the title bar's gold and gem counters (child 100 of the running scene) and, when
// alsoMap and the running scene is not the city, the map toolbar's.
void refreshTitle(bool alsoMap);
// refreshTitle(true).
void refreshAllNoticeLayer();
// Refreshes the gem page (child 111 of the running scene) and its list, when it is open.
void refreshDiamondLayer();
