#include "engine/audio/mixer_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_test_files.h"

using namespace engine;

// Runs on SDL's dummy driver, which mixes in real time without a sound card;
// the clip is long enough that it cannot end while the test runs.
TEST(MixerBackend, PerSourceStateAndGlobalPause) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto audio = openMixerAudioBackend(error);
    if (!audio) GTEST_SKIP() << error;
    auto clip =
        loadAudioClip(audio_test::writeFile("long.wav", audio_test::wavBytes(5.0, 22050)), "long", error);
    ASSERT_TRUE(clip) << error;

    audio->play(1, clip, 1.0f, false);
    audio->play(2, clip, 0.5f, true);
    EXPECT_TRUE(audio->isPlaying(1));
    EXPECT_TRUE(audio->isPlaying(2));

    audio->pause(1);
    EXPECT_FALSE(audio->isPlaying(1));
    audio->pauseAll();
    EXPECT_TRUE(audio->isPlaying(2));
    audio->resumeAll();
    EXPECT_FALSE(audio->isPlaying(1));
    audio->resume(1);
    EXPECT_TRUE(audio->isPlaying(1));

    audio->stop(2);
    EXPECT_FALSE(audio->isPlaying(2));
    EXPECT_TRUE(audio->isPlaying(1));

    audio->pauseAll();
    audio->play(3, clip, 1.0f, false);
    EXPECT_TRUE(audio->isPlaying(3)) << "started under the global pause, held until resumeAll";
    audio->resumeAll();
    EXPECT_TRUE(audio->isPlaying(3));

    for (AudioSourceId id = 10; id < 60; ++id)
        audio->play(id, clip, 0.1f, false); // past the first 32 channels
    EXPECT_TRUE(audio->isPlaying(59));
    EXPECT_TRUE(audio->isPlaying(1));
}
