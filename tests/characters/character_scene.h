#pragma once
// A small house for character tests: a pack with the game's tags and draw
// layers, floors built from their number and height, and characters built
// as full trees (body, head, face, arms, feet, sparkles). A "finger" picks a
// character up, carries it at z -3 as the drag controller does, and lets go.
#include "characters/doll_controller.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/game_fixture.h"

#include <string>

namespace character_tests {

struct FloorPlan {
    int number = 1;
    float y = 0;
    std::string collidesWith = "Both";
    float x = 0;
    float width = 20;
};

class CharacterTest : public testing_support::GameTest {
  protected:
    void SetUp() override;

    /// A floor trigger on LayerFloor at (x, y) with its marker.
    engine::GameObject* addFloor(const FloorPlan& floor);
    /// A layer-10 collider with no floor marker.
    engine::GameObject* addUnmarkedFloor(float y);
    /// A trigger area with a tag (and optional extra components JSON).
    engine::GameObject* addTrigger(const std::string& name, const std::string& tag, float x, float y, float w,
                                   float h, const std::string& extraComponents = "");
    /// A full character tree at (x, y); `controllerFields` adds JSON fields to its Doll_Controller.
    Doll_Controller* addDoll(const std::string& name, float x, float y,
                             const std::string& controllerFields = "");
    /// The scene-file object of such a character, to load with other objects of the same file.
    static std::string dollJson(const std::string& name, float x, float y,
                                const std::string& controllerFields = "");

    /// The finger: pick-up, carry the character (root at x, y; feet 0.9 lower) at z -3, release.
    void pick(Doll_Controller& doll);
    void carryTo(Doll_Controller& doll, float x, float y);
    void release(Doll_Controller& doll);
    /// Pick up, carry to (x, y), let physics see it there, release.
    void dropAt(Doll_Controller& doll, float x, float y);
    /// Frames until the character stops falling (or `maxFrames` pass).
    void settle(Doll_Controller& doll, int maxFrames = 240);

    static bool isKinematic(const Doll_Controller& doll);
    static std::string layerOf(const Doll_Controller& doll);
    static int orderOf(const Doll_Controller& doll);
    static engine::Vec3 posOf(const Doll_Controller& doll) { return doll.gameObject().position(); }
};

/// The depth of a settled character on a band with draw order k.
inline float depth(int band, int order) {
    return static_cast<float>(band) - static_cast<float>(order) / 100.0f;
}

} // namespace character_tests
