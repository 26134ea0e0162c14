#pragma once
// Small scenes for the tap-toggled fixtures: a pack with the game's tags,
// draw and physics layers whose assets are the town pack's (its pictures,
// sounds and animation controllers), and helpers that tap a fixture and
// summarise what the tap did to the sound.
#include "engine/audio/silent_audio_backend.h"
#include "tests/support/game_fixture.h"

#include <string>

namespace fixture_tests {

class FixtureTest : public testing_support::GameTest {
  public:
    void SetUp() override;
    void TearDown() override;

    /// Builds one object from its scene text.
    engine::GameObject* one(const std::string& json);
    engine::GameObject* obj(const std::string& path) const { return game->find(path); }
    template <class T> T& comp(const std::string& path) const {
        T* c = obj(path)->getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    /// A fresh game with the pack, the camera (at the origin, half-height 8) and the drag controller.
    void newGame();
    /// Taps the fixture: with a finger at its position when it has a Tap_Controller
    /// (down one frame, up the next), else by calling its operation by name, as the
    /// dispatcher does.
    void tap(const std::string& path, const std::string& operation);

    engine::SilentAudioBackend& audio() const;
    /// The audio calls since the last tap began, as "play sounds/x.wav", "pause",
    /// "resume" or "stop", joined by ", "; "" when the tap made none.
    std::string soundOfTap() const;
};

/// The town pack's settings (tags, layers) for packs written by a test.
engine::PackSettings fixturePackSettings();

} // namespace fixture_tests
