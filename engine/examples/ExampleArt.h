// Pictures drawn in code, so the examples need no asset files.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Texture2D.h"

namespace examples {

// A filled rounded badge with a darker border and a light stripe, `w` x `h` pixels.
inline engine::Texture2D* badgeTexture(int w, int h, SDL_Color fill, const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    const float r = std::min(w, h) * 0.25f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = std::max({r - x - 0.5f, 0.0f, x + 0.5f - (w - r)});
            const float dy = std::max({r - y - 0.5f, 0.0f, y + 0.5f - (h - r)});
            const float d = std::sqrt(dx * dx + dy * dy);
            Uint8 a = d > r ? 0 : 255;
            SDL_Color c = fill;
            if (d > r - 3) c = SDL_Color{Uint8(fill.r / 2), Uint8(fill.g / 2), Uint8(fill.b / 2), 255};
            if (y > h / 5 && y < h / 5 + h / 10 && x > w / 6 && x < w - w / 6) c = SDL_Color{255, 255, 255, 255};
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, c.r, c.g, c.b, a);
        }
    }
    return engine::Texture2D::createWithSurface(s, name);
}

// A ring (an annulus) of `size` pixels.
inline engine::Texture2D* ringTexture(int size, SDL_Color color, const std::string& name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    const float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            const Uint8 a = (d <= c && d >= c * 0.7f) ? 255 : 0;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, color.r, color.g, color.b, a);
        }
    }
    return engine::Texture2D::createWithSurface(s, name);
}

}  // namespace examples
