// Registration of the small floor marker components.
#include "characters/env_floor_collider.h"
#include "characters/env_floor_mask.h"
#include "characters/env_surface_edge.h"

void ENV_FloorCollider::describe(engine::Describe<ENV_FloorCollider>& d) {
    d.field("collidesWith", &ENV_FloorCollider::collidesWith);
    d.field("floorColliderLevel", &ENV_FloorCollider::floorColliderLevel);
}
