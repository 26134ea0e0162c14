// Pointer notifications pick their object with the physics point query: the
// first hit, what the player sees on top under the finger.
#include "engine/input/input.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

const bool pickerInstalled = [] {
    Input::setPicker([](Vec2 worldPoint) -> PointerPick {
        const std::vector<PhysicsHit> hits = Physics::pointQuery(worldPoint);
        if (hits.empty()) return {};
        return {hits.front().object, hits.front().collider};
    });
    return true;
}();

} // namespace
} // namespace engine
