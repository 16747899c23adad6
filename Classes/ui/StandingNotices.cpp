/*
 * Keeps a table of notices by tag and matches the blocking tips on the scene to it. The table is
 * what counts: a tip lives and dies with its scene, and refresh() puts it on the next one from the
 * stored entry.
 */
#include "ui/StandingNotices.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/Notices.h"

namespace standing_notices {
namespace {

struct Notice {
    std::string text;
    std::function<bool()> holds;
};

std::map<int, Notice>& notices() {
    static std::map<int, Notice> all;
    return all;
}

// The incoming scene during a transition or before a requested change, else the running one.
engine::Scene* sceneThatWillRun() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* next = director->getNextScene()) {
        return next;
    }
    return director->getRunningScene();
}

void putOn(engine::Scene* scene, int tag, const Notice& notice) {
    // A tip already there is left alone, so repeated refreshes do not pile up copies.
    if (scene == nullptr || scene->getChildByTag(tag) != nullptr) {
        return;
    }
    addBlockingTip(scene, notice.text.c_str(), tag);
}

void takeFrom(engine::Scene* scene, int tag) {
    if (engine::Node* tip = scene != nullptr ? scene->getChildByTag(tag) : nullptr) {
        tip->removeFromParent();
    }
}

}  // namespace

void show(int tag, const std::string& text, std::function<bool()> holds) {
    engine::log("[blocking tip] %s", text.c_str());
    engine::Scene* scene = sceneThatWillRun();
    takeFrom(scene, tag);  // a new text replaces the old
    // The entry is stored even when there is no scene yet; a later refresh then shows it. The
    // condition is not asked here.
    notices()[tag] = Notice{text, std::move(holds)};
    putOn(scene, tag, notices()[tag]);
}

void remove(int tag) {
    notices().erase(tag);
    takeFrom(sceneThatWillRun(), tag);
    // During a scene change the running scene is still the old one and may carry a tip too, so
    // both are cleared.
    takeFrom(engine::Director::getInstance()->getRunningScene(), tag);
}

bool isShown(int tag) {
    return notices().count(tag) != 0;
}

void refresh() {
    engine::Scene* scene = sceneThatWillRun();
    for (auto it = notices().begin(); it != notices().end();) {
        // A null condition counts as still holding, so such a notice ends only by remove() or
        // reset().
        if (it->second.holds && !it->second.holds()) {
            takeFrom(scene, it->first);
            it = notices().erase(it);
        } else {
            putOn(scene, it->first, it->second);
            ++it;
        }
    }
}

void reset() {
    notices().clear();
}

}  // namespace standing_notices
