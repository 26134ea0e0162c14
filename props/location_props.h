#pragma once
// Holiday, Halloween and farm pieces a prop calls at pick-up, release and
// landing. Declared here with only those calls; their behaviour comes with the
// location mechanics and is not built yet: until then the calls change nothing
// (a plate refuses every prop, which then falls).
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

/// A dish in the holiday oven (kind flag isDish).
class XMAS_Dinner_Dish : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_Dish, engine::Component)
public:
    void RemoveDishFromOven();
    static void describe(engine::Describe<XMAS_Dinner_Dish>& d);
};

/// A portion of the holiday dinner (kind flag isportion).
class XMAS_Dinner_Serving : public engine::Component {
    DH_COMPONENT(XMAS_Dinner_Serving, engine::Component)
public:
    void SelectPortion();
    void CheckIfLastPortion();
    static void describe(engine::Describe<XMAS_Dinner_Serving>& d);
};

/// A present slot under the tree (the prop's presentSlot).
class XMAS_Present : public engine::Component {
    DH_COMPONENT(XMAS_Present, engine::Component)
public:
    void RemoveGiftFromTree();
    static void describe(engine::Describe<XMAS_Present>& d);
};

/// A plate that food props lie on (tag "Plate" on its trigger).
class XMAS_Plate : public engine::Component {
    DH_COMPONENT(XMAS_Plate, engine::Component)
public:
    /// A prop released over the plate: the plate parents it and sets its
    /// onPlate, or refuses (the prop then falls). Not built yet: refuses.
    void AddFoodProp(engine::GameObject* prop);
    void RemoveFoodProp(engine::GameObject* prop);
    static void describe(engine::Describe<XMAS_Plate>& d);
};

/// A prop in a stocking (kind flag isInStocking).
class XMAS_Stocking : public engine::Component {
    DH_COMPONENT(XMAS_Stocking, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<XMAS_Stocking>& d);
};

/// Halloween candy (kind flag isHalloweenCandy).
class HALLOWEEN_Candy : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Candy, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Candy>& d);
};

/// A Halloween potion (kind flag isHalloweenPotion).
class HALLOWEEN_Potion : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Potion, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Potion>& d);
};

/// A farm animal's face, which can sleep.
class FARM_Animal_Face : public engine::Component {
    DH_COMPONENT(FARM_Animal_Face, engine::Component)
public:
    void Sleep(bool state);
    static void describe(engine::Describe<FARM_Animal_Face>& d);
};
