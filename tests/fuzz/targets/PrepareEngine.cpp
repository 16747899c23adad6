/*
 * Sets up logging and the asset path in a static's initializer, so repeated calls do nothing more.
 */
#include "FuzzTarget.h"

#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace fuzz {

void prepareEngine() {
    static const bool ready = [] {
        engine::Log::setEcho(false);
        engine::FileService::instance().addSearchPath(BRENMARCH_SOURCE_DIR "/tests/fuzz/data");
        return true;
    }();
    (void)ready;
}

}  // namespace fuzz
