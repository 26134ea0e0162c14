// Two-state fixtures and the one-shot ones: a table of finger taps per family
// and what each tap shows, plays and stores.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_appliances.h"
#include "environment/env_effects.h"
#include "environment/env_lights.h"
#include "environment/machine_kitchen_hob.h"
#include "tests/environment/fixture_scene.h"

#include <functional>

namespace fixture_tests {
namespace {

// Builds small fixtures from JSON text, taps them and compares what they show, play and store with
// expected text or values. Most of them are rows of one table: a Family holds the scene text, the
// flag for its Tap_Controller, a function that describes its state and the line expected after
// each tap. TwoState::run() makes the fixture tappable, then taps and compares once per expected
// line. The hob, the radio and the fixture with unset references have tests of their own, which
// name the operation to tap.
struct Family;

// The short readers below turn a component's state into a bool or a string, so that a look
// function can join them into one line. Family is declared ahead because run() takes one, while
// the Look inside Family takes a TwoState.
class TwoState : public FixtureTest {
  public:
    // Reads the object's own active flag, whatever the state of its parents.
    bool shown(const std::string& path) { return obj(path)->activeSelf(); }
    bool drawn(const std::string& path) { return comp<engine::SpriteRenderer>(path).enabled(); }
    std::string picture(const std::string& path) { return comp<engine::SpriteRenderer>(path).sprite.path(); }
    bool effect(const std::string& path) { return comp<engine::ParticleSystem>(path).isPlaying(); }
    std::string anim(const std::string& path) { return comp<engine::Animator>(path).currentState(); }

    void run(const Family& f);
};

using Look = std::function<std::string(TwoState&)>;

std::string onOff(bool b) {
    return b ? "on" : "off";
}

struct Family {
    const char* name;
    // run() edits this text by searching it, so its form matters: the name comes first, followed
    // by comma and space, and the root's component list stands before any children and has at
    // least one entry.
    std::string json;
    const char* flag;                   ///< its Tap_Controller's flag
    Look look;                          ///< the fixture's visible state after a tap
    // Its length sets the number of taps. Three lines cover on, off and on again; the bell, which
    // has no state to return to, has two.
    std::vector<std::string> afterTaps; ///< look() + " | " + the sound of the tap, per tap
};

// Each family gets a new game, so no state or sound is carried over from the row before.
void TwoState::run(const Family& f) {
    SCOPED_TRACE(f.name);
    newGame();
    // The traffic light's look function reads the log, so it has to start empty.
    engine::Log::clear();
    // Made tappable: on the tappable layer, with a collider and the dispatcher set to the family's flag.
    std::string json = f.json;
    // Goes in after the first comma and space, which is right behind the name: {"name": "Lamp",
    // "components"... becomes {"name": "Lamp", "layer": "LayerTappable", "components"...
    json.insert(json.find(", ") + 2, R"("layer": "LayerTappable", )");
    const std::string components = R"("components": [)";
    // The first match is the root's own list, as children come later in the text. The two new
    // entries go to the front and end in a comma, which joins them to the family's first
    // component. For the lamp the dispatcher reads {"type": "Tap_Controller", "triggerLamp":
    // true}.
    json.insert(json.find(components) + components.size(),
                std::string(R"({"type": "BoxCollider2D", "isTrigger": true}, {"type": "Tap_Controller", ")") +
                    f.flag + R"(": true}, )");
    // A failure here leaves run() only, so the remaining families are still tried.
    ASSERT_NE(one(json), nullptr);
    frames(1);
    for (size_t i = 0; i < f.afterTaps.size(); ++i) {
        // No operation is named: the flag set on the Tap_Controller decides what the tap does. The
        // tests further down have no Tap_Controller in their scenes and pass the name instead.
        tap(f.name, "");
        frames(1); // animators move on their next frame
        // For the lamp's first tap this gives "on, light on | play sounds/lamp_switch.wav". A
        // silent fixture leaves nothing after the bar, which is why some expected lines end in a
        // space.
        EXPECT_EQ(f.look(*this) + " | " + soundOfTap(), f.afterTaps[i]) << "tap " << i + 1;
    }
}

// An audio source with its clip already set, spliced into the lamp, the tree and the traffic
// light. They play this same clip whichever way they switch.
const char* kClick = R"({"type": "AudioSource", "clip": "sounds/lamp_switch.wav"})";

TEST_F(TwoState, EachTapSwitchesTheFixtureToItsOtherState) {
    const std::string click = kClick;
    // In the JSON a reference of "." means the fixture's own object and a plain name means a
    // child. The children start in the state that goes with an untouched fixture, for instance the
    // lamp's light disabled, so the first tap has something to change.
    const Family families[] = {
        {"Lamp",
         R"({"name": "Lamp", "components": [)" + click + R"(,
              {"type": "ENV_Lamp", "lightSpriteRenderer": "Light", "myAudioSource": "."}],
            "children": [{"name": "Light", "components": [
              {"type": "SpriteRenderer", "sprite": "art/fixtures/lamp_light.svg", "enabled": false}]}]})",
         "triggerLamp",
         [](TwoState& s) {
             // The flag and the picture are read separately, so a lamp that stores "on" without
             // showing its light fails.
             return onOff(s.comp<ENV_Lamp>("Lamp").lampOn) + ", light " + onOff(s.drawn("Lamp/Light"));
         },
         {"on, light on | play sounds/lamp_switch.wav", "off, light off | play sounds/lamp_switch.wav",
          "on, light on | play sounds/lamp_switch.wav"}},
        {"Bin",
         R"({"name": "Bin", "components": [{"type": "SpriteRenderer", "sprite": "art/fixtures/bin_closed.svg"},
              {"type": "AudioSource"},
              {"type": "ENV_Bin", "openLid": "art/fixtures/bin_open.svg", "closedLid": "art/fixtures/bin_closed.svg",
               "mySpriteRenderer": ".", "myAudioSource": ".", "openClip": "sounds/tap.wav",
               "closeClip": "sounds/drop.wav", "triggerCollider": "Mouth"}],
            "children": [{"name": "Mouth", "tag": "Bin", "position": [0, 3], "components": [
              {"type": "BoxCollider2D", "isTrigger": true, "enabled": false}]}]})",
         "triggerBin",
         [](TwoState& s) {
             // The audio source has no clip of its own; the bin supplies one for opening and one
             // for closing. The Mouth collider starts disabled and must follow the lid in both
             // directions.
             return onOff(s.comp<ENV_Bin>("Bin").binOpen) + ", " + s.picture("Bin") + ", mouth " +
                    onOff(s.comp<engine::BoxCollider2D>("Bin/Mouth").enabled());
         },
         {"on, art/fixtures/bin_open.svg, mouth on | play sounds/tap.wav",
          "off, art/fixtures/bin_closed.svg, mouth off | play sounds/drop.wav",
          "on, art/fixtures/bin_open.svg, mouth on | play sounds/tap.wav"}},
        {"Window",
         R"({"name": "Window", "components": [{"type": "SpriteRenderer", "sprite": "art/fixtures/window_open.svg"},
              {"type": "AudioSource"},
              {"type": "ENV_Window", "openWindow": "art/fixtures/window_open.svg",
               "closedWindow": "art/fixtures/window_shut.svg", "mySpriteRenderer": ".", "myAudioSource": ".",
               "openClip": "sounds/whoosh.wav", "closeClip": "sounds/door.wav"}]})",
         "triggerWindow",
         [](TwoState& s) {
             return std::string(s.comp<ENV_Window>("Window").windowOpen ? "open, " : "shut, ") +
                    s.picture("Window");
         },
         // It starts open: the first tap shuts it.
         {"shut, art/fixtures/window_shut.svg | play sounds/door.wav",
          "open, art/fixtures/window_open.svg | play sounds/whoosh.wav",
          "shut, art/fixtures/window_shut.svg | play sounds/door.wav"}},
        {"Fireplace",
         R"({"name": "Fireplace", "components": [{"type": "ENV_Fireplace", "mySpriteRenderer": "Flames"}],
            "children": [{"name": "Flames", "components": [
              {"type": "SpriteRenderer", "sprite": "art/fixtures/fireplace_flames.svg", "enabled": false}]}]})",
         "triggerFireplace",
         [](TwoState& s) {
             // The fixture has no audio source, so the sound part stays empty.
             return onOff(s.comp<ENV_Fireplace>("Fireplace").isOn) + ", flames " +
                    onOff(s.drawn("Fireplace/Flames"));
         },
         {"on, flames on | ", "off, flames off | ", "on, flames on | "}},
        {"Grill",
         R"({"name": "Grill", "components": [{"type": "AudioSource", "clip": "sounds/munch.wav", "loop": true},
              {"type": "ParticleSystem", "sprite": "art/fixtures/smoke_puff.svg"},
              {"type": "ENV_Grill", "grillSpriteRenderer": "Cold", "myAudioSource": ".", "myPE": "."}],
            "children": [{"name": "Cold", "components": [
              {"type": "SpriteRenderer", "sprite": "art/fixtures/grill_off.svg"}]}]})",
         "triggerGrill",
         [](TwoState& s) {
             // The child is the picture of the cold grill, so it works the other way round: hidden
             // while the grill is on. The clip loops, and switching off has to stop it, hence
             // "stop" on the second tap.
             return onOff(s.comp<ENV_Grill>("Grill").grillOn) + ", cold picture " +
                    onOff(s.drawn("Grill/Cold")) + ", smoke " + onOff(s.effect("Grill"));
         },
         {"on, cold picture off, smoke on | play sounds/munch.wav", "off, cold picture on, smoke off | stop",
          "on, cold picture off, smoke on | play sounds/munch.wav"}},
        {"Tree",
         R"({"name": "Tree", "components": [)" + click + R"(,
              {"type": "ENV_XmasTree", "Lights": "Lights", "myAudioSource": "."}],
            "children": [{"name": "Lights", "active": false}]})",
         "triggerXmasTree",
         [](TwoState& s) {
             // The lights are a whole child object set active or inactive, so this asks shown()
             // and not drawn().
             return onOff(s.comp<ENV_XmasTree>("Tree").lightsOn) + ", lights " +
                    onOff(s.shown("Tree/Lights"));
         },
         {"on, lights on | play sounds/lamp_switch.wav", "off, lights off | play sounds/lamp_switch.wav",
          "on, lights on | play sounds/lamp_switch.wav"}},
        {"Bathtub",
         R"({"name": "Bathtub", "components": [{"type": "SpriteRenderer", "sprite": "art/fixtures/bathtub_empty.svg"},
              {"type": "Animator", "controller": "anim/fixtures/bathtub.controller.json"},
              {"type": "ParticleSystem", "sprite": "art/fixtures/bubble.svg"},
              {"type": "ENV_Bathtub", "myAnimator": ".", "myParticleSystem": "."}]})",
         "triggerBathtub",
         [](TwoState& s) {
             // Filling and Empty are states of the animator, which reaches them only on the frame
             // that run() lets pass after the tap.
             return onOff(s.comp<ENV_Bathtub>("Bathtub").bathtubIsActive) + ", " + s.anim("Bathtub") +
                    ", bubbles " + onOff(s.effect("Bathtub"));
         },
         {"on, Filling, bubbles on | ", "off, Empty, bubbles off | ", "on, Filling, bubbles on | "}},
        {"PE",
         R"({"name": "PE", "components": [{"type": "AudioSource", "clip": "sounds/sparkle.wav"},
              {"type": "ParticleSystem"}, {"type": "ENV_TriggerPE", "MyPE": ".", "MySE": "."}]})",
         "triggerPE",
         [](TwoState& s) {
             // The sound belongs to the effect here: the second tap stops it, where the lamp would
             // play its click again.
             return onOff(s.comp<ENV_TriggerPE>("PE").isActive) + ", effect " + onOff(s.effect("PE"));
         },
         {"on, effect on | play sounds/sparkle.wav", "off, effect off | stop",
          "on, effect on | play sounds/sparkle.wav"}},
        {"Light",
         R"({"name": "Light", "components": [)" + click + R"(,
              {"type": "ENV_Walternate", "RedLightGO": "Red", "GreenLightGO": "Green", "mySE": "."}],
            "children": [{"name": "Red"}, {"name": "Green", "active": false}]})",
         "triggerAlternateGO",
         [](TwoState& s) {
             // Reads what this tap logged and then empties the log. Without the clear, the second
             // tap would still find the first one's line and give "said greensaid red".
             std::string said = engine::Log::contains("go green") ? "said green" : "";
             said += engine::Log::contains("go red") ? "said red" : "";
             engine::Log::clear();
             return std::string(s.comp<ENV_Walternate>("Light").currentColour ==
                                        ENV_Walternate::LightColour::green
                                    ? "green"
                                    : "red") +
                    ", red " + onOff(s.shown("Light/Red")) + ", green " + onOff(s.shown("Light/Green")) +
                    ", " + said;
         },
         {"green, red off, green on, said green | play sounds/lamp_switch.wav",
          "red, red on, green off, said red | play sounds/lamp_switch.wav",
          "green, red off, green on, said green | play sounds/lamp_switch.wav"}},
        {"Fan",
         R"({"name": "Fan", "components": [{"type": "Animator", "controller": "anim/fixtures/switch.controller.json"},
              {"type": "ENV_TriggerAnimation", "canBeSwitchedOff": true, "myAnimator": "."}],
            "children": [{"name": "Spinner"}]})",
         "triggerAnimation",
         [](TwoState& s) {
             // With canBeSwitchedOff set, the flag and the animator state change together on every
             // tap.
             return onOff(s.comp<ENV_TriggerAnimation>("Fan").animationIsActive) + ", " + s.anim("Fan");
         },
         {"on, On | ", "off, Off | ", "on, On | "}},
        // One that cannot be switched off fires "activate" every time and never "deactivate".
        {"Toy",
         R"({"name": "Toy", "components": [{"type": "Animator", "controller": "anim/fixtures/switch.controller.json"},
              {"type": "ENV_TriggerAnimation", "myAnimator": "."}],
            "children": [{"name": "Spinner"}]})",
         "triggerAnimation",
         [](TwoState& s) {
             // The flag stays off although the animator is in On, because it does not record a
             // fixture that cannot be switched off.
             return onOff(s.comp<ENV_TriggerAnimation>("Toy").animationIsActive) + ", " + s.anim("Toy");
         },
         {"off, On | ", "off, On | ", "off, On | "}},
        {"Bell",
         R"({"name": "Bell", "components": [{"type": "AudioSource", "clip": "sounds/magic_chime.wav"},
              {"type": "ENV_SE", "myAudioSource": "."}]})",
         "triggerSE",
         [](TwoState&) { return std::string("-"); },
         {"- | play sounds/magic_chime.wav", "- | play sounds/magic_chime.wav"}},
    };
    for (const Family& f : families)
        run(f);
}

// The burner switch animates the burners and tells the hob, whose
// notifications the frying pans hear.
TEST_F(TwoState, HobBurnersTellTheHob) {
    // The knob and the hob are siblings, so the knob's reference "../Hob" goes up to Kitchen and
    // down again.
    one(R"({"name": "Kitchen", "children": [
        {"name": "Hob", "components": [{"type": "Machine_Kitchen_Hob"}]},
        {"name": "Knob", "components": [
          {"type": "Animator", "controller": "anim/fixtures/hob_burners.controller.json"},
          {"type": "ENV_Hob_Burners", "myAnimator": ".", "myHob": "../Hob"}],
         "children": [{"name": "BurnerLeft", "components": [{"type": "SpriteRenderer"}]},
                      {"name": "BurnerRight", "components": [{"type": "SpriteRenderer"}]}]}]})");
    frames(1);
    int lit = 0, out = 0;
    // The notifications are static and outlive this test, while the handlers capture its local
    // counters. They have to be unsubscribed before the function returns, so the checks in between
    // are EXPECT_, which does not leave early.
    auto a = Machine_Kitchen_Hob::OnActivateBurners.subscribe([&] { ++lit; });
    auto b = Machine_Kitchen_Hob::OnDeactivateBurners.subscribe([&] { ++out; });
    auto& hob = comp<Machine_Kitchen_Hob>("Kitchen/Hob");
    auto& burners = comp<ENV_Hob_Burners>("Kitchen/Knob");

    // One tap has to reach three places: the knob's own flag and animator, the hob's isOn, and the
    // subscribers.
    tap("Kitchen/Knob", "ActivateBurners");
    frames(1);
    EXPECT_TRUE(burners.animationIsActive);
    EXPECT_TRUE(hob.isOn);
    EXPECT_EQ(comp<engine::Animator>("Kitchen/Knob").currentState(), "On");
    // BurnerLeft has no sprite in the scene above, so this path shows that the animation has
    // reached the child.
    EXPECT_EQ(comp<engine::SpriteRenderer>("Kitchen/Knob/BurnerLeft").sprite.path(),
              "art/fixtures/hob_burner_on.svg");
    // Lit once and not yet put out. After the second tap the pair is (1, 1): only the other
    // counter has moved, so neither tap sends both notifications.
    EXPECT_EQ(std::pair(lit, out), std::pair(1, 0));

    tap("Kitchen/Knob", "ActivateBurners");
    frames(1);
    EXPECT_FALSE(burners.animationIsActive);
    EXPECT_FALSE(hob.isOn);
    EXPECT_EQ(comp<engine::Animator>("Kitchen/Knob").currentState(), "Off");
    EXPECT_EQ(std::pair(lit, out), std::pair(1, 1));
    Machine_Kitchen_Hob::OnActivateBurners.unsubscribe(a);
    Machine_Kitchen_Hob::OnDeactivateBurners.unsubscribe(b);
}

// Tapping a radio twice pauses the music; a third tap goes on from the paused point.
TEST_F(TwoState, TheRadioPausesAndGoesOnWhereItStopped) {
    one(R"({"name": "Radio", "components": [{"type": "AudioSource", "clip": "sounds/radio_music.wav"},
          {"type": "ENV_Radio", "myAudioSource": ".", "myPE_01": "Notes1", "myPE_02": "Notes2"}],
        "children": [{"name": "Notes1", "components": [{"type": "ParticleSystem"}]},
                     {"name": "Notes2", "components": [{"type": "ParticleSystem"}]}]})");
    frames(1);
    auto& radio = comp<ENV_Radio>("Radio");
    auto& music = comp<engine::AudioSource>("Radio");
    // Reads both note effects afresh at each call. Comparing them as a pair catches one that lags
    // behind the other.
    auto notes = [&] {
        return std::pair(comp<engine::ParticleSystem>("Radio/Notes1").isPlaying(),
                         comp<engine::ParticleSystem>("Radio/Notes2").isPlaying());
    };

    tap("Radio", "PlayRadio");
    EXPECT_EQ(soundOfTap(), "play sounds/radio_music.wav");
    EXPECT_TRUE(radio.isPlaying);
    EXPECT_EQ(notes(), std::pair(true, true));
    // Sixty frames are about one second of music, which gives the position near 1.0 expected after
    // the pause. Starting again from the top would then be easy to tell from going on.
    frames(60);
    tap("Radio", "PlayRadio");
    EXPECT_EQ(soundOfTap(), "pause");
    EXPECT_FALSE(radio.isPlaying);
    EXPECT_EQ(notes(), std::pair(false, false));
    // Kept as the reference for the last check, where the music has to go on from exactly this
    // point.
    double heldAt = audio().position(music.sourceId());
    EXPECT_NEAR(heldAt, 1.0, 0.05);
    // Time passes while the radio is paused, so a position that kept running would be about half a
    // second too far on.
    frames(30);
    tap("Radio", "PlayRadio");
    EXPECT_EQ(soundOfTap(), "resume") << "not started again from the top";
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(notes(), std::pair(true, true));
    // No frames are run between the third tap and this reading, so the position must equal the
    // held one exactly.
    EXPECT_DOUBLE_EQ(audio().position(music.sourceId()), heldAt);
}

// A fixture whose scene data left its references unset still keeps its state.
TEST_F(TwoState, UnsetReferencesAreSkipped) {
    // Thirteen fixture components share one object that has no audio source, renderer, animator or
    // particle system, and none of their references is set. Each tap must get past what is missing
    // and still switch its state.
    one(R"({"name": "Bare", "components": [{"type": "ENV_Lamp"}, {"type": "ENV_Bin"}, {"type": "ENV_Grill"},
          {"type": "ENV_Radio"}, {"type": "ENV_Bathtub"}, {"type": "ENV_Hob_Burners"}, {"type": "ENV_Walternate"},
          {"type": "ENV_TriggerPE"}, {"type": "ENV_TriggerAnimation", "canBeSwitchedOff": true},
          {"type": "ENV_SE"}, {"type": "ENV_XmasTree"}, {"type": "ENV_Fireplace"}, {"type": "ENV_Window"}]})");
    frames(1);
    // One operation for each component, in the order in which the scene lists them.
    for (const char* op : {"FlipLampState", "FlipBinLid", "FlipGrillState", "PlayRadio", "ActivateBathtub",
                           "ActivateBurners", "Walternate", "ActivatePE", "TriggerAnimation", "ActivateSE",
                           "SwitchOnXmasLights", "ActivateFlame", "ActivateWindow"})
        tap("Bare", op);
    // Six of the thirteen are checked for their new state; the others only have to come through
    // the tap.
    EXPECT_TRUE(comp<ENV_Lamp>("Bare").lampOn);
    EXPECT_TRUE(comp<ENV_Bin>("Bare").binOpen);
    EXPECT_TRUE(comp<ENV_Radio>("Bare").isPlaying);
    EXPECT_TRUE(comp<ENV_Hob_Burners>("Bare").animationIsActive);
    // The window starts open, so false is its state after one tap.
    EXPECT_FALSE(comp<ENV_Window>("Bare").windowOpen);
    EXPECT_EQ(comp<ENV_Walternate>("Bare").currentColour, ENV_Walternate::LightColour::green);
}

} // namespace
} // namespace fixture_tests
