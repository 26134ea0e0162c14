/*
 * Checks which camera counts as the main one, how a camera turns screen points into world points,
 * and where a game without a window gets its display size. The display is reached through static
 * functions, so the tests set or read it apart from any camera object.
 */
#include "engine/display/camera.h"
#include "engine/display/display.h"

#include "tests/support/game_fixture.h"

using namespace engine;

class CameraTest : public testing_support::GameTest {};

TEST_F(CameraTest, MainCameraAndConversionsThroughItsObject) {
    PackSettings s = testing_support::smallPackSettings();
    s.cameraHalfHeight = 7.5f;
    game->usePack(Pack::fromSettings(s));
    EXPECT_EQ(Camera::main(), nullptr);

    GameObject* other = game->createObject("Other");
    Camera* first = other->addComponent<Camera>();
    EXPECT_FLOAT_EQ(first->orthographicSize, 7.5f) << "an unset size takes the pack's half-height";
    GameObject* set = game->createObject("Set");
    // Inactive while it is set up, so the size is in place before the camera first becomes active.
    set->setActive(false);
    Camera* own = set->addComponent<Camera>();
    own->orthographicSize = 3;
    set->setActive(true);
    EXPECT_FLOAT_EQ(own->orthographicSize, 3) << "a size the scene gives stays";
    game->destroy(set);
    GameObject* mainObject = game->createObject("Main Camera");
    mainObject->setTag("MainCamera");
    Camera* cam = mainObject->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam) << "the tagged camera wins";
    mainObject->setActive(false);
    EXPECT_EQ(Camera::main(), first);
    mainObject->setActive(true);

    Display::setResolution({1600, 1000});
    mainObject->setPosition({10, -5.2f, -100});
    cam->orthographicSize = 5;
    // The middle of the 1600 by 1000 screen falls on the camera's own position.
    Vec3 centre = cam->screenToWorld(Vec3(800, 500, 0));
    EXPECT_NEAR(centre.x, 10, 1e-4);
    EXPECT_NEAR(centre.y, -5.2f, 1e-4);
    EXPECT_FLOAT_EQ(centre.z, -100);
    // Half the height is 5 and the aspect 1.6, so half the width is 8: the corner lies at 10 + 8 =
    // 18 and -5.2 + 5 = -0.2.
    Vec2 corner = cam->screenToWorld(Vec2(1600, 1000));
    EXPECT_NEAR(corner.x, 18, 1e-4);
    EXPECT_NEAR(corner.y, -0.2f, 1e-4);
    EXPECT_NEAR(cam->visibleRect().min.x, 2, 1e-4);
    EXPECT_NEAR(cam->aspect(), 1.6f, 1e-6);

    game->destroy(mainObject);
    // Destruction waits for the end of a frame, so one must pass before the other camera takes
    // over.
    frames(1);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(CameraTest, HeadlessGameTakesItsDisplaySizeFromOptions) {
    GameOptions o;
    o.displayWidth = 2048;
    o.displayHeight = 1536;
    // Ends the old game before the new one is built; assigning alone would construct the new game
    // while the old one was still alive.
    game.reset();
    game = std::make_unique<Game>(o);
    EXPECT_EQ(Display::resolution(), glm::ivec2(2048, 1536));
}
