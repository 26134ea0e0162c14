#pragma once
// Doll_Arm and Doll_Sleeve: a character's paw and the outfit sleeve on it.
//
// The arm object is a child of a child of the character root (the middle
// object carries the arm's draw group), sits on physics layer 15 (LayerPaw)
// and carries a trigger collider tagged "DollArm". A prop put into the paw
// becomes a child of the arm object; the arm then bends around it. The sleeve
// is a child of the arm and shows the straight or bent sleeve of the outfit
// the body wears (the registry's outfit catalogue, see outfit_catalogue.h).
//
// Scene data may leave out mySpriteRenderer (the arm's own SpriteRenderer is
// used), mySleeve (the Doll_Sleeve among the arm's children) and a sleeve's
// myArm (the Doll_Arm among its parents) and mySpriteRenderer (its own).
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class SortingGroup;
class SpriteRenderer;
} // namespace engine
class Doll_Controller;
class Doll_Sleeve;

class Doll_Arm : public engine::Component {
    DH_COMPONENT(Doll_Arm, engine::Component)
public:
    DH_ENUM(side, right = 0, left = 1)

    engine::Ref<engine::SortingGroup> mySortingGroup; ///< scene
    side thisArm = side::right;                       ///< scene: which paw
    bool armIsBent = false;                           ///< shows the bent pose (it holds a prop)
    bool currentlyHoldingProp = false;                ///< a prop is parented to this paw
    bool isPropUnpurchased = false;                   ///< the prop in this paw is shop stock ("Unpurchased")
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< scene: the fur arm
    engine::Ref<Doll_Sleeve> mySleeve;                    ///< scene: the sleeve on this arm
    engine::Ref<Doll_Controller> myDollController;        ///< found among the parents at creation
    engine::Asset<engine::Sprite> straightArmFur, bentArmFur; ///< scene: the fur arm per pose
    int currentOutfitIndex = 0;                    ///< outfit of the sleeve shown (written by the sleeve)
    engine::Ref<engine::GameObject> itemBeingHeld; ///< the prop in this paw (written by the hand-off)

    /// Records whether a prop is in this paw, on the arm and on the character's
    /// holdingPropIn...Paw / unpurchasedPropIn...Paw flags of this side.
    void UpdateHoldingStatus(bool isHoldingProp);
    /// Bent (holding) or straight pose of the fur arm and the sleeve.
    void BendArm(bool hasBeenBent);
    /// Redraws only the fur arm for the current pose.
    void RemoveArmOutfit();

    void onCreate() override;
    void onEnable() override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Doll_Arm>& d);
};

class Doll_Sleeve : public engine::Component {
    DH_COMPONENT(Doll_Sleeve, engine::Component)
public:
    engine::Ref<Doll_Arm> myArm;                          ///< scene
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< scene

    /// Shows outfit `toCostumeIndex`'s sleeve for the arm's pose and records the index on the arm.
    void ChangeArmOutfit(int toCostumeIndex);

    void onCreate() override;
    static void describe(engine::Describe<Doll_Sleeve>& d);
};
