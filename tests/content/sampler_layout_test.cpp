// The sampler's layout, played by finger: stairs, camera limits and entry
// views, screen buttons and the parcel spot.
#include "characters/doll_controller.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "input/camera_controller.h"
#include "props/prop_controller.h"
#include "tests/support/shipped_game.h"

namespace {

using testing_support::SamplerGame;

class SamplerLayout : public SamplerGame {
protected:
    /// A touch at a screen point (pixels from the bottom left), down and up.
    void tapScreen(engine::Vec2 pixel) {
        const engine::PointerKey key = engine::PointerKey::touch(kFinger);
        engine::Input::pushEvent({engine::PointerAction::Down, key, pixel});
        run(0.05);
        engine::Input::pushEvent({engine::PointerAction::Up, key, pixel});
        run(0.05);
    }
    /// The drawer button's middle: 64 pixels in from the bottom right corner.
    engine::Vec2 drawerButton() const {
        return {static_cast<float>(engine::Display::width()) - 64.0f, 64.0f};
    }
    engine::Vec3 cameraAt() const { return engine::Camera::main()->gameObject().position(); }
};

TEST_F(SamplerLayout, PropDroppedIntoTheOpenDrawerStaysThere) {
    engine::GameObject& cushion = find("PERSIST_PROPS/cushion");
    tapScreen(drawerButton());
    run(0.6);
    ASSERT_TRUE(Camera_Controller::instance->drawerIsOpen);
    drag(at(&cushion), {at(&cushion).x, -9.0f});
    run(0.5);
    EXPECT_NEAR(cushion.position().y, -7.0f, 0.01f) << "it waits in the drawer for its character, on no floor";
}

} // namespace
