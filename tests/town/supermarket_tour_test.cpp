// Level 1 of the town, played by finger: the supermarket's two cabinets, the
// pet shop's pet button, the shopping-bag and backpack buttons, the
// laundrette's washing machine and its button, and the shop trolley. Each
// mechanic is started as a child would (a tap where it is drawn, after a pan
// to it) and checked in the game's state.
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/ui/ui_button.h"
#include "environment/env_doors.h"
#include "locations/generator_buttons.h"
#include "props/prop_controller.h"
#include "state/persistence.h"
#include "tests/town/town_tour.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using town_tour::TownTour;

class Supermarket : public TownTour {};

TEST_F(Supermarket, EachPadlockOpensItsCabinetOnceAndItStaysOpenAfterTheMap) {
    struct Case {
        const char* cabinet;
        const char* cover;
        const char* shelves; // "" for a cabinet with no collider group
        bool PERSISTENCE::*flag;
        size_t contents;
    };
    for (const Case& c : {Case{"SupermarketCabinets/ShelfCabinet", "Shutter", "Shelves",
                               &PERSISTENCE::T01_SupermarketIsOpen_01, 7},
                          Case{"SupermarketCabinets/Fridge", "Door", "", &PERSISTENCE::T01_SupermarketIsOpen_02, 5}}) {
        SCOPED_TRACE(c.cabinet);
        const std::string cabinet = c.cabinet;
        const size_t before = propCount();
        tapObject((cabinet + "/Padlock").c_str());
        EXPECT_FALSE(find((cabinet + "/" + c.cover).c_str()).activeSelf());
        EXPECT_FALSE(find((cabinet + "/Padlock").c_str()).activeSelf());
        if (*c.shelves) EXPECT_TRUE(find((cabinet + "/" + c.shelves).c_str()).activeInHierarchy());
        EXPECT_TRUE(PERSISTENCE::instance.get()->*c.flag);
        run(1.0);
        const auto made = propsSince(before);
        ASSERT_EQ(made.size(), c.contents);
        for (engine::GameObject* o : made) {
            EXPECT_TRUE(resting(o)) << where(o) << " stands where it was put";
            EXPECT_EQ(o->getComponent<Prop_Controller>()->FloorLayer, -1) << o->name() << " is on a shelf";
        }
    }
    const size_t opened = propCount();
    revisit(1);
    EXPECT_FALSE(find("SupermarketCabinets/ShelfCabinet/Shutter").activeSelf());
    EXPECT_TRUE(find("SupermarketCabinets/ShelfCabinet/Shelves").activeInHierarchy());
    EXPECT_FALSE(find("SupermarketCabinets/Fridge/Door").activeSelf());
    EXPECT_EQ(propCount(), opened) << "no second copy of the contents";
}

TEST_F(Supermarket, ThePetButtonBringsThePetsInTurnWithTheirFoodAndStartsAgainOnEveryVisit) {
    const size_t before = propCount();
    tapObject("PetShop/PetButton");
    auto made = propsSince(before);
    ASSERT_EQ(made.size(), 4u) << "a bone, kibble, water and the first pet";
    EXPECT_EQ(made.back()->name(), "pet_puppy");
    EXPECT_NEAR(made.back()->position().x, find("PetShop/Place1").position().x, 0.01f);

    tap(at("PetShop/PetButton"));
    made = propsSince(before);
    ASSERT_EQ(made.size(), 8u);
    EXPECT_EQ(made.back()->name(), "pet_kitty");
    EXPECT_NEAR(made.back()->position().x, find("PetShop/Place2").position().x, 0.01f);
    run(1.0);
    for (engine::GameObject* o : propsSince(before)) EXPECT_TRUE(resting(o)) << where(o);

    revisit(1);
    const size_t again = propCount();
    tapObject("PetShop/PetButton");
    ASSERT_EQ(propsSince(again).size(), 4u);
    EXPECT_EQ(propsSince(again).back()->name(), "pet_puppy") << "the line starts again at each visit";
}

TEST_F(Supermarket, TheBagButtonsLayTwoBagsOnTheCheckoutAndTwoBackpacksOnTheBagTableThenCoolDown) {
    struct Case {
        const char* button;
        const char* markers[2];
    };
    for (const Case& c : {Case{"SupermarketGenerators/ShoppingBagsButton",
                               {"SupermarketGenerators/ShoppingBagsController/Bag1",
                                "SupermarketGenerators/ShoppingBagsController/Bag2"}},
                          Case{"SupermarketGenerators/BackpackButton",
                               {"SupermarketGenerators/BackpackController/Pack1",
                                "SupermarketGenerators/BackpackController/Pack2"}}}) {
        SCOPED_TRACE(c.button);
        const std::string button = c.button;
        const size_t before = propCount();
        tapScreen((button + "/Face1").c_str());
        auto made = propsSince(before);
        ASSERT_EQ(made.size(), 2u);
        for (int i = 0; i < 2; ++i) EXPECT_NEAR(made[i]->position().x, find(c.markers[i]).position().x, 0.01f);
        EXPECT_FALSE(find((button + "/Face1").c_str()).activeSelf()) << "the face hides behind its bar";
        EXPECT_TRUE(find((button + "/Timer1").c_str()).activeSelf());
        run(1.0);
        for (engine::GameObject* o : made) {
            EXPECT_TRUE(resting(o)) << where(o);
            EXPECT_EQ(o->getComponent<Prop_Controller>()->FloorLayer, 13) << o->name() << " is on the table top";
        }
        tapScreen((button + "/Face1").c_str());
        EXPECT_EQ(propsSince(before).size(), 2u) << "nothing more while it cools down";
    }
    run(20.0);
    EXPECT_TRUE(find("SupermarketGenerators/BackpackButton/Face1").activeSelf());
    const size_t before = propCount();
    tapScreen("SupermarketGenerators/BackpackButton/Face1");
    const auto made = propsSince(before);
    ASSERT_EQ(made.size(), 2u);
    std::set<std::string> kinds{made[0]->name(), made[1]->name()};
    EXPECT_EQ(kinds.size(), 2u) << "two different backpacks";
}

TEST_F(Supermarket, TheWashingButtonOpensTheDoorThenLaysOutThreeCleanOutfitsWhenTheWashIsDone) {
    ENV_Door* door = find<ENV_Door>("Laundrette/WashingMachine/Door");
    ASSERT_NE(door, nullptr);
    goTo(find("Laundrette/WashingMachine").position().x);
    const size_t before = propCount();
    tapScreen("Laundrette/WashingButton/Face1");
    EXPECT_TRUE(door->doorOpen);
    EXPECT_FALSE(find<engine::UIButton>("Laundrette/WashingButton/Face1")->interactable);
    run(10.0);
    EXPECT_TRUE(propsSince(before).empty()) << "still washing";
    run(10.5);
    EXPECT_FALSE(door->doorOpen);
    const auto made = propsSince(before);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string spot = "Laundrette/WashingMachineController/Clean" + std::to_string(i + 1);
        EXPECT_NEAR(made[i]->position().x, find(spot.c_str()).position().x, 0.01f);
        EXPECT_EQ(made[i]->tag(), "Costume");
    }
    run(1.0);
    for (engine::GameObject* o : made) EXPECT_TRUE(resting(o)) << where(o) << " lies on the folding table";
    EXPECT_TRUE(find<engine::UIButton>("Laundrette/WashingButton/Face1")->interactable);
}

TEST_F(Supermarket, AWashEndsWithTheDoorShutWhateverTheDoorWasDoingMeanwhile) {
    ENV_Door* door = find<ENV_Door>("Laundrette/WashingMachine/Door");
    ASSERT_NE(door, nullptr);
    goTo(find("Laundrette/WashingMachine").position().x);
    const engine::Vec2 panel = at("Laundrette/WashingMachine/Door") + engine::Vec2(0.0f, 0.85f);
    // Opened by hand first: the button leaves it open.
    tap(panel);
    ASSERT_TRUE(door->doorOpen);
    tapScreen("Laundrette/WashingButton/Face1");
    EXPECT_TRUE(door->doorOpen);
    // Shut and opened again by hand while the wash runs: the wash still ends shut.
    tap(panel);
    tap(panel);
    run(20.5);
    EXPECT_FALSE(door->doorOpen);
    // Shut by hand during the next wash: the end of the wash does not open it.
    run(0.5);
    tapScreen("Laundrette/WashingButton/Face1");
    ASSERT_TRUE(door->doorOpen);
    tap(panel);
    run(20.5);
    EXPECT_FALSE(door->doorOpen);
}

TEST_F(Supermarket, APropDroppedIntoTheWashingMachineStaysInItsDrumAcrossAVisitToTheMap) {
    engine::GameObject& machine = find("Laundrette/WashingMachine/Drum");
    goTo(machine.position().x);
    // The door opens with a tap on the control panel; the towel from the linen shelf upstairs goes in.
    engine::GameObject& towel = find("PERSIST_PROPS/linen_1_towel");
    tap(at("Laundrette/WashingMachine/Door") + engine::Vec2(0.0f, 0.85f));
    // A held prop rides a unit above the finger.
    drag(at(&towel), at(&machine) + engine::Vec2(0.0f, -1.9f));
    EXPECT_EQ(PERSISTENCE::instance->firstProp.get(), &towel);
    EXPECT_EQ(PERSISTENCE::instance->slotsFilled, 1);
    const engine::Vec3 inDrum = towel.position();
    revisit(1);
    EXPECT_EQ(PERSISTENCE::instance->firstProp.get(), &towel);
    EXPECT_NEAR(towel.position().x, inDrum.x, 0.01f);
    EXPECT_NEAR(towel.position().y, inDrum.y, 0.01f);
    EXPECT_TRUE(towel.activeInHierarchy());
}

TEST_F(Supermarket, ATrolleyDroppedOnTheShopperIsPushedAndThePusherStandsOnTheShopFloor) {
    engine::GameObject& shopper = find("PERSIST_DOLLS/Clover");
    Doll_Controller* clover = shopper.getComponent<Doll_Controller>();
    // The level opened straight after the map, before the props' first frame: the trolleys are
    // still among the run-long props.
    engine::GameObject& trolley = find("PERSIST_PROPS/trolley_aisle");
    goTo(trolley.position().x + 6.0f);
    // The trolley rides a unit above the finger: let go just under the shopper's middle.
    drag(at(&trolley) + engine::Vec2(0.0f, 0.9f), at(&shopper) - engine::Vec2(0.0f, 1.0f));
    ASSERT_TRUE(clover->isPushingTrolley);
    drag(at(&shopper), at(&shopper) + engine::Vec2(2.5f, 0.0f));
    run(1.0);
    EXPECT_TRUE(clover->isPushingTrolley);
    EXPECT_GE(clover->FloorLayer, 8) << "a pusher never stands on floors 1 to 7";
}

} // namespace
