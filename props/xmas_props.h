#pragma once
// The holiday pieces that sit on props: dishes the oven bakes or the dinner
// table uncovers, the portions taken from them, the places under the gift
// tree a gift reports its first pick-up to, plates holding up to three food
// props, and items hidden in stockings. The prop core calls them at pick-up
// and release (props/prop_controller.cpp, prop_handoffs.cpp); the location
// side (tree, oven, courses, timer buttons) is in locations/xmas_holiday.h.
//
// Choices beyond the game's rules:
// - A portion taken from its dish, a table dish the dinner uncovers and a gift
//   unwrapped under the tree are appended to PERSIST_PROPS.allProps like every
//   other created prop: the prop core parents them to the persistent prop list,
//   so unlisted they would float into every other level after a scene change.
//   A portion is listed when it is first taken (while it waits on its dish it
//   travels with the dish).
// - A plate refuses a prop it already holds, itself and the props it is part
//   of (a plate on a tray refuses the tray).
// - After a scene load a portion re-registers its triggers only when its
//   collider is on: one a plate switched off (under another portion) stays
//   off, so a lower portion cannot be lifted out from under the top one.
// - After a scene load a plate switches the colliders of its lower props off
//   again (each prop's own scene-load rules switch its collider on), so the
//   top prop stays the only one a finger can lift.
// - A dish out of the oven keeps its InOvenCollider off after a scene load
//   (the prop's scene-load rules switch its pick collider on), so a finger on
//   it still takes a portion instead of lifting the whole dish.
// - Plate slots the scene data fills (slotsFilled with the slot props) are
//   taken as they are; slotsFilled is kept within 0 to 3.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"

namespace engine {
class BoxCollider2D;
class Collider;
class GameObject;
class SpriteRenderer;
class Animator;
class ParticleSystem;
class AudioSource;
} // namespace engine
class XMAS_Oven;
class XMAS_Controller;

/// A dish prop (kind flag isDish): baked by the oven or uncovered on the
/// dinner table, served in portions through PortionCollider2d.
class XMAS_Dinner_Dish : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_Dish, engine::Component)
public:
    DH_ENUM(sourceOfFood, oven = 0, table = 1)

    sourceOfFood foodSource = sourceOfFood::oven;          ///< scene
    engine::Ref<engine::Collider> PortionCollider2d;        ///< scene: through which portions are taken
    engine::Ref<engine::Collider> InOvenCollider;           ///< scene: the collider used while in the oven
    bool inOven = false;                                    ///< scene
    engine::Ref<XMAS_Oven> myOven;                          ///< set by the oven that baked it
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;   ///< scene; its own sprite when unset
    int numberOfServings = 4;                               ///< scene
    engine::Asset<engine::Sprite> portions03, portions02, portions01; ///< scene
    bool dishIsEmpty = false;

    /// A table dish accepts portion takers; an oven dish ignores the call.
    void UncoverDishOnTable();
    /// One serving fewer (not while in the oven); shows what is left.
    void RemovePortion();
    /// Hides the dish once it is empty.
    void CheckIfDishIsEmpty();
    /// At pick-up: an oven dish still in the oven comes out and the door closes.
    void RemoveDishFromOven();
    /// A level other than 1 loaded while the dish is still in the oven: it hides.
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<XMAS_Dinner_Dish>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};

/// A portion prop (kind flag isportion) waiting on its serving dish.
class XMAS_Dinner_Serving : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_Serving, engine::Component)
public:
    engine::Ref<engine::GameObject> ServingDish;       ///< scene: the dish it belongs to; its parent when unset
    bool onServingDish = true;
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D; ///< its own box collider when unset
    engine::Ref<engine::GameObject> clonedPortion;     ///< the replacement created last

    /// Early in the pick-up, still a child of the dish: leaves a replacement
    /// behind while servings remain and shows itself.
    void SelectPortion();
    /// Makes a copy of this portion wait on the dish, one serving fewer.
    void ReplacePortion();
    /// Later in the pick-up: hides the dish when that was its last portion.
    void CheckIfLastPortion();
    /// After a scene load: the collider off and on again, so it registers the triggers it rests in.
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<XMAS_Dinner_Serving>& d);

private:
    XMAS_Dinner_Dish* dish() const;
    engine::Event::Id sceneLoaded_ = 0;
};

/// A place under the gift tree: shows a wrapped box, unwraps it on a tap
/// into a gift, and is free again once the gift is picked up.
class XMAS_Present : public engine::Component {
    DH_COMPONENT(XMAS_Present, engine::Component)
public:
    bool isAvailable = true;                                    ///< scene
    engine::Ref<XMAS_Controller> myXMASController;              ///< scene
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;       ///< scene: the wrapped box
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;         ///< scene: its tap collider
    engine::Ref<engine::Animator> myAnimator;                   ///< scene
    engine::Ref<engine::ParticleSystem> GiftBoxParticleSystemPoof, GiftBoxParticleSystemSparkle, GiftGlow_PE,
        GiftConfetti_PE;                                        ///< scene
    engine::Ref<engine::AudioSource> AudioSourceSparkle, AudioSourcePoof; ///< scene
    engine::Ref<engine::GameObject> newGift;                    ///< the gift created last

    void RevealGiftBox(bool showbox);
    /// The tap on the box: it opens into a gift the controller picks.
    void UnWrapGift();
    /// The gift's first pick-up: the place is free again.
    void RemoveGiftFromTree();

    static void describe(engine::Describe<XMAS_Present>& d);
};

/// A plate prop that holds up to three food props in fixed slots.
class XMAS_Plate : public engine::Component {
    DH_COMPONENT(XMAS_Plate, engine::Component)
public:
    bool customFoodPositions = false;                                        ///< scene
    engine::Vec3 foodPropPosition01{0.0f}, foodPropPosition02{0.0f}, foodPropPosition03{0.0f};
    int slotsFilled = 0;                                                     ///< scene, 0 to 3
    bool plateIsFull = false;
    engine::Ref<engine::GameObject> firstProp, secondProp, thirdProp;        ///< scene
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;

    /// A prop released over the plate goes into the next slot; refused when
    /// the plate is full, for trolleys, shopping bags, suitcases and farm
    /// animals, and over the character drawer (the prop then falls).
    void AddFoodProp(engine::GameObject* prop);
    /// Only the top prop leaves; any other is ignored.
    void RemoveFoodProp(engine::GameObject* prop);
    /// Puts the slot props back in place; only the top one keeps its collider.
    void PositionFoodPropsOnTray();

    /// The local position of slot 1 to 3, default or custom.
    engine::Vec3 slotPosition(int slot) const;
    /// The prop in slot 1 to 3.
    engine::Ref<engine::GameObject>& slotProp(int slot);

    /// After a scene load: only the top prop keeps its collider (the props'
    /// own scene-load rules switch theirs on).
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<XMAS_Plate>& d);

private:
    void coverLowerSlots();
    engine::Event::Id sceneLoaded_ = 0;
};

/// On a prop lying hidden in a stocking (kind flag isInStocking).
class XMAS_Stocking : public engine::Component {
    DH_COMPONENT(XMAS_Stocking, engine::Component)
public:
    /// Taken out: the first sprite on the prop or among its children shows.
    void OnSelect();
    static void describe(engine::Describe<XMAS_Stocking>& d);
};
