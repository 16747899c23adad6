// The opening story: pages 1..4 of pictures and story lines before the city (the first battle
// between pages 3 and 4), and the ending picture (page 198) pushed over the world map. Each page ends by itself (showTouch); touches on
// it do nothing.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class Kaichang : public engine::Layer {
public:
    // Page 3 leads into the scripted first battle, which shows page 4.
    static constexpr int kFirstFightPage = 3;
    static constexpr int kLastOpeningPage = 4;
    static constexpr int kEndingPage = 198;
    static constexpr float kPageSeconds = 5.0f;
    static constexpr float kEndingSeconds = 6.0f;

    static Kaichang* create();
    // A new scene holding a Kaichang on `page`.
    static engine::Scene* scene(int page);

    void initId(int page);
    // The page's end: the next page, the first battle after page 3, the city after page 4, or
    // back to the map after the ending.
    void showTouch();

    int getPageId() const { return pageId_; }

private:
    void showOpeningPictures();
    void showEndingPicture();
    // The story lines of the page; false when its story has no line.
    bool showStoryLines();

    int pageId_ = 0;
};
