// Trips about the shipped sampler by finger: the map button, the map's
// places, a car's drive button. What a visit must leave behind: nothing held
// for ever, passengers in their seats, beds that agree with their sleepers,
// and draw orders that stay in their floors' depth bands however long a run.
#include "characters/bed_table.h"
#include "characters/doll_controller.h"
#include "characters/env_bed.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "input/camera_controller.h"
#include "input/paint_colour.h"
#include "props/prop_controller.h"
#include "state/fsm.h"
#include "state/persistence.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace state_tests {
namespace {

using engine::PointerAction;
using engine::Vec2;
using engine::Vec3;

class ShippedVisits : public testing_support::SamplerGame {
  protected:
    static constexpr int kOtherFinger = 8;

    /// A character by name, wherever it is now (a finger takes it out of its list's object).
    Doll_Controller& doll(const char* name) {
        for (Doll_Controller* d : game.findAll<Doll_Controller>())
            if (d->gameObject().name() == name) return *d;
        ADD_FAILURE() << "no character " << name;
        return *game.findAll<Doll_Controller>().front();
    }
    Prop_Controller& prop(const char* name) {
        return *find<Prop_Controller>(std::string("PERSIST_PROPS/") + name);
    }
    /// A second finger down and up on an on-screen button that nothing covers.
    void press(const std::string& path) {
        engine::UIImage* face = find(path.c_str()).getComponent<engine::UIImage>();
        ASSERT_NE(face, nullptr) << path;
        const Vec2 at = face->rect().center();
        ASSERT_EQ(engine::UI::elementAt(at), face) << path << " is covered";
        for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            engine::Input::pushEvent({action, engine::PointerKey::touch(kOtherFinger), at});
            run(0.05);
        }
    }
    void pressMap() {
        press("Main Camera/MapButton");
        run(0.3);
        ASSERT_EQ(engine::activeSceneIndex(), 0);
    }
    /// From the map to a place, by its button.
    void pick(const char* button, int level) {
        press(std::string("Map/") + button);
        run(0.6);
        ASSERT_EQ(engine::activeSceneIndex(), level);
    }
    void visit(const char* button, int level) {
        pressMap();
        pick(button, level);
    }
    /// The finger picks the character up just under its middle and carries it to `to`, held.
    void carry(const engine::GameObject& o, Vec2 grip, Vec2 to) {
        const Vec2 from = Vec2(o.position()) + grip;
        finger(PointerAction::Down, from);
        for (int i = 1; i <= 5; ++i) finger(PointerAction::Move, from + (to - from) * (i / 5.0f));
    }
    /// The finger picks the character up just under its middle and lets it go with the finger at `to`.
    void place(Doll_Controller& d, Vec2 to) {
        carry(d.gameObject(), {0, -0.3f}, to);
        finger(PointerAction::Up, to);
        run(0.5);
    }
    /// The camera comes to the fixture and the finger taps it.
    void tapFixture(const std::string& path) {
        lookAt(at(path.c_str()));
        tap(at(path.c_str()));
    }
    static const char* buttonOf(int level) { return level == 1 ? "HouseButton" : "FixturesHouseButton"; }
    /// A character standing loose in the current level.
    Doll_Controller* standingCharacter() {
        for (Doll_Controller* d : game.findAll<Doll_Controller>())
            if (d->currentLevel == engine::activeSceneIndex() && !d->overCharacterDrawer && !d->dollIsSleeping &&
                !d->OnChair)
                return d;
        return nullptr;
    }
    static const std::string& layerOf(const Doll_Controller& d) { return d.mySortingGroup->sortingLayerName; }
};

// ---- A held object when the level changes ----

TEST_F(ShippedVisits, ACharacterHeldWhenTheMapOpensIsLetGoAndParkedAndTheLaterLiftDoesNothing) {
    Doll_Controller& mum = doll("Mum");
    const Vec3 stood = mum.gameObject().position();
    carry(mum.gameObject(), {0, -0.3f}, Vec2(stood) + Vec2(1.5f, 1.0f));
    ASSERT_TRUE(mum.isSelected);
    pressMap();
    finger(PointerAction::Up, {0, 0}); // the first finger lifts on the map
    pick("FixturesHouseButton", 2);
    EXPECT_FALSE(mum.isSelected);
    EXPECT_EQ(mum.gameObject().parent(), mum.myCharacterDrawerSlot.get()) << "parked in her drawer slot";
    EXPECT_EQ(layerOf(mum), "CharacterDrawer");
    EXPECT_NEAR(mum.gameObject().localScale().x, 0.8f, 1e-3);
    EXPECT_EQ(mum.currentLevel, 1);

    visit("HouseButton", 1);
    EXPECT_EQ(mum.gameObject().parent(), nullptr);
    EXPECT_NEAR(mum.gameObject().position().x, stood.x, 1e-3) << "back where she last stood";
    EXPECT_NEAR(mum.gameObject().position().y, stood.y, 1e-3);
    EXPECT_NE(layerOf(mum), "Selected");
    EXPECT_NEAR(mum.gameObject().localScale().x, 1.0f, 1e-3);
}

TEST_F(ShippedVisits, APropHeldWhenTheMapOpensStaysInItsLevelAndLandsThereOnTheNextVisit) {
    Prop_Controller& ball = prop("ball");
    carry(ball.gameObject(), {0, 0}, {6.0f, -5.4f});
    ASSERT_TRUE(ball.isSelected);
    pressMap();
    finger(PointerAction::Up, {0, 0});
    pick("FixturesHouseButton", 2);
    EXPECT_FALSE(ball.isSelected);
    EXPECT_EQ(ball.propIsOnLevel, 1);
    EXPECT_EQ(ball.gameObject().localScale(), Vec3(0.0f)) << "hidden outside its level";
    EXPECT_FALSE(ball.myBoxCollider2D->enabled());

    visit("HouseButton", 1);
    run(2.0);
    EXPECT_NEAR(ball.gameObject().localScale().x, ball.OriginalScale.x, 1e-3);
    EXPECT_EQ(ball.mySortingGroup->sortingLayerName, "Floor12") << "fell to the ground floor under where it was let go";
    EXPECT_NEAR(ball.gameObject().position().x, 6.0f, 1e-3);
}

// ---- Draw orders ----

// The map holds the run's characters and props; each visit brings copies that
// go at once. They are none of the run's, so the draw-order counters stay put,
// and whatever lands after many trips stands in its own floor's depth band.
TEST_F(ShippedVisits, TripsToTheMapLeaveTheDrawOrderCountersAndDepthBandsAlone) {
    const int dolls = FSM::dollCount, props = FSM::propCount;
    for (int trip = 0; trip < 12; ++trip) visit("HouseButton", 1);
    EXPECT_EQ(FSM::dollCount, dolls);
    EXPECT_EQ(FSM::propCount, props);

    Doll_Controller& dad = doll("Dad");
    place(dad, {-2.0f, -5.0f});
    run(1.0);
    ASSERT_FALSE(dad.isSelected);
    for (Doll_Controller* d : game.findAll<Doll_Controller>()) {
        if (d->gameObject().parent() || d->OnChair || d->dollIsSleeping || d->isOnStaircase) continue;
        SCOPED_TRACE(d->gameObject().name());
        const float z = d->gameObject().position().z;
        const float band = static_cast<float>(-(d->FloorLayer + 10));
        EXPECT_LE(z, band + 1e-4f);
        EXPECT_GT(z, band - 1.0f);
        EXPECT_LT(d->myOrderInLayer, 100);
    }
}

// ---- Beds ----

// Every bed of the sampler: a character let go over it sleeps in the bed's
// hidden layer and order, and nobody else's order moves; after a trip away
// she is asleep in it again, and bed, bed table and character agree.
TEST_F(ShippedVisits, ASleeperLiesInTheBedsLayerAndIsBackAsleepInItAfterATrip) {
    // Who goes to bed and where the finger lets go: Granny over the big bed, and Ginger (who
    // stands on the kids' bed) a little lower over it.
    struct Case {
        int level;
        const char* bed;
        const char* who;
        Vec2 letGo; ///< from Ginger's own spot for the kids' bed, else from the bed's spot
    };
    for (const Case& c : {Case{1, "Furniture/Bed/BedArea", "Granny", {0.1f, 0.02f}},
                          Case{1, "Furniture/KidsBed/BedArea", "Ginger", {-0.2f, -0.4f}}}) {
        SCOPED_TRACE(c.bed);
        if (engine::activeSceneIndex() != c.level) visit(buttonOf(c.level), c.level);
        ENV_Bed& bed = *find<ENV_Bed>(c.bed);
        ASSERT_FALSE(bed.isOccupied);
        Doll_Controller* sleeper = c.who ? &doll(c.who) : standingCharacter();
        ASSERT_NE(sleeper, nullptr);
        std::vector<std::pair<Doll_Controller*, int>> others;
        for (Doll_Controller* d : game.findAll<Doll_Controller>())
            if (d != sleeper) others.emplace_back(d, d->myOrderInLayer);

        const bool kids = std::string(c.bed).find("Kids") != std::string::npos;
        place(*sleeper, (kids ? Vec2(sleeper->gameObject().position()) : bed.bedPosition) + c.letGo);
        ASSERT_TRUE(sleeper->dollIsSleeping);
        auto expectAsleep = [&](const ENV_Bed& in, const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(sleeper->dollIsSleeping);
            EXPECT_EQ(layerOf(*sleeper), "HiddenDoll");
            EXPECT_EQ(sleeper->mySortingGroup->sortingOrder, in.OrderInBed);
            EXPECT_NEAR(sleeper->gameObject().position().x, in.bedPosition.x, 1e-3);
            EXPECT_NEAR(sleeper->gameObject().position().y, in.bedPosition.y, 1e-3);
        };
        expectAsleep(bed, "tucked in");
        for (const auto& [other, order] : others) EXPECT_EQ(other->myOrderInLayer, order) << other->gameObject().name();

        const int away = c.level == 1 ? 2 : 1;
        visit(buttonOf(away), away);
        visit(buttonOf(c.level), c.level);
        ENV_Bed& again = *find<ENV_Bed>(c.bed);
        run(1.0);
        expectAsleep(again, "back from a trip");
        EXPECT_TRUE(again.isOccupied);
        EXPECT_EQ(again.dollInBed.get(), sleeper->dollsArse.get());
        const bed_table::Row row = bed_table::row(*PERSISTENCE::instance, again.bedNumber);
        EXPECT_TRUE(*row.occupied);
        EXPECT_EQ(*row.sleeper, sleeper->dollID);

        // Out of bed again: the bed takes the next sleeper.
        place(*sleeper, again.bedPosition + Vec2(-2.5f, 0.3f));
        EXPECT_FALSE(sleeper->dollIsSleeping);
        EXPECT_FALSE(again.isOccupied);
        EXPECT_FALSE(*row.occupied);
    }
}

// A sleeper parked in the drawer by a trip and taken out of it elsewhere has
// left her bed: back home, the bed is free for the next character.
TEST_F(ShippedVisits, ASleeperTakenOutOfTheDrawerElsewhereLeavesHerBedFree) {
    Doll_Controller& granny = doll("Granny");
    place(granny, {9.0f, -0.8f});
    ASSERT_TRUE(granny.dollIsSleeping);
    visit("FixturesHouseButton", 2);
    ASSERT_EQ(granny.gameObject().parent(), granny.myCharacterDrawerSlot.get());
    press("Main Camera/CDButton");
    run(0.8);
    lookAt({0, 0});
    // Granny's tab first, then Granny out of her slot into the fixtures house.
    const Vec3 tab = granny.myCharacterDrawerTab->position();
    tap({tab.x, tab.y + 0.45f});
    run(0.3);
    const Vec3 slot = granny.gameObject().position();
    carry(granny.gameObject(), {0, -0.3f}, {slot.x, -4.0f});
    finger(PointerAction::Up, {slot.x, -4.0f});
    run(1.0);
    ASSERT_EQ(granny.gameObject().parent(), nullptr);
    EXPECT_EQ(granny.currentLevel, 2);
    EXPECT_FALSE(PERSISTENCE::instance->isOccupiedBed01);

    visit("HouseButton", 1);
    ENV_Bed& bed = *find<ENV_Bed>("Furniture/Bed/BedArea");
    EXPECT_FALSE(bed.isOccupied);
    Doll_Controller& dad = doll("Dad");
    place(dad, {9.0f, -0.8f});
    EXPECT_TRUE(dad.dollIsSleeping) << "the bed takes Dad";
}

// ---- Cars ----

TEST_F(ShippedVisits, TheRedCarDrivesItsPassengerToTheHauntedHouseAndBackAndAMapTripKeepsHimInHisSeat) {
    Doll_Controller& dad = doll("Dad");
    const PERSISTENCE& registry = *PERSISTENCE::instance;
    auto expectSeated = [&](Vec2 seat, int seatNumber, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(dad.inCar);
        EXPECT_TRUE(dad.OnChair);
        EXPECT_EQ(dad.carSeatNumber, seatNumber);
        EXPECT_NEAR(dad.gameObject().position().x, seat.x, 1e-3);
        EXPECT_NEAR(dad.gameObject().position().y, seat.y, 1e-3);
        EXPECT_EQ(layerOf(dad), "HiddenDoll");
        EXPECT_EQ(dad.gameObject().parent(), nullptr);
    };
    place(dad, {16.0f, -5.3f});
    expectSeated(registry.carSeatLocation01, 1, "seated in the family house");

    tapFixture("Garden/RedCar/DriveButton");
    run(0.8);
    ASSERT_EQ(engine::activeSceneIndex(), 3);
    expectSeated(registry.carSeatLocation03, 3, "driven to the haunted house, in that car's seat 3");
    EXPECT_EQ(Camera_Controller::instance->CarColour, paintColour::red);
    EXPECT_EQ(dad.currentLevel, 1) << "a passenger keeps his level";

    tapFixture("Doors/RedCar/DriveButton");
    run(0.8);
    ASSERT_EQ(engine::activeSceneIndex(), 1);
    expectSeated(registry.carSeatLocation01, 1, "driven home");
    const Vec2 onScreen = engine::Camera::main()->worldToScreen(at("Garden/RedCar/DriveButton"));
    const Vec2 screen = Vec2(engine::Display::resolution());
    EXPECT_TRUE(onScreen.x > 0 && onScreen.x < screen.x && onScreen.y > 0 && onScreen.y < screen.y)
        << "home by car, the view opens on the car and its drive button";

    visit("FixturesHouseButton", 2);
    EXPECT_EQ(dad.gameObject().parent(), dad.myCharacterDrawerSlot.get()) << "parked while the car stays at home";
    visit("HouseButton", 1);
    expectSeated(registry.carSeatLocation01, 1, "back from the fixtures house");

    // Out of the car onto the garden: the seat is his no more.
    place(dad, {19.5f, -5.0f});
    EXPECT_FALSE(dad.inCar);
    EXPECT_NE(layerOf(dad), "HiddenDoll");
}

// The red car parks in the haunted house's left garden, far from the right garden where
// people on foot come in: a trip by car opens on the car, on a wide screen and a squarer one,
// and the next trip by map opens at the ordinary way in again.
TEST_F(ShippedVisits, ACarTripOpensOnTheParkedCarAndItsPassengerOnEveryScreenShape) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Display::setResolution(size);
        visit("HouseButton", 1);
        Doll_Controller& dad = doll("Dad");
        if (!dad.inCar) {
            lookAt({16.0f, 0.0f});
            place(dad, {16.0f, -5.3f});
        }
        ASSERT_TRUE(dad.inCar);
        auto expectInView = [&](const char* button) {
            SCOPED_TRACE(button);
            const Vec2 screen = Vec2(engine::Display::resolution());
            for (const Vec2 world : {at(button), Vec2(dad.gameObject().position())}) {
                const Vec2 p = engine::Camera::main()->worldToScreen(world);
                EXPECT_TRUE(p.x > 0 && p.x < screen.x && p.y > 0 && p.y < screen.y)
                    << "(" << world.x << ", " << world.y << ") shows at (" << p.x << ", " << p.y << ")";
            }
        };
        tapFixture("Garden/RedCar/DriveButton");
        run(0.8);
        ASSERT_EQ(engine::activeSceneIndex(), 3);
        expectInView("Doors/RedCar/DriveButton");
        tapFixture("Doors/RedCar/DriveButton");
        run(0.8);
        ASSERT_EQ(engine::activeSceneIndex(), 1);
        expectInView("Garden/RedCar/DriveButton");

        visit("HauntedHouseButton", 3);
        EXPECT_NEAR(engine::Camera::main()->gameObject().position().x,
                    Camera_Controller::instance->cameraPosScene03_House01.x, 1e-3)
            << "on foot, the right garden";
    }
}

} // namespace
} // namespace state_tests
