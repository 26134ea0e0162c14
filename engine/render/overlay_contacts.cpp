// The overlay's live contacts come from the physics service of the game being drawn.
#include "engine/core/game.h"
#include "engine/physics/physics_service.h"
#include "engine/render/debug_overlay.h"

namespace engine {
namespace {

const bool kInstalled = [] {
    setOverlayContactSource([](const Game& game, std::vector<std::pair<const Collider*, const Collider*>>& out) {
        if (auto* physics = game.service<PhysicsService>()) physics->contactPairs(out);
    });
    return true;
}();

} // namespace
} // namespace engine
