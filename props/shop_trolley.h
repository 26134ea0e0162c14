#pragma once
// Shop_Trolley: the trolley inside a prop tagged "Trolley". Dropped onto a
// character, the trolley becomes that character's child, its handle bar shows
// the held look and the character takes its pushing pose
// (Doll_Controller::PushTrolley); picking the trolley up again, or the props'
// scene-load rules, let it go.
//
// Expected tree (scene data): the prop's root carries the Prop_Controller
// (tag "Trolley"); this component sits on a direct child of the root with a
// trigger collider on a layer that meets the characters' body colliders
// (tag "DollBody") and that fingers do not pick; the handle bar is a child
// with its sprite renderer; the basket is a child with a Prop_Container.
//
// Choices beyond the game's rules:
// - A character that already pushes a trolley, or that is asleep, takes no
//   other one; nor does one that holds a prop, sits or rides a car.
// - The character released from the pose is the one the trolley was attached
//   to: lifting a trolley that merely touches a character leaves that
//   character's pose and draw layer alone.
// - The trolley keeps every character body it overlaps, not only the first:
//   when the first one is left while another is still under it, the other
//   one is the character it attaches to; and lifting the trolley off a
//   character and letting go over it again attaches it again.
// - DetachFromDoll also ends the pose of the character the trolley was on if
//   it still has it (one a finger held through the scene load keeps it
//   otherwise, pushing nothing).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
class SpriteRenderer;
} // namespace engine
class Doll_Controller;
class Prop_Container;

class Shop_Trolley : public engine::Component {
    DH_COMPONENT(Shop_Trolley, engine::Component)
public:
    // Fields, in their declared order. "scene" marks values the scene data supplies.
    bool touchingADoll = false;                       ///< while dragged, over a character's body collider
    engine::Ref<engine::Collider> colliderOnDoll;     ///< the body collider it attaches to
    engine::Ref<engine::SpriteRenderer> HandleBarRenderer; ///< scene
    engine::Ref<engine::GameObject> HandleBarTransform;    ///< scene
    engine::Ref<Prop_Container> myContainer;          ///< scene: the basket
    engine::Asset<engine::Sprite> heldHandleBarSprite, unheldHandleBarSprite; ///< scene
    engine::Vec3 pushedPositionChild{0.0f, 0.0f, 0.0f}; ///< scene: local position under a child
    engine::Vec3 pushedPositionAdult{0.0f, 0.0f, 0.0f}; ///< scene: local position under an adult
    engine::Vec3 HandleBarScaleForChild{1.0f, 1.0f, 1.0f}; ///< scene
    engine::Vec3 HandleBarScaleForAdult{1.0f, 1.0f, 1.0f}; ///< scene

    /// The trolley is picked up: unheld handle bar, its character leaves the pushing pose.
    void UpdateAppearance();
    /// The trolley is let go (not over the drawer): attaches to the character under it, if any.
    void CheckIfTrolleyBeingHeld();
    /// Clears the trolley's attachment to a character (a scene load gives it back to the props).
    void DetachFromDoll();

    /// The character the trolley is attached to; null when loose.
    Doll_Controller* pusher() const { return pusher_.get(); }

    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Shop_Trolley>& d);

private:
    bool beingDragged() const;
    void showHandleBar(const engine::Asset<engine::Sprite>& sprite);
    /// The first body still under the trolley, dropping ones destroyed since.
    engine::Collider* nextBody();
    engine::Ref<Doll_Controller> pusher_;
    std::vector<engine::Ref<engine::Collider>> bodies_; ///< "DollBody" colliders in contact
};
