#include "engine/testing/ScreenCheck.h"

#include <algorithm>
#include <optional>

#include "engine/base/AffineTransform.h"
#include "engine/base/StringFormat.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/WidgetLayer.h"

namespace engine::testing {

namespace {

// A drawn box may overhang the design area by this much (anti-aliased glyph edges).
constexpr float kTolerance = 1.0f;

bool shown(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

std::string pathOf(const Node* node) {
    std::vector<std::string> names;
    for (; node != nullptr && node->getParent() != nullptr; node = node->getParent()) {
        names.push_back(node->getName().empty() ? "#" + std::to_string(node->getTag()) : node->getName());
    }
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

Rect worldBox(const Node* node) {
    const Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX()), maxX = std::min(a.getMaxX(), b.getMaxX());
    const float minY = std::max(a.getMinY(), b.getMinY()), maxY = std::min(a.getMaxY(), b.getMaxY());
    if (minX >= maxX || minY >= maxY) return std::nullopt;
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The world rectangle that `node` cuts its children to, if it cuts them.
std::optional<Rect> clipOf(const Node* node) {
    if (const auto* widget = dynamic_cast<const ui::Widget*>(node); widget && widget->isClippingEnabled()) {
        return worldBox(node);
    }
    if (const auto* scroll = dynamic_cast<const ScrollLayer*>(node); scroll && scroll->isClippingToBounds()) {
        return worldBox(node);
    }
    if (const auto* clip = dynamic_cast<const ClippingNode*>(node); clip && !clip->isInverted() && clip->getStencil()) {
        const Node* stencil = clip->getStencil();
        const Size& size = stencil->getContentSize();
        return (clip->getNodeToWorldTransform() * stencil->getNodeToParentTransform())
            .apply(Rect(0, 0, size.width, size.height));
    }
    return std::nullopt;
}

// The part of `box` its clipping ancestors let through; nothing when they hide all of it.
std::optional<Rect> drawnPart(const Node* node, Rect box) {
    for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (auto clip = clipOf(up)) {
            auto part = intersection(box, *clip);
            if (!part) return std::nullopt;
            box = *part;
        }
    }
    return box;
}

std::string rectText(const Rect& r) {
    return formatString("(%.0f, %.0f)-(%.0f, %.0f)", r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY());
}

// In a layer that reaches past the screen (a world map moved under its camera), the screen's edge
// is a window onto the world: what it cuts is scrolled away, not laid out wrong.
bool inScrolledWorld(const Node* node, const Size& design) {
    for (const Node* up = node->getParent(); up != nullptr; up = up->getParent()) {
        if (dynamic_cast<const Layer*>(up) == nullptr) continue;
        const Rect box = worldBox(up);
        if (box.getMinX() < -kTolerance || box.getMinY() < -kTolerance || box.getMaxX() > design.width + kTolerance ||
            box.getMaxY() > design.height + kTolerance) {
            return true;
        }
    }
    return false;
}

void checkText(const Label* label, const Size& design, std::vector<ScreenFault>& faults) {
    if (label->getString().empty() || label->getOpacity() == 0 || !shown(label)) return;
    const AffineTransform world = label->getNodeToWorldTransform();
    if (world.a * world.d - world.b * world.c < 0) {
        faults.push_back({ScreenFault::Kind::TextMirrored, pathOf(label),
                          "\"" + label->getString() + "\" is drawn mirrored"});
    }
    const auto drawn = drawnPart(label, worldBox(label));
    // Wholly outside, a text is not seen at all (a map label away from the camera); cut, it is.
    if (!drawn || !intersection(*drawn, Rect(0, 0, design.width, design.height)) || inScrolledWorld(label, design)) return;
    if (drawn->getMinX() < -kTolerance || drawn->getMinY() < -kTolerance ||
        drawn->getMaxX() > design.width + kTolerance || drawn->getMaxY() > design.height + kTolerance) {
        faults.push_back({ScreenFault::Kind::TextOffScreen, pathOf(label),
                          "\"" + label->getString() + "\" drawn at " + rectText(*drawn) + " leaves the screen"});
    }
}

bool within(const Node* node, const Node* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

bool coversScreen(const Node* node, const Size& design) {
    const Rect box = worldBox(node);
    return box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= design.width && box.getMaxY() >= design.height;
}

const ui::WidgetLayer* layerOf(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (const auto* layer = dynamic_cast<const ui::WidgetLayer*>(node)) return layer;
    }
    return nullptr;
}

// Offers the button's centre to the widget layers in the order a touch would reach them.
void checkButton(const ui::Button* button, const Size& design, const TouchDispatcher& dispatcher,
                 std::vector<ScreenFault>& faults) {
    if (!button->isTouchEnabled() || !button->hasTouchListener() || !shown(button)) return;
    const ui::WidgetLayer* own = layerOf(button);
    if (own == nullptr || !own->isRunning()) return;
    const Rect box = worldBox(button);
    const auto drawn = drawnPart(button, box);
    if (!drawn) return;  // scrolled out of its list
    const Vec2 centre(drawn->getMidX(), drawn->getMidY());
    const std::vector<const TouchDelegate*> order = dispatcher.delegatesInOrder();
    // Out of play: behind a page or pop-up that takes every touch, the button cannot be covered.
    for (const TouchDelegate* delegate : order) {
        if (delegate == own) break;
        const auto* layer = dynamic_cast<const Layer*>(delegate);
        if (layer == nullptr || !layer->isRunning() || !shown(layer) || !layer->isSwallowsTouches() ||
            within(button, layer)) {
            continue;
        }
        if (const auto* widgets = dynamic_cast<const ui::WidgetLayer*>(layer)) {
            const ui::Widget* taker = widgets->widgetAt(centre);
            if (taker != nullptr && coversScreen(taker, design)) return;
            continue;
        }
        // A catch-all (a page's, a mask's) takes touches over its box, or everywhere when it has none.
        const Rect layerBox = worldBox(layer);
        if (layerBox.size.width <= 0 || layerBox.size.height <= 0 || layerBox.containsPoint(centre)) return;
    }
    for (const TouchDelegate* delegate : order) {
        const auto* layer = dynamic_cast<const ui::WidgetLayer*>(delegate);
        if (layer == nullptr || !layer->isRunning() || !shown(layer)) continue;
        const ui::Widget* taker = layer->widgetAt(centre);
        if (taker == nullptr) continue;
        if (within(taker, button)) return;
        if (layer != own && !layer->isSwallowsTouches()) continue;  // the touch goes on to the button too
        faults.push_back({ScreenFault::Kind::ButtonCovered, pathOf(button),
                          formatString("its centre (%.0f, %.0f) goes to ", centre.x, centre.y) + pathOf(taker)});
        return;
    }
}

void walk(const Node* node, const Size& design, const TouchDispatcher& dispatcher, std::vector<ScreenFault>& faults) {
    if (!node->isVisible()) return;
    if (const auto* label = dynamic_cast<const Label*>(node)) checkText(label, design, faults);
    if (const auto* button = dynamic_cast<const ui::Button*>(node)) checkButton(button, design, dispatcher, faults);
    for (const Node* child : node->getChildren()) walk(child, design, dispatcher, faults);
}

const char* kindName(ScreenFault::Kind kind) {
    switch (kind) {
        case ScreenFault::Kind::TextOffScreen: return "text off screen";
        case ScreenFault::Kind::ButtonCovered: return "button covered";
        case ScreenFault::Kind::TextMirrored: return "text mirrored";
    }
    return "";
}

}  // namespace

std::vector<ScreenFault> checkScreen(Node* scene, const Size& designSize, const TouchDispatcher& dispatcher) {
    std::vector<ScreenFault> faults;
    if (scene != nullptr) walk(scene, designSize, dispatcher, faults);
    return faults;
}

std::string describeFaults(const std::vector<ScreenFault>& faults) {
    std::string text;
    for (const ScreenFault& fault : faults) {
        text += std::string(kindName(fault.kind)) + ": " + fault.node + ": " + fault.detail + "\n";
    }
    return text;
}

}  // namespace engine::testing
