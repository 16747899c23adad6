/*
 * Answers the scripts' questions from the live scene and the open map layer, keeping no state of
 * its own. The map queries go through MapLayer::getMapLayer(), while the tap query walks the
 * running scene, takes the visible pop-up that is drawn last and sorts it by type. Coordinates are
 * written only when a function returns true.
 */
#include "map/MapScriptQueries.h"

#include <optional>

#include "battle/FailLayer.h"
#include "battle/FirstFight.h"
#include "battle/VictoryLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"
#include "story/Dialogue.h"
#include "ui/BNoticeLayer.h"
#include "ui/LayerBg.h"
#include "ui/TipLayer.h"

bool worldMapPointToScreen(float mapX, float mapY, float& screenX, float& screenY) {
    MapLayer* map = MapLayer::getMapLayer();
    // A layer that exists but is not running counts as no map.
    if (map == nullptr || !map->isRunning()) {
        return false;
    }
    const engine::Vec2 screen = map->mapPointToScreen(engine::Vec2(mapX, mapY));
    screenX = screen.x;
    screenY = screen.y;
    return true;
}

// While a map layer exists its answer alone decides; the scene change, the page count and the
// first battle are looked at only without one.
bool isGameIdle() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        return map->isIdle();
    }
    engine::Director* director = engine::Director::getInstance();
    if (director->getNextScene() != nullptr || PlayData::data()->openLayerCount != 0) {
        return false;
    }
    if (engine::Scene* scene = director->getRunningScene()) {
        for (engine::Node* child : scene->getChildren()) {
            if (auto* fight = dynamic_cast<FirstFight*>(child)) {
                return fight->waitsForTap();
            }
        }
    }
    return true;
}

bool worldMapPartyPoint(float& mapX, float& mapY) {
    MapLayer* map = MapLayer::getMapLayer();
    // The party's sprite is null until the map has placed it, so it needs its own check.
    if (map == nullptr || !map->isRunning() || map->getSelfSprite() == nullptr) {
        return false;
    }
    const engine::Vec2 party = map->getSelfSprite()->getPosition();
    mapX = party.x;
    mapY = party.y;
    return true;
}

namespace {

// The first text shown below `node`, depth first ("" when none).
std::string firstShownText(engine::Node* node) {
    // A child's own text is tried before the texts below it, and a hidden child hides its whole
    // branch.
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (const std::optional<std::string> text = child->getDisplayedText(); text && !text->empty()) {
            return *text;
        }
        if (std::string text = firstShownText(child); !text.empty()) {
            return text;
        }
    }
    return "";
}

// The shown pop-up that waits for the player, drawn last (on top); nullptr when none.
void findTopmostWaiting(engine::Node* node, engine::Node*& found) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<BNoticeLayer*>(child) != nullptr || dynamic_cast<TipLayer*>(child) != nullptr ||
            dynamic_cast<LayerBg*>(child) != nullptr) {
            // Each match overwrites the one before and the walk still goes into it, so a later
            // sibling or a pop-up nested inside wins.
            found = child;
        }
        findTopmostWaiting(child, found);
    }
}

// Takes the middle in the node's own coordinates and converts it, so the position and scale of its
// parents are included.
engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

// The first matching type decides, so a type derived from another one tested here has to come
// before it. The point is the screen centre except on a victory screen, and an empty choice tells
// the script that it may simply tap there.
bool waitingTapPoint(float& x, float& y, std::string& choice) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr || director->getNextScene() != nullptr) {
        return false;
    }
    engine::Node* waiting = nullptr;
    findTopmostWaiting(scene, waiting);
    if (waiting == nullptr) {
        return false;
    }
    choice.clear();
    const engine::Size& screen = director->getWinSize();
    engine::Vec2 point(screen.width / 2, screen.height / 2);
    if (dynamic_cast<FailLayer*>(waiting) != nullptr) {
        choice = "the party was defeated";
    } else if (dynamic_cast<LayerBg*>(waiting) != nullptr) {
        choice = "a page waits for the player: " + firstShownText(waiting);
    } else if (dynamic_cast<TipLayer*>(waiting) != nullptr) {
        choice = "a question waits for an answer: " + firstShownText(waiting);
    } else if (dynamic_cast<VictoryLayer*>(waiting) != nullptr) {
        // A victory screen moves on only by its button, so the tap goes to the middle of that
        // button instead of the screen centre.
        engine::Node* leave = engine::findTopmostShown(waiting, "Button_1");
        if (leave == nullptr) {
            return false;  // still opening
        }
        point = centreOf(leave);
    } else if (dynamic_cast<Dialogue*>(waiting) == nullptr) {
        choice = "a pop-up waits for a choice: " + firstShownText(waiting);
    }
    x = point.x;
    y = point.y;
    return true;
}
