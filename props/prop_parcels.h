#pragma once
// Parcels that release items, as the prop core sees them at pick-up. Declared
// here with only the pick-up call; opening them comes with their own work,
// until then the calls change nothing.
#include "engine/core/component.h"

/// Tag "DeliveryBox".
class Prop_DeliveryBox : public engine::Component {
    DH_COMPONENT(Prop_DeliveryBox, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_DeliveryBox>& d);
};

/// Tag "PizzaBox".
class Prop_PizzaBox_Closed : public engine::Component {
    DH_COMPONENT(Prop_PizzaBox_Closed, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_PizzaBox_Closed>& d);
};

/// Tag "GroceryBag".
class Prop_GroceryBag : public engine::Component {
    DH_COMPONENT(Prop_GroceryBag, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_GroceryBag>& d);
};

/// Tag "GroceryBag", the school's variant (used when a bag has no Prop_GroceryBag).
class Prop_GroceryBag_SCHOOL : public engine::Component {
    DH_COMPONENT(Prop_GroceryBag_SCHOOL, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_GroceryBag_SCHOOL>& d);
};
