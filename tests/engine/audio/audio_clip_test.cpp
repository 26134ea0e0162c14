/*
 * Loads small generated sound files and checks the name, format and length that loadAudioClip
 * gives them. A WAV length follows from its header and an Ogg length from its last granule
 * position. A file that cannot be used gives a null clip and an error text, while an Ogg of
 * unknown length still loads.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "audio_test_files.h"

using namespace engine;
using namespace audio_test;

TEST(AudioClip, WavLengthComesFromHeader) {
    std::string error;
    auto clip = loadAudioClip(writeFile("half.wav", wavBytes(0.5)), "audio/half.wav", error);
    ASSERT_TRUE(clip) << error;
    // The name is the second argument, not the temp path the bytes were read from.
    EXPECT_EQ(clip->name, "audio/half.wav");
    EXPECT_EQ(clip->format, AudioClip::Format::Wav);
    EXPECT_TRUE(clip->lengthKnown);
    EXPECT_NEAR(clip->lengthSeconds, 0.5, 1e-9);
}

TEST(AudioClip, OggLengthFromLastGranule) {
    std::string error;
    // 44100 * 3 / 2 is 66150 samples; divided by the rate of 44100 that is 1.5 s.
    auto clip = loadAudioClip(writeFile("tune.ogg", oggBytes(44100 * 3 / 2, 44100)), "tune", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->lengthKnown);
    EXPECT_NEAR(clip->lengthSeconds, 1.5, 1e-9);
}

TEST(AudioClip, UnreadableOggPlaysAsOneSecond) {
    std::string error;
    auto clip = loadAudioClip(writeFile("junk.ogg", {'n', 'o', 'p', 'e'}), "junk", error);
    ASSERT_TRUE(clip) << error;
    // lengthKnown tells this fallback length apart from a real clip of one second.
    EXPECT_FALSE(clip->lengthKnown);
    EXPECT_EQ(clip->lengthSeconds, 1.0);
}

TEST(AudioClip, BadFilesNameTheFileAndTheFault) {
    std::vector<unsigned char> cut = wavBytes(0.1);
    // Twenty bytes end just after the fmt chunk's size field, so the RIFF and WAVE marks are valid
    // but the chunk has no body.
    cut.resize(20);
    struct Case {
        std::string path;
        std::string expected;
    } cases[] = {
        {writeFile("text.wav", {'h', 'e', 'l', 'l', 'o'}), "not a RIFF/WAVE file"},
        {writeFile("cut.wav", cut), "missing or invalid fmt chunk"},
        {"/nonexistent/door.wav", "not found"},
        {writeFile("sound.mp3", {1, 2, 3}), "must be a .wav or .ogg"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(loadAudioClip(c.path, "", error)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
