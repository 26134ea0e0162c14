#pragma once
// Containers, stacks and trays: props and fixtures that hold other props.
//
// A container (a basket, a box, a trolley's basket: a scene object tagged
// "Container" with a Prop_Container and a box collider) takes a dropped prop
// into the next of ten fixed slots; the washing machine (tagged "Machine",
// MACHINE_Container) takes up to five and mirrors them in PERSISTENCE so they
// outlive scene changes. Both are stacks: only the prop added last can be
// touched, because every prop below it has its collider switched off, and the
// top prop's collider covers the whole container, so touching the container
// picks up its top prop.
//
// Choices beyond the game's rules:
// - A prop leaving from below the top (possible once a scene load has
//   switched every prop's collider back on) is taken out of its slot and the
//   props above it move down one slot each, so the slot table never holds a
//   prop that has left. Slots whose prop has been destroyed are dropped the
//   same way before a prop is added or removed.
// - MACHINE_Container.slotOffset (scene data, default 0, 0) is added to the
//   machine's slot positions, which are fixed numbers local to the props
//   root; it lets a level put its machine somewhere other than where that
//   table was drawn. Keep it (0, 0) for the table's own place.
// - A prop in the machine has its draw group switched off, so its sprites draw
//   by their own draw layers. Props whose sprites all draw in "Default" would
//   then vanish behind the house; MACHINE_Container.propDrawLayer (scene
//   data) keeps the group on instead, in that layer, with draw order
//   propDrawOrder + slot, so the props show inside the drum. Later landings
//   of other props step that order back like every prop's, so give the
//   layer to the drum's contents alone (the shipped machine draws its body
//   one layer behind and its door one layer in front).
// - The machine re-records itself as the machine of the props it takes over
//   from PERSISTENCE, so picking one of them up frees its slot even before
//   the scene-load rules point the prop at the new machine.
// - Showing a level's props again after a scene load switches every prop's
//   collider on; a frame after each scene load, containers and the machine
//   switch the colliders below their top prop off again (the top one is left
//   as it is, so a hidden prop stays untouchable).
// - Collider switching looks through the held prop's Prop_Controller
//   (myBoxCollider2D), else the root's own box collider.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"
#include "engine/core/types.h"

#include <array>
#include <string>

namespace engine {
class BoxCollider2D;
class Collider;
class GameObject;
class SortingGroup;
} // namespace engine
class Prop_Controller;

/// A prop that can sit on another prop. Stacks come from the scene data (the
/// upper prop's root placed under the lower prop, `isStacked` on the upper
/// one, `hasStackedProp` on the lower one); picking the upper prop up
/// unstacks it. Lives on a child two levels below the prop's root. When the
/// scene data leaves `otherPropGO` unset on a stacked prop, the nearest
/// Prop_Stackable above the prop's root is taken as the one underneath.
class Prop_Stackable : public engine::Component {
    DH_COMPONENT(Prop_Stackable, engine::Component)
public:
    bool canBeStackedOn = false;       ///< editor: another prop may be put on this one
    bool canStackOnOtherProps = false; ///< editor: this prop may be put on another
    bool overProp = false;             ///< over a prop it could stack on
    bool isStacked = false;            ///< editor: sits on top of another prop
    bool hasStackedProp = false;       ///< editor: carries a prop on top
    engine::Ref<engine::GameObject> otherPropGO;      ///< the prop underneath (its stackable's object)
    engine::Ref<Prop_Controller> myPropController;    ///< found among the parents when created
    engine::Ref<engine::SortingGroup> mySortingGroup; ///< the draw group found among the parents when created

    /// At pick-up: frees a stacked prop from the one underneath.
    void UnStackProp();

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Prop_Stackable>& d);
};

/// A basket, box or trolley basket with ten slots.
class Prop_Container : public engine::Component {
    DH_COMPONENT(Prop_Container, engine::Component)
public:
    static constexpr int kSlots = 10;

    bool containerIsFull = false; ///< all ten slots are filled
    int slotsFilled = 0;          ///< props held; also the next free slot
    engine::Ref<engine::GameObject> firstProp, secondProp, thirdProp, fourthProp, fifthProp, sixthProp,
        seventhProp, eightProp, ninthProp, tenthProp;
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D; ///< its own collider, found when created
    engine::Ref<engine::Collider> myPropMask;           ///< editor: switched on once the container is full

    /// Local position of each slot and the offset that puts a held prop's
    /// collider over the container's.
    static const std::array<engine::Vec3, kSlots> kSlotPositions;

    /// Takes the prop into the next slot, or refuses (the prop then falls):
    /// when full, or when the prop is or carries a container.
    void AddProp(engine::GameObject* GObeingAdded);
    /// The prop is being picked up out of the container.
    void RemoveProp(engine::GameObject* GObeingRemoved);

    /// The slot fields in slot order.
    std::array<engine::Ref<engine::GameObject>*, kSlots> slots();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(engine::Describe<Prop_Container>& d);

private:
    void place(int slot, engine::GameObject& prop);
    void dropMissing();
    engine::Sequence UntouchLowerPropsNextFrame();
    engine::Event::Id sceneLoaded_ = 0;
};

/// The washing machine's five slots, mirrored in PERSISTENCE.
class MACHINE_Container : public engine::Component {
    DH_COMPONENT(MACHINE_Container, engine::Component)
public:
    static constexpr int kSlots = 5;

    bool containerIsFull = false; ///< all five slots are filled
    int slotsFilled = 0;          ///< props held
    engine::Ref<engine::GameObject> firstProp, secondProp, thirdProp, fourthProp, fifthProp;
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D; ///< the machine's collider
    engine::Vec2 slotOffset{0.0f, 0.0f};                ///< editor: added to the slot positions (see above)
    std::string propDrawLayer;                          ///< editor: see the choices above; empty = group off
    int propDrawOrder = 0;                              ///< editor: draw order of slot 0 when propDrawLayer is set

    /// Slot positions local to the props root.
    static const std::array<engine::Vec3, kSlots> kSlotPositions;

    /// Places the prop in a free slot, or refuses (the prop then falls).
    void AddProp(engine::GameObject* GObeingAdded);
    /// The prop is being picked up out of the machine.
    void RemoveProp(engine::GameObject* GObeingRemoved);

    std::array<engine::Ref<engine::GameObject>*, kSlots> slots();

    void onCreate() override;
    void onFirstFrame() override;
    static void describe(engine::Describe<MACHINE_Container>& d);

private:
    void place(int slot, engine::GameObject& prop);
    void dropMissing();
    void mirror();
    engine::Sequence UntouchLowerPropsNextFrame();
};

/// A tray in a dispenser: the first time it is picked up, a fresh copy of
/// `clonedTray` appears where it stood, and the picked tray shows its sprite.
class Prop_Tray : public engine::Component {
    DH_COMPONENT(Prop_Tray, engine::Component)
public:
    bool oneUse = false;             ///< true until the first pick-up
    engine::TemplateRef clonedTray;  ///< editor: what is left in its place
    engine::Vec3 spawnLocation{0.0f}; ///< where the tray stood when created
    engine::Ref<engine::GameObject> newTray; ///< the copy made

    void OnSelect();

    void onCreate() override;
    static void describe(engine::Describe<Prop_Tray>& d);
};
