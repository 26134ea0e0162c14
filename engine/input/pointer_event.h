#pragma once
// Pointer notifications: when a finger goes down on an object (picked by a
// physics point query under the finger), that object's components get
// onPointerDown, then onPointerDrag every frame the finger stays down (moved
// or resting, as the camera may move under a resting finger), then
// onPointerUp when it lifts or is cancelled. A finger that goes down over an
// interactive UI element binds nothing.
#include "engine/core/types.h"

namespace engine {

class Collider;
class GameObject;

struct PointerEvent {
    int fingerId = 0;
    Vec2 screenPosition{0.0f};  ///< pixels, origin bottom-left
    Vec3 worldPosition{0.0f};   ///< through the main camera at depth 0 (z = the camera's z)
    Vec2 delta{0.0f};           ///< screen movement since the previous frame
    bool cancelled = false;     ///< onPointerUp for a finger the platform cancelled
    GameObject* target = nullptr; ///< the object the finger went down on
    Collider* collider = nullptr; ///< onPointerDown only: the collider the query hit, when the picker names one
};

} // namespace engine
