#pragma once
// Prop_Costume: on the root of a costume prop (tagged "Costume"). A costume
// let go over a character's body ("DollBody") dresses the character in it and
// turns into the outfit the character wore before, which then lies beside the
// character: 2 to the right, at the height of the floor it last landed on,
// falling or landing from there like any released prop.
//
// Looks, from the registry's outfit lists (PERSISTENCE): folded while it lies
// loose (foldedOutfitList), unfolded while held (unfoldedOutfitList, unless
// something is stacked on it), and after a swap either folded again or, for a
// costume that crumples, crumpledOutfitSprite tinted with the outfit's
// crumpledOutfitColors entry. Collider: (1.4, 0.7), or (1.4, 2.6) while it
// hangs in a garment bag.
//
// The drag controller calls OnTouchBegan / OnTouchEnded right after the prop's
// own pick-up and release. An outfit index with no entry in a list it needs is
// a content error: it is logged naming the costume and that look is skipped.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

namespace engine {
class BoxCollider2D;
class Collider;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine
class Prop_Controller;
class Prop_Stackable;

class Prop_Costume : public engine::Component {
    DH_COMPONENT(Prop_Costume, engine::Component)
public:
    bool inGarmentBag = false;    ///< editor: starts hanging in a garment bag
    bool costumeCrumples = false; ///< editor: after a swap it shows the crumpled sprite
    int costumeOutfitIndex = 0;   ///< the outfit the prop shows
    bool touchingADoll = false;   ///< overlaps a character's body
    /// editor: only a costume with this flag can be held in a paw.
    bool isStacked = false;
    bool isFolded = true; ///< folded (true) or crumpled look while loose
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< editor; the root's own when unset
    engine::Ref<engine::Rigidbody2D> myRigidbody2D;       ///< editor; the root's own when unset
    engine::Ref<Prop_Controller> myPropController;        ///< editor; the root's own when unset
    engine::Ref<Prop_Stackable> myPropStack;              ///< editor; found among the children when unset
    engine::Ref<engine::BoxCollider2D> MyBoxCollider2D;   ///< its own box collider, found when created
    int dollOutfitIndex = 0;       ///< outfit of the body it overlaps
    bool dollIsStanding = false;   ///< that character stood on a floor at the swap
    float dollFloorY = 0.0f;       ///< and the floor's height
    engine::Ref<engine::Collider> colliderOnDoll; ///< the body collider it overlaps
    engine::Color crumpledOutfitColor;            ///< tint of the crumpled sprite

    void OnTouchBegan();
    void OnTouchEnded();
    /// Shows outfit `indexOfCostumeToSwitchTo` (crumpled or folded), then DropCostumeProp.
    void ChangeCostumeProp(int indexOfCostumeToSwitchTo);
    /// Beside a standing character: 2 to the right, at its floor's height.
    void DropCostumeProp();

    void onCreate() override;
    void onFirstFrame() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Prop_Costume>& d);

private:
    void showFolded();
    void showCrumpled();
};
