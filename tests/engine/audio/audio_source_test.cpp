/*
 * Plays AudioSource components inside a headless game, whose silent backend records each call and
 * counts playing time in game frames. The fixture holds one active object with a 0.5 s clip, and
 * tests compare the recorded calls or ask isPlaying after a number of 0.1 s frames. Other tests
 * cover activation, where a source may start or stop by itself, and the clip loader, which names
 * clips relative to a pack's root.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "audio_test_files.h"
#include "engine/audio/audio.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/pack.h"

using namespace engine;
using Kind = AudioCall::Kind;

namespace {

// Plays the source beside it as soon as it is created, as a button's set-up might.
class PlaysOnCreate : public Component {
    DH_COMPONENT(PlaysOnCreate, Component)
  public:
    // Needs an AudioSource on the same object, since the lookup result is used unchecked. Added
    // ahead of that source, it calls play before the source's own onCreate has run.
    void onCreate() override { gameObject().getComponent<AudioSource>()->play(); }
};

class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        Log::setEcho(false);
        Log::clear();
        // Built in memory, so no sound file is needed; the backend goes by lengthSeconds alone.
        auto c = std::make_shared<AudioClip>();
        c->name = "sounds/door.wav";
        c->lengthSeconds = 0.5;
        door = Asset<AudioClip>(c, "sounds/door.wav");
        object = game.createObject("Door");
        source = object->addComponent<AudioSource>();
        source->clip = door;
        audio = game.service<AudioService>()->silent();
    }
    // Reduces the recorded calls to their kinds, so a whole sequence can be compared without
    // clips, sources or times.
    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const AudioCall& c : audio->calls())
            out.push_back(c.kind);
        return out;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game.frame(0.1);
    }

    Game game;
    Asset<AudioClip> door;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    SilentAudioBackend* audio = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, HeadlessGameRecordsTheSourcesCalls) {
    ASSERT_TRUE(audio);
    source->play();
    frames(2);
    source->pause();
    source->unPause();
    source->stop();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop}));
    EXPECT_EQ(audio->calls()[0].clip, "sounds/door.wav");
    EXPECT_EQ(audio->calls()[0].source, source->sourceId());
}

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipInGameTime) {
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // 0.4 s is still inside the 0.5 s clip; two more frames make 0.6 s and pass its end.
    frames(4);
    EXPECT_TRUE(source->isPlaying());
    frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsAndResumes) {
    source->play();
    frames(2);
    Audio::pauseAll();
    EXPECT_TRUE(Audio::isPaused());
    // Two seconds under the global pause use up none of the clip. It resumes at 0.2 s, and four
    // more frames bring it to 0.6 s, past the end.
    frames(20);
    Audio::resumeAll();
    EXPECT_FALSE(Audio::isPaused());
    EXPECT_TRUE(source->isPlaying());
    frames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEveryActivationAndDeactivationStops) {
    GameObject* radio = game.createObject("Radio");
    // Switched off before the source is added, so that the clip and flags are in place when the
    // first activation reads playOnAwake.
    radio->setActive(false);
    auto* music = radio->addComponent<AudioSource>();
    music->clip = door;
    music->playOnAwake = true;
    // A looping clip never ends by itself, so the later stop can only come from the deactivation.
    music->loop = true;
    radio->setActive(true);
    EXPECT_TRUE(music->isPlaying());
    radio->setActive(false);
    EXPECT_FALSE(music->isPlaying());
    radio->setActive(true);
    EXPECT_EQ(audio->playedClips().size(), 2u);
}

TEST_F(AudioSourceTest, PlaysWhenAskedBeforeItsOwnCreateInTheSameActivation) {
    GameObject* button = game.createObject("Button");
    button->setActive(false);
    button->addComponent<PlaysOnCreate>();
    button->addComponent<AudioSource>()->clip = door;
    button->setActive(true);
    // Exactly one entry: the early request is neither lost nor played a second time when the
    // source is created.
    EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"sounds/door.wav"});
}

TEST_F(AudioSourceTest, NoClipOrInactiveLogsAndStaysSilent) {
    source->clip = {};
    source->play();
    EXPECT_TRUE(Log::contains("AudioSource on Door: no clip to play"));
    source->clip = door;
    object->setActive(false);
    source->play();
    EXPECT_TRUE(Log::contains("AudioSource on Door: cannot play sounds/door.wav while inactive"));
    // Refused plays never reach the backend, and deactivating a source that was not playing
    // records no Stop either.
    EXPECT_TRUE(audio->calls().empty());
}

TEST(AudioClipLoader, NamesClipsByTheirPathInThePack) {
    auto root = std::filesystem::temp_directory_path() / "dh_audio_pack";
    std::filesystem::create_directories(root / "sounds");
    std::string file = (root / "sounds" / "bell.wav").string();
    {
        auto bytes = audio_test::wavBytes(0.25);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    auto pack = Pack::fromSettings({}, root);
    std::string error;
    auto data = AssetKind::of<AudioClip>().load(*pack, file, error);
    ASSERT_TRUE(data) << error;
    // The loader returns untyped data; the cast holds because the AudioClip kind was asked for,
    // and data keeps the clip alive.
    auto clip = static_cast<const AudioClip*>(data.get());
    // The full temp path went in, but the name keeps only the part below the pack root.
    EXPECT_EQ(clip->name, "sounds/bell.wav");
    EXPECT_NEAR(clip->lengthSeconds, 0.25, 1e-9);
}
