#pragma once
// Marker on surface-edge trigger colliders, read by the single-pointer drag:
// where to glide to and which side of the surface the edge is. No behaviour.
#include "engine/core/component.h"
#include "engine/core/types.h"

class ENV_SurfaceEdge : public engine::Component {
    DH_COMPONENT(ENV_SurfaceEdge, engine::Component)
public:
    DH_ENUM(Side, Right = 0, Left = 1)

    engine::Vec2 edgePosition{0, 0};
    Side thisSide = Side::Right;

    static void describe(engine::Describe<ENV_SurfaceEdge>& d) {
        d.field("edgePosition", &ENV_SurfaceEdge::edgePosition);
        d.field("thisSide", &ENV_SurfaceEdge::thisSide);
    }
};
