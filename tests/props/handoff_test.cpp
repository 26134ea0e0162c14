// What a released prop is handed to: paws, bins, toilets, machines,
// containers; and what keeps a falling prop from landing (characters, closed
// cupboard doors).
#include "characters/doll_arm.h"
#include "characters/doll_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "environment/env_appliances.h"
#include "tests/props/prop_scene.h"
#include "tests/support/shipped_game.h"


#include <cmath>
#include <string>

namespace prop_tests {
namespace {

using testing_support::jsonNumber;

class Handoff : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        engine::PackSettings s = game->pack().settings();
        s.tags.insert(s.tags.end(), {"Doll", "PropMask", "Bin", "Toilet", "Container", "Machine", "Plate",
                                     "CupboardDoor", "CannotBeHeld", "ToiletPaper", "DollHead", "DollFace"});
        // The shipped pack's folder, for the sounds a bin and a toilet play.
        game->usePack(engine::Pack::fromSettings(s, DH_SOURCE_DIR "/content/common"));
    }

    /// A character standing at (x, y) with its paws 0.4 left and right of it (the
    /// left arm's group mirrored, as the shipped characters have it).
    Doll_Controller* addCharacter(float x, float y, int dollID, const std::string& fields = "") {
        auto arm = [](const char* side, float dx, const char* mirror) {
            return std::string(R"({"name": ")") + side + R"(ArmGroup", "position": [)" + jsonNumber(dx) +
                   R"(, 0], "scale": )" + mirror + R"(,
                "components": [{"type": "SortingGroup", "sortingOrder": 3}],
                "children": [{"name": ")" + side + R"(Arm", "tag": "DollArm", "layer": "LayerPaw",
                  "components": [{"type": "Doll_Arm", "thisArm": ")" + (side[0] == 'L' ? "left" : "right") +
                   R"("}, {"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": true}]}]})";
        };
        engine::GameObject* o = one(R"({"name": "Character)" + std::to_string(dollID) +
                                    R"(", "layer": "LayerDoll", "position": [)" + jsonNumber(x) + ", " +
                                    jsonNumber(y) + R"(],
            "components": [{"type": "Doll_Controller", "isShopDoll": true, "myRigidbody2D": ".", "dollID": )" +
                                    std::to_string(dollID) + fields + R"(},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "SortingGroup", "sortingLayerName": "Floor01"}],
            "children": [)" + arm("Left", -0.4f, "[-1, 1]") +
                                    ", " + arm("Right", 0.4f, "1") + "]}");
        return o ? o->getComponent<Doll_Controller>() : nullptr;
    }
    static Doll_Arm* arm(Doll_Controller& c, const char* path) {
        return c.gameObject().find(path)->getComponent<Doll_Arm>();
    }
    static Doll_Arm* leftArm(Doll_Controller& c) { return arm(c, "LeftArmGroup/LeftArm"); }
    static Doll_Arm* rightArm(Doll_Controller& c) { return arm(c, "RightArmGroup/RightArm"); }

    /// A trigger area with `tag` at (x, y), for bins, toilets, machines and doors.
    engine::GameObject* addArea(const std::string& name, const std::string& tag, float x, float y,
                                const std::string& components = "") {
        return one(R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + jsonNumber(x) + ", " +
                   jsonNumber(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true})" +
                   components + "]}");
    }
    engine::GameObject* parentOf(const Prop_Controller& p) { return p.gameObject().parent(); }
};

TEST_F(Handoff, APropLetGoOverAFreePawIsHeldThereAndTravelsWithTheCharacter) {
    addFloor({.number = 3, .y = -5});
    Doll_Controller* mum = addCharacter(0, 0, 4);
    // Flat and deep in its floor's band, as the shipped characters stand.
    mum->gameObject().setLocalScale({1, 1, 0});
    mum->gameObject().setPosition({0, 0, -22});
    Prop_Controller* cup = addProp("Cup", {5, 5, -12}, R"(, "xPosInPaw": 0.2, "yPosInPaw": -0.1)");
    frames(1);
    Doll_Arm* left = leftArm(*mum);

    dropAt(*cup, -0.6f, 0); // over the left paw only
    EXPECT_EQ(parentOf(*cup), &left->gameObject());
    EXPECT_EQ(cup->gameObject().localPosition(), engine::Vec3(0.2f, -0.1f, -12));
    EXPECT_TRUE(cup->isChildedToDoll);
    EXPECT_TRUE(cup->propSavedState.isBeingHeld);
    EXPECT_EQ(cup->propSavedState.dollBeingHeldBy, 4);
    EXPECT_TRUE(left->currentlyHoldingProp);
    EXPECT_EQ(left->itemBeingHeld.get(), &cup->gameObject());
    EXPECT_EQ(layerOf(*cup), "Characters");
    EXPECT_TRUE(isKinematic(*cup));

    // Another prop landing steps every prop back, the one in the flat paw too (found by the soak).
    Prop_Controller* spoon = addProp("Spoon", {3, 5, -12});
    frames(1);
    dropAt(*spoon, 3, -4.6f);
    settle(*spoon);
    ASSERT_EQ(layerOf(*spoon), "Floor03");
    const engine::Vec3 held = posOf(*cup);
    EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y) && std::isfinite(held.z));
    EXPECT_TRUE(std::isfinite(cup->gameObject().localPosition().z));

    // Carried off with the character, across a floor it would otherwise land on.
    mum->gameObject().setPosition({6, -4.6f, -20});
    frames(30);
    EXPECT_EQ(parentOf(*cup), &left->gameObject());
    EXPECT_NEAR(posOf(*cup).x, 6 - 0.4f - 0.2f, 1e-3f); // the mirrored group puts the offset outwards
    EXPECT_EQ(layerOf(*cup), "Characters");

    // Picked up again, it leaves the paw.
    pick(*cup);
    EXPECT_EQ(parentOf(*cup), propsParent);
    EXPECT_FALSE(left->currentlyHoldingProp);
    EXPECT_FALSE(cup->isChildedToDoll);
}

TEST_F(Handoff, OverBothPawsTheLeftWinsAndTheRightPawTurnsThePropRound) {
    Doll_Controller* dad = addCharacter(0, 0, 1);
    Prop_Controller* both = addProp("Both", {5, 5, 0});
    Prop_Controller* right = addProp("Right", {-5, 5, 0}, R"(, "rotationWhenSelected": [0, 0, 20])");
    frames(1);

    dropAt(*both, 0, 0);
    EXPECT_EQ(parentOf(*both), &leftArm(*dad)->gameObject());
    EXPECT_FALSE(both->overRightPaw);
    EXPECT_FALSE(rightArm(*dad)->currentlyHoldingProp);
    EXPECT_NEAR(both->gameObject().eulerAngles().z, 0.0f, 1e-3f);

    right->gameObject().setTag("Unpurchased"); // shop stock
    dropAt(*right, 0.6f, 0);
    ASSERT_EQ(parentOf(*right), &rightArm(*dad)->gameObject());
    EXPECT_TRUE(rightArm(*dad)->isPropUnpurchased);
    // Facing the other way: its x axis now points left, its tilt is the selection tilt.
    const engine::Vec3 xAxis = right->gameObject().rotation() * engine::Vec3(1, 0, 0);
    EXPECT_NEAR(xAxis.x, -std::cos(glm::radians(20.0f)), 1e-3f);
    EXPECT_NEAR(std::abs(xAxis.y), std::sin(glm::radians(20.0f)), 1e-3f);
    EXPECT_NEAR(xAxis.z, 0.0f, 1e-3f);
}

struct RefusedCase {
    const char* name;
    const char* tag;
    const char* children; ///< extra child objects of the prop
    bool pawAlreadyHolds;
};

class PawRefuses : public Handoff, public testing::WithParamInterface<RefusedCase> {};

// Refused by the paw, the prop falls from where it was let go in "Floor20".
TEST_P(PawRefuses, ThePropFallsFromTheReleasePoint) {
    const RefusedCase& c = GetParam();
    Doll_Controller* pip = addCharacter(0, 0, 5);
    Prop_Controller* prop = addProp("Prop", {5, 5, 0}, "", c.tag, c.children);
    frames(1);
    prop->OnTouchBegan();
    carryTo(*prop, {-0.6f, -1});
    frames(2);
    EXPECT_TRUE(prop->overLeftPaw);
    // Another finger filled the paw while this prop hung over it.
    if (c.pawAlreadyHolds) leftArm(*pip)->currentlyHoldingProp = true;
    release(*prop);

    EXPECT_EQ(parentOf(*prop), propsParent);
    EXPECT_FALSE(prop->isChildedToDoll);
    EXPECT_FALSE(prop->propSavedState.isBeingHeld);
    EXPECT_EQ(layerOf(*prop), "Floor20");
    EXPECT_FALSE(isKinematic(*prop));
    frames(10);
    EXPECT_LT(posOf(*prop).y, -0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PawRefuses,
    testing::Values(RefusedCase{"CannotBeHeld", "CannotBeHeld", "", false},
                    RefusedCase{"LooseCostume", "Costume",
                                R"(, {"name": "Outfit", "components": [{"type": "Prop_Costume"}]})", false},
                    RefusedCase{"CostumeWithoutItsComponent", "Costume", "", false},
                    RefusedCase{"PawAlreadyHolding", "Untagged", "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Handoff, AStackedCostumeCanBeHeld) {
    Doll_Controller* c = addCharacter(0, 0, 2);
    Prop_Controller* dress = addProp("Dress", {5, 5, 0}, "", "Costume",
                                     R"(, {"name": "Outfit", "components": [{"type": "Prop_Costume", "isStacked": true}]})");
    frames(1);
    dropAt(*dress, -0.6f, 0);
    EXPECT_EQ(parentOf(*dress), &leftArm(*c)->gameObject());
}

struct WearableCase {
    const char* tag;
    const char* component;
    const char* partTag; ///< the part of the character it sits on
};

class WearableOverItsPart : public Handoff, public testing::WithParamInterface<WearableCase> {};

// A hat over a head (glasses over a face) is the head's to take, not the paw's;
// away from any head it goes into the paw like any prop.
TEST_P(WearableOverItsPart, IsLeftToThePartAndOtherwiseGoesToThePaw) {
    const WearableCase& c = GetParam();
    Doll_Controller* pip = addCharacter(0, 0, 5);
    addArea("Part", c.partTag, -0.6f, 0.6f);
    const std::string kind = std::string(R"(, {"name": "Kind", "components": [{"type": ")") + c.component + R"("}]})";
    Prop_Controller* onPart = addProp("OnPart", {5, 5, 0}, "", c.tag, kind);
    Prop_Controller* inPaw = addProp("InPaw", {-5, 5, 0}, "", c.tag, kind);
    frames(1);

    dropAt(*onPart, -0.6f, 0.1f); // over the part and the left paw
    EXPECT_TRUE(onPart->overLeftPaw);
    EXPECT_EQ(parentOf(*onPart), propsParent);
    EXPECT_FALSE(leftArm(*pip)->currentlyHoldingProp);

    dropAt(*inPaw, -0.6f, -0.25f); // over the paw only
    EXPECT_EQ(parentOf(*inPaw), &leftArm(*pip)->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Kinds, WearableOverItsPart,
                         testing::Values(WearableCase{"Hat", "Prop_Hat", "DollHead"},
                                         WearableCase{"Accessory", "Prop_Accessory", "DollFace"}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Handoff, APawOfACharacterBeingDraggedOrInTheDrawerShowsItsPropAccordingly) {
    Doll_Controller* held = addCharacter(0, 0, 1);
    Doll_Controller* inDrawer = addCharacter(10, 0, 2, R"(, "isInCD": true)");
    Prop_Controller* a = addProp("A", {5, 5, 0});
    Prop_Controller* b = addProp("B", {-5, 5, 0});
    frames(1);
    held->mySortingGroup->sortingLayerName = "Selected"; // as its own pick-up leaves it

    dropAt(*a, -0.6f, 0);
    ASSERT_TRUE(a->isChildedToDoll);
    EXPECT_EQ(layerOf(*a), "Selected");
    EXPECT_EQ(a->gameObject().localScale(), engine::Vec3(-1, 1, 1)) << "kept its world size in the mirrored group";

    dropAt(*b, 10.6f, 0);
    ASSERT_TRUE(b->isChildedToDoll);
    EXPECT_EQ(layerOf(*b), "Characters");
    EXPECT_EQ(b->gameObject().localScale(), engine::Vec3(0.8f, 0.8f, 0.8f));
}

TEST_F(Handoff, APropLetGoOverAnOpenBinIsGoneWithTheBinsSoundAndEffect) {
    engine::GameObject* binObject = one(R"({"name": "Bin", "position": [0, 0], "layer": "LayerTappable",
        "components": [{"type": "AudioSource", "clip": "sounds/fixtures/lid_open.wav"},
                       {"type": "ENV_Bin", "myAudioSource": ".", "triggerCollider": "Mouth"}],
        "children": [{"name": "Mouth", "tag": "Bin", "position": [0, 1],
                      "components": [{"type": "BoxCollider2D", "size": [1, 0.5], "isTrigger": true, "enabled": false},
                                     {"type": "AudioSource", "clip": "sounds/whoosh.wav"},
                                     {"type": "ParticleSystem", "looping": false, "duration": 1}]}]})");
    auto* lid = binObject->getComponent<ENV_Bin>();
    addFloor({.number = 1, .y = -0.5f});
    Prop_Controller* peel = addProp("Peel", {5, 5, 0});
    Prop_Controller* other = addProp("Other", {6, 5, 0});
    frames(1);

    // Shut, the bin takes nothing.
    dropAt(*peel, 0, 1);
    EXPECT_FALSE(peel->overOpenBin);
    settle(*peel);
    EXPECT_TRUE(peel->gameObject().activeSelf());
    EXPECT_EQ(layerOf(*peel), "Floor01");

    lid->FlipBinLid();
    auto* gulp = binObject->find("Mouth")->getComponent<engine::AudioSource>();
    // Carried over the open bin and away again, it is not binned.
    pick(*other);
    carryTo(*other, {0, 0});
    frames(2);
    EXPECT_TRUE(other->overOpenBin);
    carryTo(*other, {4, 0});
    frames(2);
    release(*other);
    EXPECT_TRUE(other->gameObject().activeSelf());

    dropAt(*peel, 0, 1);
    EXPECT_FALSE(peel->gameObject().activeSelf());
    EXPECT_TRUE(gulp->isPlaying());
    EXPECT_TRUE(binObject->find("Mouth")->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_FALSE(peel->propSavedState.isDisabled);
}

TEST_F(Handoff, OnlyToiletPaperGoesDownTheToilet) {
    engine::GameObject* toilet =
        addArea("Toilet", "Toilet", 0, 0, R"(, {"type": "AudioSource", "clip": "sounds/water_splash.wav"})");
    addFloor({.number = 2, .y = -0.6f});
    Prop_Controller* paper = addProp("Paper", {5, 5, 0}, "", "ToiletPaper");
    Prop_Controller* duck = addProp("Duck", {6, 5, 0});
    frames(1);

    dropAt(*duck, 0, 0);
    EXPECT_TRUE(duck->overToilet);
    settle(*duck);
    EXPECT_TRUE(duck->gameObject().activeSelf());
    EXPECT_EQ(layerOf(*duck), "Floor02");
    EXPECT_FALSE(toilet->getComponent<engine::AudioSource>()->isPlaying());

    dropAt(*paper, 0, 0);
    EXPECT_FALSE(paper->gameObject().activeSelf());
    EXPECT_TRUE(paper->propSavedState.isDisabled);
    EXPECT_TRUE(toilet->getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(Handoff, OverAMachineThePawIsNeverTried_ARefusingContainerLeavesItToThePaw) {
    Doll_Controller* c = addCharacter(0, 0, 3);
    // Neither has a receiver yet, so both refuse.
    engine::GameObject* washer = addArea("Washer", "Machine", -0.6f, 0);
    addArea("Basket", "Container", 10, 0);
    Doll_Controller* d = addCharacter(10.6f, 0, 4);
    Prop_Controller* sock = addProp("Sock", {5, 5, 0});
    Prop_Controller* ball = addProp("Ball", {-5, 5, 0});
    frames(1);

    dropAt(*sock, -0.6f, 0);
    EXPECT_TRUE(sock->overLeftPaw);
    EXPECT_EQ(parentOf(*sock), propsParent);
    EXPECT_FALSE(leftArm(*c)->currentlyHoldingProp);
    EXPECT_FALSE(isKinematic(*sock)) << "refused by the machine, it falls";
    washer->setActive(false);

    dropAt(*ball, 10, 0);
    EXPECT_TRUE(ball->overContainer);
    EXPECT_EQ(parentOf(*ball), &leftArm(*d)->gameObject());
}

TEST_F(Handoff, ClosedCupboardDoorsAndCharactersKeepAFallingPropFromLanding) {
    addFloor({.number = 4, .y = -2});
    engine::GameObject* shut = addArea("Shut", "CupboardDoor", 0, -1.5f, R"(, {"type": "ENV_Door"})");
    engine::GameObject* open =
        addArea("Open", "CupboardDoor", 0, -1.5f, R"(, {"type": "ENV_Door", "doorOpen": true})");
    Prop_Controller* jar = addProp("Jar", {5, 5, 0});
    frames(1);

    dropAt(*jar, 0, -1.7f); // its foot in the floor, behind both doors
    EXPECT_EQ(jar->cupboardCount, 1) << "only the shut door counts";
    EXPECT_FALSE(isKinematic(*jar)) << "behind a shut door it does not land";
    jar->gameObject().getComponent<engine::Rigidbody2D>()->gravityScale = 0; // keep it there
    jar->gameObject().getComponent<engine::Rigidbody2D>()->velocity = {0, 0};
    open->setActive(false); // every door that leaves counts down, open or not
    frames(2);
    EXPECT_EQ(jar->cupboardCount, 0);
    shut->setActive(false);
    frames(2);
    EXPECT_EQ(jar->cupboardCount, 0) << "never below 0";

    // A standing character counts only for a prop that has been let go; a seated one never.
    Doll_Controller* standing = addCharacter(20, 0, 1);
    Doll_Controller* seated = addCharacter(30, 0, 2, R"(, "OnChair": true)");
    for (Doll_Controller* c : {standing, seated})
        one(R"({"name": "Zone", "tag": "Doll", "position": [)" + jsonNumber(c->gameObject().position().x) +
            R"(, -2], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]})")
            ->setParent(&c->gameObject(), true);
    Prop_Controller* held = addProp("Held", {20, 8, 0});
    frames(1);
    pick(*held);
    carryTo(*held, {20, -3});
    frames(2);
    EXPECT_FALSE(held->overDoll);
    release(*held);
    carryTo(*held, {20, 3}); // falls back through the character
    frames(2);
    held->gameObject().setPosition({20, -2, 0});
    frames(2);
    EXPECT_TRUE(held->overDoll);
    EXPECT_EQ(held->doll.get(), &standing->gameObject());
    held->gameObject().setPosition({30, -2, 0});
    frames(2);
    EXPECT_FALSE(held->overDoll);
}

// A flick: the finger lets go in the frame it got over the drawer, before any
// physics step saw the prop there; the prop still goes into the drawer.
TEST_F(Handoff, APropFlickedOverTheDrawerGoesIntoIt) {
    addArea("Drawer", "CharacterDrawer", 0, -9);
    Prop_Controller* cup = addProp("Cup", {0, 3, 0});
    frames(1);
    pick(*cup);
    frames(1);
    cup->gameObject().setPosition({0, -9, -3});
    release(*cup);
    EXPECT_TRUE(cup->overCD);
    frames(30);
    EXPECT_TRUE(isKinematic(*cup));
    EXPECT_NEAR(posOf(*cup).y, -7, 1e-4) << "it glides down into the drawer's row";
}

// The lowest floor has nothing below it: a prop let go over a character
// standing there falls into the ground and lands once it has passed the
// character, while its foot is still in the floor. A thin upper floor it
// passes while over the character still lets it fall on to the next.
TEST_F(Handoff, APropThatPassesAStandingCharacterLandsOnTheGroundItIsIn) {
    one(R"({"name": "Ground", "layer": "LayerFloor", "position": [0, -2],
        "components": [{"type": "BoxCollider2D", "size": [20, 1.6], "offset": [0, -0.8], "isTrigger": true},
                       {"type": "ENV_FloorCollider", "floorColliderLevel": 12, "collidesWith": "Both"}]})");
    addFloor({.number = 5, .y = 1.2f});
    Doll_Controller* standing = addCharacter(0, -1, 1);
    one(R"({"name": "Zone", "tag": "Doll", "position": [0, -0.2],
        "components": [{"type": "BoxCollider2D", "size": [1, 3.6], "isTrigger": true}]})")
        ->setParent(&standing->gameObject(), true);
    Prop_Controller* ball = addProp("Ball", {0, 3, 0});
    frames(1);
    pick(*ball);
    carryTo(*ball, {0, 3.5f});
    frames(2);
    release(*ball);
    settle(*ball);
    EXPECT_TRUE(isKinematic(*ball)) << "still falling at y " << posOf(*ball).y;
    EXPECT_NEAR(posOf(*ball).y, -2 + 0.3f, 1e-3) << "on the ground, not on the floor above the character";
    EXPECT_EQ(layerOf(*ball), "Floor12");
}

// A character in a finger does not keep a prop from landing: a prop let go
// over one being carried low past the ground (the drawer open) would otherwise
// fall under every floor.
TEST_F(Handoff, APropLetGoOverACarriedCharacterLandsOnTheGroundItIsIn) {
    one(R"({"name": "Ground", "layer": "LayerFloor", "position": [0, -2],
        "components": [{"type": "BoxCollider2D", "size": [20, 1.6], "offset": [0, -0.8], "isTrigger": true},
                       {"type": "ENV_FloorCollider", "floorColliderLevel": 12, "collidesWith": "Both"}]})");
    Doll_Controller* carried = addCharacter(0, -3, 1);
    one(R"({"name": "Mask", "tag": "PropMask", "position": [0, -3],
        "components": [{"type": "BoxCollider2D", "size": [1, 6], "isTrigger": true}]})")
        ->setParent(&carried->gameObject(), true);
    carried->OnTouchBegan();
    Prop_Controller* ball = addProp("Ball", {3, 0, 0});
    frames(1);
    pick(*ball);
    carryTo(*ball, {0, -2.9f}); // the ball hangs above the finger, its foot in the ground
    frames(2);
    ASSERT_TRUE(ball->overDoll);
    ASSERT_TRUE(ball->collidingWithFloor);
    release(*ball);
    settle(*ball);
    EXPECT_TRUE(isKinematic(*ball)) << "still falling at y " << posOf(*ball).y;
    EXPECT_NEAR(posOf(*ball).y, -2 + 0.3f, 1e-3);
    EXPECT_EQ(layerOf(*ball), "Floor12");
}

// The shipped house, played by fingers: the apple into Mum's paw, Mum carried
// off with it, the banana into the kitchen bin once its lid is open, the
// toilet paper down the toilet.
class ShippedHouseHandoffs : public testing_support::SamplerGame {};

TEST_F(ShippedHouseHandoffs, PawBinAndToiletTakeWhatFingersDropOnThem) {
    engine::GameObject& apple = find("PERSIST_PROPS/apple");
    Doll_Controller& mum = *find("PERSIST_DOLLS/Mum").getComponent<Doll_Controller>();
    engine::GameObject& leftPaw = find("PERSIST_DOLLS/Mum/LeftArmGroup/LeftArm");

    // A prop hangs one unit above the finger: the finger goes a unit below the paw.
    const engine::Vec3 paw = leftPaw.position();
    drag({apple.position().x, apple.position().y}, {paw.x - 0.2f, paw.y - 1.3f});
    ASSERT_EQ(apple.parent(), &leftPaw);
    EXPECT_TRUE(mum.holdingPropInLeftPaw);
    const engine::Vec3 offset = apple.position() - mum.gameObject().position();

    const engine::Vec3 at = mum.gameObject().position();
    drag({at.x, at.y + 0.6f}, {5.5f, -4.4f});
    run(1.0);
    EXPECT_GT(mum.gameObject().position().x, 5.0f);
    EXPECT_EQ(apple.parent(), &leftPaw);
    EXPECT_NEAR((apple.position() - mum.gameObject().position()).x, offset.x, 1e-3f);

    engine::GameObject& banana = find("PERSIST_PROPS/banana");
    engine::GameObject& mouth = find("Furniture/KitchenBin/Mouth");
    const engine::Vec3 binMouth = mouth.position();
    drag({banana.position().x, banana.position().y}, {binMouth.x, binMouth.y - 1.0f});
    EXPECT_TRUE(banana.activeSelf()) << "the lid is shut";
    finger(engine::PointerAction::Down, {binMouth.x, binMouth.y - 0.5f}); // a tap opens the lid
    finger(engine::PointerAction::Up, {binMouth.x, binMouth.y - 0.5f});
    ASSERT_TRUE(find("Furniture/KitchenBin").getComponent<ENV_Bin>()->binOpen);
    drag({banana.position().x, banana.position().y}, {binMouth.x, binMouth.y - 1.0f});
    EXPECT_FALSE(banana.activeSelf());
    EXPECT_TRUE(mouth.getComponent<engine::AudioSource>()->isPlaying());

    engine::GameObject& paper = find("PERSIST_PROPS/toilet_paper");
    const engine::Vec3 bowl = find("Furniture/Toilet/Bowl").position();
    drag({paper.position().x, paper.position().y}, {bowl.x, bowl.y - 1.0f});
    EXPECT_FALSE(paper.activeSelf());
    EXPECT_TRUE(paper.getComponent<Prop_Controller>()->propSavedState.isDisabled);
}

} // namespace
} // namespace prop_tests
