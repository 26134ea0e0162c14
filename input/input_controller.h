#pragma once
// Input_Controller: turns the fingers on the screen into picks, drags, pans
// and taps. Each frame it walks the engine's touch list in order and, per
// finger, binds the object under the finger when the touch begins, moves it
// (or pans the camera) while the finger moves or rests, and releases it when
// the finger lifts. Up to ten fingers hold ten objects at once.
//
// What a finger binds is told by the hit object's physics layer:
//   12 LayerDoll        a character, dragged with its grip point kept under the finger
//   17 LayerProp        a prop, held at its own offset from the finger
//   21 LayerPanSurface  the background: pans the camera along x
//    8 LayerTappable    a fixture, whose Tap_Controller is told when the finger lifts
// The layer is read afresh at every step, so an object whose layer changes
// while held is treated by its new layer. What a drop means is decided by the
// character or prop when it is told that the finger lifted.
//
// A touch that begins over the screen's interface holds back the touches
// listed after it until the next frame; lifts among them are still handled,
// since a lifted finger has no next frame and its object would stay held.
//
// A character let go below the shut-drawer bound while the drawer is open,
// but not over the drawer, drops from that bound: its feet would otherwise be
// under every floor.
//
// A touch the platform cancels (a system gesture, the window losing focus)
// lets go of its character or prop as a lift would, so nothing is left
// hanging in its held state; a fixture is not tapped by it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <array>

namespace engine {
struct Touch;
}

class Doll_Controller;
class Prop_Controller;

class Input_Controller : public engine::Component {
    DH_COMPONENT(Input_Controller, engine::Component)
public:
    static constexpr int kFingers = 10;
    static constexpr int LayerTappable = 8;
    static constexpr int LayerDoll = 12;
    static constexpr int LayerProp = 17;
    static constexpr int LayerPanSurface = 21;
    static constexpr float kHeldZ = -3.0f;
    static constexpr float kCameraZ = -100.0f;
    /// How far an open character drawer lowers the camera and the bottom bound of held objects.
    static constexpr float kDrawerDrop = 5.2f;
    /// The bottom bound of held objects while the drawer is shut, and of a character pushing a trolley.
    static constexpr float kLowestHeldY = -6.5f;
    static constexpr float kLowestPusherY = -4.5f;

    /// The object each finger holds, by finger id; unset when it holds nothing.
    std::array<engine::Ref<engine::GameObject>, kFingers> bindings;
    /// Per finger id, subtracted from the finger's world point to place the held object.
    std::array<engine::Vec3, kFingers> TouchOffset{};
    /// Pan origin: the world point (x, 0, z) under the finger that last began on the pan
    /// surface; shared by all panning fingers.
    engine::Vec3 Origin{0.0f};
    /// The character drawer is open; written only by the camera controller.
    bool drawerOpen = false;

    // Bounds of held characters and props in world units (scene data, except
    // yScreenMin). They do not move with the camera, so the x bounds span the
    // whole scene, not one screen.
    float xScreenMin = -10.0f;
    float xScreenMax = 10.0f;
    float yScreenMax = 6.0f;
    /// Rewritten at every pick and drag step: -6.5, or -4.5 for a character pushing a trolley.
    float yScreenMin = -6.5f;

    /// Camera x limits for a 4:3 screen (scene data).
    float LeftEdgeBoundary4x3 = -15.4f;
    float RightEdgeBoundary4x3 = 66.6f;
    /// Display width over height, as of the last CalculateEdgeBoundaries.
    float ScreenAspectRatio = 0.0f;
    /// Camera x limits of background pans for the actual display.
    float LeftEdgeBoundary = -15.4f;
    float RightEdgeBoundary = 66.6f;

    /// Computes ScreenAspectRatio and the pan limits for the display; runs on creation.
    void CalculateEdgeBoundaries();
    /// The world point of a touch: its screen position at depth 0 through the main camera.
    engine::Vec3 TouchPos(const engine::Touch& touch) const;

    void onCreate() override;
    void onUpdate() override;

    static void describe(engine::Describe<Input_Controller>& d);

private:
    void began(const engine::Touch& touch, int finger);
    void dragged(const engine::Touch& touch, int finger);
    void ended(int finger, bool cancelled);

    /// The bound object's character or prop component, looked up once per binding
    /// (when its layer first asks for it) so that a drag step does no search.
    Doll_Controller* dollOf(int finger, engine::GameObject& held);
    Prop_Controller* propOf(int finger, engine::GameObject& held);
    std::array<engine::Ref<Doll_Controller>, kFingers> dolls_;
    std::array<engine::Ref<Prop_Controller>, kFingers> props_;
};

/// The aspect-ratio bands shared by the drag and camera controllers: wider
/// displays show more of the scene, so the camera x limits narrow on each side
/// (by 2 above 1.4, 3 above 1.6, 5 above 1.8). A ratio that compares with no
/// band (not a number) leaves both limits as they were.
void narrowLimitsForAspect(float aspect, float left4x3, float right4x3, float& left, float& right);
/// Display width over height of the current resolution, in single precision.
float displayAspectRatio();
