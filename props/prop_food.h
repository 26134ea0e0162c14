#pragma once
// Food and consumables: props that are eaten at a character's mouth, slices
// taken from an open pizza box, candies that leave a fresh one behind, frying
// pans that sizzle on a lit hob, paper sheets that hang from their holders,
// rolls that refill an empty holder, and shampoo and perfume with a few uses.
// Each sits on a prop next to (or below) its Prop_Controller, which calls it
// at pick-up and drop. Drinks and bottles are in prop_drink.h.
//
// Decisions:
// - Eaten food: the prop that goes away is the one whose Prop_Controller the
//   food found among its parents (the food's prop root), wherever on that prop
//   the food component sits; only when there is none does the object two
//   levels up go; food a paw took in the same release leaves the paw free.
//   Food remembers a mouth until the mouth reports it has left,
//   and forgets it once eaten, so a later release does not eat it twice.
// - Usage events: "food_eaten" (prop name, medication) when a character eats.
// - Sheets made by a holder are told their holder when made; a sheet that
//   has none yet looks it up in the registry (toilet paper) or takes the one
//   kitchen-roll holder, so the first sheet of a fresh scene works too.
// - A candy's copy is a fresh prop at rest: not held, at the candy's size
//   before it was picked up, drawn in "Props".
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "environment/env_paper_holders.h"

namespace engine {
class BoxCollider2D;
class Collider;
class ParticleSystem;
class SortingGroup;
} // namespace engine
class Prop_Controller;
class Prop_PizzaBox_Open;
class Machine_Kitchen_Hob;
class ENV_KitchenRollHolder;

/// Food (prop tagged "Food"), eaten when released over a character's mouth.
class Prop_Food : public engine::Component {
    DH_COMPONENT(Prop_Food, engine::Component)
public:
    bool isMedication = false;                      ///< scene: eating it makes the character well
    bool isOverMouth = false;                       ///< runtime
    engine::Ref<Prop_Controller> myPropController;  ///< found among the parents when created
    engine::Ref<engine::GameObject> dollReference;  ///< runtime: the mouth object last reported

    /// Called by the mouth when the food's collider enters (true) or leaves (false) it.
    void OverMouth(bool overMouthBool, engine::Collider& otherCollider);
    /// The drag controller calls this after the prop's own release: eats when over a mouth.
    void OnTouchEnded();

    void onCreate() override;
    static void describe(engine::Describe<Prop_Food>& d);
};

/// A slice taken from an open pizza box (kind flag isSliceOfPizza). While in
/// the box a copy waits under the slice for the next serving.
class Prop_Food_PizzaSlice : public engine::Component {
    DH_COMPONENT(Prop_Food_PizzaSlice, engine::Component)
public:
    engine::Ref<Prop_PizzaBox_Open> PizzaBox;           ///< scene, or the box among the parents
    bool inPizzaBox = true;
    engine::Ref<engine::GameObject> clonedPortion;      ///< runtime: the copy left in the box
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D; ///< scene, or the collider on the slice's object

    void SelectPortion();
    void CheckIfLastPortion();
    /// After a scene load: the box collider off and on, so contacts are found afresh.
    void OnLevelFinishedLoading();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<Prop_Food_PizzaSlice>& d);

private:
    Prop_Controller* myPropController() const;
    engine::Event::Id sceneLoaded_ = 0;
};

/// A sweet (kind flag isCandy): the first pick-up leaves an identical candy behind.
class Prop_Candy : public engine::Component {
    DH_COMPONENT(Prop_Candy, engine::Component)
public:
    bool oneUse = true;                            ///< runtime: set when created
    bool hasInUnitCollider = false;                ///< scene
    engine::Ref<engine::Collider> inUnitCollider;  ///< scene: switched off once the candy is taken
    engine::Vec3 spawnLocation{0.0f};              ///< runtime: where it was created
    engine::Ref<engine::GameObject> newCandy;      ///< runtime: the copy left behind

    void OnSelect();

    void onCreate() override;
    static void describe(engine::Describe<Prop_Candy>& d);
};

/// A sheet of toilet paper (kind flag isToiletPaper), hanging from a holder until taken.
class Prop_ToiletPaper : public engine::Component {
    DH_COMPONENT(Prop_ToiletPaper, engine::Component)
public:
    bool inHolder = true;
    engine::Ref<ENV_ToiletRollHolder> myToiletRollHolder;
    ENV_ToiletRollHolder::toiletRollHolder positionOfHolder = ENV_ToiletRollHolder::toiletRollHolder::upstairsLeft;

    void OnSelect();
    /// After a scene load: the holder the registry records for positionOfHolder.
    void OnLevelFinishedLoading();

    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<Prop_ToiletPaper>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};

/// A sheet of kitchen paper (kind flag isKitchenPaper).
class Prop_KitchenPaper_Sheet : public engine::Component {
    DH_COMPONENT(Prop_KitchenPaper_Sheet, engine::Component)
public:
    bool inHolder = true;
    engine::Ref<ENV_KitchenRollHolder> myKitchenRollHolder;

    void OnSelect();
    static void describe(engine::Describe<Prop_KitchenPaper_Sheet>& d);
};

/// Toiletries: a toilet roll (tag "ToiletRoll") refills an empty holder it is
/// released over; shampoo washes the heads it touches while held; perfume
/// (tag "Perfume") sprays at pick-up. Used up, shampoo and perfume lie on their
/// side, and go back on their side after every drop (the prop core stands dropped props upright).
class Prop_Toiletry : public engine::Component {
    DH_COMPONENT(Prop_Toiletry, engine::Component)
public:
    DH_ENUM(toiletryType, ToiletPaperRoll = 0, Shampoo = 1, Perfume = 2)
    toiletryType thisToiletry = toiletryType::ToiletPaperRoll;
    int numberOfUses = 0;                            ///< set when created for shampoo (3) and perfume (2)
    bool isOverEmptyToiletRollHolder = false;
    engine::Ref<Prop_Controller> myPropController;   ///< scene, or found among the parents
    engine::Ref<engine::ParticleSystem> myParticleSystem;
    engine::Ref<engine::GameObject> rollHolderReference;
    bool isEmpty = false;

    void OverHolder(bool overHolderBool, engine::Collider& otherCollider, bool holderIsEmpty);
    void CheckIfRollSHouldGoInHolder();
    void SprayPerfume(bool sprayScent);

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    void onUpdate() override;
    static void describe(engine::Describe<Prop_Toiletry>& d);

private:
    void lieDownWhenUsedUp();
};

/// A kitchen roll (tag "KitchenRoll"), which refills an empty kitchen-roll holder.
class Prop_KitchenPaper_Roll : public engine::Component {
    DH_COMPONENT(Prop_KitchenPaper_Roll, engine::Component)
public:
    bool isOverEmptyKitchenRollHolder = false;
    engine::Ref<engine::GameObject> rollHolderReference;

    void OverHolder(bool overHolderBool, engine::Collider& otherCollider, bool holderIsEmpty);
    void CheckIfRollSHouldGoInHolder();
    static void describe(engine::Describe<Prop_KitchenPaper_Roll>& d);
};

/// A frying pan: its particle effect (the sizzle) plays while it stands on a lit hob.
class Prop_FryingPan : public engine::Component {
    DH_COMPONENT(Prop_FryingPan, engine::Component)
public:
    bool isOverHob = false; ///< runtime
    bool hobIsOn = false;   ///< runtime
    engine::Ref<engine::ParticleSystem> myParticleSystem; ///< scene, or the first among the pan's children
    engine::Ref<engine::SortingGroup> mySortingGroup;
    engine::Ref<Machine_Kitchen_Hob> myHob;               ///< runtime

    /// Any hob switched on or off.
    void ActivateBurners();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Prop_FryingPan>& d);

private:
    engine::Event::Id onBurners_ = 0, offBurners_ = 0;
};
