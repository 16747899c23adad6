// The generated sounds decode through the engine's SDL_mixer backend, effects and music alike.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ContentFixture.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

// Loads each sound named in the source tree's list through the backend call that fits its kind,
// music or effect, then searches the captured log for playback failures. The log sink is added
// before the backend opens and removed after it is destroyed, so messages from the backend's whole
// lifetime are collected.
TEST(Sounds, EveryListedSoundDecodes) {
    engine::FileService::instance().setSearchPaths({content_test::builtResources()});
    std::vector<std::string> log;
    const int sink = engine::Log::addSink([&](const std::string& line) { log.push_back(line); });
    std::unique_ptr<engine::SdlMixerAudio> audio = engine::SdlMixerAudio::open();
    if (!audio) {
        // GTEST_SKIP returns from the test, and the sink refers to the local log, so it has to go
        // first.
        engine::Log::removeSink(sink);
        GTEST_SKIP() << "no audio device, not even the dummy driver";
    }
    std::ifstream in(content_test::sourceDir() + "/content/audio/sounds.txt");
    std::string line;
    int decoded = 0;
    while (std::getline(in, line)) {
        std::stringstream words(line);
        std::string name, kind;
        if (!(words >> name >> kind) || name[0] == '#') continue;
        const std::string path = "ms/" + name + ".mp3";
        if (kind == "music") {
            audio->playBackgroundMusic(path, true);
            audio->stopBackgroundMusic();
        } else {
            audio->preloadEffect(path);
        }
        ++decoded;
    }
    audio.reset();
    engine::Log::removeSink(sink);
    // If the list could not be opened, no line would be read and the log check would pass
    // untested.
    EXPECT_GT(decoded, 40);
    for (const std::string& entry : log) EXPECT_EQ(entry.find("cannot play"), std::string::npos) << entry;
}

}  // namespace
