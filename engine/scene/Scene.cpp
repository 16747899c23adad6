/*
 * Creates scene nodes whose content size is taken from the director's window size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased<Scene>();
}

Scene::Scene() {
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
