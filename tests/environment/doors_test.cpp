// Doors: a finger opens and shuts a door with everything that hangs on it
// (pictures, sounds, solid shapes, masks, seats, curtains), the machine behind
// an appliance door is told, double and sliding doors swap their colliders,
// and the school's front door hands out its three deliveries in turn.
#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/pack.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_doors.h"
#include "environment/env_front_door_school.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/environment/fixture_scene.h"

namespace fixture_tests {
namespace {

// The helpers read the live scene by path, such as "Door/Railing" for a child of Door. shown reads
// the object's own active flag, on reads only a box collider's enabled flag, and picture gives the
// asset path of the sprite drawn now. The path has to name an existing object that carries the
// component asked for.
class Doors : public FixtureTest {
  public:
    bool shown(const std::string& path) { return obj(path)->activeSelf(); }
    bool on(const std::string& path) { return comp<engine::BoxCollider2D>(path).enabled(); }
    std::string picture(const std::string& path) { return comp<engine::SpriteRenderer>(path).sprite.path(); }
};

// A door with every optional part: railing, outside mask, toilet seat, car seats
// and changing-room colliders.
constexpr const char* kDoor = R"({"name": "Door", "layer": "LayerTappable", "components": [
    {"type": "BoxCollider2D", "size": [1.2, 2.2], "isTrigger": true},
    {"type": "Tap_Controller", "triggerDoor": true},
    {"type": "SpriteRenderer", "sprite": "art/fixtures/door_closed.svg"},
    {"type": "AudioSource"},
    {"type": "ENV_Door", "openDoor": "art/fixtures/door_open.svg", "closedDoor": "art/fixtures/door_closed.svg",
     "mySpriteRenderer": ".", "myAudioSource": ".", "openClip": "sounds/door.wav", "closeClip": "sounds/tap.wav",
     "hasRailing": true, "RailingRenderer": "Railing",
     "openRailing": "art/fixtures/star_on.svg", "closedRailing": "art/fixtures/star_off.svg",
     "DoorColliderOpened": "Opened", "DoorColliderClosed": "Closed", "TriggerCollider": ".",
     "isOutsideDoor": true, "maskGO": "Mask", "isToiletDoor": true, "ToiletSeatGO": "Seat",
     "isCarDoor": true, "CarSeats": ["CarSeat1", "CarSeat2"],
     "isChangingRoomCurtain": true, "ChangingRoomColliders": "Cubicle"}],
  "children": [
    {"name": "Railing", "components": [{"type": "SpriteRenderer", "sprite": "art/fixtures/star_off.svg"}]},
    {"name": "Opened", "components": [{"type": "BoxCollider2D", "enabled": false}]},
    {"name": "Closed", "components": [{"type": "BoxCollider2D"}]},
    {"name": "Mask"}, {"name": "Seat", "active": false}, {"name": "CarSeat1", "active": false},
    {"name": "CarSeat2", "active": false}, {"name": "Cubicle", "active": false}]})";

// kDoor loads in the shut state: Opened is disabled, Closed is enabled, the mask shows, and the
// seats and the cubicle are hidden. Each optional part is therefore seen to change on the first
// tap, and the later taps prove that it changes back.
TEST_F(Doors, AFingerOpensAndShutsADoorWithEverythingOnIt) {
    one(kDoor);
    ENV_Door& door = comp<ENV_Door>("Door");
    // Each tap flips the door, so the expected states run open, shut, open. The third pass shows
    // that a door which has been shut by a tap can be opened again.
    for (bool open : {true, false, true}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        // The door carries a Tap_Controller, so this sends a real touch to the centre of its 1.2
        // by 2.2 trigger box. The operation name is used only for objects without that component.
        tap("Door", "ActivateDoor");
        EXPECT_EQ(door.doorOpen, open);
        EXPECT_EQ(picture("Door"), open ? "art/fixtures/door_open.svg" : "art/fixtures/door_closed.svg");
        // The scene text gives no sorting order, so the 2 and the 1 have to come from the door
        // itself. A new state added to the door must set the order as well as the picture.
        EXPECT_EQ(comp<engine::SpriteRenderer>("Door").sortingOrder, open ? 2 : 1);
        EXPECT_EQ(picture("Door/Railing"), open ? "art/fixtures/star_on.svg" : "art/fixtures/star_off.svg");
        // The whole string is compared, so a second clip, or a stop before the play, would fail
        // here as surely as the wrong clip.
        EXPECT_EQ(soundOfTap(), open ? "play sounds/door.wav" : "play sounds/tap.wav");
        // The two solid shapes are opposites: exactly one is enabled in either state, so the
        // doorway is never left with both or with neither after a tap.
        EXPECT_EQ(on("Door/Opened"), open);
        EXPECT_EQ(on("Door/Closed"), !open);
        EXPECT_EQ(shown("Door/Mask"), !open) << "the outside mask covers while shut";
        EXPECT_EQ(shown("Door/Seat"), open);
        EXPECT_EQ(shown("Door/CarSeat1"), open);
        EXPECT_EQ(shown("Door/CarSeat2"), open);
        EXPECT_EQ(shown("Door/Cubicle"), open);
    }
}

// The three machines are built first as objects of their own, and each door is pointed at one
// afterwards. These doors have no picture, sound or Tap_Controller, so ActivateDoor is called
// directly and has to work with those optional fields left unset.
TEST_F(Doors, AnApplianceDoorTellsItsMachineAndAWashingMachineDoorKeepsItsColliders) {
    one(R"({"name": "Oven", "components": [{"type": "Machine_Kitchen_Oven", "OvenLight": "Light"}],
            "children": [{"name": "Light", "components": [{"type": "SpriteRenderer", "enabled": false}]}]})");
    one(R"({"name": "Dishwasher", "components": [{"type": "Machine_Kitchen_Dishwasher", "DishwasherDrawer": "Rack"}],
            "children": [{"name": "Rack", "components": [{"type": "SpriteRenderer", "enabled": false}]}]})");
    one(R"({"name": "Washer", "components": [{"type": "Animator"},
            {"type": "Machine_WashingMachine", "washCycleAnimator": "."}]})");
    // Builds a shut door whose typeOfMachine is the given type and whose MachineGO is the object
    // named by machine. Type and object are separate arguments so that a mismatched pair can be
    // made too. The returned pointer belongs to the game's object and lasts only as long as that
    // object.
    auto door = [&](const std::string& name, const std::string& type, const std::string& machine) {
        one(R"({"name": ")" + name + R"(", "components": [{"type": "ENV_Door", "isConnectedToMachine": true,
                "typeOfMachine": ")" + type + R"(",
                "DoorColliderOpened": "Opened", "DoorColliderClosed": "Closed"}],
              "children": [{"name": "Opened", "components": [{"type": "BoxCollider2D", "enabled": false}]},
                           {"name": "Closed", "components": [{"type": "BoxCollider2D"}]}]})");
        ENV_Door* d = &comp<ENV_Door>(name);
        d->MachineGO = obj(machine); // the machine stands in another file of this test
        return d;
    };
    // Both the light and the rack start with their renderer disabled, so a true result means that
    // the machine was told and switched it on.
    auto lit = [&](const std::string& path) { return comp<engine::SpriteRenderer>(path).enabled(); };

    // The light is already off at load, so it is the second call, which shuts the door, that
    // proves the oven hears from it.
    ENV_Door* oven = door("OvenDoor", "Oven", "Oven");
    oven->ActivateDoor();
    EXPECT_FALSE(lit("Oven/Light")) << "the oven light is off while the door is open";
    oven->ActivateDoor();
    EXPECT_TRUE(lit("Oven/Light"));

    ENV_Door* dishwasher = door("DishwasherDoor", "Dishwasher", "Dishwasher");
    // The dishwasher works the other way round from the oven: its rack is drawn when the door
    // opens, not when it shuts.
    dishwasher->ActivateDoor();
    EXPECT_TRUE(lit("Dishwasher/Rack"));

    ENV_Door* washer = door("WasherDoor", "WashingMachine", "Washer");
    // The washer is observed only through the log, which is shared by everything in the test, so
    // old messages are dropped first. It is not cleared again between the two calls: the quotes
    // and the capital A keep 'Deactivate' from matching the later search for 'Activate'.
    engine::Log::clear();
    washer->ActivateDoor();
    EXPECT_TRUE(engine::Log::contains("'Deactivate'")) << "opening stops the wash";
    washer->ActivateDoor();
    EXPECT_TRUE(engine::Log::contains("'Activate'")) << "shutting starts it";
    // This third call opens the door once more. An ordinary door would now have Opened enabled and
    // Closed disabled; here both still have the values they were loaded with.
    washer->ActivateDoor();
    EXPECT_FALSE(on("WasherDoor/Opened")) << "a washing-machine door keeps its colliders";
    EXPECT_TRUE(on("WasherDoor/Closed"));

    // Not connected, or a machine of another kind there: nothing is told.
    oven->isConnectedToMachine = false;
    // Two calls have left this door shut and the light on. This one opens it, which would put the
    // light out if the oven were still being told.
    oven->ActivateDoor();
    EXPECT_TRUE(lit("Oven/Light"));
    // The door says Dishwasher but points at the oven, which has no dishwasher component. Opening
    // it must leave the light as it was instead of failing or reaching the wrong machine.
    ENV_Door* wrong = door("WrongDoor", "Dishwasher", "Oven");
    wrong->ActivateDoor();
    EXPECT_TRUE(lit("Oven/Light"));
}

// The wardrobe has no Tap_Controller, so tap calls the operation by name and no frame runs.
// Everything checked here has to be done inside ActivateDoubleDoor itself, not left for a later
// update.
TEST_F(Doors, ADoubleDoorSwapsBothLeavesForTheShutDoor) {
    one(R"({"name": "Wardrobe", "components": [{"type": "SpriteRenderer"}, {"type": "AudioSource"},
            {"type": "ENV_DoubleDoor", "openDoor": "art/fixtures/door_open.svg", "closedDoor": "art/fixtures/door_closed.svg",
             "mySpriteRenderer": ".", "myAudioSource": ".", "openClip": "sounds/door.wav", "closeClip": "sounds/tap.wav",
             "LeftDoorColliderOpened": "Left", "RightDoorColliderOpened": "Right", "DoorColliderClosed": "Closed",
             "isMaskingDoll": true, "maskGO": "Mask", "isToiletDoor": true, "ToiletSeatGO": "Seat"}],
          "children": [{"name": "Left", "components": [{"type": "BoxCollider2D", "enabled": false}]},
                       {"name": "Right", "components": [{"type": "BoxCollider2D", "enabled": false}]},
                       {"name": "Closed", "components": [{"type": "BoxCollider2D"}]},
                       {"name": "Mask"}, {"name": "Seat", "active": false}]})");
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        tap("Wardrobe", "ActivateDoubleDoor");
        EXPECT_EQ(comp<ENV_DoubleDoor>("Wardrobe").doorOpen, open);
        EXPECT_EQ(picture("Wardrobe"), open ? "art/fixtures/door_open.svg" : "art/fixtures/door_closed.svg");
        EXPECT_EQ(soundOfTap(), open ? "play sounds/door.wav" : "play sounds/tap.wav");
        // Left and Right always agree with each other and oppose Closed: two shapes stand for the
        // open leaves, one for the shut door.
        EXPECT_EQ(on("Wardrobe/Left"), open);
        EXPECT_EQ(on("Wardrobe/Right"), open);
        EXPECT_EQ(on("Wardrobe/Closed"), !open);
        EXPECT_EQ(shown("Wardrobe/Mask"), !open);
        EXPECT_EQ(shown("Wardrobe/Seat"), open);
    }
}

// The town's sliding-door animation: 0.6 s each way, colliders at the end.
TEST_F(Doors, SlidingDoorsBlockNothingWhileTheLeavesMove) {
    // Open and Shut are whole objects switched active or inactive, not colliders being enabled,
    // which is why this test uses shown and not on. The doors load shut, with only Shut active.
    one(R"({"name": "Sliding", "components": [
              {"type": "Animator", "controller": "anim/doors/sliding_doors.controller.json"},
              {"type": "ENV_SlidingDoors", "MyAnimator": ".", "OpenDoorColliders": "Open", "ClosedDoorCollider": "Shut"}],
            "children": [{"name": "LeftLeaf"}, {"name": "RightLeaf"}, {"name": "Open", "active": false}, {"name": "Shut"}]})");
    ENV_SlidingDoors& doors = comp<ENV_SlidingDoors>("Sliding");
    auto neither = [&] { return !shown("Sliding/Open") && !shown("Sliding/Shut"); };

    // The flag flips at once, while the colliders wait for the animation: both go off now and the
    // right one comes on at the end. Code that reads doorsOpen learns where the doors are heading,
    // not where they have arrived.
    doors.ActivateDoors();
    EXPECT_TRUE(doors.doorsOpen);
    EXPECT_TRUE(engine::Log::contains("mayo 4"));
    EXPECT_TRUE(neither());
    // 0.3 s is half of the 0.6 s opening, so the next call lands in the middle of it.
    game->runFor(0.3, kFrame);
    doors.ActivateDoors(); // a second tap while they are still opening
    EXPECT_FALSE(doors.doorsOpen);
    EXPECT_TRUE(neither());
    // This makes 0.5 s since the first call, still short of the 0.6 s at which the opening would
    // end.
    game->runFor(0.2, kFrame);
    EXPECT_TRUE(neither()) << "nothing comes on before an animation ends";
    // The total is now 1.7 s. Even if the opening runs out at 0.6 s before a full closing of 0.6 s
    // follows, all is over by about 1.2 s. The last request wins, so only Shut is active.
    game->runFor(1.2, kFrame);
    EXPECT_TRUE(engine::Log::contains("mayo 1"));
    EXPECT_TRUE(engine::Log::contains("mayo 2"));
    EXPECT_FALSE(shown("Sliding/Open"));
    EXPECT_TRUE(shown("Sliding/Shut"));

    // With the log emptied, the message looked for below can only come from this opening. The 0.8
    // s run covers one 0.6 s animation with some to spare.
    engine::Log::clear();
    doors.ActivateDoors();
    game->runFor(0.8, kFrame);
    EXPECT_TRUE(engine::Log::contains("mayo 3"));
    EXPECT_TRUE(shown("Sliding/Open"));
    EXPECT_FALSE(shown("Sliding/Shut"));
}

TEST_F(Doors, TheSchoolFrontDoorDeliversIceCreamPizzaAndBurgersInTurn) {
    // Plain parcels stand in for the town's.
    auto pack = engine::Pack::fromSettings(fixturePackSettings(), DH_SOURCE_DIR "/content/common");
    // Each template object bears the last part of its path as its name, which is how a delivered
    // parcel is recognised below. The templates are added before the pack is moved into the game.
    for (const char* name : {"ice_cream_bag", "pizza_box", "burger_bag"})
        pack->addTemplate(std::string("props/") + name, std::make_unique<engine::GameObject>(name));
    game->usePack(std::move(pack));
    one(R"({"name": "Registry", "components": [{"type": "PERSISTENCE"}]})");
    one(R"({"name": "Props", "components": [{"type": "PERSIST_PROPS", "iceCreamBag": "props/ice_cream_bag",
              "pizzaBox": "props/pizza_box", "burgerBag": "props/burger_bag"}]})");
    one(R"({"name": "FrontDoor", "components": [{"type": "Animator"}, {"type": "SpriteRenderer"},
              {"type": "ENV_FrontDoor_SCHOOL", "frontDoorAnimator": ".", "myAnimator": ".", "mySpriteRenderer": ".",
               "iceCreamGuySprite": "art/props/ice_cream.svg", "pizzaGuySprite": "art/props/pizza_slice.svg",
               "burgerGuySprite": "art/props/sandwich.svg", "DeliveryBoxPosition": [3, -1, 0]}]})");
    // A frame lets the objects start up. By then the door has registered its animator with the
    // registry and found the prop list, though neither link is written in its scene text.
    frames(1);
    ENV_FrontDoor_SCHOOL& door = comp<ENV_FrontDoor_SCHOOL>("FrontDoor");
    EXPECT_EQ(PERSISTENCE::instance->frontDoorAnimator.get(), &comp<engine::Animator>("FrontDoor"));
    EXPECT_EQ(door.propsParent.get(), obj("Props"));

    // The counter is static, so it outlives the door and any one game. It is set to 1 to make ice
    // cream the first turn whatever ran before, and set back at the end for the tests that follow.
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
    // Four rows for three deliveries: the last repeats the first, which proves that the counter
    // wraps round after the burgers.
    const struct {
        const char* person;
        const char* parcel;
    } turns[] = {{"art/props/ice_cream.svg", "ice_cream_bag"},
                 {"art/props/pizza_slice.svg", "pizza_box"},
                 {"art/props/sandwich.svg", "burger_bag"},
                 {"art/props/ice_cream.svg", "ice_cream_bag"}};
    for (const auto& t : turns) {
        SCOPED_TRACE(t.parcel);
        // A delivery adds exactly one root object, placed last in the list. Counting the roots
        // first makes sure that back() is the new parcel and not something that was already there.
        size_t before = game->roots().size();
        door.ActivateDelivery();
        EXPECT_EQ(picture("FrontDoor"), t.person);
        ASSERT_EQ(game->roots().size(), before + 1);
        engine::GameObject* parcel = game->roots().back();
        EXPECT_EQ(parcel->name(), t.parcel);
        EXPECT_FALSE(parcel->isPersistent()) << "it joins the persistent props only when collected";
        EXPECT_EQ(parcel->position(), engine::Vec3(3, -1, 0));
    }
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
}

} // namespace
} // namespace fixture_tests
