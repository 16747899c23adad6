// Sprites moving, scaling, rotating, fading and mirrored, driven by actions.
#include "ExampleArt.h"
#include "ExampleMain.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Gives each sprite its own endless action, so the scene keeps moving without any per-frame code
// here. The same three textures serve all the sprites.
class SpritesApp : public examples::ExampleApp {
public:
    SpritesApp() : ExampleApp("Sprites and actions") {}

    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NoBorder);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(30, 40, 60, 255)), -1);

        Texture2D* red = examples::badgeTexture(120, 90, {220, 60, 50, 255}, "red");
        Texture2D* green = examples::badgeTexture(120, 90, {60, 190, 80, 255}, "green");
        Texture2D* gold = examples::badgeTexture(160, 160, {230, 180, 40, 255}, "gold");

        // A row walking right and back forever.
        for (int i = 0; i < 4; ++i) {
            // Even rows are green and odd rows red, at y 1100, 970, 840 and 710.
            Sprite* s = Sprite::createWithTexture(i % 2 ? red : green);
            s->setPosition(Vec2(120, 1100 - i * 130.0f));
            // The two moves cancel out, so each sprite returns to x 120 and does not drift over
            // many rounds. The delay sits inside the repeated sequence and recurs every round: the
            // rows take 1.5, 1.6, 1.7 and 1.8 s and slowly fall out of step.
            s->runAction(RepeatForever::create(Sequence::create({
                DelayTime::create(0.1f * i),
                MoveBy::create(0.75f, Vec2(480, 0)),
                MoveBy::create(0.75f, Vec2(-480, 0)),
            })));
            scene->addChild(s, i);
        }
        // Mirrored stack with an unmirrored count label.
        Sprite* stack = Sprite::createWithTexture(red);
        stack->setPosition(Vec2(560, 450));
        // The negative x scale mirrors the sprite, and the size of 1.5 draws the 120 x 90 texture
        // at 180 x 135.
        stack->setScale(-1.5f, 1.5f);
        Label* count = Label::createWithSystemFont("120", "Helvetica", 20);
        // Children inherit the parent's mirroring, so a second flip undoes it: -1.5 * -1 = 1.5,
        // and the digits read normally.
        count->setScaleX(-1);
        // Given in the stack's own unscaled space. 60 is half the texture's width, so the
        // mirroring leaves the label centred, and 110 is above the 90 high picture.
        count->setPosition(Vec2(60, 110));
        stack->addChild(count);
        scene->addChild(stack);
        // A glow turning 40 degrees per 2 s, pulsing in scale and fading.
        Sprite* glow = Sprite::createWithTexture(gold);
        glow->setPosition(Vec2(200, 450));
        // Turning and pulsing run side by side as separate actions, since their rounds differ: 2 s
        // against 1 s. RotateBy adds to the current angle, so nine rounds make a full turn, while
        // the ScaleTo pair names absolute sizes and ends each round at 1.0.
        glow->runAction(RepeatForever::create(RotateBy::create(2, 40)));
        glow->runAction(
            RepeatForever::create(Sequence::create({ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f)})));
        scene->addChild(glow);
        Sprite* ghost = Sprite::createWithTexture(green);
        ghost->setPosition(Vec2(375, 200));
        // Fades between opacity 100 and 255, so the sprite dims but does not vanish; one round
        // takes 1.6 s.
        ghost->runAction(
            RepeatForever::create(Sequence::create({FadeTo::create(0.8f, 100), FadeTo::create(0.8f, 255)})));
        scene->addChild(ghost);

        Label* caption = Label::createWithSystemFont("sprites and actions", "Helvetica", 36);
        caption->setPosition(Vec2(375, 1260));
        scene->addChild(caption);
        director->runWithScene(scene);
        return true;
    }
};

int main(int argc, char** argv) {
    // The app lives on main's stack and so outlasts the whole run. The result becomes the exit
    // code, which is 2 for an unknown option.
    SpritesApp app;
    return examples::runExample(app, argc, argv);
}
