// An animated lamp as a pack would ship it: controller, sprites and sound are
// files named by scene data, and a clip event plays the lamp's audio source.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, const std::string& text) {
    // Creates the folders first, since opening a file does not. Binary mode keeps the WAV bytes
    // unchanged on every platform, and the temporary stream closes at the end of the statement, so
    // the file is complete when the game reads it.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A silent 8 kHz, 8-bit mono WAV of `samples` samples.
std::string wav(uint32_t samples) {
    // WAV numbers are stored low byte first: 8000 is 0x1F40 and becomes 40 1F 00 00. The braces
    // build the string from single characters, so zero bytes are kept.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36 plus the
    // data. Unsigned 8-bit sound has its middle at 128, which is why silence is not 0.
    return "RIFF" + u32(36 + samples) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) +
           u16(1) + u16(8) + "data" + u32(samples) + std::string(samples, char(128));
}

// Builds the pack on disk, loads it into a game and keeps the lamp for the tests. The files must
// be written before the scene is built, because building it already reads the controller.
class LampPack : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setEcho(false);
        // The log is shared between tests, and one of them counts messages, so it must start
        // empty.
        Log::clear();
        root = fs::temp_directory_path() / "dh_anim_lamp_pack";
        // Clears what an earlier run left in this fixed folder.
        fs::remove_all(root);
        fs::create_directories(root / "art");
        // Both sprites can use the same picture because the tests compare paths, not pixels.
        Image img(2, 2);
        ASSERT_EQ(savePng(img, (root / "art/lamp_off.png").string()), "");
        ASSERT_EQ(savePng(img, (root / "art/lamp_on.png").string()), "");
        // 800 samples at 8000 per second last 0.1 s, a length the sound test relies on.
        write(root / "sounds/click.wav", wav(800));
        // The "on" clip has two sprite tracks for the same Bulb, and the second names a file that
        // is never written. The "play" event sits at 0.1 s, two frames into the clip.
        write(root / "anim/lamp.controller.json", R"({
          "parameters": [{"name": "activate", "type": "trigger"}, {"name": "deactivate", "type": "trigger"}],
          "defaultState": "Off",
          "states": [{"name": "Off", "clip": "off"}, {"name": "On", "clip": "on"}],
          "transitions": [{"from": "Off", "to": "On", "conditions": [{"trigger": "activate"}]},
                          {"from": "On", "to": "Off", "conditions": [{"trigger": "deactivate"}]}],
          "clips": {
            "off": {"duration": 0, "tracks": [{"path": "Bulb", "property": "sprite", "keys": [[0, "art/lamp_off.png"]]}]},
            "on": {"duration": 0.2, "tracks": [{"path": "Bulb", "property": "sprite", "keys": [[0, "art/lamp_on.png"]]},
                                               {"path": "Bulb", "property": "sprite", "keys": [[0, "art/missing.png"]]}],
                   "events": [{"time": 0.1, "call": "play"}]}}})");
        game = std::make_unique<Game>();
        game->usePack(Pack::fromSettings({}, root));
        ContentErrors errors;
        auto built = game->pack().buildSceneText(R"({"objects": [
            {"name": "Lamp", "components": [
                {"type": "Animator", "controller": "anim/lamp.controller.json"},
                {"type": "AudioSource", "clip": "sounds/click.wav"}],
             "children": [{"name": "Bulb", "components": [{"type": "SpriteRenderer"}]}]}]})",
                                                 "lamp.json", errors);
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        // The game takes over the built objects; the lamp pointer kept here does not own anything
        // and is valid only while the game keeps the object.
        auto objects = game->addObjects(std::move(built));
        ASSERT_EQ(objects.size(), 1u);
        lamp = objects[0];
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            game->frame(0.05);
    }
    std::string bulbSprite() const {
        return lamp->find("Bulb")->getComponent<SpriteRenderer>()->sprite.path();
    }

    fs::path root;
    std::unique_ptr<Game> game;
    GameObject* lamp = nullptr;
};

} // namespace

TEST_F(LampPack, SpritesSwapAndTheEventPlaysTheSound) {
    frames(1);
    EXPECT_EQ(bulbSprite(), "art/lamp_off.png");
    lamp->getComponent<Animator>()->setTrigger("activate");
    // One frame brings the clip to 0.05 s: the sprite has changed, but the event at 0.1 s is still
    // ahead, so nothing has played yet.
    frames(1);
    EXPECT_EQ(bulbSprite(), "art/lamp_on.png");
    SilentAudioBackend* audio = game->service<AudioService>()->silent();
    EXPECT_TRUE(audio->playedClips().empty());
    // These two frames take the clip to 0.15 s and so past the event. The two after the checks add
    // another 0.1 s, which uses up the rest of the click.
    frames(2);
    EXPECT_EQ(audio->playedClips(), std::vector<std::string>{"sounds/click.wav"});
    EXPECT_TRUE(lamp->getComponent<AudioSource>()->isPlaying());
    frames(2);
    EXPECT_FALSE(lamp->getComponent<AudioSource>()->isPlaying()) << "the click is 0.1 s long";
}

TEST_F(LampPack, AMissingSpriteIsReportedOnceAndTheRestGoesOn) {
    lamp->getComponent<Animator>()->setTrigger("activate");
    // The bad track is met again on each of the five frames, yet the log may hold just one message
    // about it.
    frames(5);
    EXPECT_EQ(Log::count("art/missing.png"), 1u);
    // The missing sprite is listed after the good one for the same property, so a failed load must
    // leave the current sprite in place.
    EXPECT_EQ(bulbSprite(), "art/lamp_on.png");
}

// The error must name the controller file, not the scene "bad.json" that refers to it. The empty
// state list is reported alone, although the default state "X" does not exist either.
TEST_F(LampPack, ABadControllerFileIsAContentError) {
    write(root / "anim/bad.controller.json", R"({"defaultState": "X", "states": []})");
    ContentErrors errors;
    game->pack().buildSceneText(
        R"({"objects": [{"name": "Lamp", "components": [{"type": "Animator", "controller": "anim/bad.controller.json"}]}]})",
        "bad.json", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].text().find("anim/bad.controller.json: states: a controller needs at least one state"),
        std::string::npos)
        << errors[0].text();
}
