// Tags by which the framework finds the city scene and its shared children.
#pragma once

constexpr int kMainSceneTag = 1101;     // the running scene is the city
constexpr int kTitleLayerTag = 100;     // the title bar, a child of the city scene
constexpr int kCityLayerTag = 101;      // the city layer, a child of the city scene
constexpr int kBarracksPanelTag = 106;  // the barracks, a panel of the city layer
constexpr int kHeroListPanelTag = 114;  // the hero list, a panel of the city layer
constexpr int kGemPageTag = 111;        // the gem page, a child of its pushed scene
constexpr int kCentreToastTag = 19221;  // centred toasts on the running scene
constexpr int kTopDepth = 9999;         // toasts and tips
