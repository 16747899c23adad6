/*
 * Checks two audio back ends: one that records calls, installed as the current Audio, and one that
 * plays through SDL_mixer. The recorder is compared as a list of described calls. The mixer
 * fixture opens SDL's dummy driver, writes generated sound files to a temporary directory on the
 * search path, and the tests then ask SDL_mixer itself what is playing. Log lines are captured to
 * check that good files are quiet and bad ones are reported once.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "support/TempDir.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/io/FileService.h"

namespace {

using engine::Audio;
using engine::NullAudio;
using engine_ui_test::LogCapture;
using test_support::TempDir;

// A short mono 16-bit PCM WAV of silence.
std::string silentWav(int samples = 4410) {
    // Appends the low byte first, as RIFF requires: le(44100, 4) turns 0xAC44 into the bytes 44 AC
    // 00 00.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
        return s;
    };
    // Two bytes per sample, so the default 4410 samples make 8820 data bytes and a RIFF size of
    // 8856. The 36 counts the header bytes that follow the size field.
    const uint32_t dataSize = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le(36 + dataSize, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(44100, 4) +
           le(88200, 4) + le(2, 2) + le(16, 2) + "data" + le(dataSize, 4) + std::string(dataSize, '\0');
}

TEST(NullAudio, RecordsEveryCallInOrder) {
    auto owned = std::make_unique<NullAudio>();
    // Taken before the move, since install() takes over ownership; it must not be used once
    // another Audio is installed.
    NullAudio* recorder = owned.get();
    Audio::install(std::move(owned));
    Audio& audio = Audio::current();

    audio.preloadEffect("ms/anniu.mp3");
    audio.playBackgroundMusic("ms/BGM-1.mp3", true);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.playEffect("ms/anniu.mp3");
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("ms/zhandou-1.mp3", false);

    std::vector<std::string> described;
    for (const auto& call : recorder->calls()) {
        described.push_back(call.describe());
    }
    EXPECT_EQ(described, (std::vector<std::string>{"preloadEffect ms/anniu.mp3", "playMusic ms/BGM-1.mp3 loop",
                                                   "pauseMusic", "resumeMusic", "playEffect ms/anniu.mp3", "stopMusic",
                                                   "playMusic ms/zhandou-1.mp3 once"}));
    // Installing null falls back to a NullAudio, so current() can still return a reference.
    Audio::install(nullptr);
    EXPECT_NE(dynamic_cast<NullAudio*>(&Audio::current()), nullptr);
}

// Each test gets its own directory and mixer. dir_ is declared before audio_, so the files outlast
// the player that reads them.
class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silent and always there, whatever the machine has.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileService::instance().addSearchPath(dir_.path(), true);
        // Two seconds of music and one of click keep both sounds running while the tests make
        // their checks.
        dir_.write("ms/music.wav", silentWav(44100 * 2));
        dir_.write("ms/click.wav", silentWav(44100));
        dir_.write("ms/broken.mp3", "not a sound at all");
        audio_ = engine::SdlMixerAudio::open();
        ASSERT_NE(audio_, nullptr) << "the dummy audio driver should always open";
    }
    void TearDown() override {
        // The mixer closes before its files leave the search path. FileService is shared by the
        // whole process, so the path has to be taken out again or later tests would search a
        // deleted directory.
        audio_.reset();
        auto paths = engine::FileService::instance().searchPaths();
        std::erase(paths, dir_.path());
        engine::FileService::instance().setSearchPaths(paths);
    }

    TempDir dir_;
    std::unique_ptr<engine::SdlMixerAudio> audio_;
};

TEST_F(SdlMixerAudioTest, MusicPlaysPausesResumesAndStops) {
    audio_->playBackgroundMusic("ms/music.wav", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio_->pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    audio_->stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    audio_->preloadEffect("ms/click.wav");
    audio_->playEffect("ms/click.wav");
    // Channel -1 asks SDL_mixer for the number of busy channels. One means that playing started a
    // channel and preloading did not.
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlMixerAudioTest, DecodesMp3LikeTheShippedSounds) {
    engine::FileService::instance().addSearchPath(BRENMARCH_SOURCE_DIR "/tests/engine_ui/data");
    LogCapture log;
    audio_->playBackgroundMusic("sounds/tone.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio_->playEffect("sounds/tone.mp3");
    EXPECT_EQ(Mix_Playing(-1), 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(SdlMixerAudioTest, MissingOrUndecodableFileIsOneLogLine) {
    LogCapture log;
    // Twelve calls must yield three lines, one per file: ms/none.mp3 fails in both playEffect and
    // preloadEffect and still counts once.
    for (int i = 0; i < 3; ++i) {
        audio_->playEffect("ms/none.mp3");
        audio_->preloadEffect("ms/none.mp3");
        audio_->playBackgroundMusic("ms/gone.mp3", true);
        audio_->playEffect("ms/broken.mp3");
    }
    EXPECT_EQ(log.countContaining("ms/none.mp3"), 1u);
    EXPECT_EQ(log.countContaining("ms/gone.mp3"), 1u);
    EXPECT_EQ(log.countContaining("ms/broken.mp3"), 1u);
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_FALSE(Mix_PlayingMusic());

    // A failed track stops the previous one rather than leaving it playing under the new scene.
    audio_->playBackgroundMusic("ms/music.wav", true);
    audio_->playBackgroundMusic("ms/gone.mp3", true);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
