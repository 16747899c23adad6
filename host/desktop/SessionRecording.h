// Recorded sessions (--record FILE, --replay FILE). A recording is a text file:
//
//   brenmarch-recording 1
//   build HEX                  content hash of the compiled tables the game ran on
//   seed N                     of the random source
//   start UNIX                 where the game's (virtual) clock started
//   boot SECONDS               the seconds since the device booted, then
//   clock real-time|fixed-step
//   save fresh|existing        whether the run started without a save
//   FRAME INPUT...             one input the game received before that frame ran:
//                              touch-began|touch-moved|touch-ended|touch-cancelled FINGER X Y
//                              (design units), text TEXT, delete-backward, return, back,
//                              background, foreground
//   FRAME dt SECONDS           real time: the time that frame stepped
//   FRAME digest HEX           the shown screen after that frame (every kDigestFrames frames)
//   end FRAMES HEX             the run ended after FRAMES frames, on this screen
//
// A replay steps the same frames on a fixed step with the recorded frame times, feeds each input
// before its frame, and compares the screen digests as it goes.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputObserver.h"

struct Recording {
    struct Input {
        uint64_t frame = 0;
        engine::InputEvent event;
    };
    std::string build;
    uint32_t seed = 0;
    int64_t startTime = 0;
    int64_t bootSeconds = 0;
    bool realTime = false;
    bool freshSave = true;
    std::vector<Input> inputs;                // in the order received
    std::map<uint64_t, double> frameTimes;    // real time only
    std::map<uint64_t, std::string> digests;  // after that frame
    std::optional<uint64_t> frames;           // unset: the run did not end in order
    std::string endDigest;
};

inline constexpr uint64_t kDigestFrames = 30;

// SHA-256 of the compiled tables (data/bin/*.bin) found in the asset roots.
std::string buildIdentity(const std::vector<std::string>& resourceRoots);
// SHA-256 of the shown scene: every shown node's name, tag, position and text.
std::string screenDigest();

// Reads a recording; nullopt with "FILE:LINE: why" on the first bad line.
std::optional<Recording> loadRecording(const std::string& path, std::string& error);

// Writes a recording as the run goes (each line when it happens, so a crash leaves what came
// before). Installs itself as the input observer while it lives.
class SessionRecorder {
public:
    // False with `error` when the file cannot be written.
    bool open(const std::string& path, const Recording& header, std::string& error);
    ~SessionRecorder();

    // The frame-loop hooks.
    double frameTime(uint64_t frame, double dt);
    void afterFrame(uint64_t frame);
    void finish(uint64_t frames);

private:
    void write(const engine::InputEvent& event);

    std::ofstream out_;
    bool realTime_ = false;
    uint64_t frame_ = 0;  // the frame inputs received now go before
};

// Plays a recording back: feeds its inputs and frame times and compares its digests.
class SessionReplayer {
public:
    struct Host {
        std::function<void()> backKey;
        std::function<void()> background;
        std::function<void()> foreground;
    };

    SessionReplayer(Recording recording, Host host);

    bool beforeFrame(uint64_t frame);
    double frameTime(uint64_t frame, double dt) const;
    void afterFrame(uint64_t frame);
    void finish(uint64_t frames);

    // "" while the replay matches the recording, else where it first differed.
    const std::string& difference() const { return difference_; }

private:
    void differs(const std::string& what);
    void screenDiffers(uint64_t frame, const std::string& note);

    Recording recording_;
    Host host_;
    size_t next_ = 0;
    std::optional<uint64_t> lastMatch_;  // the frame of the last digest that matched
    std::string difference_;
};
