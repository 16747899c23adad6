// Renders the director's running scene offscreen and reads pixels back at design points.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "support/TempDir.h"

namespace engine_ui_test {

class Screenshot {
public:
    // Draws one frame at 750 x 1334 pixels (one pixel per design unit).
    Screenshot() {
        renderer_.initOffscreen(750, 1334);
        capture(renderer_);
    }
    // Draws one more frame with `renderer` (offscreen at 750 x 1334), which keeps what it keeps
    // from frame to frame.
    explicit Screenshot(engine::Renderer& renderer) { capture(renderer); }
    ~Screenshot() {
        if (surface_ != nullptr) SDL_FreeSurface(surface_);
    }

    bool ok() const { return surface_ != nullptr; }

    // The colour at a design point (y up).
    engine::Color3B at(float x, float y) const {
        const int px = static_cast<int>(x);
        const int py = 1334 - 1 - static_cast<int>(y);
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch;
        const uint8_t* p = row + px * 4;
        return {p[0], p[1], p[2]};
    }

private:
    void capture(engine::Renderer& renderer) {
        engine::Director::getInstance()->setRenderer(&renderer);
        engine::Director::getInstance()->drawScene();
        renderer.saveScreenshot(dir_.file("frame.png"));
        engine::Director::getInstance()->setRenderer(nullptr);
        surface_ = IMG_Load(dir_.file("frame.png").c_str());
        if (surface_ != nullptr) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = rgba;
        }
    }

    test_support::TempDir dir_;
    engine::Renderer renderer_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine_ui_test

inline std::ostream& operator<<(std::ostream& out, const engine::Color3B& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
