#include "ui/Notices.h"

#include "engine/base/Log.h"

// The screen framework replaces the body.
void showStringCenter(const char* text) {
    engine::log("[notice] %s", text ? text : "");
}

// The screen framework replaces the body.
void addOneTips(const char* text) {
    engine::log("[tip] %s", text ? text : "");
}

// The screen framework replaces the body.
void showBlockingTip(const char* text) {
    engine::log("[blocking tip] %s", text ? text : "");
}

// The screen framework replaces the body: there is no title bar to redraw yet.
void refreshTitle(bool) {}
