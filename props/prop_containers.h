#pragma once
// Containers, stacks and trays as the prop core sees them: the operations a
// pick-up calls to take a prop out again. Declared here with only those
// operations; what the containers do comes with their own work, until then
// the calls change nothing.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

/// A prop that can sit on another prop; picking it up unstacks it.
class Prop_Stackable : public engine::Component {
    DH_COMPONENT(Prop_Stackable, engine::Component)
public:
    void UnStackProp();
    static void describe(engine::Describe<Prop_Stackable>& d);
};

/// A basket, tray or box that holds props.
class Prop_Container : public engine::Component {
    DH_COMPONENT(Prop_Container, engine::Component)
public:
    /// Takes the prop into the next slot, or refuses (the prop then falls).
    void AddProp(engine::GameObject* prop);
    void RemoveProp(engine::GameObject* prop);
    static void describe(engine::Describe<Prop_Container>& d);
};

/// A machine (the washing machine) with slots for props.
class MACHINE_Container : public engine::Component {
    DH_COMPONENT(MACHINE_Container, engine::Component)
public:
    /// Places the prop in a free slot, or refuses (the prop then falls).
    void AddProp(engine::GameObject* prop);
    void RemoveProp(engine::GameObject* prop);
    static void describe(engine::Describe<MACHINE_Container>& d);
};

/// A serving tray, told when it is picked up.
class Prop_Tray : public engine::Component {
    DH_COMPONENT(Prop_Tray, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<Prop_Tray>& d);
};
