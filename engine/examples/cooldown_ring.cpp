// Radial progress timers: skill cooldown rings (reversed) and a potion ring emptying over 5 s.
#include "ExampleArt.h"
#include "ExampleMain.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Shows four cooldown rings frozen at fixed percentages above one ring that is animated, so both
// still and moving progress can be seen in one picture.
class CooldownApp : public examples::ExampleApp {
public:
    CooldownApp() : ExampleApp("Cooldown ring") {}

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NoBorder);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(20, 20, 30, 255)), -1);
        // Both textures are drawn once and shared by the four skills. The ring's hole has a radius
        // of 0.7 * 70 = 49, so the ring frames the 100 pixel icon instead of hiding it.
        Texture2D* ring = examples::ringTexture(140, {80, 200, 255, 255}, "ring");
        Texture2D* icon = examples::badgeTexture(100, 100, {200, 90, 40, 255}, "icon");

        const float shown[] = {100, 75, 50, 25};
        for (int i = 0; i < 4; ++i) {
            // The centres fall at x 120, 290, 460 and 630, which leaves 120 on either side of the
            // 750 wide frame.
            const Vec2 at(120 + i * 170.0f, 900);
            Sprite* skill = Sprite::createWithTexture(icon);
            skill->setPosition(at);
            scene->addChild(skill);
            // Added after the icon at the same position, so the ring is drawn over it.
            ProgressTimer* cd = ProgressTimer::create(Sprite::createWithTexture(ring));
            cd->setType(ProgressTimer::Type::Radial);
            cd->setReverseDirection(true);
            cd->setPercentage(shown[i]);
            cd->setPosition(at);
            scene->addChild(cd);
            // The cast to int makes the text "75%"; std::to_string on the float would give
            // "75.000000%".
            Label* value =
                Label::createWithSystemFont(std::to_string(static_cast<int>(shown[i])) + "%", "Helvetica", 24);
            // y points up, so -100 puts the caption below the ring.
            value->setPosition(at + Vec2(0, -100));
            scene->addChild(value);
        }
        // The potion ring: 100 -> 0 over 5 s, again and again.
        ProgressTimer* potion = ProgressTimer::create(
            Sprite::createWithTexture(examples::ringTexture(300, {120, 255, 120, 255}, "potion")));
        // Type and direction are not set here, unlike the rings above, so this one relies on the
        // timer's defaults.
        potion->setPosition(Vec2(375, 450));
        // The action carries its own start value, so every round begins at 100 again without a
        // reset. It falls by 20 points a second.
        potion->runAction(RepeatForever::create(ProgressFromTo::create(5, 100, 0)));
        scene->addChild(potion);
        Label* caption = Label::createWithSystemFont("技能冷却", "Helvetica", 40);
        caption->setPosition(Vec2(375, 1150));
        scene->addChild(caption);
        director->runWithScene(scene);
        return true;
    }
};

int main(int argc, char** argv) {
    CooldownApp app;
    return examples::runExample(app, argc, argv);
}
