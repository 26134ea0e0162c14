// Doll_Controller's trolley pushing: the pose a character takes while a
// shopping trolley is attached to it (see props/shop_trolley.h).
//
// The pose moves the feet from 0.9 to 2.6 below the root, reshapes the prop
// mask, switches the doll mask on and the arm colliders off (a pusher's paws
// take nothing), and draws the character seven floor numbers further forward
// ("Floor01".."Floor13" <-> "Floor08".."Floor20"). FloorLayer, depth and draw
// order are kept.
//
// Choice beyond the game's rules: a character standing still (not held, not
// falling, not in the drawer) keeps its feet where they were. Taking the pose
// raises it by the 1.7 its feet move down, leaving the pose lowers it again,
// and the place its scene-load record keeps moves with it (a trolley still
// attached when the pose ends keeps its own place). Without that a
// character standing on a floor would sink its trolley into the floor when
// given one, and hang 1.7 above the floor once the trolley is taken away or
// after a trip to another location.
#include "characters/doll_controller.h"
#include "characters/floor_numbers.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/shop_trolley.h"
#include "state/doll_persistence.h"

#include <string>

namespace {

constexpr float kStandingFeetY = -0.9f;
constexpr float kPushingFeetY = -2.6f;
constexpr float kStandingMaskOffsetY = 0.9f;
constexpr float kStandingMaskHeight = 3.8f;
constexpr float kPushingMaskOffsetY = 0.0f;
constexpr float kPushingMaskHeight = 5.5f;
constexpr int kPushingFloorShift = 7;

/// The floor number of a "FloorNN" layer name; 0 for any other layer.
int floorOfLayer(const std::string& layer) {
    for (int n = floors::kFirstFloor; n <= floors::kLastFloor; ++n)
        if (floors::floorLayerName(n) == layer) return n;
    return 0;
}

/// The draw layer a character takes when its pushing pose turns on or off.
std::string shiftedLayer(const std::string& layer, bool pushing) {
    const int n = floorOfLayer(layer);
    if (pushing && n >= 1 && n <= 13) return std::string(floors::floorLayerName(n + kPushingFloorShift));
    if (!pushing && n >= 8 && n <= 20) return std::string(floors::floorLayerName(n - kPushingFloorShift));
    return layer;
}

void enableColliders(const engine::Ref<engine::GameObject>& part, bool on) {
    if (engine::GameObject* o = part.get())
        for (engine::Collider* c : o->getComponents<engine::Collider>()) c->setEnabled(on);
}

} // namespace

void Doll_Controller::PushTrolley(bool trolleyBeingPushed) {
    const bool wasPushing = isPushingTrolley;
    isPushingTrolley = trolleyBeingPushed;
    const float feetY = trolleyBeingPushed ? kPushingFeetY : kStandingFeetY;

    if (engine::GameObject* feet = myFeet.get()) {
        const float before = feet->localPosition().y;
        feet->setLocalPosition(engine::Vec3(0.0f, feetY, 0.0f));
        // A character standing still keeps its feet on its floor.
        const bool standing = !isSelected && !overCharacterDrawer && myRigidbody2D &&
                              myRigidbody2D->bodyType == engine::BodyType::Kinematic;
        const float rise = (before - feetY) * gameObject().lossyScale().y;
        if (standing && wasPushing != trolleyBeingPushed && rise != 0.0f) {
            const engine::Vec3 lift(0.0f, rise, 0.0f);
            gameObject().setPosition(gameObject().position() + lift);
            // A trolley still on the character as the pose ends (a scene load lets
            // the character go before the trolley) stays on its wheels.
            if (!trolleyBeingPushed)
                for (Shop_Trolley* trolley : gameObject().getComponentsInChildren<Shop_Trolley>())
                    if (engine::GameObject* cart = trolley->gameObject().parent())
                        cart->setPosition(cart->position() - lift);
            dollSavedState.position = dollSavedState.position + lift;
            if (Doll_Persistence* record = myDollPersistence.get())
                record->lastPosition = record->lastPosition + lift;
        }
    }
    if (engine::CapsuleCollider2D* mask = myPropMask.get()) {
        mask->offset = engine::Vec2(mask->offset->x, trolleyBeingPushed ? kPushingMaskOffsetY : kStandingMaskOffsetY);
        mask->size = engine::Vec2(mask->size->x, trolleyBeingPushed ? kPushingMaskHeight : kStandingMaskHeight);
    }
    if (engine::BoxCollider2D* mask = myDollMask.get()) mask->setEnabled(trolleyBeingPushed);
    enableColliders(myLeftArm, !trolleyBeingPushed);
    enableColliders(myRightArm, !trolleyBeingPushed);

    if (engine::SortingGroup* group = mySortingGroup.get())
        group->sortingLayerName = shiftedLayer(group->sortingLayerName, trolleyBeingPushed);
}
