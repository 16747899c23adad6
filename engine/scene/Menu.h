// Menus: a layer holding menu items; a tap on an item calls its callback.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// A tappable node. Anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    ~MenuItem() override;

    // `keepAlive` (the callee) is retained while the callback is set.
    void setCallback(Callback callback, Ref* keepAlive = nullptr);
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Calls the callback (menus do on release; code may call it directly).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    // Whether a world point falls inside the item's content box.
    bool containsWorldPoint(const Vec2& worldPoint) const;

protected:
    MenuItem();
    virtual void updateLook() {}

private:
    Callback callback_;
    Ref* keepAlive_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item showing a normal, a selected and an optional disabled image (any nodes).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    // Images from atlas frames; "" for none.
    static MenuItemSprite* createWithFrames(const std::string& normal, const std::string& selected,
                                            Callback callback = nullptr);
    // Images from picture files; "" for none.
    static MenuItemSprite* createWithFiles(const std::string& normal, const std::string& selected,
                                           Callback callback = nullptr);
    MenuItemSprite();

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

protected:
    void updateLook() override;

private:
    void replaceImage(Node*& slot, Node* image);

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

// Anchor (0, 0). A touch that begins on a visible, enabled item is claimed (and swallowed);
// the item is activated when the touch ends on it. Inside a scrolling view (a DragScroller
// ancestor, such as a ScrollLayer) only touches that begin inside the view count, and a touch the
// view reports as dragged activates nothing.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;
    // How far a touch may move before setIgnoresDraggedTouches makes the menu let it go.
    static constexpr float kDragThreshold = 10;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    Menu();

    void addItem(MenuItem* item) { addChild(item); }
    // A touch dragged further than kDragThreshold activates nothing (for menus that scroll some
    // other way than inside a DragScroller).
    void setIgnoresDraggedTouches(bool ignore) { ignoresDraggedTouches_ = ignore; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(const Vec2& worldPoint) const;
    // The touch moved too far to be a tap on this menu.
    bool isDragged(const Touch* touch) const;
    void dropSelection();

    MenuItem* selectedItem_ = nullptr;  // retained while the touch is down
    bool ignoresDraggedTouches_ = false;
    bool touchDragged_ = false;
    bool enabled_ = true;
};

}  // namespace engine
