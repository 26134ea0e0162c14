#pragma once
// Shared test scaffolding: a game with a small pack made in code, the log
// captured instead of printed, and helpers to build scenes from JSON text.
#include "engine/core/game.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// Settings for small test packs: a few tags, draw layers and physics layers.
engine::PackSettings smallPackSettings();
/// Names the game's physics layers (8 tappable, 9 prop floor, 10 floor, 12 character,
/// 15 paw, 17 prop, 21 pan surface) in `settings`.
void nameGameLayers(engine::PackSettings& settings);
/// A number as scene JSON writes it ("1.5", "-3").
std::string jsonNumber(float value);
/// Builds objects from scene text into the game's active scene; fails the test on errors.
std::vector<engine::GameObject*> buildInto(engine::Game& game, const std::string& sceneJson);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds objects from scene text into the game's active scene; fails the test on errors.
    std::vector<engine::GameObject*> load(const std::string& sceneJson);
    /// Builds one object from its JSON (an entry of a scene's "objects" list).
    engine::GameObject* one(const std::string& objectJson);
    /// Builds and returns the errors only (nothing enters the game).
    engine::ContentErrors errorsOf(const std::string& sceneJson);
    /// Steps `n` frames of the fixed test frame time.
    void frames(int n = 1);

    static constexpr double kFrame = 1.0 / 60.0;
    std::unique_ptr<engine::Game> game;
};

} // namespace testing_support
