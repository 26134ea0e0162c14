// The town's map and level 2, played by finger: the map's place buttons take
// the player in at the right spot of each level and the map button back, the camera's limits keep
// every screen shape on the level's street; in the restaurant the party
// button throws the birthday party for good, the chemist's padlock opens the
// medicine cabinet, the nursery's button brings a newborn character, the
// food button lays the picnic table, and a finger reaches the bar's radio and
// each thing standing on the bar.
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/display/display.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_button.h"
#include "environment/env_appliances.h"
#include "input/camera_controller.h"
#include "props/prop_controller.h"
#include "state/persist_dolls.h"
#include "state/persistence.h"
#include "tests/town/town_tour.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::Vec2;
using town_tour::TownTour;

float cameraX() { return engine::Camera::main()->gameObject().position().x; }

// Starts on the map, scene 0, instead of inside a level.
class TownMap : public TownTour {
protected:
    int startLevel() const override { return 0; }
};

TEST_F(TownMap, EachPlaceButtonOpensItsLevelWithTheCameraAtItsDoor) {
    struct Case {
        const char* button;
        int level;
        float cameraX;
    };
    for (const Case& c : {Case{"Map/SupermarketButton", 1, -4.0f}, Case{"Map/RestaurantButton", 2, -5.0f}}) {
        SCOPED_TRACE(c.button);
        // The map is loaded anew for each case, because the previous case ends inside the level
        // its button opened.
        ASSERT_TRUE(game.loadSceneNow(0));
        run(0.3);
        tapScreen(c.button);
        run(0.5);
        EXPECT_EQ(game.activeSceneIndex(), c.level);
        EXPECT_NEAR(cameraX(), c.cameraX, 0.01f);
    }
    // The map button in the corner takes the player back.
    tapScreen("Main Camera/MapButton");
    run(0.3);
    ASSERT_EQ(game.activeSceneIndex(), 0);
    // Every place of the town has its button, each naming its own level.
    std::set<int> levels;
    for (const char* b : {"Map/SupermarketButton", "Map/RestaurantButton", "Map/SalonButton", "Map/PartyRoomButton",
                          "Map/WinterPartyButton"})
        if (engine::UIButton* button = find<engine::UIButton>(b)) levels.insert(button->intArgument);
    // A set merges equal values, so two buttons naming the same level leave four entries and fail
    // here, just as a missing button does.
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(TownMap, AtEveryScreenShapeTheCameraStopsWhereTheLevelsStreetEnds) {
    // The shapes run from 1024 / 768, about 1.33, to 1560 / 720, about 2.17.
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{1280, 800}, glm::ivec2{1280, 720}, glm::ivec2{1560, 720}}) {
        engine::Display::setResolution(size);
        for (int level : {1, 2}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " level " << level);
            // Both scenes load after the resolution changes, so anything that reads the screen
            // size while loading gets the new shape.
            ASSERT_TRUE(game.loadSceneNow(0));
            ASSERT_TRUE(game.loadSceneNow(level));
            run(0.3);
            engine::BoxCollider2D* box = find<engine::BoxCollider2D>("PanSurface");
            // The collider's offset is added to the object's position to get the street's middle
            // in the world. For example, position 10, offset 2 and width 40 give a middle of 12
            // and ends at -8 and 32.
            const float middle = find("PanSurface").position().x + box->offset->x;
            const float left = middle - box->size->x / 2, right = middle + box->size->x / 2;
            // The targets lie far out on both sides so that the camera's limit, not the target,
            // decides where the view stops. This needs streets that end well short of 200 units
            // either way; on a longer one the checks would pass without meeting a limit.
            for (float target : {-200.0f, 200.0f}) {
                goTo(target);
                const engine::WorldRect seen = engine::Camera::main()->visibleRect();
                EXPECT_GE(seen.min.x, left - 0.01f) << "the screen shows nothing left of the street";
                EXPECT_LE(seen.max.x, right + 0.01f) << "nor right of it";
            }
        }
    }
    // The resolution is static and would carry over into the tests that run next.
    engine::Display::setResolution(engine::Display::defaultResolution);
}

class Restaurant : public TownTour {
protected:
    int startLevel() const override { return 2; }
};

TEST_F(Restaurant, ThePartyButtonDecoratesTheRoomForGoodWithTheFoodOnTheTablesAndTheRadioStays) {
    // Taken before the tap, as the baseline for picking out the new props and for the count after
    // the revisit.
    const size_t before = propCount();
    EXPECT_FALSE(find("Party/Decorations").activeSelf());
    tapObject("Party/PartyButton");
    EXPECT_TRUE(find("Party/Decorations").activeSelf());
    EXPECT_FALSE(find("Party/PartyButton").activeSelf());
    EXPECT_TRUE(PERSISTENCE::instance->restaurantBirthdayPartyActivated);
    EXPECT_TRUE(find("Furniture/BarRadio").activeSelf()) << "a birthday party keeps the radio";
    run(1.0);
    const auto food = propsSince(before);
    // An empty list would skip the loop and pass unnoticed, so the number is asserted first.
    ASSERT_EQ(food.size(), 6u);
    for (engine::GameObject* o : food) {
        EXPECT_TRUE(resting(o)) << where(o);
        EXPECT_EQ(o->getComponent<Prop_Controller>()->FloorLayer, 13) << o->name() << " is on a party table";
    }
    revisit(2);
    EXPECT_TRUE(find("Party/Decorations").activeSelf());
    EXPECT_FALSE(find("Party/PartyButton").activeSelf());
    // Food made again on the way back in would give before + 12.
    EXPECT_EQ(propCount(), before + 6) << "the food came once";
}

TEST_F(Restaurant, AFingerReachesTheBarsRadioAndEachThingStandingOnTheBar) {
    // Where a tap lands: the middle of the object's own collider.
    auto middle = [](const engine::GameObject& o) {
        const engine::BoxCollider2D* box = o.getComponent<engine::BoxCollider2D>();
        // An object without a box is tapped at its position. With a box, the offset counts: an
        // object at y 1 with offset y 0.5 is tapped at y 1.5.
        return Vec2(o.position()) + (box ? box->offset.get() : Vec2(0.0f));
    };
    engine::GameObject& radio = find("Furniture/BarRadio");
    // The finger's point goes through the camera, so the radio has to be in view before the tap.
    // The loop below does not move the camera again, so the bar's props must be reachable from
    // this same spot.
    goTo(radio.position().x);
    tap(middle(radio));
    EXPECT_TRUE(radio.getComponent<ENV_Radio>()->isPlaying) << "a tap on the radio's middle plays it";

    for (const char* name : {"bar_1_mug", "bar_2_teapot", "bar_3_glass_of_milk", "bar_pizza"}) {
        SCOPED_TRACE(name);
        engine::GameObject& o = find((std::string("PERSIST_PROPS/") + name).c_str());
        Prop_Controller& p = *o.getComponent<Prop_Controller>();
        // Worked out once, before the touch, so the finger lifts exactly where it went down even
        // if the held prop has shifted in between.
        const Vec2 grip = middle(o);
        finger(engine::PointerAction::Down, grip);
        EXPECT_TRUE(p.isSelected) << "the finger on its middle picks it up";
        finger(engine::PointerAction::Up, grip);
        // A second of game time lets the released prop settle before its rest and its floor layer
        // are checked.
        run(1.0);
        EXPECT_TRUE(resting(&o)) << where(&o);
        EXPECT_EQ(p.FloorLayer, 13) << "back on the bar";
    }
}

TEST_F(Restaurant, TheChemistsPadlockOpensTheMedicineCabinetOnce) {
    const size_t before = propCount();
    tapObject("ChemistCabinet/MedicineCabinet/Padlock");
    EXPECT_TRUE(PERSISTENCE::instance->T02_HospitalIsOpen);
    EXPECT_FALSE(find("ChemistCabinet/MedicineCabinet/Cover").activeSelf());
    EXPECT_TRUE(find("ChemistCabinet/MedicineCabinet/Shelves").activeInHierarchy());
    run(1.0);
    // Read only after the second above, so the new props have had time to land.
    const auto made = propsSince(before);
    ASSERT_EQ(made.size(), 5u);
    for (engine::GameObject* o : made) EXPECT_TRUE(resting(o)) << where(o);
    revisit(2);
    EXPECT_FALSE(find("ChemistCabinet/MedicineCabinet/Padlock").activeSelf());
    // The cabinet's five props must not be made a second time, which would give before + 10.
    EXPECT_EQ(propCount(), before + 5);
}

TEST_F(Restaurant, TheNurseryButtonBringsANewbornWhoStandsOnTheFloorAndHasADrawerHome) {
    const size_t dolls = PERSIST_DOLLS::instance->allDolls.size();
    tapObject("Nursery/BabyButton");
    // Asserted before back() is used: the list has then grown by exactly one, and the newborn is
    // taken to be its last entry.
    ASSERT_EQ(PERSIST_DOLLS::instance->allDolls.size(), dolls + 1);
    engine::GameObject* baby = PERSIST_DOLLS::instance->allDolls.back().get();
    ASSERT_NE(baby, nullptr);
    // The newborn needs time to come down and settle before its floor layer and position mean
    // anything.
    run(1.5);
    Doll_Controller* d = baby->getComponent<Doll_Controller>();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->isShopDoll) << "it got a drawer home";
    EXPECT_EQ(d->FloorLayer, 5) << "it stands on the nursery's floor";
    EXPECT_NEAR(baby->position().x, find("Nursery/BabyPlace").position().x, 0.01f);
    // The sum is -1.0, so any height from -1.05 to -0.95 passes.
    EXPECT_NEAR(baby->position().y, -1.9f + 0.9f, 0.05f);
}

TEST_F(Restaurant, TheFoodButtonLaysThePicnicTable) {
    // The camera goes to the table before the button is tapped, and the prop count is taken after
    // the move, so only what appears from then on counts as made.
    goTo(find("Furniture/PicnicTable").position().x);
    const size_t before = propCount();
    tapScreen("Picnic/FoodButton/Face1");
    run(1.0);
    const auto made = propsSince(before);
    // Any number other than three stops the test here, before the loop looks at each prop.
    ASSERT_EQ(made.size(), 3u);
    for (engine::GameObject* o : made) {
        EXPECT_TRUE(resting(o)) << where(o);
        EXPECT_EQ(o->getComponent<Prop_Controller>()->FloorLayer, 13) << o->name() << " is on the picnic table";
    }
}

} // namespace
