// Small helpers shared by the engine-core tests.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/TempDir.h"

namespace fixtures {

// Writes a PNG of `w` x `h` pixels to `path`: `fill` everywhere, `mark` in the top-left pixel.
inline void writePng(const std::string& path, int w, int h, SDL_Color fill, SDL_Color mark = {0, 0, 0, 0}) {
    // IMG_SavePNG() does not create missing directories.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // RGBA32 puts the bytes in memory as R, G, B, A whatever the platform's byte order.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, fill.r, fill.g, fill.b, fill.a));
    // The default mark has alpha 0 and means no mark, so a fully transparent mark cannot be asked
    // for.
    if (mark.a) {
        SDL_Rect one{0, 0, 1, 1};
        // Filling overwrites without blending, so a half-transparent mark replaces the fill
        // colour.
        SDL_FillRect(s, &one, SDL_MapRGBA(s->format, mark.r, mark.g, mark.b, mark.a));
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// Records its life-cycle calls into a shared journal.
class JournalNode : public engine::Node {
public:
    JournalNode(std::string name, std::vector<std::string>* journal) : journal_(journal) { setName(name); }
    static JournalNode* create(const std::string& name, std::vector<std::string>* journal) {
        return engine::createAutoreleased<JournalNode>(name, journal);
    }
    void onEnter() override {
        // The base class goes first here and in the other overrides, so an entry is written once
        // its work is done.
        Node::onEnter();
        journal_->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        journal_->push_back(getName() + ".enterFinished");
    }
    void onExit() override {
        Node::onExit();
        journal_->push_back(getName() + ".exit");
    }
    void cleanup() override {
        Node::cleanup();
        journal_->push_back(getName() + ".cleanup");
    }
    ~JournalNode() override { journal_->push_back(getName() + ".destroyed"); }

private:
    // Not owned. The destructor writes to it, so it must outlive the node, even one still waiting
    // in the autorelease pool.
    std::vector<std::string>* journal_;
};

// A layer that claims touches inside its box (or all) and logs what it sees.
class RecordingLayer : public engine::Layer {
public:
    RecordingLayer(std::string name, std::vector<std::string>* journal, bool claims)
        : journal_(journal), claims_(claims) {
        setName(name);
    }
    static RecordingLayer* create(const std::string& name, std::vector<std::string>* journal, int priority,
                                  bool swallows, bool claims = true) {
        auto* layer = engine::createAutoreleased<RecordingLayer>(name, journal, claims);
        // Priority and swallowing are in place before touches are enabled.
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return layer;
    }
    // Returns claims_ wherever the touch lies; a touch that is declined is still journaled.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Optional; called after the ended entry is written, so whatever it journals comes later.
    std::function<void()> onEnded;

private:
    std::vector<std::string>* journal_;
    bool claims_;
};

}  // namespace fixtures
