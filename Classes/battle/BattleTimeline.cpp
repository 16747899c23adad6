/*
 * Runs callbacks at set times after their sequence was started. advance goes through the tracks
 * and lets step make the calls that are due. A callback may itself start or stop sequences:
 * stopping only marks them, and compact erases the marked ones once no pass is running, so indexes
 * stay valid during a pass.
 */
#include "battle/BattleTimeline.h"

#include <algorithm>

#include "engine/base/TimeReached.h"

BattleTimeline::Track* BattleTimeline::find(int track) {
    for (Track& t : tracks_) {
        if (t.id == track) {
            return &t;
        }
    }
    return nullptr;
}

const BattleTimeline::Track* BattleTimeline::find(int track) const {
    for (const Track& t : tracks_) {
        if (t.id == track) {
            return &t;
        }
    }
    return nullptr;
}

// Adds a sequence beside those already on the track rather than replacing them. The last step's
// time becomes the duration, so the steps must be in time order.
void BattleTimeline::start(int track, int tag, std::vector<Step> steps) {
    Track* entry = find(track);
    if (entry == nullptr) {
        tracks_.push_back(Track{track, {}});
        entry = &tracks_.back();
    }
    Sequence sequence;
    sequence.tag = tag;
    sequence.duration = steps.empty() ? 0 : steps.back().seconds;
    sequence.steps = std::move(steps);
    // advance raises frame_ before comparing: a sequence started during frame 7 is stamped 7 and
    // first runs in frame 8.
    sequence.addedFrame = frame_;
    entry->sequences.push_back(std::move(sequence));
}

void BattleTimeline::stop(int track) {
    if (Track* entry = find(track)) {
        for (Sequence& s : entry->sequences) {
            s.removed = true;
        }
    }
    compact();
}

void BattleTimeline::stopTag(int track, int tag) {
    if (Track* entry = find(track)) {
        for (Sequence& s : entry->sequences) {
            if (!s.removed && s.tag == tag) {
                s.removed = true;
                break;
            }
        }
    }
    compact();
}

void BattleTimeline::stopAll() {
    for (Track& t : tracks_) {
        for (Sequence& s : t.sequences) {
            s.removed = true;
        }
    }
    compact();
}

bool BattleTimeline::isRunning(int track, int tag) const {
    if (const Track* entry = find(track)) {
        for (const Sequence& s : entry->sequences) {
            if (!s.removed && s.tag == tag) {
                return true;
            }
        }
    }
    return false;
}

// Works with an index because a callback can add sequences and move the vector's contents, leaving
// track and s dangling.
bool BattleTimeline::step(Track& track, size_t index, float dt) {
    const int id = track.id;
    Sequence* s = &track.sequences[index];
    s->elapsed += dt;
    // The engine hands a sequence its progress as a float fraction of its duration.
    const bool finished = engine::timeReached(s->elapsed, s->duration);
    const double at = finished || s->duration <= 0
                          ? s->duration
                          : double(float(std::clamp(s->elapsed / s->duration, 0.0, 1.0))) * s->duration;
    while (s->next < s->steps.size()) {
        const Step& next = s->steps[s->next];
        // Once the sequence is finished all remaining steps run: a single dt of 1 s fires steps at
        // 0.3 and 0.8 together.
        if (!finished && next.seconds > 0 && !engine::timeReached(at, next.seconds)) {
            return true;
        }
        // Counted and copied before the call, which may move or reallocate the step it came from.
        ++s->next;
        std::function<void()> run = next.run;
        if (run) {
            run();
        }
        // The call may have started or stopped sequences: find this one again.
        Track* again = find(id);
        if (again == nullptr || again->sequences[index].removed) {
            return false;
        }
        s = &again->sequences[index];
    }
    return false;
}

void BattleTimeline::advance(float dt) {
    ++frame_;
    ++updating_;
    // Sizes are read anew each round, since callbacks can append tracks and sequences.
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        for (size_t si = 0; si < tracks_[ti].sequences.size(); ++si) {
            const Sequence& s = tracks_[ti].sequences[si];
            if (s.removed || s.addedFrame >= frame_) {
                continue;
            }
            if (!step(tracks_[ti], si, dt)) {
                // Looked up again by index, as s may no longer be valid after step.
                tracks_[ti].sequences[si].removed = true;
            }
        }
    }
    --updating_;
    compact();
}

// Does nothing during a pass; advance calls it again at the end.
void BattleTimeline::compact() {
    if (updating_ != 0) {
        return;
    }
    for (Track& t : tracks_) {
        t.sequences.erase(
            std::remove_if(t.sequences.begin(), t.sequences.end(), [](const Sequence& s) { return s.removed; }),
            t.sequences.end());
    }
    tracks_.erase(std::remove_if(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.sequences.empty(); }),
                  tracks_.end());
}
