#pragma once
// Where an object stands in the drawing, for ranking point-query hits so that the first
// hit is what the player sees on top under the finger. This area installs it as the
// physics point query's draw-rank hook (engine/physics/physics.h) at start-up.
//
// The unit an object is drawn in is its outermost draw group (on the object or an
// ancestor), or, outside any group, its own sprite renderer, else its nearest ancestor's.
// Units compare by draw layer, then draw order. Two hits in the same group compare next by
// the member of that group that holds each of them (a nested group, or the sprite of the
// object itself or of its nearest ancestor inside the group), the way the group sorts
// its members when it draws. Left over ties, and objects that draw nothing, go nearest
// the camera first.
#include <cstdint>

namespace engine {

class Component;
class GameObject;

/// A draw layer index and order, and the group or renderer they came from.
struct DrawKeyOf {
    int32_t layer = 0; ///< index in the pack's draw-layer list
    int32_t order = 0;
    const Component* source = nullptr; ///< null: no such key
};

struct DrawPlacement {
    bool draws = false; ///< false when nothing on the object or above it draws
    DrawKeyOf unit;     ///< the outermost group, or the sprite outside any group
    DrawKeyOf member;   ///< inside the unit's group: the member holding the object, if any
    float z = 0;        ///< the object's own world z
};

DrawPlacement drawPlacementOf(const GameObject& object);

/// "a is seen above b" by the rule above; equal placements are a tie (false both ways).
bool drawnAbove(const DrawPlacement& a, const DrawPlacement& b);
bool drawnAbove(const GameObject& a, const GameObject& b);

} // namespace engine
