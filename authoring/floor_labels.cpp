/*
 * Labels the colliders that carry an ENV_FloorCollider with their floor number, through a callback
 * handed to the debug overlay.
 */
#include "authoring/floor_labels.h"

#include "characters/env_floor_collider.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_overlay.h"

#include <string>

namespace authoring {

void showFloorNumbersOnOverlay() {
    engine::setOverlayLabelSource([](const engine::Collider& collider) -> std::string {
        auto* floor = collider.gameObject().getComponent<ENV_FloorCollider>();
        // A collider without the floor component gets an empty string; a collidesWith that is
        // neither Prop nor Doll leaves the bare number.
        if (!floor) return {};
        std::string label = std::to_string(floor->floorColliderLevel);
        if (floor->collidesWith == ENV_FloorCollider::FloorCollidesWith::Prop) label += " props";
        if (floor->collidesWith == ENV_FloorCollider::FloorCollidesWith::Doll) label += " characters";
        return label;
    });
}

} // namespace authoring
