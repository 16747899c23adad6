/*
 * Writes a play session to a text file of inputs, frame times and screen digests, and plays it
 * back to find where the screen first differs. SessionRecorder::open writes the header and starts
 * observing input; frameTime and afterFrame then add lines for each frame, and finish closes the
 * file. loadRecording reads it into a Recording, which SessionReplayer feeds back frame by frame,
 * comparing digests where the recording has one. An input is tagged with the frame about to run,
 * and is replayed before that same frame. Only the first difference is kept and printed.
 */
#include "SessionRecording.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

namespace {

// Compared whole on loading, so changing this text makes every existing recording unreadable. Do
// so when the lines below it change their meaning.
constexpr const char* kMagic = "brenmarch-recording 1";

using Kind = engine::InputEvent::Kind;

struct KindName {
    Kind kind;
    const char* name;
    bool touch;
};
// The one table for both writing and reading. `touch` marks the kinds whose line goes on with a
// finger and a point; of the others only text carries more. Renaming a word makes recordings that
// use it fail to load.
constexpr KindName kKindNames[] = {
    {Kind::TouchBegan, "touch-began", true},
    {Kind::TouchMoved, "touch-moved", true},
    {Kind::TouchEnded, "touch-ended", true},
    {Kind::TouchCancelled, "touch-cancelled", true},
    {Kind::Text, "text", false},
    {Kind::DeleteBackward, "delete-backward", false},
    {Kind::Return, "return", false},
    {Kind::Back, "back", false},
    {Kind::Background, "background", false},
    {Kind::Foreground, "foreground", false},
};

// The result is dereferenced unchecked, so a kind needs a row in kKindNames before it can be
// recorded.
const KindName& nameOf(Kind kind) {
    return *std::find_if(std::begin(kKindNames), std::end(kKindNames),
                         [kind](const KindName& entry) { return entry.kind == kind; });
}

// Hashes the added bytes as one stream: how they are divided among add calls makes no difference,
// so callers put in their own separators. hex() finishes the digest, so call it once, after the
// last add.
class Sha256 {
public:
    Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr); }
    void add(const std::string& bytes) { EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()); }
    std::string hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(context_.get(), digest, &size);
        std::string text;
        char pair[3];
        for (unsigned int i = 0; i < size; ++i) {
            // Two digits a byte with a leading zero, so 10 becomes "0a"; `pair` holds them and the
            // closing null. The 32 bytes of SHA-256 make 64 characters.
            std::snprintf(pair, sizeof pair, "%02x", digest[i]);
            text += pair;
        }
        return text;
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

// Typed text keeps to one line.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is escaped too. Otherwise a typed backslash followed by an n would come
        // back as a line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            // The index steps over the escaped character, so a doubled backslash gives one
            // backslash and an n after it stays an n. A single backslash at the very end is kept
            // as it is.
            out += text[++i] == 'n' ? '\n' : text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// Adds the node, then its children in their order, so a reordering changes the digest as well. A
// hidden node is left out with all that is under it.
void addNode(Sha256& hash, const engine::Node* node) {
    if (!node->isVisible()) return;
    char line[96];
    // Positions are rounded to three decimals, so 10.0001 and 10.0002 both count as 10.000.
    // Smaller differences do not show in a digest.
    std::snprintf(line, sizeof line, "%d %.3f %.3f %zu|", node->getTag(), node->getPosition().x, node->getPosition().y,
                  node->getChildrenCount());
    hash.add(node->getName());
    hash.add(line);
    if (auto text = node->getDisplayedText()) hash.add(*text + "|");
    for (const engine::Node* child : node->getChildren()) addNode(hash, child);
}

}  // namespace

// Names the game data by a hash of the ".bin" files in each root's data/bin directory. Roots
// without that directory are skipped, and the order of the roots counts.
std::string buildIdentity(const std::vector<std::string>& resourceRoots) {
    namespace fs = std::filesystem;
    Sha256 hash;
    for (const std::string& root : resourceRoots) {
        std::error_code error;
        const fs::path tables = fs::path(root) / "data" / "bin";
        if (!fs::is_directory(tables, error)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(tables, error)) {
            if (entry.path().extension() == ".bin") files.push_back(entry.path());
        }
        // directory_iterator promises no order, so without the sort the same files could give
        // different identities.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            // The file name goes in without its directory, so the same tables installed elsewhere
            // give the same identity. The size marks where the contents end and the next name
            // begins.
            hash.add(file.filename().string() + "\n" + std::to_string(bytes.str().size()) + "\n");
            hash.add(bytes.str());
        }
    }
    return hash.hex();
}

std::string screenDigest() {
    Sha256 hash;
    engine::Director* director = engine::Director::getInstance();
    if (const engine::Scene* running = director->getRunningScene()) addNode(hash, running);
    // Marks the border between the two scenes, so that a tree in the running scene and the same
    // tree in the incoming one give different digests.
    hash.add("/");
    if (const engine::Scene* next = director->getNextScene()) addNode(hash, next);
    return hash.hex();
}

std::optional<Recording> loadRecording(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    Recording recording;
    std::string line;
    int lineNumber = 0;
    auto bad = [&](const std::string& why) {
        error = path + ":" + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    // The comparison is exact, and the file is read in binary mode: a carriage return added to the
    // line ends is enough to have the recording refused here.
    if (!std::getline(in, line) || line != kMagic) {
        ++lineNumber;
        return bad(std::string("not a recording of this game's format (\"") + kMagic + "\" expected)");
    }
    ++lineNumber;
    while (std::getline(in, line)) {
        ++lineNumber;
        // From here the first word decides: a header word fills its field, and anything else must
        // be a frame number. Header lines may stand in any order.
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "build") {
            words >> recording.build;
        } else if (first == "seed") {
            words >> recording.seed;
        } else if (first == "start") {
            words >> recording.startTime;
        } else if (first == "boot") {
            words >> recording.bootSeconds;
        } else if (first == "clock") {
            std::string clock;
            words >> clock;
            if (clock != "real-time" && clock != "fixed-step") return bad("clock is real-time or fixed-step");
            recording.realTime = clock == "real-time";
        } else if (first == "save") {
            std::string save;
            words >> save;
            recording.freshSave = save == "fresh";
        } else if (first == "end") {
            uint64_t frames = 0;
            if (!(words >> frames >> recording.endDigest)) return bad("end needs a frame count and a digest");
            // Set only after both parts were read. A recording without an "end" line leaves
            // `frames` unset, which tells the replayer that the recorded run stopped early.
            recording.frames = frames;
        } else {
            uint64_t frame = 0;
            try {
                size_t used = 0;
                frame = std::stoull(first, &used);
                // stoull stops at the first character that is no digit: "12x" gives 12 with 2 of 3
                // characters used, and is refused here. A word that starts with no number throws
                // and ends in the same message.
                if (used != first.size()) return bad("a frame number or a header word expected");
            } catch (...) {
                return bad("a frame number or a header word expected");
            }
            std::string what;
            words >> what;
            if (what == "dt") {
                double dt = 0;
                if (!(words >> dt) || dt < 0) return bad("dt needs a time in seconds");
                // Frame times and digests are looked up by frame number, so unlike inputs they may
                // come in any order.
                recording.frameTimes[frame] = dt;
                continue;
            }
            if (what == "digest") {
                if (!(words >> recording.digests[frame])) return bad("digest needs a hash");
                continue;
            }
            const auto* entry = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                             [&](const KindName& k) { return what == k.name; });
            if (entry == std::end(kKindNames)) return bad("unknown input \"" + what + "\"");
            Recording::Input input;
            input.frame = frame;
            input.event.kind = entry->kind;
            if (entry->touch) {
                if (!(words >> input.event.finger >> input.event.point.x >> input.event.point.y)) {
                    return bad(what + " needs a finger and a point");
                }
            } else if (entry->kind == Kind::Text) {
                // Cut from the line itself, since reading by words would lose blanks. In "12 text
                // hello" the match is at 2 and the text starts at 8. The first match is the right
                // one even when the typed text contains " text " too.
                const size_t at = line.find(" text ");
                input.event.text = unescaped(line.substr(at + 6));
            }
            // The replayer walks the inputs once with a single index, so an earlier frame after a
            // later one would be delivered too late. Several inputs of the same frame are fine and
            // keep their order.
            if (!recording.inputs.empty() && recording.inputs.back().frame > frame) {
                return bad("inputs go in the order of their frames");
            }
            recording.inputs.push_back(input);
        }
    }
    return recording;
}

bool SessionRecorder::open(const std::string& path, const Recording& header, std::string& error) {
    out_.open(path, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "--record " + path + ": cannot be written";
        return false;
    }
    realTime_ = header.realTime;
    out_ << kMagic << "\nbuild " << header.build << "\nseed " << header.seed << "\nstart " << header.startTime
         << "\nboot " << header.bootSeconds << "\nclock " << (header.realTime ? "real-time" : "fixed-step") << "\nsave "
         << (header.freshSave ? "fresh" : "existing") << "\n";
    // Flushed at once, so that a run that dies early still leaves a file with a complete header.
    out_.flush();
    // The observer holds a pointer to this recorder, which must stay where it is until finish or
    // the destructor removes the observer.
    engine::setInputObserver([this](const engine::InputEvent& event) { write(event); });
    return true;
}

SessionRecorder::~SessionRecorder() {
    // The file is open only between a successful open and finish, so a recorder that never
    // started, or has finished, leaves the current observer alone.
    if (out_.is_open()) engine::setInputObserver(nullptr);
}

void SessionRecorder::write(const engine::InputEvent& event) {
    const KindName& entry = nameOf(event.kind);
    out_ << frame_ << ' ' << entry.name;
    if (entry.touch) {
        char point[64];
        // Nine significant digits read back to the same float.
        std::snprintf(point, sizeof point, " %d %.9g %.9g", event.finger, event.point.x, event.point.y);
        out_ << point;
    } else if (event.kind == Kind::Text) {
        out_ << ' ' << escaped(event.text);
    }
    out_ << '\n';
}

// Only a real-time run writes its frame times; a fixed-step run has none to store. `dt` is
// returned unchanged, matching the replayer's frameTime, which may replace it.
double SessionRecorder::frameTime(uint64_t frame, double dt) {
    if (realTime_) {
        char line[64];
        // Seventeen significant digits read back to the same double, so the replay steps the game
        // by exactly the recorded times.
        std::snprintf(line, sizeof line, "%llu dt %.17g\n", static_cast<unsigned long long>(frame), dt);
        out_ << line;
    }
    return dt;
}

void SessionRecorder::afterFrame(uint64_t frame) {
    // Inputs that arrive from now on belong to the next frame. The digest below keeps the number
    // of the frame just finished: with a spacing of 100 it would follow frames 99, 199 and so on.
    frame_ = frame + 1;
    if (frame_ % kDigestFrames == 0) {
        out_ << frame << " digest " << screenDigest() << '\n';
        // Limits what a crash can lose to the lines written since the last digest.
        out_.flush();
    }
}

void SessionRecorder::finish(uint64_t frames) {
    out_ << "end " << frames << ' ' << screenDigest() << '\n';
    out_.flush();
    // Removed before the file is closed, so no input is written to a closed stream.
    engine::setInputObserver(nullptr);
    out_.close();
}

SessionReplayer::SessionReplayer(Recording recording, Host host)
    : recording_(std::move(recording)), host_(std::move(host)) {}

// Delivers the inputs due and answers whether this frame should run. next_ only moves forward, so
// frames must be asked for in rising order; inputs of a frame that was passed over are delivered
// late, not dropped.
bool SessionReplayer::beforeFrame(uint64_t frame) {
    for (; next_ < recording_.inputs.size() && recording_.inputs[next_].frame <= frame; ++next_) {
        const engine::InputEvent event = recording_.inputs[next_].event;
        switch (event.kind) {
            case Kind::TouchBegan:
            case Kind::TouchMoved:
            case Kind::TouchEnded:
            case Kind::TouchCancelled:
                // Delivered where the recorded ones were: at the start of the frame.
                engine::MainThreadQueue::post([event] {
                    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
                    switch (event.kind) {
                        case Kind::TouchBegan: touches->touchBegan(event.finger, event.point); break;
                        case Kind::TouchMoved: touches->touchMoved(event.finger, event.point); break;
                        case Kind::TouchEnded: touches->touchEnded(event.finger, event.point); break;
                        default: touches->touchCancelled(event.finger, event.point); break;
                    }
                });
                break;
            case Kind::Text: engine::ui::TextInput::instance().insertText(event.text); break;
            case Kind::DeleteBackward: engine::ui::TextInput::instance().deleteBackward(); break;
            case Kind::Return: engine::ui::TextInput::instance().returnPressed(); break;
            case Kind::Back: host_.backKey(); break;
            case Kind::Background: host_.background(); break;
            case Kind::Foreground: host_.foreground(); break;
        }
    }
    // The recorded run ended here, after the inputs of this frame; one that did not end in
    // order, after its last input or digest.
    if (recording_.frames) return frame < *recording_.frames;
    // An input counts with its own frame, as it is delivered before that frame, but a digest with
    // the one after, as it is compared once its frame has run. With the last input at 610 and the
    // last digest at 599, the replay stops at 610; with no input after the digest, it stops at
    // 600.
    uint64_t last = recording_.inputs.empty() ? 0 : recording_.inputs.back().frame;
    if (!recording_.digests.empty()) last = std::max(last, recording_.digests.rbegin()->first + 1);
    return frame < last;
}

double SessionReplayer::frameTime(uint64_t frame, double dt) const {
    // A fixed-step recording keeps the caller's own step. For a real-time one, a frame without a
    // recorded time falls back to it too.
    if (!recording_.realTime) return dt;
    const auto found = recording_.frameTimes.find(frame);
    return found == recording_.frameTimes.end() ? dt : found->second;
}

void SessionReplayer::afterFrame(uint64_t frame) {
    const auto found = recording_.digests.find(frame);
    // Nothing is compared after the first difference: once the game has gone another way, later
    // digests would say nothing new.
    if (found == recording_.digests.end() || !difference_.empty()) return;
    if (screenDigest() != found->second) screenDiffers(frame, "");
    lastMatch_ = frame;
}

void SessionReplayer::finish(uint64_t frames) {
    if (!difference_.empty()) return;
    // The cases go from the cause to its effect: without a recorded end there is no digest to
    // compare, and after a different number of frames the last screens need not match. The last
    // screen is compared only when both runs have the same length.
    if (!recording_.frames) {
        differs("the recording has no end (the recorded run stopped early); replayed " + std::to_string(frames) +
                " frames");
    } else if (frames != *recording_.frames) {
        differs("the replay ended after " + std::to_string(frames) + " frames, the recording after " +
                std::to_string(*recording_.frames));
    } else if (screenDigest() != recording_.endDigest) {
        screenDiffers(frames, ", the last screen");
    }
}

void SessionReplayer::screenDiffers(uint64_t frame, const std::string& note) {
    differs("the screen first differs after frame " + std::to_string(frame) + note +
            " (the last match: " + (lastMatch_ ? "frame " + std::to_string(*lastMatch_) : std::string("none")) + ")");
}

void SessionReplayer::differs(const std::string& what) {
    difference_ = what;
    std::fprintf(stderr, "brenmarch: replay: %s\n", what.c_str());
}
