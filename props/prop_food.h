#pragma once
// Food, drink and consumables as the prop core and the drag controller see
// them: the calls made at pick-up and release. Declared here with only those
// operations; eating, pouring, dispensing and paper rolls in holders come with
// their own work and are not built yet: until then the calls change nothing.
#include "engine/core/component.h"

/// Food (prop tagged "Food"): the drag controller calls OnTouchEnded after the prop's own release.
class Prop_Food : public engine::Component {
    DH_COMPONENT(Prop_Food, engine::Component)
public:
    void OnTouchEnded();
    static void describe(engine::Describe<Prop_Food>& d);
};

/// A slice taken from a pizza (kind flag isSliceOfPizza).
class Prop_Food_PizzaSlice : public engine::Component {
    DH_COMPONENT(Prop_Food_PizzaSlice, engine::Component)
public:
    void SelectPortion();
    void CheckIfLastPortion();
    static void describe(engine::Describe<Prop_Food_PizzaSlice>& d);
};

/// A sweet (kind flag isCandy).
class Prop_Candy : public engine::Component {
    DH_COMPONENT(Prop_Candy, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_Candy>& d);
};

/// A sheet of toilet paper (kind flag isToiletPaper).
class Prop_ToiletPaper : public engine::Component {
    DH_COMPONENT(Prop_ToiletPaper, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_ToiletPaper>& d);
};

/// A sheet of kitchen paper (kind flag isKitchenPaper).
class Prop_KitchenPaper_Sheet : public engine::Component {
    DH_COMPONENT(Prop_KitchenPaper_Sheet, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_KitchenPaper_Sheet>& d);
};

/// Toiletries; a perfume (tag "Perfume") sprays while held, a toilet roll
/// (tag "ToiletRoll") goes into a holder it is released over.
class Prop_Toiletry : public engine::Component {
    DH_COMPONENT(Prop_Toiletry, engine::Component)
public:
    void SprayPerfume(bool spray);
    /// At release, when no paw took the roll. Not built yet: does nothing.
    void CheckIfRollSHouldGoInHolder();
    static void describe(engine::Describe<Prop_Toiletry>& d);
};

/// A kitchen roll (tag "KitchenRoll"), which goes into a holder it is released over.
class Prop_KitchenPaper_Roll : public engine::Component {
    DH_COMPONENT(Prop_KitchenPaper_Roll, engine::Component)
public:
    /// At release, when no paw took the roll. Not built yet: does nothing.
    void CheckIfRollSHouldGoInHolder();
    static void describe(engine::Describe<Prop_KitchenPaper_Roll>& d);
};

/// Marks a frying pan, whose particle effect draws with the held pan.
class Prop_FryingPan : public engine::Component {
    DH_COMPONENT(Prop_FryingPan, engine::Component)
public:
    static void describe(engine::Describe<Prop_FryingPan>& d);
};
