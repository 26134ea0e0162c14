/*
 * Opens and shuts three kinds of door. Single and double doors do everything within the tap: they
 * flip doorOpen and set picture, clip, colliders and attached objects from the new value. Sliding
 * doors work in two stages: the tap switches both collider sets off and fires an animator trigger,
 * and the matching set comes on only when the clip calls back at its end. A single door can also
 * report its state to a machine component on another object.
 */
#include "environment/env_doors.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "environment/fixture_helpers.h"
#include "environment/machine_kitchen_dishwasher.h"
#include "environment/machine_kitchen_oven.h"
#include "environment/machine_washing_machine.h"

using namespace fixtures;

namespace {

void enable(const engine::Ref<engine::BoxCollider2D>& collider, bool on) {
    if (auto* c = collider.get()) c->setEnabled(on);
}

void showPicture(const engine::Ref<engine::SpriteRenderer>& renderer, const engine::Asset<engine::Sprite>& sprite,
                 int order) {
    if (auto* r = renderer.get()) {
        r->sprite = sprite;
        r->sortingOrder = order;
    }
}

} // namespace

// ---- ENV_Door ----

void ENV_Door::ActivateDoor() {
    // Flipped before anything else, because all the lines below and SwitchOnMachine read the new
    // state. Tapping a shut door makes it true: open picture at order 2, open clip, the opened
    // collider on and the closed one off.
    doorOpen = !doorOpen;
    showPicture(mySpriteRenderer, doorOpen ? openDoor : closedDoor, doorOpen ? 2 : 1);
    if (hasRailing) setSprite(RailingRenderer, doorOpen ? openRailing : closedRailing);
    play(myAudioSource, doorOpen ? openClip : closeClip);
    // This looks at typeOfMachine alone and not at isConnectedToMachine, so a door set to
    // WashingMachine keeps its colliders unchanged even when it is connected to nothing.
    if (typeOfMachine != MachineType::WashingMachine) {
        enable(DoorColliderOpened, doorOpen);
        enable(DoorColliderClosed, !doorOpen);
    }
    SwitchOnMachine();
    // The mask takes the inverse of doorOpen, while seats, toilet seat and curtain colliders take
    // it directly. The flags are tested one by one, so a door may have several of these roles.
    if (isOutsideDoor) show(maskGO, !doorOpen);
    if (isCarDoor)
        for (const auto& seat : CarSeats) show(seat, doorOpen);
    if (isToiletDoor) show(ToiletSeatGO, doorOpen);
    if (isChangingRoomCurtain) show(ChangingRoomColliders, doorOpen);
}

// Passes on the present doorOpen without changing it. It is registered as an operation of its own,
// so it can also run without a tap.
void ENV_Door::SwitchOnMachine() {
    engine::GameObject* machine = MachineGO.get();
    // Both the flag and the object are needed; with either one lacking, no machine is told. A
    // machine object without the expected component is skipped in the switch below.
    if (!isConnectedToMachine || !machine) return;
    switch (typeOfMachine) {
    case MachineType::Oven:
        // The oven is told whether its light should be on, hence the inverse: a shut door sends
        // true. The other two machines are given doorOpen itself.
        if (auto* oven = machine->getComponent<Machine_Kitchen_Oven>()) oven->TriggerLights(!doorOpen);
        break;
    case MachineType::Dishwasher:
        if (auto* dishwasher = machine->getComponent<Machine_Kitchen_Dishwasher>())
            dishwasher->TriggerParticleEffect(doorOpen);
        break;
    case MachineType::WashingMachine:
        // The value sent is the state of the door, not of the wash: false means the door is shut,
        // which is when the machine washes.
        if (auto* washer = machine->getComponent<Machine_WashingMachine>()) washer->TriggerWashCycle(doorOpen);
        break;
    }
}

void ENV_Door::describe(engine::Describe<ENV_Door>& d) {
    using C = ENV_Door;
    d.field("doorOpen", &C::doorOpen);
    d.field("openDoor", &C::openDoor);
    d.field("closedDoor", &C::closedDoor);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("hasRailing", &C::hasRailing);
    d.field("RailingRenderer", &C::RailingRenderer);
    d.field("openRailing", &C::openRailing);
    d.field("closedRailing", &C::closedRailing);
    d.field("myAudioSource", &C::myAudioSource);
    d.field("openClip", &C::openClip);
    d.field("closeClip", &C::closeClip);
    d.field("DoorColliderOpened", &C::DoorColliderOpened);
    d.field("DoorColliderClosed", &C::DoorColliderClosed);
    // Registered but not touched by ActivateDoor, so the trigger area stays as it is while the
    // solid colliders swap.
    d.field("TriggerCollider", &C::TriggerCollider);
    d.field("isOutsideDoor", &C::isOutsideDoor);
    d.field("maskGO", &C::maskGO);
    d.field("isConnectedToMachine", &C::isConnectedToMachine);
    d.field("typeOfMachine", &C::typeOfMachine);
    d.field("MachineGO", &C::MachineGO);
    d.field("isToiletDoor", &C::isToiletDoor);
    d.field("ToiletSeatGO", &C::ToiletSeatGO);
    d.field("isCarDoor", &C::isCarDoor);
    d.field("CarSeats", &C::CarSeats);
    d.field("isChangingRoomCurtain", &C::isChangingRoomCurtain);
    d.field("ChangingRoomColliders", &C::ChangingRoomColliders);
    d.op("ActivateDoor", &C::ActivateDoor);
    d.op("SwitchOnMachine", &C::SwitchOnMachine);
}

// ---- ENV_DoubleDoor ----

void ENV_DoubleDoor::ActivateDoubleDoor() {
    doorOpen = !doorOpen;
    setSprite(mySpriteRenderer, doorOpen ? openDoor : closedDoor);
    play(myAudioSource, doorOpen ? openClip : closeClip);
    // The open state needs a collider for each of the two leaves, the shut state a single one
    // across both. Taking all three from doorOpen keeps the two arrangements from being on
    // together.
    enable(LeftDoorColliderOpened, doorOpen);
    enable(RightDoorColliderOpened, doorOpen);
    enable(DoorColliderClosed, !doorOpen);
    if (isMaskingDoll) show(maskGO, !doorOpen);
    if (isToiletDoor) show(ToiletSeatGO, doorOpen);
}

void ENV_DoubleDoor::describe(engine::Describe<ENV_DoubleDoor>& d) {
    using C = ENV_DoubleDoor;
    d.field("doorOpen", &C::doorOpen);
    d.field("openDoor", &C::openDoor);
    d.field("closedDoor", &C::closedDoor);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("myAudioSource", &C::myAudioSource);
    d.field("openClip", &C::openClip);
    d.field("closeClip", &C::closeClip);
    d.field("LeftDoorColliderOpened", &C::LeftDoorColliderOpened);
    d.field("RightDoorColliderOpened", &C::RightDoorColliderOpened);
    d.field("DoorColliderClosed", &C::DoorColliderClosed);
    d.field("TriggerCollider", &C::TriggerCollider);
    d.field("isMaskingDoll", &C::isMaskingDoll);
    d.field("maskGO", &C::maskGO);
    d.field("isToiletDoor", &C::isToiletDoor);
    d.field("ToiletSeatGO", &C::ToiletSeatGO);
    d.op("ActivateDoubleDoor", &C::ActivateDoubleDoor);
}

// ---- ENV_SlidingDoors ----

void ENV_SlidingDoors::ActivateDoors() {
    // Comes first whichever way the doors go, so neither collider set is on while they move. If
    // the clip does not call its collider operation at the end, both sets stay off.
    DisableAllColliders();
    if (doorsOpen) {
        trigger(MyAnimator, "Close");
        // The state changes with the tap and not at the end of the animation, so a further tap
        // while the doors still move already asks for the opposite direction.
        doorsOpen = false;
    } else {
        engine::log("mayo 4");
        trigger(MyAnimator, "Open");
        doorsOpen = true;
    }
}

// Does not check doorsOpen: the clip that calls decides which set comes on. It sets both objects,
// so the result does not depend on what was on before.
void ENV_SlidingDoors::OpenDoorCollidersOn() {
    engine::log("mayo 3");
    show(OpenDoorColliders, true);
    show(ClosedDoorCollider, false);
}

// The counterpart for the closing clip; called from the wrong clip it would put the shut collider
// across open doors.
void ENV_SlidingDoors::ClosedDoorCollidersOn() {
    engine::log("mayo 1");
    show(OpenDoorColliders, false);
    show(ClosedDoorCollider, true);
    engine::log("mayo 2");
}

// Switches the two collider objects only and leaves doorsOpen and the animator alone.
void ENV_SlidingDoors::DisableAllColliders() {
    show(OpenDoorColliders, false);
    show(ClosedDoorCollider, false);
}

void ENV_SlidingDoors::describe(engine::Describe<ENV_SlidingDoors>& d) {
    using C = ENV_SlidingDoors;
    d.field("MyAnimator", &C::MyAnimator);
    d.field("doorsOpen", &C::doorsOpen);
    d.field("OpenDoorColliders", &C::OpenDoorColliders);
    d.field("ClosedDoorCollider", &C::ClosedDoorCollider);
    d.op("ActivateDoors", &C::ActivateDoors);
    d.op("OpenDoorCollidersOn", &C::OpenDoorCollidersOn);
    d.op("ClosedDoorCollidersOn", &C::ClosedDoorCollidersOn);
    d.op("DisableAllColliders", &C::DisableAllColliders);
}
