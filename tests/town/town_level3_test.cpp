// The town's salon and shop (level 3), played by finger on the shipped pack:
// each of the five cabinets opens at a tap on its padlock, releases its
// props onto its own shelves for the run and is still open, with no second
// copy, after a trip to the map; the shop's costume rack lays three outfits
// in its cubbies and rests behind its waiting face for 20 seconds; the
// salon's props are level-3 props that stay where a finger leaves them.
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "input/camera_controller.h"
#include "locations/outfit_dispensers.h"
#include "locations/town_cabinets.h"
#include "props/prop_controller.h"
#include "state/fsm.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/town/town_tour.h"

#include <string>
#include <vector>

namespace {

// These tests drive the level with finger taps and read the result from shared state: the flags in
// PERSISTENCE, the run-long prop list and the active state of scene objects. New props are
// recognised by position in the list, so a test notes the list's size before a press and treats
// later entries as what the press made. Presses are followed by game time where props must settle
// before their floor and position are read. Trips through go() reload the scene while the listed
// props live on, which lets pointers and positions taken earlier be compared afterwards.
class SalonTour : public town_tour::TownTour {
  protected:
    int startLevel() const override { return 3; }
};

// The flag is a pointer to member, so one loop can read a different bool of the live PERSISTENCE
// for each cabinet.
struct CabinetCase {
    const char* name;
    bool PERSISTENCE::*flag;
};

// Order matters to the opening test: its released[0] is the batch from the first row.
const CabinetCase kCabinets[] = {
    {"SalonCabinet01", &PERSISTENCE::T03_SalonIsOpen_01}, {"SalonCabinet02", &PERSISTENCE::T03_SalonIsOpen_02},
    {"SalonCabinet03", &PERSISTENCE::T03_SalonIsOpen_03}, {"ShopCabinet01", &PERSISTENCE::T03_ShopIsOpen_01},
    {"ShopCabinet02", &PERSISTENCE::T03_ShopIsOpen_02},
};

TEST_F(SalonTour, TheControllerIsTheLevelsAndEveryCabinetStartsClosed) {
    auto* controller = find<TOWN_CabinetController_03>("SalonCabinets");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(FSM::instance->Town03CabinetController.get(), controller);
    for (const CabinetCase& c : kCabinets) {
        const std::string cab = std::string("SalonCabinets/") + c.name;
        EXPECT_FALSE(PERSISTENCE::instance.get()->*c.flag) << c.name;
        EXPECT_TRUE(shown(cab + "/Cover")) << c.name;
        EXPECT_TRUE(shown(cab + "/Padlock")) << c.name;
        // A mistyped path cannot pass as hidden, because shown() records a failure of its own when
        // the object does not exist.
        EXPECT_FALSE(shown(cab + "/Shelves")) << c.name;
    }
}

TEST_F(SalonTour, EachPadlockOpensItsCabinetOntoItsOwnShelvesOnceForTheRun) {
    std::vector<std::vector<engine::GameObject*>> released;
    for (const CabinetCase& c : kCabinets) {
        const std::string cab = std::string("SalonCabinets/") + c.name;
        // Measured afresh for each cabinet, since earlier ones have already lengthened the list:
        // starting from N props, the third cabinet begins at N + 12 and must end at N + 18.
        const size_t before = allProps().size();
        press(cab + "/Padlock");
        run(0.5);
        EXPECT_TRUE(PERSISTENCE::instance.get()->*c.flag) << c.name;
        EXPECT_FALSE(shown(cab + "/Cover")) << c.name;
        EXPECT_FALSE(shown(cab + "/Padlock")) << c.name;
        EXPECT_TRUE(shown(cab + "/Shelves")) << c.name;
        // This has to stop the test on a mismatch, because the loop below takes every entry from
        // before onwards as this cabinet's.
        ASSERT_EQ(allProps().size(), before + 6) << c.name << " releases six props";
        const float x = find(cab.c_str()).position().x;
        std::vector<engine::GameObject*> props;
        for (size_t i = before; i < allProps().size(); ++i) {
            engine::GameObject* p = allProps()[i].get();
            ASSERT_NE(p, nullptr);
            Prop_Controller* pc = p->getComponent<Prop_Controller>();
            EXPECT_EQ(pc->propIsOnLevel, 3) << p->name();
            EXPECT_EQ(pc->FloorLayer, -1) << p->name() << " lies on a shelf of " << c.name;
            EXPECT_NEAR(p->position().x, x, 0.8f) << p->name() << " is in " << c.name;
            EXPECT_GT(p->localScale().x, 0.5f) << p->name() << " is shown";
            props.push_back(p);
        }
        released.push_back(props);
    }

    // A trip to the map and back: every cabinet is open again, nothing is created twice, and
    // the released props are where they were.
    const size_t count = allProps().size();
    // Copied before the trip, so the later check compares against the old place and not the prop's
    // current one.
    const engine::Vec3 first = released[0][0]->position();
    go(0);
    go(3);
    EXPECT_EQ(allProps().size(), count);
    for (const CabinetCase& c : kCabinets) {
        const std::string cab = std::string("SalonCabinets/") + c.name;
        EXPECT_FALSE(shown(cab + "/Cover")) << c.name;
        EXPECT_FALSE(shown(cab + "/Padlock")) << c.name;
        EXPECT_TRUE(shown(cab + "/Shelves")) << c.name;
    }
    // Converting to Vec2 leaves depth out, so only x and y must match exactly.
    EXPECT_EQ(engine::Vec2(released[0][0]->position()), engine::Vec2(first));
    // Props are hidden by scaling them to zero, so a matching position alone would not show that
    // this one is visible again.
    EXPECT_GT(released[0][0]->localScale().x, 0.5f);
}

TEST_F(SalonTour, TheCostumeRackLaysThreeDifferentOutfitsInItsCubbiesThenRests) {
    auto* rack = find<TOWN_CostumeController>("CostumeRack");
    ASSERT_NE(rack, nullptr);
    const size_t before = allProps().size();
    press("CostumeRack/Button/Face");
    EXPECT_FALSE(shown("CostumeRack/Button/Face"));
    EXPECT_TRUE(shown("CostumeRack/Button/Waiting"));
    run(1.0);
    ASSERT_EQ(allProps().size(), before + 3);
    engine::GameObject* batch[] = {rack->newCostume01.get(), rack->newCostume02.get(), rack->newCostume03.get()};
    const char* cubbies[] = {"CostumeRack/Cubby1", "CostumeRack/Cubby2", "CostumeRack/Cubby3"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(batch[i], nullptr);
        EXPECT_TRUE(listed(batch[i]));
        Prop_Controller* p = batch[i]->getComponent<Prop_Controller>();
        EXPECT_EQ(p->propIsOnLevel, 3);
        EXPECT_EQ(p->FloorLayer, -1) << "outfit " << i << " lies in its cubby";
        // Sideways an outfit must match its marker almost exactly, while its height may differ by
        // up to half a unit.
        EXPECT_NEAR(batch[i]->position().x, find(cubbies[i]).position().x, 0.01f);
        EXPECT_NEAR(batch[i]->position().y, find(cubbies[i]).position().y, 0.5f);
    }
    EXPECT_NE(rack->NextCostume01, rack->NextCostume02);
    EXPECT_NE(rack->NextCostume02, rack->NextCostume03);
    // All three pairs are needed: choices 1, 2, 1 would pass the first two checks and fail only
    // here.
    EXPECT_NE(rack->NextCostume01, rack->NextCostume03);

    // The waiting face is tapped because the normal one is inactive during the rest.
    tap(at(&find("CostumeRack/Button/Waiting")));
    EXPECT_EQ(allProps().size(), before + 3) << "a resting rack gives nothing";
    run(20.0);
    EXPECT_TRUE(shown("CostumeRack/Button/Face"));
    press("CostumeRack/Button/Face");
    // The total is 3 from the first press plus 3 from this one, so it also confirms that the tap
    // during the rest added nothing late.
    EXPECT_EQ(allProps().size(), before + 6);
}

TEST_F(SalonTour, ASalonPropStaysWhereAFingerLeavesItAndIsHiddenElsewhere) {
    engine::GameObject* comb = obj("PERSIST_PROPS/salon_styling_comb");
    ASSERT_NE(comb, nullptr);
    EXPECT_EQ(comb->getComponent<Prop_Controller>()->propIsOnLevel, 3);
    lookAt(at(comb));
    // The spot is relative to the comb sideways but fixed in height: a comb at x = 2 is dragged to
    // (5, -6).
    const engine::Vec2 floorSpot(at(comb).x + 3.0f, -6.0f);
    drag(at(comb), floorSpot);
    run(1.0);
    EXPECT_EQ(comb->getComponent<Prop_Controller>()->FloorLayer, 12) << "it landed on the ground floor at " << comb->position().x << ", " << comb->position().y;
    // Read after a second of game time, once the comb has landed; a position taken in mid-fall
    // would not match on return.
    const engine::Vec3 left = comb->position();
    go(4);
    EXPECT_EQ(comb->localScale().x, 0.0f) << "hidden on level 4";
    go(3);
    EXPECT_GT(comb->localScale().x, 0.5f);
    EXPECT_EQ(engine::Vec2(comb->position()), engine::Vec2(left));
}

TEST_F(SalonTour, TheCameraEntersAtTheLevelsOwnSpotWithinItsLimits) {
    Camera_Controller* cam = Camera_Controller::instance.get();
    ASSERT_NE(cam, nullptr);
    // No finger input comes before this, so the camera must still stand exactly where entry put
    // it, depth included.
    EXPECT_EQ(engine::Camera::main()->gameObject().position(), cam->cameraPosScene03_House01);
    EXPECT_LT(cam->LeftEdgeBoundaryScene3, cam->RightEdgeBoundaryScene3);
    // Both ends are inclusive, so an entry spot lying right on a limit is accepted.
    EXPECT_GE(cam->cameraPosScene03_House01.x, cam->leftScreenLimit);
    EXPECT_LE(cam->cameraPosScene03_House01.x, cam->rightScreenLimit);
}

} // namespace
