// The full-screen page: background picture, three title labels on backing strips, and a back
// button that shows the previous page again and closes this one. A plain page takes no touches
// itself (BLayer swallows them). Every page counts itself in PlayData's open-panel count while
// it exists.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}

class LayerBg : public engine::Layer {
public:
    static constexpr int kBackgroundDepth = 0;
    static constexpr int kBackMenuDepth = 9;
    static constexpr int kStripDepth = 11;
    static constexpr int kTitleDepth = 12;
    static constexpr int kPagePriority = -1000;

    static LayerBg* create();
    LayerBg();
    ~LayerBg() override;

    bool init() override;

    // Each non-null text is shown, with its strip. A left subtitle ends at its place unless it is
    // too long to stand between it and the main title: then it starts just after the main title.
    void setTitle(const char* main, const char* right = nullptr, const char* left = nullptr);
    // Moves the main title 40 units up.
    void setTitlePosition();

    // Invisible and moved off screen (x = -2000) / visible at x = 0.
    void hideSelf();
    void showSelf();
    // Shows the previous page at x = 0.
    void showPrevLayer();
    // Removes the page from its parent.
    virtual void removeSelf();
    // Removes the page, then asks the previous page to remove itself.
    void removeSelfAndPreLayer();
    // The back button: shows the previous page (if any), then removeSelf().
    virtual void onTouch(engine::Ref* sender);
    // The alternative back button picture and place.
    void resetBackMenu();

    // The page shown again when this one closes (retained; may be null).
    void setPrevLayer(engine::Node* page);
    engine::Node* getPrevLayer() const { return prevLayer_; }

    engine::Label* getMainTitle() const { return mainTitle_; }
    engine::Label* getRightTitle() const { return rightTitle_; }
    engine::Label* getLeftTitle() const { return leftTitle_; }
    engine::MenuItemSprite* getBackItem() const { return backItem_; }

    // Lets go of the previous page.
    void cleanup() override;

protected:
    engine::Label* mainTitle_ = nullptr;
    engine::Label* rightTitle_ = nullptr;
    engine::Label* leftTitle_ = nullptr;
    engine::Sprite* mainStrip_ = nullptr;
    engine::Sprite* rightStrip_ = nullptr;
    engine::Sprite* leftStrip_ = nullptr;
    engine::MenuItemSprite* backItem_ = nullptr;
    engine::Menu* backMenu_ = nullptr;

private:
    void placeLeftTitle();

    engine::Node* prevLayer_ = nullptr;
};
