/*
 * Forwards requests for scenes and city redraws to callbacks held in one shared struct, which must
 * be filled before the first request. Each public function picks its callback and a name for the
 * log, and the two helpers deal with an empty one.
 */
#include "ui/ShellHooks.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/UiTags.h"

ShellHooks& shellHooks() {
    static ShellHooks hooks;
    return hooks;
}

namespace shell {
namespace {

// A missing hook still gives a scene, so the caller need not handle null for that case; an
// installed hook's result is passed on unchecked.
engine::Scene* make(const std::function<engine::Scene*()>& hook, const char* name) {
    if (!hook) {
        engine::logError("shell: no %s scene is installed", name);
        return engine::Scene::create();
    }
    return hook();
}

void run(const std::function<void()>& hook, const char* name) {
    if (!hook) {
        engine::logError("shell: no %s is installed", name);
        return;
    }
    hook();
}

}  // namespace

engine::Scene* cityScene() {
    return make(shellHooks().cityScene, "city");
}

engine::Scene* worldMapLoading() {
    return make(shellHooks().worldMapLoading, "world map loading");
}

engine::Scene* openingAfterFirstFight() {
    return make(shellHooks().openingAfterFirstFight, "opening page");
}

engine::Scene* endingPage() {
    return make(shellHooks().endingPage, "ending page");
}

void refreshCityBadges() {
    run(shellHooks().refreshCityBadges, "city badge refresh");
}

void refreshCityShouchong() {
    run(shellHooks().refreshCityShouchong, "city first-purchase refresh");
}

// The panel is searched for only among the city layer's direct children, and a missing scene or
// layer also gives null.
engine::Node* openCityPanel(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* city = scene == nullptr ? nullptr : scene->getChildByTag(kCityLayerTag);
    return city == nullptr ? nullptr : city->getChildByTag(tag);
}

}  // namespace shell
