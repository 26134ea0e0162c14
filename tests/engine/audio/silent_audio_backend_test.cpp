/*
 * Checks the silent backend on its own, without a game: play, pause and stop calls are recorded
 * with the time they were made, and time passes only through update. Each source has its own
 * position and pause state, and a global pause lies on top of these. Positions after a number of
 * 0.1 s steps show whether time was counted, held or reset.
 */
#include "engine/audio/silent_audio_backend.h"

#include <gtest/gtest.h>

using namespace engine;
using Kind = AudioCall::Kind;

namespace {

// Makes a clip from just a name and a length, the parts these tests depend on.
std::shared_ptr<const AudioClip> clip(const std::string& name, double length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->lengthSeconds = length;
    c->lengthKnown = true;
    return c;
}

class SilentBackend : public ::testing::Test {
  protected:
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            audio.update(dt);
    }
    SilentAudioBackend audio;
};

} // namespace

TEST_F(SilentBackend, RecordsEveryCallWithClipSourceAndTime) {
    audio.play(7, clip("door", 2.0), 1.0f, false);
    // Three updates set the clock to 0.3 s. The calls that follow share that time because no
    // update runs between them.
    frames(3);
    audio.pause(7);
    audio.resume(7);
    audio.pauseAll();
    audio.resumeAll();
    audio.stop(7);
    audio.play(8, clip("bell", 1.0), 0.5f, false);

    // Global calls concern no single source, so their entries carry source 0 and no clip name.
    std::vector<AudioCall> expected = {
        {Kind::Play, "door", 7, 0.0}, {Kind::Pause, "door", 7, 0.3}, {Kind::Resume, "door", 7, 0.3},
        {Kind::PauseAll, "", 0, 0.3}, {Kind::ResumeAll, "", 0, 0.3}, {Kind::Stop, "door", 7, 0.3},
        {Kind::Play, "bell", 8, 0.3},
    };
    ASSERT_EQ(audio.calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(audio.calls()[i].kind, expected[i].kind) << i;
        EXPECT_EQ(audio.calls()[i].clip, expected[i].clip) << i;
        EXPECT_EQ(audio.calls()[i].source, expected[i].source) << i;
        EXPECT_NEAR(audio.calls()[i].time, expected[i].time, 1e-9) << i;
    }
    EXPECT_EQ(audio.playedClips(), (std::vector<std::string>{"door", "bell"}));
}

TEST_F(SilentBackend, PlaysForTheClipLengthInGameTime) {
    audio.play(1, clip("chime", 0.45), 1.0f, false);
    // The length of 0.45 s falls between two steps: still playing at 0.4 s, over at 0.5 s.
    frames(4);
    EXPECT_TRUE(audio.isPlaying(1));
    frames(1);
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(SilentBackend, LoopingNeverEnds) {
    audio.play(1, clip("radio", 0.25), 1.0f, true);
    frames(20);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_NEAR(audio.position(1), 0.0, 1e-6); // 2.0 s is a whole number of loops
}

TEST_F(SilentBackend, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    audio.play(1, clip("song", 1.0), 1.0f, false);
    frames(3);
    audio.pause(1);
    EXPECT_FALSE(audio.isPlaying(1));
    // Five seconds pass while paused, yet the position stays at 0.3 s. After the resume six steps
    // reach 0.9 s, and the seventh reaches the full second and ends the clip.
    frames(50);
    EXPECT_NEAR(audio.position(1), 0.3, 1e-9);
    audio.resume(1);
    EXPECT_TRUE(audio.isPlaying(1));
    frames(6);
    EXPECT_TRUE(audio.isPlaying(1));
    frames(1);
    EXPECT_FALSE(audio.isPlaying(1));
}

TEST_F(SilentBackend, StopAndReplayStartOver) {
    audio.play(1, clip("song", 1.0), 1.0f, false);
    frames(5);
    audio.stop(1);
    EXPECT_FALSE(audio.isPlaying(1));
    audio.resume(1); // nothing to resume after a stop
    EXPECT_FALSE(audio.isPlaying(1));
    audio.play(1, clip("song", 1.0), 1.0f, false);
    // Counted from a fresh start this is 0.9 s of 1.0 s. Had the old 0.5 s been kept, the clip
    // would be over.
    frames(9);
    EXPECT_TRUE(audio.isPlaying(1));
}

TEST_F(SilentBackend, GlobalPauseFreezesEverySourceButKeepsThemPlaying) {
    audio.play(1, clip("a", 0.5), 1.0f, false);
    audio.play(2, clip("b", 0.5), 1.0f, false);
    audio.pause(2);
    frames(2);
    audio.pauseAll();
    audio.play(3, clip("c", 0.5), 1.0f, false); // waits for the resume
    frames(30);
    EXPECT_TRUE(audio.allPaused());
    // isPlaying stays true under the global pause, unlike after a pause of the source itself,
    // which makes it false.
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_NEAR(audio.position(1), 0.2, 1e-9);
    EXPECT_NEAR(audio.position(3), 0.0, 1e-9);
    audio.resumeAll();
    EXPECT_FALSE(audio.isPlaying(2)) << "a source paused on its own stays paused";
    // Source 1 goes from 0.2 s to 0.5 s and ends. Source 3 starts from zero only at the resume, so
    // it is at 0.3 s and still playing.
    frames(3);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPlaying(3));
}
