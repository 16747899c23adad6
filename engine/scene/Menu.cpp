/*
 * Turns touches on a layer into item selection and callbacks. A touch that begins on an item
 * selects and retains it, moves shift the selection to whatever item lies under the finger, and
 * the end activates the item still selected. A drag, a cancel or leaving the tree drops the
 * selection without activating. Items carry the enabled and selected state, and each change calls
 * updateLook, which image items use to pick the one image to show.
 */
#include "engine/scene/Menu.h"

#include "engine/input/DragScroller.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// The node and every ancestor are visible.
bool shownOnScreen(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

// The nearest scrolling view the node sits in.
const DragScroller* enclosingScroller(const Node* node) {
    for (const Node* n = node->getParent(); n; n = n->getParent()) {
        if (const auto* scroller = dynamic_cast<const DragScroller*>(n)) return scroller;
    }
    return nullptr;
}

}  // namespace

// --- MenuItem --------------------------------------------------------------------------------

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

MenuItem::~MenuItem() {
    if (keepAlive_) keepAlive_->release();
}

void MenuItem::setCallback(Callback callback, Ref* keepAlive) {
    // The new object is retained before the old one is released, so passing the same object again
    // cannot destroy it in between.
    if (keepAlive) keepAlive->retain();
    if (keepAlive_) keepAlive_->release();
    keepAlive_ = keepAlive;
    callback_ = std::move(callback);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateLook();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item from its menu, so the item holds itself until the call
    // returns.
    retain();
    Callback callback = callback_;  // the callback may replace itself
    callback(this);
    release();
}

void MenuItem::selected() {
    selected_ = true;
    updateLook();
}

void MenuItem::unselected() {
    selected_ = false;
    updateLook();
}

bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    // Testing in the item's own space lets the box follow its rotation and scale, and those of its
    // ancestors.
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// --- MenuItemSprite --------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = createAutoreleased<MenuItemSprite>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

MenuItemSprite* MenuItemSprite::createWithFrames(const std::string& normal, const std::string& selected,
                                                 Callback callback) {
    return create(normal.empty() ? nullptr : Sprite::createWithSpriteFrameName(normal),
                  selected.empty() ? nullptr : Sprite::createWithSpriteFrameName(selected), std::move(callback));
}

MenuItemSprite* MenuItemSprite::createWithFiles(const std::string& normal, const std::string& selected,
                                                Callback callback) {
    return create(normal.empty() ? nullptr : Sprite::create(normal),
                  selected.empty() ? nullptr : Sprite::create(selected), std::move(callback));
}

MenuItemSprite::MenuItemSprite() = default;

// Swaps the node held in one of the three image slots. The slots are plain pointers; the child
// list owns the images. A null image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        // With anchor and position at zero, the image's lower left corner sits on the item's
        // origin, where the hit box starts.
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    updateLook();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // The normal image alone sets the tappable size; a larger selected image does not widen it.
    // Clearing the normal image leaves the last size in place.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selected_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::updateLook() {
    // The normal image is the fallback: a disabled item without a disabled image, or a selected
    // one without a selected image, still shows it.
    Node* shown = normal_;
    if (!isEnabled() && disabled_) {
        shown = disabled_;
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

// --- Menu ------------------------------------------------------------------------------------

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithItems(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = create();
    for (MenuItem* item : items) {
        if (item) menu->addItem(item);
    }
    return menu;
}

Menu::Menu() {
    setAnchorPoint(Vec2::ZERO);
    setTouchPriority(kDefaultPriority);
    // The menu is not running yet, so this only sets the flag and registration follows in onEnter.
    setTouchEnabled(true);
}

// Looks at direct children only, and at the item's own visibility; onTouchBegan checks the
// ancestors through shownOnScreen.
MenuItem* Menu::itemAt(const Vec2& worldPoint) const {
    const auto& children = getChildren();
    // Topmost (last drawn) first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::dropSelection() {
    MenuItem* item = selectedItem_;
    // The member is cleared before unselected() runs, so an override that leads back here finds
    // nothing to release twice.
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    item->release();
}

bool Menu::isDragged(const Touch* touch) const {
    // The distance must exceed the threshold: from (0, 0), a move to (6, 8) is exactly 10 and
    // still a tap, while (8, 8) is about 11.3 and a drag.
    if (ignoresDraggedTouches_ && touch->getLocation().distance(touch->getStartLocation()) > kDragThreshold) {
        return true;
    }
    const DragScroller* scroller = enclosingScroller(this);
    return scroller != nullptr && scroller->isTouchMoved();
}

bool Menu::onTouchBegan(Touch* touch) {
    // While an item is selected, a further touch is refused, so the selection stays with the touch
    // that made it.
    if (!enabled_ || selectedItem_ || !shownOnScreen(this)) return false;
    // Outside its view a scrolling view neither shows its items nor follows the touch.
    if (const DragScroller* scroller = enclosingScroller(this);
        scroller != nullptr && !scroller->isPointInView(touch->getLocation())) {
        return false;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    item->retain();
    selectedItem_ = item;
    touchDragged_ = false;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    // Once set, the flag lasts until the next accepted touch, so moving back near the start does
    // not revive the tap.
    if (isDragged(touch)) touchDragged_ = true;
    if (touchDragged_) {
        dropSelection();
        return;
    }
    MenuItem* item = itemAt(touch->getLocation());
    if (item == selectedItem_) return;
    // Sliding off an item leaves nothing selected but keeps following the touch, so sliding back
    // selects it again.
    dropSelection();
    if (item) {
        item->retain();
        selectedItem_ = item;
        item->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    // A scrolling view handled after this menu may have turned the touch into a drag after the
    // menu's last move.
    if (touchDragged_ || isDragged(touch)) {
        dropSelection();
        return;
    }
    MenuItem* item = selectedItem_;
    // The selection is taken out before the callback, which may remove the menu; onExit then finds
    // nothing to drop, and the release below stays the only one.
    selectedItem_ = nullptr;
    if (!item) return;
    // Unselecting first means the callback sees the item in its normal look.
    item->unselected();
    item->activate();
    item->release();
}

void Menu::onTouchCancelled(Touch* touch) {
    (void)touch;
    dropSelection();
}

void Menu::onExit() {
    // No end or cancel may follow once the layer is unregistered, so the retained item is let go
    // here.
    dropSelection();
    Layer::onExit();
}

}  // namespace engine
