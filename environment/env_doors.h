#pragma once
// Doors a tap opens and shuts: cupboard, appliance, car, toilet and outside
// doors (ENV_Door), wardrobe-style double doors and animated sliding doors.
// Each is two-state and starts in the state its scene data gives; the state is
// not remembered across scene loads. References left unset are skipped.
//
// ENV_Door swaps its picture (closed draws at order 1, open at 2) and a
// railing's, plays its clip and swaps its solid colliders, except behind a
// washing machine, whose door keeps its colliders as they are. The machine
// behind the door is told: the oven light is on while the door is shut, the
// dishwasher steams when opened, the washing machine washes while shut.
// An outside door's mask shows while it is shut; a car door shows the car's
// seats, a toilet door the seat and a changing-room curtain its colliders
// while open.
//
// ENV_SlidingDoors turns both collider sets off when tapped and leaves them
// off until the opening or closing animation calls OpenDoorCollidersOn or
// ClosedDoorCollidersOn at its end.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

class ENV_Door : public engine::Component {
    DH_COMPONENT(ENV_Door, engine::Component)
  public:
    DH_ENUM(MachineType, Oven = 0, Dishwasher = 1, WashingMachine = 2)

    bool doorOpen = false;
    engine::Asset<engine::Sprite> openDoor, closedDoor;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    bool hasRailing = false;
    engine::Ref<engine::SpriteRenderer> RailingRenderer;
    engine::Asset<engine::Sprite> openRailing, closedRailing;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Asset<engine::AudioClip> openClip, closeClip;
    engine::Ref<engine::BoxCollider2D> DoorColliderOpened, DoorColliderClosed;
    /// The door's trigger area, read by characters and props.
    engine::Ref<engine::BoxCollider2D> TriggerCollider;
    bool isOutsideDoor = false;
    engine::Ref<engine::GameObject> maskGO; ///< shown while an outside door is shut
    bool isConnectedToMachine = false;
    MachineType typeOfMachine = MachineType::Oven;
    engine::Ref<engine::GameObject> MachineGO;
    bool isToiletDoor = false;
    engine::Ref<engine::GameObject> ToiletSeatGO; ///< shown while the toilet door is open
    bool isCarDoor = false;
    std::vector<engine::Ref<engine::GameObject>> CarSeats; ///< shown while the car door is open
    bool isChangingRoomCurtain = false;
    engine::Ref<engine::GameObject> ChangingRoomColliders; ///< active while the curtain is open

    /// The tap: opens a shut door, shuts an open one.
    void ActivateDoor();
    /// Tells the machine behind the door (if any) the door's state.
    void SwitchOnMachine();

    static void describe(engine::Describe<ENV_Door>& d);
};

class ENV_DoubleDoor : public engine::Component {
    DH_COMPONENT(ENV_DoubleDoor, engine::Component)
  public:
    bool doorOpen = false;
    engine::Asset<engine::Sprite> openDoor, closedDoor;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Asset<engine::AudioClip> openClip, closeClip;
    engine::Ref<engine::BoxCollider2D> LeftDoorColliderOpened, RightDoorColliderOpened, DoorColliderClosed;
    engine::Ref<engine::BoxCollider2D> TriggerCollider;
    bool isMaskingDoll = false;
    engine::Ref<engine::GameObject> maskGO; ///< shown while a masking door is shut
    bool isToiletDoor = false;
    engine::Ref<engine::GameObject> ToiletSeatGO;

    void ActivateDoubleDoor();

    static void describe(engine::Describe<ENV_DoubleDoor>& d);
};

class ENV_SlidingDoors : public engine::Component {
    DH_COMPONENT(ENV_SlidingDoors, engine::Component)
  public:
    /// Has the triggers "Open" and "Close"; its clips call the two collider operations at their ends.
    engine::Ref<engine::Animator> MyAnimator;
    bool doorsOpen = false;
    engine::Ref<engine::GameObject> OpenDoorColliders;  ///< the colliders of the open doors
    engine::Ref<engine::GameObject> ClosedDoorCollider; ///< the collider of the shut doors

    void ActivateDoors();
    void OpenDoorCollidersOn();
    void ClosedDoorCollidersOn();
    void DisableAllColliders();

    static void describe(engine::Describe<ENV_SlidingDoors>& d);
};
