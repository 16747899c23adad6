// The recording file: what the recorder writes reads back exactly; bad files name their line.
#include <gtest/gtest.h>

#include <fstream>

#include "SessionRecording.h"
#include "support/TempDir.h"

namespace {

using Kind = engine::InputEvent::Kind;

// Feeds a recorder through the same observeInput call that carries input events, then loads the
// file and compares each value. An input belongs to the frame whose afterFrame comes next: the
// first two land in frame 0, the text and the touch end in frame 1. The floats are compared for
// exact equality, so the file must keep enough digits to restore them bit for bit.
TEST(SessionRecording, WhatIsRecordedReadsBackExactly) {
    const test_support::TempDir dir("brenmarch-recording");
    const std::string path = dir.file("session.rec");
    Recording header;
    header.build = "abc123";
    header.seed = 4294967295u;
    header.startTime = 1700000000;
    header.realTime = true;
    header.freshSave = false;
    {
        // The inner scope destroys the recorder before the file is loaded and before the Back
        // event below is sent.
        SessionRecorder recorder;
        std::string error;
        ASSERT_TRUE(recorder.open(path, header, error)) << error;
        engine::observeInput({Kind::Background, 0, {}, {}});
        recorder.frameTime(0, 0.0167);
        engine::observeInput({Kind::TouchBegan, 1, {375.123456f, 0.1f}, {}});
        recorder.afterFrame(0);
        // A space, a backslash and a newline would each upset a line-based file of words if they
        // were written unescaped.
        engine::observeInput({Kind::Text, 0, {}, "a b\\c\nd"});
        engine::observeInput({Kind::TouchEnded, 1, {-2.5f, 1333.99f}, {}});
        // With frame 0 above, this makes kDigestFrames frames in all, the last numbered
        // kDigestFrames - 1; that is the frame whose digest is looked up below.
        for (uint64_t frame = 1; frame < kDigestFrames; ++frame) recorder.afterFrame(frame);
        recorder.finish(kDigestFrames);
    }
    engine::observeInput({Kind::Back, 0, {}, {}});  // after the recorder: not written

    std::string error;
    const auto read = loadRecording(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->build, "abc123");
    EXPECT_EQ(read->seed, 4294967295u);
    EXPECT_EQ(read->startTime, 1700000000);
    EXPECT_TRUE(read->realTime);
    EXPECT_FALSE(read->freshSave);
    EXPECT_EQ(read->frameTimes.at(0), 0.0167);
    // Background, touch began, text and touch ended; a fifth entry would mean the late Back event
    // got in.
    ASSERT_EQ(read->inputs.size(), 4u);
    EXPECT_EQ(read->inputs[0].frame, 0u);
    EXPECT_EQ(read->inputs[0].event.kind, Kind::Background);
    EXPECT_EQ(read->inputs[1].frame, 0u);
    EXPECT_EQ(read->inputs[1].event.finger, 1);
    EXPECT_EQ(read->inputs[1].event.point.x, 375.123456f);
    EXPECT_EQ(read->inputs[1].event.point.y, 0.1f);
    EXPECT_EQ(read->inputs[2].frame, 1u);
    EXPECT_EQ(read->inputs[2].event.text, "a b\\c\nd");
    EXPECT_EQ(read->inputs[3].event.point.x, -2.5f);
    EXPECT_EQ(read->inputs[3].event.point.y, 1333.99f);
    EXPECT_EQ(read->digests.count(kDigestFrames - 1), 1u);
    ASSERT_TRUE(read->frames);
    EXPECT_EQ(*read->frames, kDigestFrames);
    // Nothing changes between the last afterFrame and finish, so both digests must agree.
    EXPECT_EQ(read->endDigest, read->digests.at(kDigestFrames - 1));
}

TEST(SessionRecording, ABadFileNamesItsLine) {
    const test_support::TempDir dir("brenmarch-recording");
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"brenmarch-script 1\n", ":1: not a recording of this game's format"},
        {"brenmarch-recording 1\nseed 3\n12 swipe 1 2\n", ":3: unknown input \"swipe\""},
        {"brenmarch-recording 1\n12 touch-began 0 5\n", ":2: touch-began needs a finger and a point"},
        {"brenmarch-recording 1\n5 back\n4 back\n", ":3: inputs go in the order of their frames"},
        {"brenmarch-recording 1\nclock sometimes\n", ":2: clock is real-time or fixed-step"},
        {"brenmarch-recording 1\n7x back\n", ":2: a frame number or a header word expected"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("bad.rec");
        // Every case reuses one path, so the old text is truncated; the temporary stream closes
        // here, before loadRecording opens the file.
        std::ofstream(path, std::ios::trunc) << c.text;
        std::string error;
        EXPECT_FALSE(loadRecording(path, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
