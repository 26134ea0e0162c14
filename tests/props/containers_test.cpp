// Containers, the washing machine, stacks and tray dispensers: what fills
// their slots, what can be touched, what comes out, and what outlives a scene.
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "environment/machine_kitchen_dishwasher.h"
#include "environment/machine_kitchen_oven.h"
#include "props/prop_containers.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/props/prop_scene.h"
#include "tests/support/shipped_game.h"

#include <string>
#include <vector>

namespace prop_tests {
namespace {

using testing_support::jsonNumber;

// Used both to build the basket and to work out where the collider of a contained prop must lie.
// Keep width and height different and the offset off zero: with equal or zero values a swapped
// axis or an ignored offset would pass unseen.
constexpr engine::Vec2 kBasketSize{1.2f, 0.8f};
constexpr engine::Vec2 kBasketOffset{0.1f, 0.3f};

// The helpers build baskets, props, the registry and machines from JSON text. Tests then hand
// props straight to AddProp() and take them out with pick(), so slot order, parents, colliders and
// flags are checked without fingers; the second fixture further down plays the same parts in the
// shipped town by pointer input.
class Containers : public PropTest {
protected:
    void SetUp() override {
        // The base sets up the game whose pack is read here. The JSON below uses the tags
        // Container and Machine, so a pack that knows them replaces the first one before a test
        // builds its objects.
        PropTest::SetUp();
        engine::PackSettings s = game->pack().settings();
        s.tags.insert(s.tags.end(), {"Container", "Machine"});
        game->usePack(engine::Pack::fromSettings(s));
    }

    /// A basket prop at (x, 0) whose child "Basket" is the container, with a
    /// mask collider that starts off.
    Prop_Container* addBasket(float x) {
        // The text opens with a comma because addProp() gets it as the continuation of a list of
        // children.
        const std::string children = R"(, {"name": "Basket", "tag": "Container",
            "components": [{"type": "Prop_Container", "myPropMask": "Mask"},
                           {"type": "BoxCollider2D", "size": [)" + jsonNumber(kBasketSize.x) + ", " +
                                     jsonNumber(kBasketSize.y) + R"(], "offset": [)" + jsonNumber(kBasketOffset.x) +
                                     ", " + jsonNumber(kBasketOffset.y) + R"(], "isTrigger": true}],
            "children": [{"name": "Mask", "components": [{"type": "BoxCollider2D", "enabled": false, "isTrigger": true}]}]})";
        Prop_Controller* basket = addProp("BasketProp", {x, 0, -12}, "", "Untagged", children);
        // The container is the child Basket; the prop that can be carried is its parent, which a
        // test reaches through parent().
        return basket->gameObject().find("Basket")->getComponent<Prop_Container>();
    }

    std::vector<Prop_Controller*> addProps(int n, const std::string& prefix = "Toy") {
        std::vector<Prop_Controller*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(addProp(prefix + std::to_string(i), {static_cast<float>(i), 3, -12}));
        return out;
    }

    // Call this before addMachine(): the machine registers itself in the registry and keeps its
    // slots there. PropsParent is set by hand, since the JSON does not name one.
    PERSISTENCE* addRegistry() {
        engine::GameObject* o = one(R"({"name": "Registry", "components": [{"type": "PERSISTENCE"}]})");
        auto* p = o->getComponent<PERSISTENCE>();
        p->PropsParent = propsParent;
        return p;
    }

    // slotOffset moves the places where props lie and leaves the machine's own area centred on
    // (58.8, -12.06), its position plus the collider offset.
    MACHINE_Container* addMachine(const std::string& name, engine::Vec2 slotOffset = {0, 0}) {
        engine::GameObject* o = one(R"({"name": ")" + name + R"(", "tag": "Machine", "position": [58.8, -12.26],
            "components": [{"type": "MACHINE_Container", "slotOffset": [)" +
                                    jsonNumber(slotOffset.x) + ", " + jsonNumber(slotOffset.y) + R"(]},
                           {"type": "BoxCollider2D", "size": [1.6, 1.8], "offset": [0, 0.2], "isTrigger": true}]})");
        return o->getComponent<MACHINE_Container>();
    }

    static engine::BoxCollider2D& collider(Prop_Controller& p) { return *p.myBoxCollider2D; }
    static bool touchable(Prop_Controller& p) { return p.myBoxCollider2D->enabled(); }
};

void expectNear(engine::Vec3 got, engine::Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST_F(Containers, PropsFillTheSlotsInOrderAndOnlyTheTopOneCanBeTouched) {
    Prop_Container* basket = addBasket(0);
    auto toys = addProps(3);
    frames(1);
    for (auto* t : toys) basket->AddProp(&t->gameObject());

    EXPECT_EQ(basket->slotsFilled, 3);
    EXPECT_EQ(basket->firstProp.get(), &toys[0]->gameObject());
    EXPECT_EQ(basket->thirdProp.get(), &toys[2]->gameObject());
    for (int i = 0; i < 3; ++i) {
        Prop_Controller& t = *toys[i];
        EXPECT_EQ(t.gameObject().parent(), &basket->gameObject());
        expectNear(t.gameObject().localPosition(), Prop_Container::kSlotPositions[i], t.gameObject().name());
        EXPECT_TRUE(t.inContainer);
        EXPECT_FALSE(t.mySortingGroup->enabled()) << "draws as part of the basket";
        // Its collider lies exactly over the basket's, so touching the basket picks it.
        EXPECT_EQ(collider(t).size, kBasketSize);
        // The prop sits at its slot, so the slot is subtracted to bring the collider back over the
        // basket. For a slot at (0, 0.3) the offset becomes (0.1 - 0, 0.3 - 0.3), that is (0.1,
        // 0).
        EXPECT_NEAR(collider(t).offset->x, kBasketOffset.x - Prop_Container::kSlotPositions[i].x, 1e-5f);
        EXPECT_NEAR(collider(t).offset->y, kBasketOffset.y - Prop_Container::kSlotPositions[i].y, 1e-5f);
        EXPECT_EQ(touchable(t), i == 2);
    }

    // The top one comes out; the one below becomes touchable again.
    pick(*toys[2]);
    EXPECT_EQ(basket->slotsFilled, 2);
    EXPECT_FALSE(basket->thirdProp);
    EXPECT_FALSE(toys[2]->inContainer);
    EXPECT_EQ(toys[2]->gameObject().parent(), propsParent);
    EXPECT_TRUE(touchable(*toys[1]));
    EXPECT_FALSE(touchable(*toys[0]));
    EXPECT_EQ(collider(*toys[2]).size, toys[2]->originalSize) << "the prop takes its own collider back";

    // Dropped back in, it takes the third slot again.
    release(*toys[2]);
    basket->AddProp(&toys[2]->gameObject());
    EXPECT_EQ(basket->thirdProp.get(), &toys[2]->gameObject());
    EXPECT_FALSE(touchable(*toys[1]));
}

TEST_F(Containers, TenPropsFillItAndTheEleventhFallsOutside) {
    Prop_Container* basket = addBasket(0);
    auto* mask = basket->myPropMask.get();
    auto toys = addProps(11);
    frames(1);
    for (int i = 0; i < 10; ++i) {
        basket->AddProp(&toys[i]->gameObject());
        // Only i == 9 gives a true expectation, so the mask must stay off for the first nine props
        // as well as come on for the tenth.
        EXPECT_EQ(mask->enabled(), i == 9) << "the mask comes on with the tenth prop";
    }
    EXPECT_TRUE(basket->containerIsFull);
    // Slots 4 and 6 are the odd ones of the layout.
    expectNear(toys[4]->gameObject().localPosition(), {0, 0.3f, -5}, "fifth slot");
    expectNear(toys[6]->gameObject().localPosition(), {0.2f, 0.4f, -7}, "seventh slot");
    EXPECT_EQ(basket->tenthProp.get(), &toys[9]->gameObject());

    basket->AddProp(&toys[10]->gameObject());
    EXPECT_NE(toys[10]->gameObject().parent(), &basket->gameObject());
    EXPECT_FALSE(toys[10]->inContainer);
    EXPECT_EQ(basket->slotsFilled, 10);

    pick(*toys[9]);
    EXPECT_FALSE(basket->containerIsFull);
    EXPECT_EQ(basket->slotsFilled, 9);
    // Room does not depend on the mask: the eleventh prop can take the freed tenth slot although
    // the mask is still on.
    EXPECT_TRUE(mask->enabled()) << "the mask stays on";
    basket->AddProp(&toys[10]->gameObject());
    EXPECT_EQ(basket->tenthProp.get(), &toys[10]->gameObject());
}

TEST_F(Containers, ContainersNeverNestInContainersOrTheMachine) {
    addRegistry();
    Prop_Container* basket = addBasket(0);
    Prop_Container* other = addBasket(5);
    MACHINE_Container* washer = addMachine("Washer");
    frames(1);
    // AddProp() takes the prop, not the container inside it, so the parent of the second basket's
    // container is the object offered to both.
    engine::GameObject& otherBasketProp = *other->gameObject().parent();

    basket->AddProp(&otherBasketProp);
    washer->AddProp(&otherBasketProp);
    EXPECT_EQ(basket->slotsFilled, 0);
    EXPECT_EQ(washer->slotsFilled, 0);
    EXPECT_NE(otherBasketProp.parent(), &basket->gameObject());
    EXPECT_FALSE(otherBasketProp.getComponent<Prop_Controller>()->inMachine);
}

TEST_F(Containers, APropLeavingFromBelowTheTopClosesTheGap) {
    // A scene load switches every prop's collider back on, so a lower prop can be picked.
    Prop_Container* basket = addBasket(0);
    auto toys = addProps(3);
    frames(1);
    for (auto* t : toys) basket->AddProp(&t->gameObject());
    toys[0]->myBoxCollider2D->setEnabled(true);

    pick(*toys[0]);
    // The slots close up: toys[1] moves from index 1 to 0 and toys[2] from 2 to 1, leaving index 2
    // empty. The count, the references, the positions and the colliders must all follow.
    EXPECT_EQ(basket->slotsFilled, 2);
    EXPECT_EQ(basket->firstProp.get(), &toys[1]->gameObject());
    EXPECT_EQ(basket->secondProp.get(), &toys[2]->gameObject());
    EXPECT_FALSE(basket->thirdProp);
    expectNear(toys[2]->gameObject().localPosition(), Prop_Container::kSlotPositions[1], "moved down");
    EXPECT_TRUE(touchable(*toys[2]));
    EXPECT_FALSE(touchable(*toys[1]));
    EXPECT_EQ(toys[0]->gameObject().parent(), propsParent);
}

TEST_F(Containers, AfterASceneLoadShowsEveryPropOnlyTheTopOnesCanBeTouched) {
    addRegistry();
    Prop_Container* basket = addBasket(0);
    MACHINE_Container* washer = addMachine("Washer");
    auto toys = addProps(4);
    frames(1);
    basket->AddProp(&toys[0]->gameObject());
    basket->AddProp(&toys[1]->gameObject());
    washer->AddProp(&toys[2]->gameObject());
    washer->AddProp(&toys[3]->gameObject());
    // Showing a level's props switches all their colliders on; a hidden top prop's stays off.
    for (auto* t : toys) t->myBoxCollider2D->setEnabled(true);
    // toys[3] is the machine's top prop, so the rule for top props alone would switch it on;
    // turned off here, it stands for a hidden one.
    toys[3]->myBoxCollider2D->setEnabled(false);

    // Raises the event by hand, without loading a level. The new machine is added a frame later,
    // so the rule that corrects the colliders has to work with a machine that did not exist when
    // the event came.
    game->sceneLoaded.raise();
    engine::destroy(&washer->gameObject()); // the level's own machine is replaced by the next one's
    frames(1);
    addMachine("WasherAgain");
    frames(3);
    EXPECT_FALSE(touchable(*toys[0]));
    EXPECT_TRUE(touchable(*toys[1]));
    EXPECT_FALSE(touchable(*toys[2]));
    EXPECT_FALSE(touchable(*toys[3])) << "a hidden prop is not made touchable";
}

TEST_F(Containers, TheMachineHoldsFiveInTheRegistryAndRefusesASixth) {
    PERSISTENCE* registry = addRegistry();
    const engine::Vec2 shift{-50, 8};
    MACHINE_Container* washer = addMachine("Washer", shift);
    auto toys = addProps(6);
    frames(1);
    EXPECT_EQ(registry->WashingMachine.get(), &washer->gameObject());

    // Each prop is picked up and let go first, so it reaches the machine as one just released, and
    // the kinematic check below shows that the machine holds it.
    for (int i = 0; i < 5; ++i) {
        pick(*toys[i]);
        release(*toys[i]);
        washer->AddProp(&toys[i]->gameObject());
    }
    EXPECT_TRUE(washer->containerIsFull);
    // The count and the prop references live in the registry too, which is what lets a later
    // machine take them over.
    EXPECT_EQ(registry->slotsFilled, 5);
    EXPECT_EQ(registry->fifthProp.get(), &toys[4]->gameObject());
    for (int i = 0; i < 5; ++i) {
        Prop_Controller& t = *toys[i];
        const engine::Vec3 slot = MACHINE_Container::kSlotPositions[i];
        // The shift is added in x and y and not to the depth. The fifth slot at (58.8, -13.26, -5)
        // becomes (8.8, -5.26, -5).
        expectNear(t.gameObject().localPosition(), {slot.x + shift.x, slot.y + shift.y, slot.z}, "machine slot");
        EXPECT_EQ(t.gameObject().parent(), propsParent) << "stays under the props root";
        EXPECT_TRUE(t.inMachine);
        EXPECT_TRUE(isKinematic(t));
        // The collider offset is the middle of the machine's area minus the unshifted slot. For
        // the fifth slot that is 58.8 - 58.8 = 0 in x and -12.06 + 13.26 = 1.2 in y; the slot
        // shift has no part in it.
        EXPECT_NEAR(collider(t).offset->x, 58.8f - slot.x, 1e-4f);
        EXPECT_NEAR(collider(t).offset->y, 0.2f + 1.0f, 1e-5f);
        EXPECT_EQ(touchable(t), i == 4);
    }

    washer->AddProp(&toys[5]->gameObject());
    EXPECT_FALSE(toys[5]->inMachine);

    pick(*toys[4]);
    EXPECT_FALSE(washer->containerIsFull);
    EXPECT_EQ(registry->slotsFilled, 4);
    EXPECT_FALSE(registry->fifthProp);
    EXPECT_TRUE(touchable(*toys[3]));
    washer->AddProp(&toys[5]->gameObject());
    EXPECT_EQ(registry->fifthProp.get(), &toys[5]->gameObject());

    // Nothing in a released machine prop makes it fall.
    frames(30);
    expectNear(toys[5]->gameObject().localPosition(),
               {58.8f + shift.x, -13.26f + shift.y, -5}, "still in its slot");
}

TEST_F(Containers, TheNextScenesMachineTakesOverTheSameSlots) {
    PERSISTENCE* registry = addRegistry();
    MACHINE_Container* first = addMachine("Washer");
    auto toys = addProps(2);
    frames(1);
    for (auto* t : toys) first->AddProp(&t->gameObject());

    // The props hang under the props root and not under the machine, so destroying it leaves them
    // alive with the registry still pointing at them.
    engine::destroy(&first->gameObject()); // the level is left
    frames(1);
    MACHINE_Container* second = addMachine("WasherAgain");
    // No frame has run since the new machine was added, so it must register and read the slots
    // while it is being created.
    EXPECT_EQ(registry->WashingMachine.get(), &second->gameObject());
    EXPECT_EQ(second->slotsFilled, 2);
    EXPECT_EQ(second->firstProp.get(), &toys[0]->gameObject());
    EXPECT_EQ(second->secondProp.get(), &toys[1]->gameObject());

    // The top prop is freed from the new machine even before the scene-load rules repoint it.
    pick(*toys[1]);
    EXPECT_EQ(second->slotsFilled, 1);
    EXPECT_EQ(registry->slotsFilled, 1);
    EXPECT_TRUE(touchable(*toys[0]));

    // A full machine stays full across the change.
    registry->slotsFilled = 5;
    // Only the number was set, with a single prop really inside, so this shows that a new machine
    // takes its full flag from the registry's count.
    MACHINE_Container* third = addMachine("WasherFull");
    EXPECT_TRUE(third->containerIsFull);
}

// The JSON starts from a finished stack, with isStacked and hasStackedProp already set, so the
// test covers the taking off alone and not the stacking.
TEST_F(Containers, PickingAStackedPropTakesItOffTheOneBelow) {
    // The lower prop's stackable sits two levels below its root; the upper
    // prop's root lies under it, its draw group off so it draws with the stack.
    Prop_Controller* lower = addProp("Lower", {0, 0, -12}, "", "Untagged",
                                     R"(, {"name": "Body", "children": [{"name": "Stack",
        "components": [{"type": "Prop_Stackable", "canBeStackedOn": true, "hasStackedProp": true}],
        "children": [{"name": "Upper", "layer": "LayerProp", "position": [0, 0.4, -1],
          "components": [{"type": "Prop_Controller", "floorOffset": 0.3},
                         {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                         {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true},
                         {"type": "SortingGroup", "enabled": false, "sortingLayerName": "Floor01"}],
          "children": [{"name": "Body", "children": [{"name": "Stack",
            "components": [{"type": "Prop_Stackable", "isStacked": true, "canStackOnOtherProps": true}]}]},
            {"name": "Foot", "position": [0, -0.3],
             "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.1], "isTrigger": true}]}]}]}]})");
    frames(1);
    engine::GameObject* upperRoot = lower->gameObject().find("Body/Stack/Upper");
    auto* upper = upperRoot->getComponent<Prop_Controller>();
    auto* upperStack = upperRoot->find("Body/Stack")->getComponent<Prop_Stackable>();
    auto* lowerStack = lower->gameObject().find("Body/Stack")->getComponent<Prop_Stackable>();
    // The link is not in the JSON: the upper stackable must have found the one above it in the
    // hierarchy by now. It names the prop whose hasStackedProp the pick has to clear.
    ASSERT_EQ(upperStack->otherPropGO.get(), &lowerStack->gameObject()) << "found from the stack itself";

    pick(*upper);
    // A pick undoes the stack on both sides: the upper prop returns to the props root and draws by
    // itself again, and the lower one no longer counts as carrying a prop.
    EXPECT_EQ(upperRoot->parent(), propsParent);
    EXPECT_FALSE(upperStack->isStacked);
    EXPECT_FALSE(lowerStack->hasStackedProp);
    EXPECT_TRUE(upper->mySortingGroup->enabled());
}

TEST_F(Containers, ATrayLeavesOneFreshTrayWhereItStoodOnlyTheFirstTime) {
    addRegistry();
    // The dispenser's trays are invisible until taken: the rack's picture shows them.
    const std::string tray = R"({"name": "Tray", "layer": "LayerProp",
        "components": [{"type": "Prop_Controller", "floorOffset": 0.3, "isTray": true},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "BoxCollider2D", "size": [0.6, 0.3], "isTrigger": true},
                       {"type": "SortingGroup", "sortingLayerName": "Floor01"},
                       {"type": "SpriteRenderer", "enabled": false},
                       {"type": "Prop_Tray"}],
        "children": [{"name": "Foot", "position": [0, -0.3],
          "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.1], "isTrigger": true}]}]})";
    // The template names itself: each fresh tray is a dispenser too.
    auto pack = engine::Pack::fromSettings(game->pack().settings());
    engine::ContentErrors errors;
    // Builds the tray as a scene of one object and uses it as the root of the template. The errors
    // are checked before front(), which needs the object to be there.
    auto built = pack->buildSceneText(R"({"objects": [)" + tray + "]}", "tray.json", errors);
    ASSERT_TRUE(errors.empty());
    const engine::Template* tpl = pack->addTemplate("props/tray", std::move(built.front()));
    // The link can be set only once the template exists. It is set on the template's root, so
    // clones made from it bring the link along.
    tpl->root().getComponent<Prop_Tray>()->clonedTray.target = tpl;
    game->usePack(std::move(pack));

    engine::GameObject* firstObject = game->instantiate(tpl->root(), {2, 1, -12}, engine::Quat(1, 0, 0, 0));
    firstObject->setParent(propsParent, true);
    Prop_Controller* first = firstObject->getComponent<Prop_Controller>();
    frames(1);
    auto& list = PERSIST_PROPS::instance->allProps;
    const size_t before = list.size();

    pick(*first);
    auto* dispenser = first->gameObject().getComponent<Prop_Tray>();
    engine::GameObject* fresh = dispenser->newTray.get();
    ASSERT_NE(fresh, nullptr);
    expectNear(fresh->position(), {2, 1, -12}, "where the first tray stood");
    EXPECT_EQ(fresh->parent(), propsParent);
    EXPECT_EQ(list.size(), before + 1);
    EXPECT_TRUE(first->gameObject().getComponent<engine::SpriteRenderer>()->enabled()) << "the taken tray shows";
    EXPECT_FALSE(fresh->getComponent<engine::SpriteRenderer>()->enabled());

    release(*first);
    pick(*first);
    EXPECT_EQ(list.size(), before + 1) << "the first tray gives only one";
    frames(1);
    pick(*fresh->getComponent<Prop_Controller>());
    // The total is two: one tray given by the first and one by the fresh tray. The second pick of
    // the first added none.
    EXPECT_EQ(list.size(), before + 2) << "the fresh tray is a dispenser of its own";
}

TEST_F(Containers, KitchenAppliancesFollowTheirDoors) {
    // One object carries both appliances and names its children as their targets. The light starts
    // on and the drawer off, so the first call to each has to change something.
    engine::GameObject* o = one(R"({"name": "Kitchen", "components": [
        {"type": "Machine_Kitchen_Oven", "OvenLight": "Light"},
        {"type": "Machine_Kitchen_Dishwasher", "DishwasherDrawer": "Drawer", "myParticleSystem": "Steam"}],
      "children": [{"name": "Light", "components": [{"type": "SpriteRenderer"}]},
                   {"name": "Drawer", "components": [{"type": "SpriteRenderer", "enabled": false}]},
                   {"name": "Steam", "components": [{"type": "ParticleSystem", "looping": false}]}]})");
    auto* oven = o->getComponent<Machine_Kitchen_Oven>();
    auto* dishwasher = o->getComponent<Machine_Kitchen_Dishwasher>();
    auto* light = o->find("Light")->getComponent<engine::SpriteRenderer>();
    auto* drawer = o->find("Drawer")->getComponent<engine::SpriteRenderer>();
    auto* steam = o->find("Steam")->getComponent<engine::ParticleSystem>();

    // The door passes "not open" to the oven: lit while shut.
    oven->TriggerLights(false);
    EXPECT_FALSE(light->enabled());
    oven->TriggerLights(true);
    EXPECT_TRUE(light->enabled());

    dishwasher->TriggerParticleEffect(true);
    EXPECT_TRUE(drawer->enabled());
    EXPECT_TRUE(steam->isPlaying());
    // No frame runs in between, so the opening steam is stopped by hand; otherwise isPlaying()
    // could still report that burst after the shutting.
    steam->stop();
    dishwasher->TriggerParticleEffect(false);
    EXPECT_FALSE(drawer->enabled());
    EXPECT_FALSE(steam->isPlaying()) << "shutting lets no steam out";
}

} // namespace
} // namespace prop_tests

namespace prop_tests {
namespace {

// The shipped town, played by fingers: toys into the attic's basket and one
// back out, bathroom things into the washing machine, the oven door, the tray
// stack, and a trip to the map and back.
class ShippedTownContainers : public testing_support::SamplerGame {
protected:
    /// Picks what is at `from` and lets it go so that a prop hangs over `over`.
    void dropOver(engine::Vec2 from, engine::Vec2 over) {
        const engine::Vec2 to{over.x, over.y - 1.0f}; // a prop hangs one unit above the finger
        finger(engine::PointerAction::Down, from);
        // The drag goes in fifths of the way, and i = 5 lands on the point where the finger is
        // lifted. Dividing by 5.0f avoids integer division, which would give 0 for the first four
        // moves.
        for (int i = 1; i <= 5; ++i) finger(engine::PointerAction::Move, from + (to - from) * (i / 5.0f));
        finger(engine::PointerAction::Up, to);
        run(0.3);
    }
    // Hides the base fixture's at() here, so it takes an object and not a path.
    static engine::Vec2 at(engine::GameObject& o) { return {o.position().x, o.position().y}; }
    /// The middle of a container's or machine's area.
    static engine::Vec2 middle(engine::GameObject& o) {
        // Needs a box collider on the object. The offset is added as it is, so this holds for
        // areas without rotation or scaling.
        auto* box = o.getComponent<engine::BoxCollider2D>();
        return at(o) + box->offset.get();
    }
};

TEST_F(ShippedTownContainers, FingersFillTheBasketAndTheMachineWhichKeepTheirPropsAcrossTheMap) {
    // The basket hangs under PERSIST_PROPS and outlives the level change, so its pointer is used
    // again after the trip. The washing machine belongs to the level and is looked up anew.
    engine::GameObject& basketArea = find("PERSIST_PROPS/toy_basket/Basket");
    auto* basket = basketArea.getComponent<Prop_Container>();
    const char* toys[] = {"PERSIST_PROPS/toy_blocks", "PERSIST_PROPS/spinning_top", "PERSIST_PROPS/drum"};
    for (const char* toy : toys) dropOver(at(find(toy)), middle(basketArea));
    ASSERT_EQ(basket->slotsFilled, 3);
    EXPECT_EQ(basket->thirdProp.get(), &find("PERSIST_PROPS/toy_basket/Basket/drum"));

    // A finger on the basket lifts its top toy.
    engine::GameObject& drum = *basket->thirdProp;
    dropOver(middle(basketArea), {middle(basketArea).x - 1.5f, middle(basketArea).y});
    EXPECT_EQ(basket->slotsFilled, 2);
    EXPECT_EQ(drum.parent(), &find("PERSIST_PROPS"));

    engine::GameObject& drumArea = find("Machines/WashingMachine/Drum");
    engine::GameObject& duck = find("PERSIST_PROPS/rubber_duck");
    engine::GameObject& soap = find("PERSIST_PROPS/soap");
    // The duck goes in first and the soap on top of it, which decides below which of them comes
    // out.
    dropOver(at(duck), middle(drumArea));
    dropOver(at(soap), middle(drumArea));
    EXPECT_EQ(PERSISTENCE::instance->slotsFilled, 2);
    EXPECT_EQ(PERSISTENCE::instance->secondProp.get(), &soap);

    // The oven's light is on while its door is shut.
    auto* light = find("Machines/Oven/OvenLight").getComponent<engine::SpriteRenderer>();
    const engine::Vec2 ovenDoor = at(find("Machines/Oven/OvenDoor"));
    tap(ovenDoor);
    EXPECT_FALSE(light->enabled());
    tap(ovenDoor);
    EXPECT_TRUE(light->enabled());

    // The stack of trays keeps one on top.
    engine::GameObject& tray = find("PERSIST_PROPS/tray_dispenser");
    // Copied before the drag, since the tray moves away and the fresh one is compared with its old
    // place.
    const engine::Vec2 stackTop = at(tray);
    dropOver(stackTop, {stackTop.x - 1.5f, stackTop.y});
    engine::GameObject* fresh = tray.getComponent<Prop_Tray>()->newTray.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NEAR(fresh->position().x, stackTop.x, 1e-4f);
    EXPECT_NEAR(fresh->position().y, stackTop.y, 1e-4f);

    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    run(0.3);
    ASSERT_TRUE(game.loadSceneNow(1, &errors));
    run(0.5);
    auto* machine = find("Machines/WashingMachine/Drum").getComponent<MACHINE_Container>();
    EXPECT_EQ(machine->slotsFilled, 2);
    EXPECT_EQ(machine->secondProp.get(), &soap);
    EXPECT_EQ(basket->slotsFilled, 2);
    EXPECT_FALSE(duck.getComponent<engine::BoxCollider2D>()->enabled()) << "only the top prop can be touched";

    // The level's new machine took over; its top prop comes out first.
    const engine::Vec2 drumMiddle = middle(machine->gameObject());
    // The soap was on top, so it leaves and the duck is left as the single prop, which makes it
    // touchable.
    dropOver(drumMiddle, {drumMiddle.x + 2.5f, drumMiddle.y});
    EXPECT_EQ(machine->slotsFilled, 1);
    EXPECT_FALSE(soap.getComponent<Prop_Controller>()->inMachine);
    EXPECT_TRUE(duck.getComponent<engine::BoxCollider2D>()->enabled());
}

} // namespace
} // namespace prop_tests
