// Frame cost of the engine layer: one director frame (actions, timers, draw offscreen) against
// the number of sprites (turning, or only moving) and labels, the same sprites inside a clipped
// scroll view, one full-screen picture, and the same frame headless.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollLayer.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Fills the texture with one opaque colour, so the picture's content plays no part in the timings.
Texture2D* makeTexture(int width = 64, int height = 64) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 60, 255));
    return Texture2D::createWithSurface(s, "bench");
}

// A running scene with `sprites` moving sprites (turning unless `still`) and `labels` static
// labels; with `clipped`, the sprites move inside a scroll view that clips them to its view.
class Stage {
public:
    // Stages share the one Director, so only one may exist at a time. The reset clears what an
    // earlier benchmark left before this scene is built.
    Stage(int sprites, int labels, bool draw, bool clipped = false, bool still = false) {
        Log::setEcho(false);
        Director* d = Director::getInstance();
        d->reset();
        // Without a renderer the director still steps actions and timers, which is what the
        // headless benchmark measures.
        if (draw) {
            renderer_ = std::make_unique<Renderer>();
            renderer_->initOffscreen(750, 1334);
            d->setRenderer(renderer_.get());
        }
        Scene* scene = Scene::create();
        // Depth -1 keeps the background under the sprites (0 to 6) and the labels (10).
        scene->addChild(LayerColor::create(Color4B(20, 30, 40, 255)), -1);
        Node* holder = scene;
        if (clipped) {
            // The overview map's view: 670 wide, a content larger than the view both ways.
            ScrollLayer* view = ScrollLayer::create(Size(670, 1014));
            view->setDirection(ScrollDirection::Both);
            view->setContainerSize(Size(2000, 1671));
            view->setPosition(Vec2(38, 160));
            view->setContentOffset(Vec2(-110, -100));
            scene->addChild(view);
            holder = view->getContainer();
        }
        // One texture serves all the sprites, so their number grows without adding textures.
        Texture2D* texture = makeTexture();
        for (int i = 0; i < sprites; ++i) {
            Sprite* s = Sprite::createWithTexture(texture);
            // Positions follow from the index, so each run lays out the same scene. Sprite 20
            // lands at x = 40 + 740 % 670 = 110 and y = 40 + 1060 = 1100. The y values spread
            // wider than the 1014-high scroll view, so part of the sprites is clipped there.
            s->setPosition(Vec2(static_cast<float>(40 + (i * 37) % 670), static_cast<float>(40 + (i * 53) % 1250)));
            // The two moves cancel out every 2 s, so sprites never drift away however many frames
            // are run.
            s->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1.0f, Vec2(30, 0)), MoveBy::create(1.0f, Vec2(-30, 0))})));
            if (!still) s->runAction(RepeatForever::create(RotateBy::create(2.0f, 40)));
            // Seven depths are interleaved: sprite 7 returns to depth 0, below sprites 1 to 6
            // although it is added after them.
            holder->addChild(s, i % 7);
        }
        for (int i = 0; i < labels; ++i) {
            // The index makes each text different, so labels cannot share one rendered string.
            Label* l = Label::createWithSystemFont("士兵 " + std::to_string(i), "Helvetica", 20);
            l->setPosition(Vec2(static_cast<float>(60 + (i * 91) % 630), static_cast<float>(30 + (i * 29) % 1270)));
            scene->addChild(l, 10);
        }
        // The scene starts and settles here, in the constructor, which keeps this work out of the
        // timed loops.
        d->runWithScene(scene);
        d->mainLoop(kFrame);  // the switch
        d->mainLoop(kFrame);  // label textures made
    }
    // The scene goes first, while the renderer still exists; then the director drops its raw
    // pointer, because renderer_ is destroyed right after this body. Clearing the pool releases
    // autoreleased objects before the next Stage.
    ~Stage() {
        Director::getInstance()->reset();
        Director::getInstance()->setRenderer(nullptr);
        AutoreleasePool::instance().clear();
    }
    void frame() { Director::getInstance()->mainLoop(kFrame); }
    void addToScene(Node* node) { Director::getInstance()->getRunningScene()->addChild(node); }

private:
    std::unique_ptr<Renderer> renderer_;
};

// The library may call this several times per argument to settle the iteration count; each call
// builds a fresh Stage.
void BM_FrameSprites(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 0, true);
    for (auto _ : state) stage.frame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameSprites)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// Differs from BM_FrameSprites only in leaving out the rotation, so the gap between the two at
// equal counts is the cost of turning.
void BM_FrameStillSprites(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 0, true, false, true);
    for (auto _ : state) stage.frame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameStillSprites)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_FrameFullScreenPicture(benchmark::State& state) {
    Stage stage(0, 0, true);
    Sprite* picture = Sprite::createWithTexture(makeTexture(750, 1334));
    // Half of 750 by 1334, which centres the picture on the offscreen target. It joins after the
    // Stage has settled, so the first timed frame is also the first to draw it.
    picture->setPosition(Vec2(375, 667));
    stage.addToScene(picture);
    for (auto _ : state) stage.frame();
}
BENCHMARK(BM_FrameFullScreenPicture)->Unit(benchmark::kMillisecond);

// Same sprites as BM_FrameSprites, but held by the scroll view's container instead of the scene.
void BM_FrameClippedScrollView(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 0, true, true);
    for (auto _ : state) stage.frame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameClippedScrollView)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_FrameLabels(benchmark::State& state) {
    Stage stage(0, static_cast<int>(state.range(0)), true);
    for (auto _ : state) stage.frame();
    state.counters["labels"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameLabels)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Set against BM_FrameSprites at the same count, the difference is the cost of drawing.
void BM_FrameHeadless(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range(0)), 0, false);
    for (auto _ : state) stage.frame();
    state.counters["sprites"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FrameHeadless)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
