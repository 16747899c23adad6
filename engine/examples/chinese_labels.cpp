// Chinese labels in the game's font names, with outline, colour, wrapping and alignment.
#include "ExampleMain.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

// Builds one static scene in which each label shows a different text feature. Most are placed
// directly in design coordinates, where x 375 is the middle of the 750 wide frame.
class LabelsApp : public examples::ExampleApp {
public:
    LabelsApp() : ExampleApp("Chinese labels") {}

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NoBorder);
        Scene* scene = Scene::create();
        // The order of -1 keeps the background behind the labels.
        scene->addChild(LayerColor::create(Color4B(250, 245, 230, 255)), -1);

        // Returns the label it was given, so creating, placing and adding take one expression and
        // the caller can still style the result.
        auto add = [&](Label* label, const Vec2& at) {
            label->setPosition(at);
            scene->addChild(label);
            return label;
        };
        Label* title = add(Label::createWithSystemFont("健康游戏忠告", "Yahei", 40), Vec2(375, 1200));
        title->setColor(Color3B::BLACK);
        // The line breaks come from the newlines in the text, since a size of 0 by 0 sets no box
        // to wrap in. Center aligns the four lines with each other.
        Label* lines = add(Label::createWithSystemFont("抵制不良游戏，拒绝盗版游戏。\n注意自我保护，谨防受骗上当。\n"
                                                       "适度游戏益脑，沉迷游戏伤身。\n合理安排时间，享受健康生活。",
                                                       "Yahei", 30, Size(0, 0), TextHAlignment::Center),
                           Vec2(375, 1000));
        lines->setColor(Color3B::BLACK);

        Label* stroked = add(Label::createWithSystemFont("获得金币 +1200", "Helvetica", 36), Vec2(375, 800));
        stroked->enableOutline(Color4B::BLACK, 2);
        stroked->setColor(Color3B(255, 220, 0));

        Label* miss = add(Label::createWithSystemFont("闪避", "Helvetica", 40), Vec2(375, 700));
        miss->setColor(Color3B(166, 166, 166));

        LayerColor* bubble = LayerColor::create(Color4B(40, 60, 90, 255), 210, 120);
        bubble->setPosition(Vec2(270, 420));
        scene->addChild(bubble);
        // Wraps inside a fixed box: 190 x 100 placed at (10, 10) leaves a margin of 10 on each
        // side of the 210 x 120 bubble. It bypasses `add` because its parent is the bubble, not
        // the scene.
        Label* guide = Label::createWithSystemFont("点击这里建造一座新的建筑，然后去招募士兵", "Helvetica", 26,
                                                   Size(190, 100), TextHAlignment::Left, TextVAlignment::Center);
        guide->setAnchorPoint(Vec2::ZERO);
        guide->setPosition(Vec2(10, 10));
        bubble->addChild(guide);

        Label* left = add(Label::createWithSystemFont("主城", "微软雅黑", 28), Vec2(40, 300));
        // With the anchor on the left edge the text starts at x 40 however long it is. The label
        // after it is anchored on its right edge and ends at 710, the same 40 from the other side.
        left->setAnchorPoint(Vec2(0, 0.5f));
        left->setColor(Color3B(120, 40, 20));
        Label* right = add(Label::createWithSystemFont("等级 12", "微软雅黑", 28), Vec2(710, 300));
        right->setAnchorPoint(Vec2(1, 0.5f));
        right->setColor(Color3B(20, 40, 120));
        // Called last, when the scene is complete.
        director->runWithScene(scene);
        return true;
    }
};

int main(int argc, char** argv) {
    LabelsApp app;
    return examples::runExample(app, argc, argv);
}
