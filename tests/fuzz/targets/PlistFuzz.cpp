// Sprite atlases: plist XML and the frame records inside it.
#include <SDL.h>

#include <string>

#include "FuzzTarget.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/PlistReader.h"
#include "engine/scene/SpriteFrame.h"

FUZZ_TARGET(plist) {
    fuzz::prepareEngine();
    // Built on the first input and shared by later ones. The retain() keeps it alive when the pool
    // is cleared at the end of each run.
    static engine::Texture2D* page = [] {
        engine::Texture2D* t = engine::Texture2D::createWithSurface(
            SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), "fuzz page");
        t->retain();
        return t;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::parsePlist(text, error);
    // The rectangle parser also gets the whole raw text, not just strings found inside a valid
    // plist.
    engine::parsePlistRect(text);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithData(text, page, "fuzz.plist");
    // The cache is a singleton, so frames left here would carry over into the next input.
    cache->removeAllSpriteFrames();
    engine::AutoreleasePool::instance().clear();  // what the end of a frame does
    return 0;
}
