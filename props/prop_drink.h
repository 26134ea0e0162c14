#pragma once
// Drinks and bottles: glasses and takeaway cups a character drinks from when
// they are held to its mouth, and bottles that pour one unit into an empty
// glass they are held over, tilting while they pour.
//
// Decisions:
// - Usage event "bottle_empty" (bottle name) when a bottle's last unit is poured.
// - A drink's draw group and collider default to the ones on or above its
//   object, the bottle's likewise, so a plain prop needs no wiring.
// - RotateBottle turns the bottle's own object about the view axis along the
//   shorter way; a new tilt replaces one still running.
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class SortingGroup;
class SpriteRenderer;
} // namespace engine

/// A glass (fills and empties) or takeaway cup (never empties), tagged "Drink".
class Prop_Drink : public engine::Component {
    DH_COMPONENT(Prop_Drink, engine::Component)
public:
    bool isTakeawayCup = false, isPotion = false, isPathogen = false;
    engine::Color potionColor{1, 1, 1, 1};
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< the liquid
    engine::Ref<engine::SortingGroup> mySortingGroup;
    engine::Ref<engine::Animator> myAnimator;             ///< gets the trigger "DRINK"
    engine::Ref<engine::Collider> myCollider;
    bool glassIsFull = false;
    engine::Color liquidColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> dollReference;        ///< runtime: the mouth last met

    /// Called by a mouth the drink's collider enters.
    void OverMouth(engine::Collider& otherCollider);
    void UpdateDrinkPropAppearance(bool isGlassFull, engine::Color liquidInBottleColor);

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Prop_Drink>& d);

private:
    bool pours() const { return !isPotion && !isPathogen && !isTakeawayCup; }
};

/// Lets the scene data empty a glass.
class Prop_DrinkController : public engine::Component {
    DH_COMPONENT(Prop_DrinkController, engine::Component)
public:
    engine::Ref<Prop_Drink> myDrink;
    void DrinkFromProp();
    static void describe(engine::Describe<Prop_DrinkController>& d);
};

/// A bottle (tagged "Bottle"): pours one unit into each empty glass it is held over.
class Prop_Bottle : public engine::Component {
    DH_COMPONENT(Prop_Bottle, engine::Component)
public:
    bool isHairDye = false;                                    ///< wigs and pony hair take its colour
    int unitsInBottle = 2;
    engine::Color liquidColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> glassReference;            ///< runtime
    engine::Ref<engine::SpriteRenderer> contentsSpriteRenderer;
    engine::Ref<engine::SortingGroup> mySortingGroup;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Asset<engine::Sprite> HalfBottleImage, FullBottleImage;

    void OverGlass(bool isGlassFull, engine::Collider& otherCollider);
    engine::Sequence RotateBottle(float overTime, float targetRotation);
    void LayBottleOnSide();
    void StopPouring();
    void RemoveUnitFromBottle();
    /// Starts RotateBottle, stopping a tilt still running.
    void TiltTo(float overTime, float targetRotation);

    void onCreate() override;
    static void describe(engine::Describe<Prop_Bottle>& d);

private:
    void updateAppearance();
    engine::SequenceHandle tilt_;
};
