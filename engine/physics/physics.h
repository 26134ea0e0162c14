#pragma once
// Physics questions for game code: the point query under a finger.
#include "engine/core/types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Collider;
class GameObject;

/// One collider under the point, and the object it is on.
struct PhysicsHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;
};

/// Where an object's drawn unit stands in the picture, as the render area
/// ranks it: `draws` false for an object with no draw group or sprite on it or
/// above it; otherwise (hi, lo) compared in that order, larger = drawn later,
/// so in front.
struct DrawRank {
    bool draws = false;
    std::uint64_t hi = 0, lo = 0;
};

class Physics {
public:
    /// Every enabled collider on an active object containing the world point,
    /// triggers included, except those on the pack's query-ignored layers and
    /// those on bodies out of the simulation. First = what the player sees on
    /// top: hits whose object draws come first, frontmost draw rank first; then
    /// hits on objects that draw nothing. Ties (and the no-draw hits) go
    /// nearest the camera first (smaller world z of the collider's object),
    /// then in the physics world's proxy order. Empty outside a game.
    static std::vector<PhysicsHit> pointQuery(Vec2 worldPoint);
    /// Every enabled collider on an active object containing the world point,
    /// on any layer (for game rules asking what an object is over, not for
    /// fingers), except those on bodies out of the simulation; in the physics
    /// world's proxy order. Empty outside a game.
    static std::vector<PhysicsHit> collidersAt(Vec2 worldPoint);

    /// The render area installs this once: the draw rank of the unit an object
    /// is drawn in (its own draw group or sprite, else its nearest ancestor's).
    /// Without it every hit ranks as drawing nothing.
    using DrawRankHook = std::function<DrawRank(const GameObject& object)>;
    static void setDrawRankHook(DrawRankHook hook);
    static const DrawRankHook& drawRankHook();
};

} // namespace engine
