// Touch priority and swallowing: three overlapping panels; the one with the lowest priority
// number sees a touch first, and a swallowing claim hides it from the others. With
// --screenshot, scripted taps land on the overlap.
#include <string>

#include "ExampleMain.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A coloured panel that claims touches inside its box and counts them.
class Panel : public LayerColor {
public:
    // `labelAt`: where the panel's caption goes, in its own space (top-left of the text).
    static Panel* create(const std::string& title, const Color4B& color, const Rect& box, int priority, bool swallows,
                         const Vec2& labelAt) {
        auto* panel = createAutoreleased<Panel>();
        panel->setColor4B(color);
        panel->setContentSize(box.size);
        panel->setPosition(box.origin);
        panel->setTouchPriority(priority);
        panel->setSwallowsTouches(swallows);
        panel->setTouchEnabled(true);
        panel->title_ = title + " (" + std::to_string(priority) + (swallows ? ", swallows)" : ")");
        panel->label_ = Label::createWithSystemFont("", "Helvetica", 26);
        panel->label_->setAnchorPoint(Vec2(0, 1));
        panel->label_->setPosition(labelAt);
        panel->addChild(panel->label_);
        panel->refresh();
        return panel;
    }
    bool onTouchBegan(Touch* touch) override {
        const Vec2 p = convertTouchToNodeSpace(touch);
        if (!Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(p)) return false;
        ++touches_;
        refresh();
        return true;
    }

private:
    void refresh() { label_->setString(title_ + "\n触摸 " + std::to_string(touches_) + " 次"); }

    std::string title_;
    Label* label_ = nullptr;
    int touches_ = 0;
};

class TouchApp : public examples::ExampleApp {
public:
    TouchApp() : ExampleApp("Touch priority") {}

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NoBorder);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(235, 235, 235, 255)), -1);
        // Drawn bottom to top: map, pop-up, guide. Touch order follows priority instead.
        scene->addChild(
            Panel::create("map", Color4B(90, 150, 90, 255), Rect(40, 300, 500, 600), 0, true, Vec2(12, 140)));
        scene->addChild(
            Panel::create("zoom", Color4B(90, 120, 200, 230), Rect(200, 450, 500, 500), -999, false, Vec2(240, 190)));
        scene->addChild(
            Panel::create("pop-up", Color4B(200, 110, 60, 230), Rect(120, 650, 420, 450), -2000, true, Vec2(12, 438)));
        Label* help = Label::createWithSystemFont("点击重叠区域：低数字优先，吞噬则停止", "Helvetica", 28);
        help->setColor(Color3B::BLACK);
        help->setPosition(Vec2(375, 1250));
        scene->addChild(help);
        director->runWithScene(scene);
        // Scripted taps once the scene runs: two on all three panels (the pop-up swallows them),
        // one on zoom and map (zoom claims without swallowing), one on the map alone. In a
        // window, click to add more.
        scene->scheduleOnce(
            [](float) {
                const Vec2 taps[] = {{300, 700}, {300, 700}, {450, 500}, {100, 350}};
                int id = 0;
                for (const Vec2& p : taps) {
                    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
                    dispatcher->touchBegan(id, p);
                    dispatcher->touchEnded(id, p);
                    ++id;
                }
            },
            0.1f, "taps");
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    TouchApp app;
    return examples::runExample(app, argc, argv);
}
