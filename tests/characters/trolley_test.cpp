// Trolley pushing: the pushing pose a character takes, a trolley attaching to
// the character it is let go on (and to no character that holds something,
// sits or already pushes), lifting it off again, the scene-load detach, and
// the shipped town played by fingers: a trolley pushed about the fixtures
// house and let go by a trip to the map.
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/display/camera.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"
#include "props/shop_trolley.h"
#include "state/doll_persistence.h"
#include "state/fsm.h"
#include "tests/characters/character_scene.h"

#include <memory>
#include <stdexcept>
#include <tuple>

namespace {

using character_tests::CharacterTest;
using character_tests::FloorPlan;
using engine::Vec2;
using engine::Vec3;
using testing_support::jsonNumber;

// Each axis is checked on its own against an absolute tolerance, and a miss doesn't end the test,
// so one call can report x, y and z together. A failure is reported at these lines and not at the
// caller's, so the text in what has to identify the check.
void expectNear(const Vec3& got, const Vec3& want, const char* what, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
    EXPECT_NEAR(got.z, want.z, tol) << what;
}

// The image is a single blank pixel because the tests compare sprites by pointer and never look at
// the picture. Each call makes a new object, so two results differ even under the same name.
engine::Asset<engine::Sprite> sprite(const std::string& name) {
    auto image = std::make_shared<engine::Image>(1, 1);
    return engine::Asset<engine::Sprite>(std::make_shared<engine::Sprite>(name, image, engine::SpriteMeta{}), name);
}

// A character with everything the pose touches: feet 0.9 below the root, a
// body collider tagged "DollBody", two arms with colliders, the prop mask
// capsule and the doll mask box (off).
std::string pusherJson(const std::string& name, float x, float y, const std::string& fields) {
    // The text in fields is spliced in as raw JSON members, for instance "OnChair": true. Its
    // leading comma is added only when there is something to splice, since a trailing comma would
    // make the JSON invalid. The Body box matters for the trolley tests: at local y -0.5 and 0.6
    // high, it spans 4.2 to 4.8 when the root stands at y 5.
    return R"({"name": ")" + name + R"(", "layer": "LayerDoll", "position": [)" + jsonNumber(x) + ", " +
           jsonNumber(y) + R"(, -22],
      "components": [
        {"type": "Doll_Controller", "myRigidbody2D": ".", "myLeftArm": "LeftArm", "myRightArm": "RightArm",
         "myFeet": "Feet", "myPropMask": "PropMask", "myDollMask": "DollMask", "myCollider2D": ".")" +
           (fields.empty() ? "" : ", " + fields) + R"(},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [0.8, 1.6]},
        {"type": "SortingGroup", "sortingLayerName": "Floor05", "sortingOrder": 4}],
      "children": [
        {"name": "Body", "tag": "DollBody", "layer": "IgnoreQueries", "position": [0, -0.5],
         "components": [{"type": "Doll_Body"}, {"type": "BoxCollider2D", "size": [0.5, 0.6], "isTrigger": true}]},
        {"name": "LeftArm", "tag": "DollArm", "layer": "LayerPaw", "position": [-0.3, -0.4],
         "components": [{"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true}]},
        {"name": "RightArm", "tag": "DollArm", "layer": "LayerPaw", "position": [0.3, -0.4],
         "components": [{"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true}]},
        {"name": "Feet", "layer": "IgnoreQueries", "position": [0, -0.9],
         "components": [{"type": "Doll_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.1], "isTrigger": true}]},
        {"name": "PropMask", "tag": "PropMask", "layer": "IgnoreQueries", "scale": [1, 0.2],
         "components": [{"type": "CapsuleCollider2D", "size": [0.35, 3.8], "offset": [0.1, 0.9], "isTrigger": true}]},
        {"name": "DollMask", "tag": "DollMask", "layer": "IgnoreQueries",
         "components": [{"type": "BoxCollider2D", "size": [1.6, 3], "offset": [0, -1], "isTrigger": true,
                         "enabled": false}]}]})";
}

// Fixture for small scenes built by hand: loose trolleys hang under one props object, characters
// stand at the top of the scene, and touches are made by calling the prop's handlers directly. A
// trolley's parent therefore tells whether it is attached: props when loose, the character when
// pushed.
class Trolley : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // These counts are static, so they outlive the scene. They are saved before the test
        // creates anything and put back afterwards, or one test's objects would be counted in the
        // next.
        savedCounts_ = {FSM::dollCount, FSM::propCount};
        one(R"({"name": "PersistProps", "components": [{"type": "PERSIST_PROPS"}]})");
        props = game->find("PersistProps");
        frames(1);
    }
    void TearDown() override {
        // The scene goes first and the counts are restored last, so whatever the teardown does to
        // them is overwritten.
        CharacterTest::TearDown();
        std::tie(FSM::dollCount, FSM::propCount) = savedCounts_;
    }

    // Gives null when the object could not be built. The tests use the result without checking it,
    // so a mistake in fields shows up as a crash in the test. An example of fields is "thisDoll":
    // "cat".
    Doll_Controller* pusher(const std::string& name, float x, float y, const std::string& fields = "") {
        engine::GameObject* o = one(pusherJson(name, x, y, fields));
        return o ? o->getComponent<Doll_Controller>() : nullptr;
    }

    // A trolley lying at (x, y) under the props: pick collider, basket, handle
    // bar, and the Shop_Trolley child with its own area.
    Shop_Trolley* trolley(float x, float y) {
        // The root is the trolley's bottom edge: the pick collider covers y to y + 1 and the Area
        // box y to y + 1.2. The child and adult values differ in every x and y, so a test can tell
        // which set was applied. The "../" paths start from Area and reach its siblings.
        engine::GameObject* o = one(R"({"name": "Trolley", "tag": "Trolley", "layer": "LayerProp",
          "position": [)" + jsonNumber(x) + ", " + jsonNumber(y) + R"(, -15],
          "components": [{"type": "Prop_Controller", "myRigidbody2D": "."},
                         {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                         {"type": "BoxCollider2D", "size": [1.2, 1], "offset": [0, 0.5], "isTrigger": true},
                         {"type": "SortingGroup", "sortingLayerName": "Floor05"}],
          "children": [
            {"name": "HandleBar", "position": [0, 1.2], "components": [{"type": "SpriteRenderer"}]},
            {"name": "Basket", "components": [{"type": "Prop_Container"},
                                              {"type": "BoxCollider2D", "size": [1, 0.6], "isTrigger": true}]},
            {"name": "Area", "layer": "IgnoreQueries",
             "components": [{"type": "Shop_Trolley", "HandleBarRenderer": "../HandleBar",
                             "HandleBarTransform": "../HandleBar", "myContainer": "../Basket",
                             "pushedPositionChild": [0.2, -2.6, 0], "pushedPositionAdult": [0.1, -2.4, 0],
                             "HandleBarScaleForChild": [0.7, 0.6, 1], "HandleBarScaleForAdult": [1, 1.1, 1]},
                            {"type": "BoxCollider2D", "size": [1.2, 1.2], "offset": [0, 0.6], "isTrigger": true}]}]})");
        if (!o) return nullptr;
        o->setParent(props, true);
        Shop_Trolley* t = o->getComponentInChildren<Shop_Trolley>();
        // Both sprites are assigned before the first frame runs, so no frame passes with the
        // trolley lacking them.
        t->heldHandleBarSprite = held_;
        t->unheldHandleBarSprite = unheld_;
        frames(1);
        return t;
    }

    // Shop_Trolley sits on the Area child, while the prop handlers, the position and the parent
    // link belong to the object one level up. These helpers rely on Area being a direct child of
    // the trolley's root.
    static Prop_Controller& propOf(Shop_Trolley& t) { return *t.gameObject().parent()->getComponent<Prop_Controller>(); }
    static engine::GameObject& rootOf(Shop_Trolley& t) { return *t.gameObject().parent(); }
    static engine::GameObject& handleOf(Shop_Trolley& t) { return *t.HandleBarTransform; }
    // Identity with the fixture's own sprite object is what counts. showsHeld and showsUnheld can
    // both be false, when the handle bar shows neither of the two.
    bool showsHeld(Shop_Trolley& t) const { return t.HandleBarRenderer->sprite.get() == held_.get(); }
    bool showsUnheld(Shop_Trolley& t) const { return t.HandleBarRenderer->sprite.get() == unheld_.get(); }

    // The finger lifts the trolley, carries it so its root stands at (x, y) and lets go.
    void pickTrolley(Shop_Trolley& t) {
        propOf(t).OnTouchBegan();
        frames(1);
    }
    void carryTrolley(Shop_Trolley& t, float x, float y) {
        // The depth of -3 is the one a held character is also expected to have. The two frames
        // give the physics time to notice which bodies the trolley now overlaps, and the
        // attachment on letting go depends on that.
        rootOf(t).setPosition(Vec3(x, y, -3));
        frames(2);
    }
    // No frame runs here, so checks placed straight after it prove that attaching happens within
    // OnTouchEnded itself.
    void letGo(Shop_Trolley& t) { propOf(t).OnTouchEnded(); }
    void dropTrolley(Shop_Trolley& t, float x, float y) {
        pickTrolley(t);
        carryTrolley(t, x, y);
        letGo(t);
    }

    engine::GameObject* props = nullptr;
    engine::Asset<engine::Sprite> held_ = sprite("held"), unheld_ = sprite("unheld");
    std::pair<int, int> savedCounts_;
};

// ---------------------------------------------------------------- the pose

TEST_F(Trolley, ThePoseMovesFeetAndMasksAndSwitchesMaskAndArms) {
    // There is no floor in this scene, so the root has no reason to rise with the pose. No frame
    // runs between a PushTrolley call and its checks either, so every change must be made by the
    // call itself.
    Doll_Controller* d = pusher("Ann", 0, 5);
    frames(1);
    const Vec3 at = d->gameObject().position();
    const int order = d->myOrderInLayer;

    d->PushTrolley(true);
    EXPECT_TRUE(d->isPushingTrolley);
    // The feet go from 0.9 to 2.6 below the root, a drop of 1.7. The prop mask's height grows by
    // the same 1.7, from 3.8 to 5.5, while its y offset goes from 0.9 to 0.
    expectNear(d->myFeet->localPosition(), {0, -2.6f, 0}, "pushing feet");
    EXPECT_FLOAT_EQ(d->myPropMask->offset->x, 0.1f) << "the mask's x stays";
    EXPECT_FLOAT_EQ(d->myPropMask->offset->y, 0.0f);
    EXPECT_FLOAT_EQ(d->myPropMask->size->x, 0.35f);
    EXPECT_FLOAT_EQ(d->myPropMask->size->y, 5.5f);
    EXPECT_TRUE(d->myDollMask->enabled());
    for (auto* arm : {d->myLeftArm.get(), d->myRightArm.get()})
        EXPECT_FALSE(arm->getComponent<engine::BoxCollider2D>()->enabled()) << arm->name();
    // The layer moves up by seven, from Floor05 to Floor12, and the order within the layer is not
    // touched.
    EXPECT_EQ(layerOf(*d), "Floor12");
    EXPECT_EQ(d->myOrderInLayer, order);
    EXPECT_FLOAT_EQ(d->gameObject().position().z, at.z) << "depth stays";

    // Letting go must restore the standing values exactly, or a character would drift a little
    // with each trolley it pushes.
    d->PushTrolley(false);
    EXPECT_FALSE(d->isPushingTrolley);
    expectNear(d->myFeet->localPosition(), {0, -0.9f, 0}, "standing feet");
    EXPECT_FLOAT_EQ(d->myPropMask->offset->y, 0.9f);
    EXPECT_FLOAT_EQ(d->myPropMask->size->y, 3.8f);
    EXPECT_FALSE(d->myDollMask->enabled());
    for (auto* arm : {d->myLeftArm.get(), d->myRightArm.get()})
        EXPECT_TRUE(arm->getComponent<engine::BoxCollider2D>()->enabled()) << arm->name();
    EXPECT_EQ(layerOf(*d), "Floor05");
    expectNear(d->gameObject().position(), at, "back where it stood");
}

TEST_F(Trolley, ThePoseShiftsOnlyTheFloorLayersItPairs) {
    // Pushing adds seven to Floor01 to Floor13, and letting go takes seven from Floor08 to
    // Floor20. The cases sit on both ends of each range and just outside: Floor13 becomes Floor20,
    // but Floor14 stays. Names that are not floors stay too.
    struct Case {
        const char* from;
        bool pushing;
        const char* to;
    } cases[] = {
        {"Floor01", true, "Floor08"},  {"Floor13", true, "Floor20"},  {"Floor14", true, "Floor14"},
        {"Floor20", true, "Floor20"},  {"Furniture", true, "Furniture"}, {"Floor08", false, "Floor01"},
        {"Floor20", false, "Floor13"}, {"Floor07", false, "Floor07"}, {"Floor21", false, "Floor21"},
        {"Selected", false, "Selected"},
    };
    Doll_Controller* d = pusher("Ann", 0, 5);
    for (const Case& c : cases) {
        d->mySortingGroup->sortingLayerName = c.from;
        // Several cases in a row pass the same flag, and each still shifts the layer. The shift
        // follows the argument and not the current pose, so a repeated PushTrolley(true) would
        // move a layer twice, for instance Floor01 to Floor08 and then to Floor15.
        d->PushTrolley(c.pushing);
        EXPECT_EQ(layerOf(*d), c.to) << c.from << (c.pushing ? " pushing" : " letting go");
    }
}

TEST_F(Trolley, AStandingCharacterKeepsItsFeetOnItsFloorAndAHeldOneStaysUnderTheFinger) {
    addFloor({.number = 5, .y = 0});
    // With the feet 0.9 below the root, a root at 0.9 puts them exactly on the floor at 0.
    Doll_Controller* d = pusher("Ann", 0, 0.9f);
    frames(2);
    ASSERT_TRUE(d->collidingWithFloor);
    // The record is attached by hand with the character's own height, so the later check can show
    // that it follows the root up and down. Otherwise a scene load could bring the character back
    // at the wrong height.
    d->myDollPersistence = d->gameObject().addComponent<Doll_Persistence>();
    d->myDollPersistence->lastPosition = Vec3(0, 0.9f, -15);

    d->PushTrolley(true);
    frames(2);
    // 0.9 plus the 1.7 the feet moved down gives 2.6, which leaves the feet at 0.
    EXPECT_NEAR(d->gameObject().position().y, 2.6f, 1e-4f) << "raised by what its feet moved down";
    EXPECT_NEAR(d->myFeet->position().y, 0.0f, 1e-4f);
    EXPECT_TRUE(d->collidingWithFloor) << "the feet never left the floor";
    EXPECT_TRUE(isKinematic(*d));
    d->PushTrolley(false);
    EXPECT_NEAR(d->gameObject().position().y, 0.9f, 1e-4f);
    EXPECT_NEAR(d->myDollPersistence->lastPosition.y, 0.9f, 1e-4f) << "the scene-load record moved up and back";

    // While held, the root stays where the finger put it and the feet simply reach lower. Raising
    // it here would pull the character away from the finger.
    pick(*d);
    carryTo(*d, 3, 6);
    d->PushTrolley(true);
    expectNear(d->gameObject().position(), {3, 6, -3}, "held: under the finger");
}

TEST_F(Trolley, APusherFallsThroughTheLowFloorsAndStandsOnItsFeetAboveFloor12) {
    addFloor({.number = 12, .y = -6});
    addFloor({.number = 5, .y = 0});
    Doll_Controller* d = pusher("Ann", 0, 4);
    d->PushTrolley(true);
    dropAt(*d, 0, 2.2f); // the moved feet start just above floor 5
    settle(*d, 400);
    // The position checks below mean nothing while the character is still falling, so the test
    // stops here if it has not come to rest.
    ASSERT_TRUE(isKinematic(*d));
    EXPECT_EQ(d->FloorLayer, 12);
    // Landing gives the character the floor's own layer, without the seven that the pose adds when
    // it is taken while standing. The root rests at -6 + 2.6 = -3.4.
    EXPECT_EQ(layerOf(*d), "Floor12");
    EXPECT_NEAR(d->gameObject().position().y, -6 + 2.6f, 1e-4f);
    EXPECT_NEAR(d->myFeet->position().y, -6.0f, 1e-4f) << "the feet stand on the floor";
}

// ---------------------------------------------------------------- attaching

TEST_F(Trolley, LetGoOnACharacterItAttachesWithThatSizesPlaceAndHandleBar) {
    // Two child species and two adult ones, with the expected values copied from the Child and
    // Adult fields in trolley(). Changing those fields means changing this table.
    struct Case {
        const char* species;
        Vec3 position, handleScale;
    } cases[] = {
        {"kitten", {0.2f, -2.6f, 0}, {0.7f, 0.6f, 1}},
        {"BunnyChild", {0.2f, -2.6f, 0}, {0.7f, 0.6f, 1}},
        {"cat", {0.1f, -2.4f, 0}, {1, 1.1f, 1}},
        {"BunnyAdult", {0.1f, -2.4f, 0}, {1, 1.1f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        Doll_Controller* d = pusher(std::string("Doll_") + c.species, 0, 5,
                                    std::string(R"("thisDoll": ")") + c.species + "\"");
        Shop_Trolley* t = trolley(6, 0);
        frames(1);
        // At 4.2 the trolley's area covers y 4.2 to 5.4, which overlaps the body's 4.2 to 4.8. The
        // other tests use the same height for the same reason.
        dropTrolley(*t, 0, 4.2f);
        EXPECT_EQ(rootOf(*t).parent(), &d->gameObject());
        // The place is relative to the character, so the trolley jumps from where the finger left
        // it to its fixed spot below the root.
        expectNear(rootOf(*t).localPosition(), c.position, "trolley under the character");
        expectNear(handleOf(*t).localScale(), c.handleScale, "handle bar");
        expectNear(rootOf(*t).localScale(), {1, 1, 1}, "the trolley's own size");
        EXPECT_TRUE(showsHeld(*t));
        EXPECT_TRUE(d->isPushingTrolley);
        EXPECT_TRUE(t->touchingADoll);
        EXPECT_EQ(t->pusher(), d);

        // Dragging the character takes the trolley along.
        pick(*d);
        carryTo(*d, -4, 7);
        frames(1);
        // The positions are compared after the release because a held character is enlarged, which
        // would stretch the offset to its child as well. Both positions are read at the same
        // moment, so the result does not depend on where the character ends up.
        release(*d);
        expectNear(rootOf(*t).position(), d->gameObject().position() + c.position, "pushed along");
        // The trolley is the character's child by now, so only the character is destroyed. The
        // frame clears them away before the next case uses the same spot.
        engine::destroy(&d->gameObject());
        frames(1);
    }
}

TEST_F(Trolley, LetGoOnACharacterAnotherFingerHoldsItKeepsItsSizeOnceTheCharacterIsDown) {
    Doll_Controller* d = pusher("Held", 0, 5);
    Shop_Trolley* t = trolley(6, 0);
    pick(*d); // enlarged while held
    carryTo(*d, 0, 5);
    // The trolley joins a parent that is larger than normal. Had it merely kept its world size at
    // that moment, it would shrink once the character returned to normal size, so the size is
    // checked after the release.
    dropTrolley(*t, 0, 4.2f);
    ASSERT_EQ(rootOf(*t).parent(), &d->gameObject());
    release(*d);
    expectNear(rootOf(*t).lossyScale(), {1, 1, 1}, "the trolley's size under a character put down");
}

TEST_F(Trolley, ACharacterThatHoldsSitsRidesSleepsOrPushesAlreadyTakesNoTrolley) {
    struct Case {
        const char* what;
        const char* fields;
    } cases[] = {
        {"a prop in its left paw", R"("holdingPropInLeftPaw": true)"},
        {"a prop in its right paw", R"("holdingPropInRightPaw": true)"},
        {"seated", R"("OnChair": true)"},
        {"in a car", R"("inCar": true)"},
        {"asleep", R"("dollIsSleeping": true)"},
        {"pushing another trolley", R"("isPushingTrolley": true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doll_Controller* d = pusher("Busy", 0, 5, c.fields);
        // The last case starts with the flag already set and no trolley of its own, so the pose is
        // compared with its earlier value and not with false.
        const bool wasPushing = d->isPushingTrolley;
        Shop_Trolley* t = trolley(6, 0);
        dropTrolley(*t, 0, 4.2f);
        EXPECT_EQ(rootOf(*t).parent(), props);
        EXPECT_EQ(d->isPushingTrolley, wasPushing);
        EXPECT_EQ(t->pusher(), nullptr);
        EXPECT_FALSE(showsHeld(*t));
        engine::destroy(&d->gameObject());
        // Nothing was attached, so the trolley still hangs under props and must be destroyed
        // separately from the character.
        engine::destroy(&rootOf(*t));
        frames(2);
    }
}

TEST_F(Trolley, OnlyBodiesMetWhileDraggedCountAndLeavingTheFirstFallsBackToAnother) {
    // The bodies are 0.5 wide, so A covers x -0.25 to 0.25 and B 0.35 to 0.85. The trolley's area
    // reaches 0.6 to each side of its root, and the three stops below are chosen from these
    // numbers.
    Doll_Controller* a = pusher("A", 0, 5);
    Doll_Controller* b = pusher("B", 0.6f, 5);
    Shop_Trolley* lying = trolley(10, 4.2f);
    // A character put down on a lying trolley is not a trolley let go on it.
    dropAt(*a, 10, 5);
    frames(2);
    EXPECT_FALSE(lying->touchingADoll);
    // Even when the check is called directly, the trolley stays loose, because the overlap came
    // about while nobody was dragging it.
    lying->CheckIfTrolleyBeingHeld();
    EXPECT_EQ(rootOf(*lying).parent(), props);
    EXPECT_FALSE(lying->colliderOnDoll);
    dropAt(*a, 0, 5);
    frames(2);

    Shop_Trolley* t = trolley(6, 0);
    pickTrolley(*t);
    // The area covers -0.9 to 0.3 here and stops short of B at 0.35.
    carryTrolley(*t, -0.3f, 4.2f); // over A only
    EXPECT_EQ(t->colliderOnDoll.get(), a->myBody->gameObject().getComponent<engine::Collider>());
    // The area covers -0.2 to 1.0 here and meets both bodies. B arrives while A is already the
    // recorded one.
    carryTrolley(*t, 0.4f, 4.2f); // over both
    // The area covers 0.7 to 1.9, past A's edge at 0.25 but still on B. The trolley must remember
    // that it met B earlier, since B gives no new contact when A leaves.
    carryTrolley(*t, 1.3f, 4.2f); // A left, still over B
    EXPECT_TRUE(t->touchingADoll);
    letGo(*t);
    EXPECT_EQ(rootOf(*t).parent(), &b->gameObject());
    EXPECT_FALSE(a->isPushingTrolley);
    EXPECT_TRUE(b->isPushingTrolley);
}

// ---------------------------------------------------------------- detaching

TEST_F(Trolley, LiftingItOffLetsTheCharacterGoAndPuttingItBackAttachesAgain) {
    Doll_Controller* d = pusher("Ann", 0, 5);
    Shop_Trolley* t = trolley(6, 0);
    dropTrolley(*t, 0, 4.2f);
    ASSERT_TRUE(d->isPushingTrolley);

    // Lifting alone must undo everything: the parent, the pose, the layer and the handle bar's
    // sprite, before the trolley is moved anywhere.
    pickTrolley(*t);
    EXPECT_EQ(rootOf(*t).parent(), props);
    EXPECT_FALSE(d->isPushingTrolley);
    EXPECT_TRUE(showsUnheld(*t));
    EXPECT_EQ(layerOf(*d), "Floor05");
    expectNear(d->myFeet->localPosition(), {0, -0.9f, 0}, "standing feet");
    // While attached, the trolley hung well below the body, so carrying it back up to 4.2 has to
    // count as a fresh contact for it to attach a second time.
    carryTrolley(*t, 0, 4.2f);
    letGo(*t);
    EXPECT_EQ(rootOf(*t).parent(), &d->gameObject()) << "let go over the same character again";
    EXPECT_TRUE(d->isPushingTrolley);

    pickTrolley(*t);
    carryTrolley(*t, 6, 0);
    letGo(*t);
    // The overlap flag is read only after two more frames, when the physics has had time to report
    // that the body was left behind.
    frames(2);
    EXPECT_EQ(rootOf(*t).parent(), props);
    EXPECT_FALSE(t->touchingADoll);
    EXPECT_FALSE(d->isPushingTrolley);
}

TEST_F(Trolley, LiftingATrolleyThatOnlyTouchesACharacterLeavesItsPoseAndLayerAlone) {
    // On a chair the trolley does not attach, but it is still over the character.
    Doll_Controller* d = pusher("Sitter", 0, 5, R"("OnChair": true)");
    // Floor12 is picked because a stray PushTrolley(false) would turn it into Floor05. On a layer
    // that letting go does not shift, the mistake would pass unnoticed.
    d->mySortingGroup->sortingLayerName = "Floor12";
    Shop_Trolley* t = trolley(6, 0);
    dropTrolley(*t, 0, 4.2f);
    // Without contact the lift below would prove nothing, so this has to hold first.
    ASSERT_TRUE(t->touchingADoll);
    pickTrolley(*t);
    EXPECT_EQ(layerOf(*d), "Floor12");
    EXPECT_FALSE(d->isPushingTrolley);
}

TEST_F(Trolley, DetachingClearsTheTrolleyAndTheBasketsPropsNoLongerCountAsOverACharacter) {
    Doll_Controller* d = pusher("Ann", 0, 5);
    Shop_Trolley* t = trolley(6, 0);
    engine::GameObject* apple = one(R"({"name": "Apple", "layer": "LayerProp",
        "components": [{"type": "Prop_Controller"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true}]})");
    frames(1);
    t->myContainer->AddProp(apple);
    ASSERT_EQ(t->myContainer->slotsFilled, 1);
    dropTrolley(*t, 0, 4.2f);
    ASSERT_TRUE(d->isPushingTrolley);
    // The flag is set by hand to stand for a basket that was over a character, so that clearing it
    // can be seen.
    apple->getComponent<Prop_Controller>()->overDoll = true;

    // What the props' scene-load rules do with a trolley.
    rootOf(*t).setParent(props, true);
    // The parent is changed first, so DetachFromDoll runs with the trolley already back under
    // props. It must clear the contact, the sprite and the flags of the basket's contents, and the
    // character must end up out of the pose.
    t->DetachFromDoll();
    EXPECT_FALSE(t->touchingADoll);
    EXPECT_FALSE(t->colliderOnDoll);
    EXPECT_TRUE(showsUnheld(*t));
    EXPECT_FALSE(apple->getComponent<Prop_Controller>()->overDoll);
    EXPECT_FALSE(d->isPushingTrolley) << "a character left pushing nothing lets go too";
}

// ---------------------------------------------------------------- the shipped town

class TownTrolley : public ::testing::Test {
  protected:
    // The town is entered as in play, through scene 0, the map, and then scene 2, the level with
    // the house. Each load is given some time to run before the next step. If an assertion fails
    // here, the test body is skipped but TearDown still runs.
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        savedCounts_ = {FSM::dollCount, FSM::propCount};
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
        ASSERT_TRUE(game->loadSceneNow(0, &errors));
        run(0.1);
        ASSERT_TRUE(game->loadSceneNow(2, &errors));
        run(0.5);
    }
    void TearDown() override {
        // The game is destroyed before the counts are restored, so its own cleanup cannot change
        // them afterwards.
        game.reset();
        std::tie(FSM::dollCount, FSM::propCount) = savedCounts_;
    }
    void run(double seconds) { game->runFor(seconds, 1.0 / 60.0); }
    // The world point is converted with the camera as it stands at this moment, and one frame runs
    // for each event. The touch therefore passes through the real input path, unlike the handler
    // calls in the other fixture.
    void send(engine::PointerAction action, Vec2 world) {
        engine::Input::pushEvent(
            {action, engine::PointerKey::touch(0), engine::Camera::main()->worldToScreen(world)});
        game->frame(1.0 / 60.0);
    }
    // One press, twenty moves and one release take 22 frames, a bit over a third of a second. The
    // last move already lies on the target, so the release happens without a jump.
    void drag(Vec2 from, Vec2 to) {
        send(engine::PointerAction::Down, from);
        for (int i = 1; i <= 20; ++i) {
            const float t = static_cast<float>(i) / 20.0f;
            send(engine::PointerAction::Move, from + (to - from) * t);
        }
        send(engine::PointerAction::Up, to);
    }
    // Wherever it is now (in level 2 the house's characters wait in the drawer).
    Doll_Controller& doll(const char* name) {
        for (Doll_Controller* d : game->findAll<Doll_Controller>())
            if (d->gameObject().name() == name) return *d;
        // Throwing makes a misspelt or missing name fail the test with a message, where a null
        // would crash later.
        throw std::runtime_error(std::string("no character ") + name);
    }
    // A character out of the drawer, standing on the fixtures house's ground floor.
    Doll_Controller& standOnGround(const char* name, float x) {
        Doll_Controller& d = doll(name);
        // The handlers are called directly, so the character need not be dragged out of the
        // drawer. At -5.2 her feet are near -6.1, a little above the ground line at -6.4, and the
        // second after the release lets her drop onto it.
        d.OnTouchBegan();
        d.gameObject().setPosition(Vec3(x, -5.2f, -3));
        run(0.1);
        d.OnTouchEnded();
        run(1.0);
        return d;
    }
    std::unique_ptr<engine::Game> game;
    std::pair<int, int> savedCounts_;
};

TEST_F(TownTrolley, AFingerPutsTheTrolleyOnAKittenThatPushesItAboutUntilATripToTheMap) {
    engine::GameObject& root = *game->find("PERSIST_PROPS/shopping_trolley");
    Shop_Trolley& trolley = *root.getComponentInChildren<Shop_Trolley>();
    Doll_Controller& ginger = standOnGround("Ginger", 1.8f);
    ASSERT_TRUE(ginger.collidingWithFloor);
    ASSERT_NEAR(ginger.gameObject().position().y, -6.4f + 0.9f, 0.01f);

    // The finger takes the trolley by its basket and lets go with it over her.
    const Vec3 at = root.position();
    drag({at.x, at.y + 1.0f}, {1.8f, -6.3f});
    run(0.3);
    ASSERT_EQ(root.parent(), &ginger.gameObject());
    EXPECT_TRUE(ginger.isPushingTrolley);
    // Floor12 plus seven: the pose was taken where she stood, so the layer was shifted. After she
    // is carried and lands again below, it is the ground floor's own Floor12.
    EXPECT_EQ(ginger.mySortingGroup->sortingLayerName, "Floor19");
    // Her root rises to -6.4 + 2.6 = -3.8 and the trolley hangs 2.6 under it, which brings its
    // wheels back to the floor line.
    EXPECT_NEAR(root.position().y, -6.4f, 0.01f) << "the wheels on the floor line";
    EXPECT_NEAR(ginger.gameObject().position().y, -6.4f + 2.6f, 0.01f);

    // Taken by her head to the other side of the hall, she pushes it there.
    const Vec3 g = ginger.gameObject().position();
    // Her position is read again before this drag because the pose has lifted her; the earlier
    // height would miss her head.
    drag({g.x, g.y + 0.2f}, {6.5f, -3.0f});
    run(1.5);
    EXPECT_TRUE(ginger.isPushingTrolley);
    EXPECT_EQ(root.parent(), &ginger.gameObject());
    EXPECT_NEAR(ginger.gameObject().position().x, 6.5f, 0.05f);
    EXPECT_NEAR(ginger.gameObject().position().y, -6.4f + 2.6f, 0.01f) << "settled on the ground floor";
    EXPECT_EQ(ginger.mySortingGroup->sortingLayerName, "Floor12");
    EXPECT_NEAR(root.position().x, 6.5f + trolley.pushedPositionChild.x, 0.05f);

    // To the map and back: the trolley is left standing where it was, and she stands beside it.
    engine::ContentErrors errors;
    ASSERT_TRUE(game->loadSceneNow(0, &errors));
    run(0.2);
    ASSERT_TRUE(game->loadSceneNow(2, &errors));
    run(1.0);
    // The references taken at the start are still used after two scene loads, so this also relies
    // on the trolley and Ginger being the same objects throughout.
    EXPECT_EQ(root.parent(), game->find("PERSIST_PROPS"));
    EXPECT_FALSE(ginger.isPushingTrolley);
    EXPECT_FALSE(trolley.touchingADoll);
    EXPECT_EQ(trolley.HandleBarRenderer->sprite.get(), trolley.unheldHandleBarSprite.get());
    EXPECT_NEAR(root.position().y, -6.4f, 0.01f);
    EXPECT_NEAR(ginger.gameObject().position().y, -6.4f + 0.9f, 0.01f) << "back on her feet, not in the air";
    EXPECT_GT(root.localScale().x, 0.5f) << "shown in its level";
}

TEST_F(TownTrolley, APusherLetGoLowWithTheDrawerOpenButNotOverItStillLandsOnTheFloor) {
    engine::GameObject& root = *game->find("PERSIST_PROPS/shopping_trolley");
    Doll_Controller& ginger = standOnGround("Ginger", 1.8f);
    const Vec3 at = root.position();
    drag({at.x, at.y + 1.0f}, {1.8f, -6.3f});
    run(0.3);
    ASSERT_TRUE(ginger.isPushingTrolley);

    // With the drawer open a held character may go lower, so that it can reach the
    // drawer; a quick finger lets her go just above it, her feet under the garden.
    Camera_Controller::instance->OpenCharacterDrawer();
    // The drawer gets a second to open before her position is read and the drag begins.
    run(1.0);
    const Vec3 g = ginger.gameObject().position();
    drag({g.x, g.y + 0.2f}, {-13.2f, -5.3f});
    // Over the drawer she would be a different case, so the test goes on only if the release point
    // missed it.
    ASSERT_FALSE(ginger.overCharacterDrawer);
    run(2.0);
    EXPECT_TRUE(ginger.collidingWithFloor);
    EXPECT_EQ(ginger.FloorLayer, 8) << "on the left garden";
    // Her feet were let go well below the ground line, and she must be brought up to it: -6.4 +
    // 2.6 = -3.8, with the trolley still attached.
    EXPECT_NEAR(ginger.gameObject().position().y, -6.4f + 2.6f, 0.01f) << "standing at the trolley's height";
    EXPECT_EQ(root.parent(), &ginger.gameObject());
}

} // namespace
