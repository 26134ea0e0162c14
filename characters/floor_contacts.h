#pragma once
// The floor colliders a character's feet or a prop's foot stand in, in the
// order they were met. Floors that touch (a room beside a garden) are both
// under a foot for a moment as it crosses from one to the other; on leaving
// one, the floor still under the foot takes over, so that a drop there lands
// on it instead of falling through.
#include "engine/core/handle.h"

#include <vector>

namespace engine {
class Collider;
}

class FloorContacts {
public:
    void entered(engine::Collider& floor);
    /// Forgets `floor`; returns the floor met last that is still under the foot, or null.
    engine::Collider* left(engine::Collider& floor);

private:
    std::vector<engine::Ref<engine::Collider>> floors_;
};
