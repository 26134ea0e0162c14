#pragma once
// The side-on orthographic camera as a component: it looks along +z from its
// object's position (the game keeps it at z -100), shows `orthographicSize`
// world units above and below its centre, and as much across as the display's
// aspect ratio gives. Conversions use the display's current resolution.
#include "engine/core/component.h"
#include "engine/core/types.h"
#include "engine/display/ortho_view.h"

namespace engine {

class Camera : public Component {
    DH_COMPONENT(Camera, Component)
public:
    /// Half the visible height in world units. Left at 0 (or unset in scene
    /// data) it takes the pack's camera half-height when the camera is created.
    float orthographicSize = 0.0f;
    Color backgroundColor = Color::rgba(0.19f, 0.3f, 0.47f);


    /// The camera the game sees through: the first enabled camera on an
    /// active object tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();
    /// The view used when there is no camera: at (0, 0, -100) with the pack's half-height.
    static OrthoView defaultView();

    OrthoView view() const;
    /// Screen (pixels, origin bottom-left; z = depth in front of the camera) to world.
    Vec3 screenToWorld(Vec3 screen) const { return view().screenToWorld(screen); }
    /// World to screen (z = depth in front of the camera).
    Vec3 worldToScreen(Vec3 world) const { return view().worldToScreen(world); }
    Vec2 screenToWorld(Vec2 screen) const { return view().screenToWorld(screen); }
    Vec2 worldToScreen(Vec2 world) const { return view().worldToScreen(world); }
    WorldRect visibleRect() const { return view().visibleRect(); }
    float aspect() const { return view().aspect(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Camera>& d) {
        d.field("orthographicSize", &Camera::orthographicSize).range(0, 1e6);
        d.field("backgroundColor", &Camera::backgroundColor);
    }
};

} // namespace engine
