// Selectable, the single-pointer drag: grip offset while dragged, the release
// inside the visible screen, and the snap onto a chair. Driven by a finger
// through the pointer notifications alone (no drag controller in the scene).
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/single_pointer_drag.h"
#include "tests/support/game_fixture.h"

namespace selectable_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Holds one game with a camera, a chair and a teddy, made afresh for each test. finger() and up()
// run a frame themselves, so the effect of a call can be checked straight after it.
class SelectableDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::GameOptions options; // 1280 x 720
        game = std::make_unique<engine::Game>(options);
        engine::Display::setResolution({1280, 720});
        engine::PackSettings s;
        s.name = "selectable";
        s.tags = {"MainCamera", "Chair"};
        s.drawLayers = {"Background", "Floor01", "Selected"};
        s.physicsLayers[8] = "LayerTappable";
        s.physicsLayers[18] = "LayerFixture"; // chairs, as in the game: no finger picks them
        // Bit 18 keeps the chair's layer out of queries, so a finger where teddy and chair overlap
        // takes the teddy. The chair's trigger still makes contact, which is what OnChair depends
        // on.
        s.queryIgnoredLayers = 1u << 18;
        s.fixedStep = 0.02f;
        s.cameraHalfHeight = 8;
        game->usePack(engine::Pack::fromSettings(s));
        // At half-height 8 on 16:9 the screen spans x +-14.22 and y +-8 around the camera.
        build(R"({"objects": [{"name": "Camera", "tag": "MainCamera", "position": [0, 0, -100],
                   "components": [{"type": "Camera", "orthographicSize": 8}]},
            {"name": "Chair", "tag": "Chair", "layer": "LayerFixture", "position": [6, -3, -12],
             "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true}]},
            {"name": "Teddy", "layer": "LayerTappable", "position": [0, 0, 0], "components": [
              {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
              {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
              {"type": "SpriteRenderer", "sortingLayerName": "Floor01"},
              {"type": "Selectable", "mySpriteRenderer": ".", "ymax": 5}]}]})");
        step();
    }
    void TearDown() override {
        game.reset();
        engine::Display::setResolution(engine::Display::defaultResolution);
    }
    void build(const std::string& json) {
        engine::ContentErrors errors;
        auto built = game->pack().buildSceneText(json, "test.json", errors);
        for (auto& e : errors)
            ADD_FAILURE() << e.text();
        game->addObjects(std::move(built));
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game->frame(game->time().fixedDeltaTime);
    }
    void finger(engine::PointerAction action, Vec2 world) {
        screen_ = engine::Camera::main()->worldToScreen(world);
        engine::Input::pushEvent({action, engine::PointerKey::touch(0), screen_});
        step();
    }
    void down(Vec2 w) { finger(engine::PointerAction::Down, w); }
    void move(Vec2 w) { finger(engine::PointerAction::Move, w); }
    void up() {
        // Lifts at the last pixel, not at a world point. If the camera has moved since, that pixel
        // stands for another place in the world, and the clamping test relies on this.
        engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), screen_});
        step();
    }
    engine::GameObject& teddy() { return *game->find("Teddy"); }
    Selectable& sel() { return *teddy().getComponent<Selectable>(); }
    Vec3 pos() { return teddy().position(); }

    std::unique_ptr<engine::Game> game;
    Vec2 screen_{0.0f};
};

TEST_F(SelectableDrag, APickedObjectGrowsDrawsInFrontAndKeepsItsGrip) {
    EXPECT_NEAR(sel().leftmost.x, -14.222f, 1e-3f) << "screen corners found when created";
    EXPECT_NEAR(sel().rightmost.y, 8.0f, 1e-3f);
    down({0.3f, -0.2f});
    EXPECT_EQ(teddy().localScale(), Vec3(1.3f, 1.3f, 1.0f)) << "x and y grow; z scale kept";
    EXPECT_EQ(pos(), Vec3(0, 0, -1));
    EXPECT_EQ(teddy().getComponent<engine::SpriteRenderer>()->sortingLayerName, "Selected");
    EXPECT_FLOAT_EQ(teddy().getComponent<engine::Rigidbody2D>()->gravityScale, 1.0f);
    // The screen shows 16 units in 720 pixels, so 45 per unit, and a press at x 0.3 on an object
    // at 0 is a grip of 13.5 pixels.
    EXPECT_NEAR(sel().doll_Position_X, 0.3f * 45.0f, 1e-2f) << "the grip in pixels (45 per unit here)";

    // The finger at (4.3, 2.8) less the grip of (0.3, -0.2) gives (4, 3).
    move({4.3f, 2.8f});
    EXPECT_NEAR(pos().x, 4.0f, 1e-3f) << "the grip offset is kept";
    EXPECT_NEAR(pos().y, 3.0f, 1e-3f);
    EXPECT_NEAR(pos().z, -1.0f, 1e-3f) << "at the depth it was taken at";
    up();
    EXPECT_EQ(teddy().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(pos(), Vec3(4, 3, 0)) << "inside the screen: put down where it is, at z 0";
    EXPECT_EQ(teddy().getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

// Released off screen or too high, the object is put down inside the screen
// as it is when the finger lifts (the camera may have moved meanwhile).
TEST_F(SelectableDrag, ReleaseIsClampedIntoTheVisibleScreen) {
    // The screen reaches 14.222 to each side, so one unit inside it is 13.222; with the camera at
    // 10 that becomes 10 + 13.222 = 23.222. Upwards the limit is ymax, 5, and downwards it is the
    // bottom edge itself, -8, without the unit of margin.
    struct Case {
        const char* what;
        float cameraX;
        Vec2 to;
        Vec2 expected;
    } cases[] = {
        {"beyond the right edge: 1 unit inside it", 0, {18, 0}, {13.222f, 0}},
        {"beyond the left edge", 0, {-20, 2}, {-13.222f, 2}},
        {"above ymax", 0, {2, 7}, {2, 5}},
        {"below the screen", 0, {2, -11}, {2, -8}},
        {"the camera moved on: bounds follow it", 10, {30, 0}, {23.222f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Teddy and camera are put back by hand because the cases share one game, and the last
        // case leaves both elsewhere.
        teddy().setPosition({0, 0, 0});
        game->find("Camera")->setPosition({0, 0, -100});
        step();
        down({0, 0});
        move(c.to);
        // Moved between the drag and the lift, so bounds taken at the press or during the drag
        // would give 13.222 in the last case instead of 23.222.
        game->find("Camera")->setPosition({c.cameraX, 0, -100});
        up();
        EXPECT_NEAR(pos().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(pos().y, c.expected.y, 1e-3f);
        EXPECT_FLOAT_EQ(pos().z, 0.0f);
    }
}

TEST_F(SelectableDrag, ReleasedOverAChairItSitsExactlyOnTheChair) {
    down({0, 0});
    move({6.4f, -2.7f});
    // Held at (6.4, -2.7), the teddy's box overlaps the chair's, which covers x 5.25 to 6.75 and y
    // -3.75 to -2.25. The extra frames let physics report the contact before OnChair is read.
    step(2); // the contact with the chair begins
    EXPECT_TRUE(sel().OnChair);
    up();
    // The z is the chair's -12 too, where a release elsewhere gives 0.
    EXPECT_EQ(pos(), Vec3(6, -3, -12)) << "the chair's position, whatever the clamp gave";

    // Taken off the chair again and let go elsewhere, it stays where it is let go.
    down({6, -3});
    move({-2, 1});
    // The contact has to end before the lift, or the teddy would snap back to the chair.
    step(2);
    EXPECT_FALSE(sel().OnChair);
    up();
    EXPECT_EQ(pos(), Vec3(-2, 1, 0));
}

} // namespace
} // namespace selectable_test
