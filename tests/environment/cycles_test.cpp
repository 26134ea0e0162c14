// Cycle fixtures: finger taps, step by step, with the picture (or turn) and
// sound of every step, and the state they start from when created.
#include "engine/render/sprite_renderer.h"
#include "environment/env_cycles.h"
#include "tests/environment/fixture_scene.h"

#include <cmath>

namespace fixture_tests {
namespace {

class Cycles : public FixtureTest {};

const std::string kArt = "art/fixtures/";

// Compares pictures by the path of the sprite's asset, so the tests never look at pixels. Returned
// by value, so the text does not depend on the component staying alive.
std::string pictureOf(FixtureTest& t, const std::string& path) {
    return t.comp<engine::SpriteRenderer>(path).sprite.path();
}

TEST_F(Cycles, BowlingLaneShowsSpareStrikeAndResetsQuietly) {
    // The scene's currentState is overruled when the lane is created.
    one(R"({"name": "Lane", "layer": "LayerTappable", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Tap_Controller", "triggerBowlingLane": true},
          {"type": "SpriteRenderer"},
          {"type": "AudioSource", "clip": "sounds/bounce.wav"},
          {"type": "ENV_BowlingLane", "currentState": 2, "FullPins": "art/fixtures/bowling_full_pins.svg",
           "Spare": "art/fixtures/bowling_spare.svg", "Strike": "art/fixtures/bowling_strike.svg",
           "mySpriteRenderer": ".", "myAudioSource": "."}]})");
    // The reference stays valid for the whole walk because the lane object is not replaced between
    // taps.
    auto& lane = comp<ENV_BowlingLane>("Lane");
    EXPECT_EQ(lane.currentState, 0);
    struct Step {
        const char* picture;
        int state;
        const char* sound;
    } steps[] = {{"bowling_spare.svg", 1, "play sounds/bounce.wav"},
                 {"bowling_strike.svg", 2, "play sounds/bounce.wav"},
                 {"bowling_full_pins.svg", 0, ""},
                 {"bowling_spare.svg", 1, "play sounds/bounce.wav"}};
    // A tap first advances the state and then shows the picture for the new one: 0 full pins, 1
    // spare, 2 strike. The return to 0 makes no sound, given as an empty string, and the fourth
    // tap proves that the cycle goes round again.
    for (const Step& s : steps) {
        tap("Lane", "GoBowling");
        EXPECT_EQ(pictureOf(*this, "Lane"), kArt + s.picture);
        EXPECT_EQ(lane.currentState, s.state);
        EXPECT_EQ(soundOfTap(), s.sound);
    }
}

TEST_F(Cycles, GrowingPlantStartsAtItsFirstLeavesAndFlowersWithItsEffect) {
    one(R"({"name": "Plant", "layer": "LayerTappable", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Tap_Controller", "triggerPlant": true},
          {"type": "SpriteRenderer", "sprite": "art/fixtures/plant_first_leaves.svg"},
          {"type": "AudioSource", "clip": "sounds/sparkle.wav"}, {"type": "ParticleSystem", "looping": false, "duration": 0.2, "lifetime": 0.3},
          {"type": "ENV_GrowingPlant", "currentState": 0, "firstLeaves": "art/fixtures/plant_first_leaves.svg",
           "secondLeaves": "art/fixtures/plant_second_leaves.svg", "fullyGrown": "art/fixtures/plant_fully_grown.svg",
           "mySpriteRenderer": ".", "myAudioSource": ".", "myPE": "."}]})");
    auto& plant = comp<ENV_GrowingPlant>("Plant");
    // The fixture asks for 0, but creation sets 1, the state that goes with the first leaves
    // already showing. Starting at 0 would make the first tap show those leaves again instead of
    // the second ones.
    EXPECT_EQ(plant.currentState, 1);
    struct Step {
        const char* picture;
        int state;
        bool effect;
    } steps[] = {{"plant_second_leaves.svg", 2, false},
                 {"plant_fully_grown.svg", 0, true},
                 {"plant_first_leaves.svg", 1, false},
                 {"plant_second_leaves.svg", 2, false}};
    for (const Step& s : steps) {
        tap("Plant", "Grow");
        EXPECT_EQ(pictureOf(*this, "Plant"), "art/fixtures/" + std::string(s.picture));
        EXPECT_EQ(plant.currentState, s.state);
        // The particles belong to the fully grown step alone, while the sound plays at each step.
        EXPECT_EQ(comp<engine::ParticleSystem>("Plant").isPlaying(), s.effect) << s.picture;
        EXPECT_EQ(soundOfTap(), "play sounds/sparkle.wav") << "every step";
        // Emission lasts 0.2 s and a particle lives 0.3 s, so the effect needs about half a second
        // to end. With a shorter wait it could still be playing at the next step, which expects it
        // to be over.
        frames(90); // the one-shot effect dies down
    }
}

TEST_F(Cycles, LooperStepsThroughThreePicturesWithItsOptionalSound) {
    // Both loopers carry the same clip, so the silence of the second can come only from
    // hasSoundEffect being false.
    for (bool withSound : {true, false}) {
        SCOPED_TRACE(withSound ? "with sound" : "silent");
        std::string name = withSound ? "Loud" : "Quiet";
        one(R"({"name": ")" + name + R"(", "layer": "LayerTappable", "position": [)" +
            (withSound ? "0" : "3") +
            R"(, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Tap_Controller", "triggerLoopedSpriteSwap": true},
              {"type": "SpriteRenderer"},
              {"type": "AudioSource", "clip": "sounds/tap.wav"},
              {"type": "ENV_Looper", "currentSprite": 3, "hasSoundEffect": )" +
            (withSound ? "true" : "false") + R"(, "sprite01": "art/fixtures/picture_sun.svg",
               "sprite02": "art/fixtures/picture_moon.svg", "sprite03": "art/fixtures/picture_rainbow.svg",
               "mySpriteRenderer": ".", "myAudioSource": "."}]})");
        auto& looper = comp<ENV_Looper>(name);
        // The state is the number of the picture, counted from 1, and creation resets the 3 from
        // the fixture to 1. The first tap therefore goes to the moon, and the sun first comes up
        // on the third tap, when 3 wraps to 1.
        EXPECT_EQ(looper.currentSprite, 1);
        for (auto [picture, state] : {std::pair{"picture_moon.svg", 2}, std::pair{"picture_rainbow.svg", 3},
                                      std::pair{"picture_sun.svg", 1}, std::pair{"picture_moon.svg", 2}}) {
            tap(name, "LoopSpriteSwap");
            EXPECT_EQ(pictureOf(*this, name), kArt + picture);
            EXPECT_EQ(looper.currentSprite, state);
            EXPECT_EQ(soundOfTap(), withSound ? "play sounds/tap.wav" : "");
        }
    }
}

TEST_F(Cycles, LuggageScalesTurnAQuarterPerTapAndComeBackAfterFour) {
    one(R"({"name": "Scales", "children": [{"name": "Needle", "layer": "LayerTappable", "components": [
          {"type": "CircleCollider2D", "isTrigger": true}, {"type": "Tap_Controller", "triggerScales": true},
          {"type": "AudioSource", "clip": "sounds/tap.wav"}, {"type": "ENV_LuggageScales", "mySE": "."}]}]})");
    auto& scales = comp<ENV_LuggageScales>("Scales/Needle");
    for (auto [angle, value] : {std::pair{270.0f, 1}, std::pair{180.0f, 2}, std::pair{90.0f, 3},
                                std::pair{0.0f, 0}, std::pair{270.0f, 1}}) {
        tap("Scales/Needle", "WeighLuggage");
        // Each tap takes 90 degrees off, and the angle may be reported as -90 or as 270. Adding
        // 360 and taking the remainder turns both into 270, so the test accepts either form.
        float z = obj("Scales/Needle")->localEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), angle, 1e-3f) << "value " << value;
        EXPECT_EQ(scales.weightValue, value);
        EXPECT_EQ(soundOfTap(), "play sounds/tap.wav");
    }
}

TEST_F(Cycles, NumberCounterShowsSixNumbersInTurn) {
    std::string images;
    // Builds the inside of a JSON array: six quoted paths, with a comma before each one but the
    // first.
    for (int n = 1; n <= 6; ++n)
        images += (n > 1 ? ", \"" : "\"") + kArt + "counter_" + std::to_string(n) + ".svg\"";
    one(R"({"name": "Counter", "layer": "LayerTappable", "components": [{"type": "BoxCollider2D", "isTrigger": true}, {"type": "Tap_Controller", "triggerNumberCounter": true},
          {"type": "SpriteRenderer"}, {"type": "AudioSource", "clip": "sounds/ticket_beep.wav"},
          {"type": "ENV_NumberCounter", "numberImages": [)" +
        images + R"(],
           "MySpriteRenderer": ".", "myAudioSource": "."}]})");
    // Six pictures are the expected number, so creation logs no complaint, in contrast to the
    // short list in the next test.
    EXPECT_FALSE(engine::Log::contains("ENV_NumberCounter"));
    auto& counter = comp<ENV_NumberCounter>("Counter");
    for (int tapNo = 0; tapNo < 8; ++tapNo) {
        tap("Counter", "UpdateCounter");
        // The counter picks the picture before it moves on, so it already points at the next one:
        // the first tap shows counter_1 and leaves 1. The sixth shows counter_6 and wraps to 0,
        // and taps seven and eight start the round again.
        EXPECT_EQ(pictureOf(*this, "Counter"), kArt + "counter_" + std::to_string(tapNo % 6 + 1) + ".svg");
        EXPECT_EQ(counter.Counter, (tapNo + 1) % 6);
        EXPECT_EQ(soundOfTap(), "play sounds/ticket_beep.wav");
    }
}

// A counter given too few pictures says so and keeps counting; the steps
// without a picture leave the last one showing.
TEST_F(Cycles, ACounterWithTooFewPicturesIsReportedAndKeepsCounting) {
    one(R"({"name": "Counter", "components": [{"type": "SpriteRenderer"},
          {"type": "ENV_NumberCounter", "numberImages": ["art/fixtures/counter_1.svg"],
           "MySpriteRenderer": "."}]})");
    // The count is checked at creation, before a single tap, and the message names the object so
    // that the scene entry can be found.
    EXPECT_TRUE(
        engine::Log::contains("ENV_NumberCounter on Counter: numberImages holds 1 pictures, 6 expected"));
    for (int i = 0; i < 7; ++i)
        tap("Counter", "UpdateCounter");
    // Seven taps go once round the six steps and one further: 7 % 6 = 1. The count wraps at six
    // even though the list holds one picture, so its length does not set the cycle.
    EXPECT_EQ(comp<ENV_NumberCounter>("Counter").Counter, 1);
    EXPECT_EQ(pictureOf(*this, "Counter"), kArt + "counter_1.svg");
}

} // namespace
} // namespace fixture_tests
