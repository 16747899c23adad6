// Player-facing notices: centred toasts, floating tips, modal tips and the title-bar refresh.
// Until the screen framework lands these only write their text to the log.
#pragma once

// A centred toast that rises and fades.
void showStringCenter(const char* text);

// A floating tip, queued behind the ones still showing.
void addOneTips(const char* text);

// A modal tip with neither confirm nor cancel button; the game cannot go on behind it.
void showBlockingTip(const char* text);

// Redraws the title bar's gold and gem counters (and the map toolbar's when alsoMap).
void refreshTitle(bool alsoMap);
