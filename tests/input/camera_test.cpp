// The camera controller: edge pushes by held objects, the drawer glide and
// its instant close, and the entry positions and limits of each level.
#include "engine/physics/collider.h"
#include "tests/input/input_scene.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace input_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class Camera : public InputScene {};

// A held character pushes at the right edge, a held prop at the left; each
// raise moves the camera one 0.1 step until it is past the display's limit.
TEST_F(Camera, AHeldObjectAtAScreenEdgePushesTheCameraUpToTheLimit) {
    struct Case {
        const char* what;
        std::string object;
        float edgeX, limit, stopsAt;
    } cases[] = {
        {"character at the right edge", R"({"name": "Held", "layer": "LayerDoll", "position": [13.7, 0, -15],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true},
                           {"type": "SortingGroup", "sortingLayerName": "Floor01"},
                           {"type": "Doll_Controller", "myRigidbody2D": "."}]})",
         13.7f, 3.05f, 3.1f},
        {"prop at the left edge", R"({"name": "Held", "layer": "LayerProp", "position": [-13.7, 0, -14],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
                           {"type": "SortingGroup", "sortingLayerName": "Floor01"},
                           {"type": "Prop_Controller", "moveUpBy": 0}]})",
         -13.7f, -1.05f, -1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(R"({"objects": [)" + c.object + "]}");
        // Limits chosen off the 0.1 grid, so where the camera stops does not hang on rounding.
        camera().LeftEdgeBoundary4x3 = -4.05f;
        camera().RightEdgeBoundary4x3 = 6.05f;
        camera().CalculateEdgeBoundaries();
        ASSERT_FLOAT_EQ(c.edgeX > 0 ? camera().rightScreenLimit : camera().leftScreenLimit, c.limit);
        input().xScreenMin = -100; // scene-wide bounds: the object may follow the camera
        input().xScreenMax = 100;

        down(0, {c.edgeX, 0.0f});
        step(3);
        float before = cameraPos().x;
        step();
        EXPECT_NEAR(std::abs(cameraPos().x - before), 0.1f, 1e-4f) << "one step per physics step";
        step(60);
        EXPECT_NEAR(cameraPos().x, c.stopsAt, 1e-4f) << "up to one step beyond the limit";
        EXPECT_NEAR(obj("Held")->position().x - cameraPos().x, c.edgeX, 1e-3f)
            << "the resting finger keeps the object at the edge while the camera moves";

        up(0);
        step();
        camera().ResetCameraPosition();
        step(5);
        EXPECT_FLOAT_EQ(cameraPos().x, 0.0f) << "a released object at the edge pushes nothing";
    }
}

TEST_F(Camera, TheDrawerGlidesTheCameraDownAndBackWhileTheDrawerHoldsStill) {
    build("");
    obj("Camera")->setPosition({2.0f, 0.0f, -100.0f});
    camera().OpenCharacterDrawer();
    EXPECT_TRUE(camera().drawerIsOpen);
    EXPECT_TRUE(input().drawerOpen) << "the drag controller learns the drawer state";
    auto* left = obj("Camera/LeftEdge")->getComponent<engine::BoxCollider2D>();
    auto* right = obj("Camera/RightEdge")->getComponent<engine::BoxCollider2D>();
    EXPECT_EQ(left->offset, Vec2(0.0f, 0.4f));
    EXPECT_EQ(right->offset, Vec2(0.0f, 0.4f));

    step(12); // 0.24 s of a 0.5 s glide
    EXPECT_NEAR(cameraPos().y, -5.2f * 0.48f, 1e-3f);
    EXPECT_FLOAT_EQ(cameraPos().x, 2.0f);
    Vec3 drawer = obj("Camera/Drawer")->position();
    EXPECT_NEAR(drawer.x, 2.0f, 1e-4f);
    EXPECT_NEAR(drawer.y, 0.0f, 1e-4f) << "the drawer holds still in the world";
    EXPECT_NEAR(drawer.z, 0.0f, 1e-4f);
    step(13);
    EXPECT_NEAR(cameraPos().y, -5.2f, 1e-4f);
    step();
    EXPECT_FALSE(camera()._isLerping) << "the glide ends by itself";
    EXPECT_FLOAT_EQ(cameraPos().y, -5.2f);

    // Closing glides back up; a second toggle right after jumps to the open
    // height and glides down afresh.
    camera().OpenCharacterDrawer();
    step(5);
    EXPECT_GT(cameraPos().y, -5.2f);
    EXPECT_FALSE(input().drawerOpen);
    EXPECT_EQ(left->offset, Vec2(0.0f, 0.0f));
    camera().OpenCharacterDrawer();
    step(1);
    EXPECT_NEAR(cameraPos().y, -5.2f * 0.04f, 1e-3f) << "restarts from the closed height";
    step(25);
    EXPECT_FLOAT_EQ(cameraPos().y, -5.2f);
    EXPECT_TRUE(camera().drawerIsOpen);
}

TEST_F(Camera, ClosingInOneFrameLeavesNoGlide) {
    build("");
    obj("Camera")->setPosition({3.0f, 0.0f, -100.0f});
    camera().OpenCharacterDrawer();
    step(30);
    camera().CloseCDInOneFrame();
    EXPECT_EQ(cameraPos(), Vec3(3.0f, 0.0f, -100.0f));
    EXPECT_EQ(obj("Camera/Drawer")->position(), Vec3(0.0f));
    EXPECT_FALSE(camera().drawerIsOpen);
    EXPECT_FALSE(input().drawerOpen);
    EXPECT_EQ(obj("Camera/RightEdge")->getComponent<engine::BoxCollider2D>()->offset, Vec2(0.0f));
    step(10);
    EXPECT_EQ(cameraPos(), Vec3(3.0f, 0.0f, -100.0f));
}

// Entry positions and limits across a tour of the levels. Scene 0 holds the
// camera; levels 1 to 6 are empty.
class CameraLevels : public InputScene {
protected:
    void SetUp() override {
        InputScene::SetUp();
        dir = std::filesystem::temp_directory_path() / ("dh_input_camera_levels_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "pack.json") << R"({"name": "t", "tags": ["MainCamera", "LeftEdge", "RightEdge"],
            "cameraHalfHeight": 8,
            "scenes": ["scenes/0.json", "scenes/1.json", "scenes/2.json", "scenes/3.json",
                       "scenes/4.json", "scenes/5.json", "scenes/6.json"]})";
        std::ofstream(dir / "scenes/0.json") << rigJson(R"(,
            "cameraPosScene01_Splash": [1, 0], "cameraPosScene01_Barn": [2, 0],
            "cameraPosScene01_House01": [3, 0], "cameraPosScene01_House02": [4, 0],
            "cameraPosScene02_Barn": [20, 0], "cameraPosScene03_House01": [30, 0],
            "cameraPosScene04_House02": [40, 0], "cameraPosScene05_Bonus": [50, 1.5, 0],
            "LeftEdgeBoundaryScene3": -3, "RightEdgeBoundaryScene3": 33,
            "LeftEdgeBoundaryScene4": -4, "RightEdgeBoundaryScene4": 44,
            "LeftEdgeBoundaryScene5": -5, "RightEdgeBoundaryScene5": 55)");
        for (int i = 1; i <= 6; ++i)
            std::ofstream(dir / ("scenes/" + std::to_string(i) + ".json")) << R"({"objects": []})";
        engine::GameOptions options; // 1280 x 720: limits narrow by 3
        game = std::make_unique<engine::Game>(options);
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(dir.string(), errors));
        ASSERT_TRUE(game->loadSceneNow(0));
        step();
    }
    void TearDown() override {
        InputScene::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(CameraLevels, EachLevelTakesItsEntryPointAndLimits) {
    struct Visit {
        int level;
        float x, y, left4x3, right4x3;
        int lastScene;
    } tour[] = {
        {1, 1, 0, -15.4f, 66.6f, 0},   // from the map: the splash entry, level 1's default limits
        {3, 30, 0, -3, 33, 1},
        {1, 3, 0, -15.4f, 66.6f, 3},   // back from the first house
        {1, 7, 0, -15.4f, 66.6f, 1},   // reloading level 1 leaves the camera where it was (moved to 7 below)
        {2, 20, 0, -15.7f, 52.08f, 1}, // level 2's default limits
        {6, 20, 0, -15.7f, 52.08f, 2}, // no rules: position and level 2's limits stay
        {1, 20, 0, -15.4f, 66.6f, 6},  // from a level without an entry: stays
        {4, 40, 0, -4, 44, 1},
        {1, 4, 0, -15.4f, 66.6f, 4},
        {5, 50, 1.5f, -5, 55, 1},
        {1, 1, 0, -15.4f, 66.6f, 5},   // from the bonus level: the splash entry
        {2, 20, 0, -15.7f, 52.08f, 1},
        {1, 2, 0, -15.4f, 66.6f, 2},
    };
    for (const Visit& v : tour) {
        SCOPED_TRACE("level " + std::to_string(v.level) + " after " + std::to_string(v.lastScene));
        if (v.level == 1 && v.lastScene == 1) obj("Camera")->setPosition({7.0f, 0.0f, -100.0f});
        game->loadScene(v.level);
        step();
        Camera_Controller& c = camera();
        EXPECT_EQ(c.thisScene, v.level);
        EXPECT_EQ(c.lastScene, v.lastScene);
        EXPECT_EQ(cameraPos(), Vec3(v.x, v.y, -100.0f)) << "entry positions keep the camera at z -100";
        EXPECT_FLOAT_EQ(c.LeftEdgeBoundary4x3, v.left4x3);
        EXPECT_FLOAT_EQ(c.RightEdgeBoundary4x3, v.right4x3);
        EXPECT_FLOAT_EQ(c.leftScreenLimit, v.left4x3 + 3);
        EXPECT_FLOAT_EQ(c.rightScreenLimit, v.right4x3 - 3);
    }
    EXPECT_EQ(game->findAll<Camera_Controller>().size(), 1u);
}

TEST_F(CameraLevels, ReloadingTheMapKeepsTheFirstCameraController) {
    Camera_Controller* first = &camera();
    first->CarColour = paintColour::yellow;
    game->loadScene(1);
    step();
    game->loadScene(0);
    step(2);
    EXPECT_EQ(Camera_Controller::instance.get(), first);
    EXPECT_EQ(game->findAll<Camera_Controller>().size(), 1u);
    EXPECT_EQ(first->CarColour, paintColour::yellow);
    EXPECT_EQ(first->thisScene, 0);
    EXPECT_EQ(first->lastScene, 1);
}

} // namespace
} // namespace input_test
