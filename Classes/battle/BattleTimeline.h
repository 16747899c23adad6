// The battle's timed steps (walks, blows, projectiles, skill waits, the wave passage), run frame
// by frame in the order the engine runs actions: tracks in the order they were first given a
// sequence (a track left without sequences goes to the back when it gets a new one), sequences of
// a track in the order they were started; a sequence started during a pass first runs in the next
// frame. A step is due when the elapsed time reaches its time within the engine's tolerance.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class BattleTimeline {
public:
    // One call at `seconds` after the sequence starts (steps in time order).
    struct Step {
        double seconds = 0;
        std::function<void()> run;
    };

    void start(int track, int tag, std::vector<Step> steps);
    // Every sequence of the track; of one tag (the first such).
    void stop(int track);
    void stopTag(int track, int tag);
    void stopAll();
    bool isRunning(int track, int tag) const;

    // One frame of `dt` scaled seconds.
    void advance(float dt);
    // The frame counter a sequence or timer started now is stamped with.
    uint64_t frame() const { return frame_; }

private:
    struct Sequence {
        int tag = 0;
        std::vector<Step> steps;
        double duration = 0;
        double elapsed = 0;
        size_t next = 0;
        uint64_t addedFrame = 0;
        bool removed = false;
    };
    struct Track {
        int id = 0;
        std::vector<Sequence> sequences;
    };

    Track* find(int track);
    const Track* find(int track) const;
    // Runs the steps now due; false once the sequence is done or was stopped by a step.
    bool step(Track& track, size_t index, float dt);
    void compact();

    std::vector<Track> tracks_;
    uint64_t frame_ = 0;
    int updating_ = 0;
};
