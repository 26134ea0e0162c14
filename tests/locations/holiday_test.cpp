// The holiday things of the shipped town's fixtures house, played by finger
// where a player would: the gift button wraps boxes under the tree, a tap
// unwraps one and taking the toy frees its place; the oven bakes its dishes in
// turn; the dinner button brings the courses round; portions go from a dish
// onto a plate until the plate is full or the dish is empty; a stocking's
// treat shows as it comes out. Plates, trays and the gift count are also
// checked through their operations where a finger cannot reach the case.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "locations/xmas_holiday.h"
#include "props/hospital_tray.h"
#include "props/prop_controller.h"
#include "props/xmas_props.h"
#include "state/persist_props.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// Fixture for the town's holiday props. Most steps go through tap and drag at positions read from
// the live objects, then frames() lets timers and falls play out before the result is looked at.
// Where a finger is too slow or cannot reach a case, a test calls the prop's own methods instead.
class HolidayTest : public testing_support::SamplerGame {
protected:
    // The trip tests return here with loadSceneNow(2), so a change of this number has to be made
    // there as well.
    int startLevel() const override { return 2; }
    /// What a finger lets go of is looked at where it has landed, a second later.
    double dragSettle() const override { return 1.0; }

    /// Bakes a dish and waits for it to stand in the oven.
    XMAS_Dinner_Dish* bake() {
        // Gives null when nothing was baked, so callers that need the dish assert on it first. The
        // empty-list test relies on that and ignores the result.
        XMAS_Oven* oven = find<XMAS_Oven>("Fixtures/HolidayOven");
        tap(at(obj("Fixtures/HolidayOven/OvenButton/Face")));
        // The tap merely starts the baking. The 260 frames have to outlast it, or nextDish would
        // be read too early and come back null.
        frames(260);
        return oven->nextDish ? oven->nextDish->getComponent<XMAS_Dinner_Dish>() : nullptr;
    }
};

// Follows one place through its cycle: free, holding a box, holding an unwrapped toy, and free
// again. The place stays counted in boxCounter until the toy is picked up, not just until the box
// is opened.
TEST_F(HolidayTest, TheGiftButtonWrapsABoxATapUnwrapsItAndTakingTheToyFreesThePlace) {
    lookAt({9.0f, -4.0f});
    XMAS_Controller* tree = find<XMAS_Controller>("Fixtures/GiftTree");
    XMAS_Present* place = find<XMAS_Present>("Fixtures/GiftTree/Place01");
    XMAS_PresentButton_Free* button = find<XMAS_PresentButton_Free>("Fixtures/GiftTree/PresentButton");
    ASSERT_TRUE(tree && place && button);

    tap(at(obj("Fixtures/GiftTree/PresentButton/Shown/Face")));
    // The press starts a timer and hides the face, so a finger cannot press again while the bar
    // fills. The box is due when the bar ends, within the 200 frames below.
    EXPECT_TRUE(button->timerRunning);
    EXPECT_FALSE(obj("Fixtures/GiftTree/PresentButton/Shown/Face")->activeSelf());
    EXPECT_FALSE(place->mySpriteRenderer->enabled()) << "the box comes when the bar is full";
    frames(200);
    EXPECT_TRUE(obj("Fixtures/GiftTree/PresentButton/Shown/Face")->activeSelf());
    EXPECT_TRUE(place->mySpriteRenderer->enabled());
    EXPECT_FALSE(place->isAvailable);
    EXPECT_EQ(tree->boxCounter, 1);

    // Taken before the tap, so that the later comparison with before + 1 proves the toy was listed
    // once and not twice.
    const size_t before = PERSIST_PROPS::instance->allProps.size();
    tap(at(&place->gameObject()));
    EXPECT_FALSE(place->mySpriteRenderer->enabled());
    // The collider goes off along with the picture; otherwise the empty place could still be
    // tapped and unwrapped again.
    EXPECT_FALSE(place->myBoxCollider2D->enabled());
    GameObject* gift = place->newGift.get();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(listed(gift));
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), before + 1);
    // presentSlot is the toy's link back to its place. It is how a pick-up, which happens on the
    // toy, can free the right place.
    EXPECT_EQ(gift->getComponent<Prop_Controller>()->presentSlot.get(), &place->gameObject());
    EXPECT_EQ(tree->boxCounter, 1) << "an unwrapped toy still holds its place";

    drag(at(gift), {8.9f, -6.5f});
    EXPECT_TRUE(place->isAvailable);
    EXPECT_EQ(tree->boxCounter, 0);
    // The first pick-up cuts the link, leaving a later one no place to free. If it counted again,
    // boxCounter would go from 0 to -1 and the tree would believe it had more room than it has.
    EXPECT_FALSE(gift->getComponent<Prop_Controller>()->presentSlot);
    // A second pick-up of the same toy counts nothing.
    drag(Vec2(gift->position()), {8.6f, -6.5f});
    EXPECT_EQ(tree->boxCounter, 0);
}

// Fills the tree to its limit, then frees a place in the middle of the order, to show that the
// button's hiding follows the count in both directions.
TEST_F(HolidayTest, WithEveryPlaceInUseTheButtonHidesUntilAToyIsTaken) {
    lookAt({9.0f, -4.0f});
    XMAS_Controller* tree = find<XMAS_Controller>("Fixtures/GiftTree");
    XMAS_PresentButton_Free* button = find<XMAS_PresentButton_Free>("Fixtures/GiftTree/PresentButton");
    GameObject* shown = obj("Fixtures/GiftTree/PresentButton/Shown");
    const size_t places = tree->BoxList.size();
    // The second place is opened further down through BoxList[1], so a tree with a single place
    // could not run this test.
    ASSERT_GE(places, 2u);
    for (size_t i = 0; i < places; ++i) {
        // Checked before each press: the button must still be shown while at least one place is
        // free, and so may hide only after the last one is filled.
        ASSERT_TRUE(shown->activeSelf()) << i;
        button->ButtonPressed();
        // Lets the bar run out and the box land before the next press, so that two presses do not
        // overlap.
        frames(200);
    }
    EXPECT_TRUE(tree->allBoxesUsed);
    EXPECT_TRUE(button->buttonIsHidden);
    EXPECT_FALSE(shown->activeSelf());
    // With no place free the answer is null, and asking does not raise the count, as the next line
    // checks.
    EXPECT_EQ(tree->ReturnNextAvailableGiftBox(), nullptr);
    EXPECT_EQ(tree->boxCounter, static_cast<int>(places));

    // Boxes went to the places in list order; unwrap the second and take its toy.
    XMAS_Present* second = tree->BoxList[1]->getComponent<XMAS_Present>();
    tap(at(&second->gameObject()));
    ASSERT_TRUE(second->newGift);
    drag(at(second->newGift.get()), {8.9f, -6.5f});
    EXPECT_FALSE(tree->allBoxesUsed);
    EXPECT_FALSE(button->buttonIsHidden);
    // The flags change as soon as the toy is taken, but the Shown object is given a few frames to
    // follow them.
    frames(10);
    EXPECT_TRUE(shown->activeSelf());
    // The next box goes to the freed place.
    EXPECT_EQ(tree->ReturnNextAvailableGiftBox(), &second->gameObject());
}

TEST_F(HolidayTest, OnlyTheFirst29PlacesAreChosen) {
    XMAS_Controller* tree = find<XMAS_Controller>("Fixtures/GiftTree");
    GameObject* place = tree->BoxList[0].get();
    // One real place is repeated 31 times, which makes a list longer than the limit without
    // building more places. Since the entries share a single isAvailable, it has to be set to true
    // by hand below.
    tree->BoxList.assign(31, engine::Ref<GameObject>(place));
    tree->boxCounter = 0;
    place->getComponent<XMAS_Present>()->isAvailable = true;
    EXPECT_EQ(tree->ReturnNextAvailableGiftBox(), place);
    // Starts at 1 because the choice just made stands for the first place. With a limit of 29 the
    // loop makes 28 more calls, and the tree must then report itself full although the list holds
    // 31 entries.
    for (int i = 1; i < XMAS_Controller::kChosenPlaces; ++i)
        tree->CheckBoxAvailable(true);
    EXPECT_TRUE(tree->allBoxesUsed) << "the extra places of a long list are never used";
}

// The first dish is baked and taken out by finger, to see the door, the button and the colliders
// change together. The other nine go through the oven's methods, which spares the baking time.
TEST_F(HolidayTest, TheOvenBakesADishTakingItOutClosesTheDoorAndTheTenthIsTheFirstAgain) {
    lookAt({7.5f, -4.5f});
    XMAS_Oven* oven = find<XMAS_Oven>("Fixtures/HolidayOven");
    GameObject* face = obj("Fixtures/HolidayOven/OvenButton/Face");
    XMAS_Dinner_Dish* dish = bake();
    ASSERT_NE(dish, nullptr);
    EXPECT_TRUE(oven->doorOpen);
    EXPECT_EQ(oven->mySpriteRenderer->sprite, oven->openDoor);
    EXPECT_TRUE(dish->inOven);
    EXPECT_TRUE(listed(&dish->gameObject()));
    EXPECT_EQ(dish->gameObject().parent(), &PERSIST_PROPS::instance->gameObject());
    // The dish hangs under PERSIST_PROPS and not under the oven, so CloneOffset.x is compared with
    // its world position as it stands, without adding the oven's.
    EXPECT_NEAR(dish->gameObject().position().x, oven->CloneOffset.x, 1e-4);
    EXPECT_FALSE(face->activeSelf()) << "the face stays hidden while the dish is in the oven";
    EXPECT_EQ(oven->dishCounter, 1);

    drag(at(&dish->gameObject()) + Vec2{0.0f, 0.15f}, {9.9f, -7.3f});
    EXPECT_FALSE(dish->inOven);
    EXPECT_FALSE(oven->doorOpen);
    EXPECT_EQ(oven->mySpriteRenderer->sprite, oven->closedDoor);
    EXPECT_TRUE(face->activeSelf());
    // The two colliders swap roles on leaving the oven: InOvenCollider goes off, and
    // PortionCollider2d lets a finger take portions from the dish.
    EXPECT_TRUE(dish->PortionCollider2d->enabled());
    EXPECT_FALSE(dish->InOvenCollider->enabled());

    // Nine more: the counter runs 0 to 8 and starts over.
    std::vector<std::string> names{dish->gameObject().name()};
    // The first bake used index 0 and left the counter at 1. These calls use 1 to 8 and then 0
    // again, so names[9] equals names[0] and the counter ends at 1 once more.
    for (int i = 0; i < 9; ++i) {
        oven->ReturnNextDish();
        ASSERT_TRUE(oven->nextDish);
        names.push_back(oven->nextDish->name());
        // Takes the dish out before the next is asked for, as a player would have to.
        oven->nextDish->getComponent<XMAS_Dinner_Dish>()->RemoveDishFromOven();
    }
    EXPECT_EQ(names[9], names[0]);
    EXPECT_EQ(oven->dishCounter, 1);
}

TEST_F(HolidayTest, AnOvenWithoutADishToBakeSaysSoAndBringsItsButtonBack) {
    lookAt({7.5f, -4.5f});
    XMAS_Oven* oven = find<XMAS_Oven>("Fixtures/HolidayOven");
    oven->DishList.clear();
    // Empties the log so that the line found below can only come from this bake.
    engine::Log::clear();
    bake();
    EXPECT_FALSE(oven->nextDish);
    EXPECT_FALSE(oven->doorOpen);
    EXPECT_TRUE(obj("Fixtures/HolidayOven/OvenButton/Face")->activeSelf());
    const auto& log = engine::Log::lines();
    // The whole line is compared, including the oven's object name and the index 0, so rewording
    // the message in the oven breaks this test.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Problem inside XMAS_Oven > ReturnNextDish: 'HolidayOven' has no dish template in DishList at 0"),
              log.end());
}

TEST_F(HolidayTest, ADishLeftInTheOvenIsGoneWhenTheLevelLoadsAgain) {
    lookAt({7.5f, -4.5f});
    XMAS_Dinner_Dish* left = bake();
    ASSERT_NE(left, nullptr);
    ASSERT_TRUE(game.loadSceneNow(1));
    frames(5);
    ASSERT_TRUE(game.loadSceneNow(2));
    frames(5);
    // The old pointer is still read after two scene loads. That works because the dish belongs to
    // the persistent props and is switched off, not destroyed, when the level comes back.
    EXPECT_FALSE(left->gameObject().activeSelf());
    // Looked up again because the oven belongs to the scene and was loaded anew. Its counter is
    // back at 0, where the bake had left it at 1.
    XMAS_Oven* oven = find<XMAS_Oven>("Fixtures/HolidayOven");
    EXPECT_FALSE(oven->doorOpen);
    EXPECT_EQ(oven->dishCounter, 0);
}

TEST_F(HolidayTest, ADishTakenOutAndAPlateOfFoodAreWhereTheyWereLeftAfterATrip) {
    lookAt({7.5f, -4.5f});
    XMAS_Dinner_Dish* dish = bake();
    ASSERT_NE(dish, nullptr);
    drag(at(&dish->gameObject()) + Vec2{0.0f, 0.15f}, {9.9f, -7.3f});
    ASSERT_FALSE(dish->inOven);
    // The plate lives under PERSIST_PROPS, so unlike the oven it may be used through this same
    // pointer after the loads.
    XMAS_Plate* plate = find<XMAS_Plate>("PERSIST_PROPS/festive_plate_02/Top");
    plate->AddFoodProp(obj("PERSIST_PROPS/stocking_gingerbread"));
    ASSERT_EQ(plate->slotsFilled, 1);
    const engine::Vec3 dishAt = dish->gameObject().position();

    ASSERT_TRUE(game.loadSceneNow(1));
    frames(5);
    // On another level a kept prop is hidden by a scale of zero. A dish left in the oven is told
    // apart by being inactive after the return.
    EXPECT_FLOAT_EQ(dish->gameObject().localScale().x, 0.0f) << "hidden on the other level";
    ASSERT_TRUE(game.loadSceneNow(2));
    frames(5);
    EXPECT_TRUE(dish->gameObject().activeInHierarchy());
    EXPECT_GT(dish->gameObject().localScale().x, 0.0f);
    EXPECT_NEAR(dish->gameObject().position().x, dishAt.x, 1e-4);
    EXPECT_NEAR(dish->gameObject().position().y, dishAt.y, 1e-4);
    EXPECT_EQ(plate->slotsFilled, 1);
    // Checks both records of the food, its parent in the tree and the plate's slot reference,
    // since either could be lost on its own.
    EXPECT_EQ(obj("PERSIST_PROPS/festive_plate_02/Top/stocking_gingerbread"), plate->firstProp.get());
}

// Takes a dish's four portions onto a plate with three slots, so the last one meets both limits at
// once: the dish runs out and the plate refuses.
TEST_F(HolidayTest, PortionsGoOntoAPlateUntilItIsFullAndTheLastPortionEmptiesTheDish) {
    lookAt({-10.0f, -4.0f});
    XMAS_DinnerController* dinner = find<XMAS_DinnerController>("Fixtures/DinnerTable");
    tap(at(obj("Fixtures/DinnerTable/DinnerButton")));
    ASSERT_TRUE(dinner->Greens->mySpriteRenderer->enabled());
    // The first tap brought the covered dishes; this one, on the cover, replaces it with a real
    // dish.
    tap(at(&dinner->Greens->gameObject()) + Vec2{0.0f, 0.2f});
    ASSERT_TRUE(dinner->Greens->newDish);
    XMAS_Dinner_Dish* dish = dinner->Greens->newDish->getComponent<XMAS_Dinner_Dish>();
    ASSERT_NE(dish, nullptr);
    // A dish served at the table skips the oven stage, so its portion collider is on from the
    // start.
    EXPECT_EQ(dish->foodSource, XMAS_Dinner_Dish::sourceOfFood::table);
    EXPECT_TRUE(dish->PortionCollider2d->enabled());
    EXPECT_FALSE(dinner->Greens->mySpriteRenderer->enabled());

    XMAS_Plate* plate = find<XMAS_Plate>("PERSIST_PROPS/festive_plate_01/Top");
    const Vec2 portionAt = at(&dish->gameObject()) + Vec2{0.0f, 0.2f};
    const engine::Vec3 dishAt = dish->gameObject().position();
    // The finger lets go 1 below the plate, so the portion it carries is over it.
    const Vec2 overPlate = at(&plate->gameObject()) + Vec2{0.0f, -0.9f};
    // The picture follows the portions left. The dish starts with four, so the first drag leaves 3
    // and shows portions03, and the third leaves 1 and shows portions01.
    const engine::Asset<engine::Sprite> sprites[] = {dish->portions03, dish->portions02, dish->portions01};
    std::vector<GameObject*> taken;
    for (int i = 0; i < 3; ++i) {
        drag(portionAt, overPlate);
        EXPECT_EQ(dish->numberOfServings, 3 - i);
        EXPECT_EQ(dish->mySpriteRenderer->sprite, sprites[i]);
        EXPECT_EQ(plate->slotsFilled, i + 1);
        taken.push_back(plate->slotProp(i + 1).get());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_TRUE(taken.back()->getComponent<engine::SpriteRenderer>()->enabled()) << "a taken portion shows";
        EXPECT_TRUE(listed(taken.back()));
        EXPECT_NEAR(taken.back()->localPosition().x, plate->slotPosition(i + 1).x, 1e-4);
        // Slots count from 1 and lie at z -1, -2 and -3, which keeps the stacking order in depth
        // as well.
        EXPECT_NEAR(taken.back()->localPosition().z, -(i + 1.0f), 1e-4);
        if (i > 0) { EXPECT_FALSE(taken[i - 1]->getComponent<engine::Collider>()->enabled()) << "covered by the next"; }
    }
    EXPECT_TRUE(plate->plateIsFull);
    // A trip away and back: the lower portions stay covered.
    ASSERT_TRUE(game.loadSceneNow(1));
    frames(3);
    ASSERT_TRUE(game.loadSceneNow(2));
    frames(30);
    {
        // The level starts at its entry; put the camera back over the kitchen.
        GameObject& camera = engine::Camera::main()->gameObject();
        const engine::Vec3 c = camera.position();
        // Moves the camera sideways only; its height and depth are kept from the level.
        camera.setPosition({-10.0f, c.y, c.z});
        frames(2);
    }
    EXPECT_TRUE(dish->gameObject().activeInHierarchy());
    EXPECT_FALSE(dish->InOvenCollider->enabled());
    ASSERT_TRUE(dish->gameObject().getComponentInChildren<XMAS_Dinner_Serving>());
    EXPECT_TRUE(dish->gameObject().getComponentInChildren<XMAS_Dinner_Serving>()->myBoxCollider2D->enabled());
    // A screen x from 140 to 1140 passes. Outside the view the finger's drag below would miss the
    // dish and fail for a misleading reason.
    ASSERT_NEAR(engine::Camera::main()->worldToScreen(portionAt).x, 640.0f, 500.0f) << "the table is in view";
    EXPECT_NEAR(dish->gameObject().position().y, dishAt.y, 1e-4) << "the dish stays where it stood";
    EXPECT_FALSE(taken[0]->getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(taken[1]->getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(taken[2]->getComponent<engine::Collider>()->enabled());

    // The fourth and last: nothing waits on the dish after it, the dish goes, the full plate refuses it.
    XMAS_Dinner_Serving* last = dish->gameObject().getComponentInChildren<XMAS_Dinner_Serving>();
    ASSERT_NE(last, nullptr);
    // The portion waiting on the dish is taken where it lies now.
    const Vec2 lastAt = Vec2(last->gameObject().position());
    drag(lastAt, overPlate);
    EXPECT_EQ(dish->numberOfServings, 0);
    EXPECT_TRUE(dish->dishIsEmpty);
    EXPECT_FALSE(dish->gameObject().activeSelf());
    // Earlier portions left a clone waiting on the dish when taken. The last must not, or the dish
    // would never run out.
    EXPECT_FALSE(last->clonedPortion);
    EXPECT_EQ(plate->slotsFilled, 3);
    EXPECT_NE(last->gameObject().parent(), &plate->gameObject());
    EXPECT_FALSE(last->gameObject().getComponent<Prop_Controller>()->onPlate);

    // The refused portion fell in front of the plate; a finger moves it out of the way.
    drag(at(&last->gameObject()), {-7.6f, -7.3f});
    EXPECT_NEAR(last->gameObject().position().x, -7.6f, 0.05f);

    // Only the top one comes off: a lower one is ignored until the ones above have gone.
    plate->RemoveFoodProp(taken[0]);
    EXPECT_EQ(plate->slotsFilled, 3);
    drag(at(taken[2]), {-8.0f, -7.3f});
    EXPECT_EQ(plate->slotsFilled, 2);
    EXPECT_FALSE(plate->plateIsFull);
    // Taking the top portion uncovers the one beneath, whose collider has to come back on or it
    // could not be picked up.
    EXPECT_TRUE(taken[1]->getComponent<engine::Collider>()->enabled());
}

TEST_F(HolidayTest, APlateRefusesBulkyThingsAndPropsOverTheDrawer) {
    XMAS_Plate* plate = find<XMAS_Plate>("PERSIST_PROPS/festive_plate_02/Top");
    GameObject* cane = obj("PERSIST_PROPS/stocking_candy_cane");
    Prop_Controller* prop = cane->getComponent<Prop_Controller>();
    for (const char* tag : {"Trolley", "ShoppingBag", "Suitcase", "FarmAnimal"}) {
        cane->setTag(tag);
        plate->AddFoodProp(cane);
        EXPECT_EQ(plate->slotsFilled, 0) << tag;
        EXPECT_FALSE(prop->onPlate) << tag;
    }
    // Puts an accepted tag back, so that the refusals that follow can only be due to what they set
    // up themselves.
    cane->setTag("Food");
    prop->overCD = true;
    plate->AddFoodProp(cane);
    EXPECT_EQ(plate->slotsFilled, 0) << "over the drawer";
    prop->overCD = false;
    // The plate component sits on the child Top, so root() is the whole plate prop. Accepting it
    // would make the plate a child of itself.
    plate->AddFoodProp(&plate->gameObject().root());
    EXPECT_EQ(plate->slotsFilled, 0) << "the plate itself";
    plate->AddFoodProp(cane);
    plate->AddFoodProp(cane);
    EXPECT_EQ(plate->slotsFilled, 1) << "a prop already on it takes one slot";
    EXPECT_TRUE(prop->onPlate);
    EXPECT_EQ(cane->parent(), &plate->gameObject());
}

TEST_F(HolidayTest, TheDinnerButtonBringsTheCoursesRound) {
    XMAS_DinnerController* dinner = find<XMAS_DinnerController>("Fixtures/DinnerTable");
    EXPECT_EQ(dinner->nextGroup, 1);
    // Listed in the order of nextGroup, so courses[0] belongs to group 1.
    const std::vector<std::vector<XMAS_Dinner_CoveredDish*>> courses{
        {dinner->Fish.get(), dinner->Greens.get(), dinner->Cake.get()},
        {dinner->Ham.get(), dinner->Carrots.get(), dinner->Pudding.get()},
        {dinner->Turkey.get(), dinner->Potatoes.get(), dinner->Sauce.get()}};
    // Four rounds for three courses: the last has course 0 again and shows the wrap.
    for (int round = 0; round < 4; ++round) {
        const int course = round % 3;
        // Hides the nine covers first, so that what shows afterwards comes from this serving and
        // not from the round before.
        for (const auto& c : courses)
            for (XMAS_Dinner_CoveredDish* cover : c) cover->RevealDishCover(false);
        dinner->ServeDinner();
        for (int k = 0; k < 3; ++k)
            for (XMAS_Dinner_CoveredDish* cover : courses[k]) {
                EXPECT_EQ(cover->mySpriteRenderer->enabled(), k == course) << round;
                EXPECT_EQ(cover->myBoxCollider2D->enabled(), k == course) << round;
            }
        // nextGroup counts from 1 while course counts from 0: after course 0 it is 2, after course
        // 1 it is 3, and after course 2 it returns to 1.
        EXPECT_EQ(dinner->nextGroup, course == 2 ? 1 : course + 2);
    }
    // A group that does not exist leaves the number as it was; it is not wrapped back to 1.
    dinner->nextGroup = 7;
    dinner->ServeDinner();
    EXPECT_EQ(dinner->nextGroup, 7);
}

TEST_F(HolidayTest, AStockingsTreatShowsAsItComesOut) {
    lookAt({6.0f, -4.0f});
    GameObject* cane = obj("PERSIST_PROPS/stocking_candy_cane");
    auto* sprite = cane->getComponent<engine::SpriteRenderer>();
    // In the stocking the treat is not drawn, yet a finger can already take hold of it.
    ASSERT_FALSE(sprite->enabled());
    drag(at(cane), {4.6f, -7.3f});
    EXPECT_TRUE(sprite->enabled());
    EXPECT_LT(cane->position().y, -5.5f) << "it fell to the floor";
}

TEST_F(HolidayTest, AMealTrayPersistsItsFoodAndPutsItBackInPlace) {
    engine::Log::clear();
    // A tray built from text with its plate already full. The slots name their props A, B and C,
    // and the children lie at depths -1, -2 and -3, with C on top.
    GameObject* tray = one(R"({"name": "MealTray", "components": [{"type": "HOSPITAL_Tray"}], "children": [
        {"name": "Plate", "components": [{"type": "BoxCollider2D", "isTrigger": true},
            {"type": "XMAS_Plate", "customFoodPositions": true, "slotsFilled": 3,
             "firstProp": "A", "secondProp": "B", "thirdProp": "C"}],
         "children": [{"name": "A", "position": [-0.3, 0.2, -1], "components": [{"type": "BoxCollider2D"}]},
                      {"name": "B", "position": [0.3, 0.2, -2], "components": [{"type": "BoxCollider2D"}]},
                      {"name": "C", "position": [0.0, 0.3, -3], "components": [{"type": "BoxCollider2D"}]}]}]})");
    ASSERT_NE(tray, nullptr);
    auto* meal = tray->getComponent<HOSPITAL_Tray>();
    const size_t before = PERSIST_PROPS::instance->allProps.size();
    meal->AddContentsOfTrayToPersistence();
    EXPECT_EQ(meal->foodProp01.get(), tray->find("Plate/A"));
    EXPECT_EQ(meal->foodProp03.get(), tray->find("Plate/C"));
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), before + 3);

    GameObject* a = tray->find("Plate/A");
    // Moves A away in all three axes, so a correct position afterwards must have been restored and
    // not merely left alone.
    a->setLocalPosition({2.0f, 2.0f, 0.0f});
    meal->RepositionFoodProps();
    EXPECT_NEAR(a->localPosition().x, -0.3f, 1e-4);
    EXPECT_NEAR(a->localPosition().z, -1.0f, 1e-4);
    // Repositioning also restores the covering: A lies under the others and cannot be touched,
    // while C on top can.
    EXPECT_FALSE(a->getComponent<engine::Collider>()->enabled());
    EXPECT_TRUE(tray->find("Plate/C")->getComponent<engine::Collider>()->enabled());
    const auto& log = engine::Log::lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Positioning food props on tray"), log.end());
}

} // namespace
