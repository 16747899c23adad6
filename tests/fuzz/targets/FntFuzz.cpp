// Bitmap fonts: BMFont text with its page lines (page.png exists beside the font).
#include <string>

#include "FuzzTarget.h"
#include "engine/base/Ref.h"
#include "engine/scene/BitmapFont.h"

FUZZ_TARGET(fnt) {
    fuzz::prepareEngine();
    std::string error;
    engine::BitmapFont::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.fnt", error);
    engine::AutoreleasePool::instance().clear();  // what the end of a frame does
    return 0;
}
