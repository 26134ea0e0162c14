#pragma once
// The components that put pictures in the scene.
#include "engine/core/component.h"
#include "engine/core/step_back_order.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

#include <string>

namespace engine {

/// Draws a sprite at its object's world transform (x, y, z rotation and scale; z only sorts).
/// Scene data: "sprite" (a PNG or SVG path inside the pack, metadata from the folder's
/// sprites.json), "color" (tint, multiplies), "flipX", "flipY", "sortingLayerName" (a draw
/// layer of the pack; unknown names draw in the first layer and are reported by validation),
/// "sortingOrder". Draws only while enabled, on an active object, with a sprite set.
class SpriteRenderer : public Component {
    DH_COMPONENT(SpriteRenderer, Component)
public:
    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0; // beside the flips, where it fills what the name's alignment would leave
    std::string sortingLayerName = "Default";

    static void describe(Describe<SpriteRenderer>& d);
};

/// A draw group: the object's whole subtree sorts as one unit under this layer and order
/// (and the object's z), its members sorted among themselves inside it. Groups nest.
/// Scene data: "sortingLayerName", "sortingOrder". A disabled group groups nothing.
/// The order reads and writes as an int; the group of a prop follows the prop's
/// own order as it steps back (see step_back_order.h).
class SortingGroup : public Component {
    DH_COMPONENT(SortingGroup, Component)
public:
    std::string sortingLayerName = "Default";
    StepBackOrder sortingOrder;

    static void describe(Describe<SortingGroup>& d);
};

} // namespace engine
