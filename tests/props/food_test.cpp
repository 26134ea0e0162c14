// Eating at a mouth, drinking, pouring, pizza slices, candies, frying pans,
// perfume and shampoo.
#include "characters/doll_head.h"
#include "characters/doll_mouth.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "environment/machine_kitchen_hob.h"
#include "props/prop_drink.h"
#include "props/prop_food.h"
#include "props/prop_pizza_box.h"
#include "state/persist_props.h"
#include "tests/props/prop_scene.h"

#include <cmath>
#include <string>

namespace prop_tests {
namespace {

using testing_support::jsonNumber;

// A mouth's current face is told by comparing its sprite path with these two. addHead starts each
// mouth on the first and hands both to Doll_Mouth as its healthy and sick faces.
constexpr const char* kMouthArt = "art/characters/cat_mouth.svg";
constexpr const char* kSickArt = "art/characters/cat_mouth_sick.svg";

// Builds heads and props from scene text, then plays the finger: pick a prop up, carry it with
// holdAt, let it go. The tests read the outcome from component fields, sprite paths and whether a
// particle effect is playing, so each object is built with just the children its checks look up by
// name.
class Food : public PropTest {
protected:
    void SetUp() override {
        PropTest::SetUp();
        // The base SetUp has to run first, because the new pack starts from a copy of the settings
        // it made. The tags are appended to that copy, so those already there stay valid.
        engine::PackSettings s = game->pack().settings();
        s.tags.insert(s.tags.end(), {"Drink", "Bottle", "Hob", "DollHead", "Owl"});
        game->usePack(engine::Pack::fromSettings(s, DH_SOURCE_DIR "/content/common"));
    }

    /// A prop like PropTest's, with extra components on its root and extra children.
    Prop_Controller* makeProp(const std::string& name, const std::string& tag, engine::Vec2 at,
                              const std::string& rootComponents, const std::string& children = "",
                              const std::string& fields = "") {
        // The text is spliced together by hand. `rootComponents`, `children` and `fields` each
        // follow an element that is already there, so a non-empty one must begin with a comma; an
        // empty one adds nothing. The box is 0.6 wide and high, which is what decides how far
        // apart mouths, glasses and hobs must stand in the tests.
        engine::GameObject* o = one(R"({"name": ")" + name + R"(", "tag": ")" + tag +
                                    R"(", "layer": "LayerProp", "position": [)" + jsonNumber(at.x) + ", " +
                                    jsonNumber(at.y) + R"(, -12],
            "components": [{"type": "Prop_Controller", "floorOffset": 0.3)" + fields + R"(},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true},
                           {"type": "SortingGroup", "sortingLayerName": "Floor01"})" +
                                    rootComponents + R"(],
            "children": [{"name": "Art", "components": [{"type": "SpriteRenderer"}]})" + children + "]}");
        // Hands a failed build on as null instead of dereferencing it.
        return o ? o->getComponent<Prop_Controller>() : nullptr;
    }

    /// A head at (x, y) with its mouth just below it; `mouthTag` tags the mouth's trigger.
    engine::GameObject* addHead(const std::string& name, float x, float y, const std::string& mouthTag = "Untagged") {
        // The two triggers lie at different heights so that a prop can touch one without the
        // other. For a head at y 0 the mouth's spans -0.1 to 0.1 and the head's own 0.35 to 0.65.
        // An unscaled prop at y 0 reaches 0.3 and meets only the mouth; one at y 0.5 reaches down
        // to 0.2 and meets only the head.
        return one(R"({"name": ")" + name + R"(", "tag": "DollHead", "position": [)" + jsonNumber(x) + ", " +
                   jsonNumber(y) + R"(],
            "components": [{"type": "Doll_Head", "shampooPE": "Foam"}, {"type": "BoxCollider2D", "size": [0.5, 0.3], "offset": [0, 0.5], "isTrigger": true}],
            "children": [
              {"name": "Foam", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
              {"name": "Mouth", "tag": ")" + mouthTag + R"(", "components": [
                {"type": "SpriteRenderer", "sprite": ")" + kMouthArt + R"("},
                {"type": "Doll_Mouth", "myCollider": ".", "myParticleSystem": "Hearts", "healthyFace": ")" +
                   kMouthArt + R"(", "sickFace": ")" + kSickArt + R"("},
                {"type": "BoxCollider2D", "size": [0.3, 0.2], "isTrigger": true}],
               "children": [{"name": "Hearts", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]}]})");
    }
    static bool ate(engine::GameObject& head) {
        // Hearts does not play on awake, so a playing effect means the mouth has reacted. The
        // reading can outlast the bite that caused it, so use a new head, or stop the effect,
        // before relying on it a second time.
        return head.find("Mouth/Hearts")->getComponent<engine::ParticleSystem>()->isPlaying();
    }

    /// Held by a finger with the prop standing at (x, y), one physics look later.
    void holdAt(Prop_Controller& prop, float x, float y) {
        // The target is shifted by moveUpByVector so that the prop, not the finger, ends up at (x,
        // y). The frames afterwards let physics notice what the prop has entered or left; a check
        // made straight after the move would still see the old contacts.
        carryTo(prop, {x + prop.moveUpByVector.x, y + prop.moveUpByVector.y});
        frames(2);
    }
    /// The drag controller's release of food: the prop's own, then the food's.
    void releaseFood(Prop_Controller& prop) {
        // The food is looked up through the whole prop because some tests put Prop_Food on the
        // root and others on a child. A prop without food just gets its own release.
        release(prop);
        if (auto* food = prop.gameObject().getComponentInChildren<Prop_Food>(true)) food->OnTouchEnded();
    }
    static bool liquidShown(Prop_Controller& glass) {
        // Works only for props built with a child named Liquid that has a SpriteRenderer.
        return glass.gameObject().find("Liquid")->getComponent<engine::SpriteRenderer>()->enabled();
    }
};

// ---------------------------------------------------------------- eating

TEST_F(Food, FoodIsEatenOnlyWhenLetGoWhileOverTheMouth) {
    // `passMouth` and `stayAtMouth` choose the route: true, true stops at the mouth; false, false
    // goes straight to (5, 3); true, false touches the mouth and then moves on to (5, 3). Only the
    // first route may end in eating, so the third shows that an earlier contact does not count at
    // the release.
    struct Case {
        const char* name;
        bool passMouth, stayAtMouth, eaten;
    };
    for (const Case& c : {Case{"let go at the mouth", true, true, true},
                          Case{"let go away from any mouth", false, false, false},
                          Case{"left the mouth before the release", true, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* head = addHead("Head", 0, 0);
        // The food component sits on a child, as on the shipped slices and candies.
        Prop_Controller* apple = makeProp("Apple", "Food", {5, 5}, "", R"(, {"name": "Food", "components": [{"type": "Prop_Food"}]})");
        frames(1);
        pick(*apple);
        if (c.passMouth) holdAt(*apple, 0, 0);
        if (!c.stayAtMouth) holdAt(*apple, 5, 3);
        releaseFood(*apple);
        EXPECT_EQ(!apple->gameObject().activeSelf(), c.eaten) << "the whole prop goes when eaten";
        EXPECT_EQ(ate(*head), c.eaten);
        EXPECT_TRUE(propsParent->activeSelf()) << "the list the prop lives under is never switched off";
        // Every case puts its head at the same spot, so the old pair is destroyed and a frame run
        // before the next one is built. Otherwise the next apple could meet two mouths.
        engine::destroy(head);
        engine::destroy(&apple->gameObject());
        frames(1);
    }
}

TEST_F(Food, MedicationMakesASickCharacterWellAndIsEatenOnce) {
    engine::GameObject* head = addHead("Head", 0, 0);
    Prop_Controller* pill = makeProp("Pill", "Food", {5, 5}, R"(, {"type": "Prop_Food", "isMedication": true})");
    frames(1);
    auto* mouth = head->find("Mouth")->getComponent<Doll_Mouth>();
    mouth->GetSick();
    // Stops the test here if the mouth is not sick, since the healthy face checked below would
    // then prove nothing about the pill.
    ASSERT_EQ(mouth->mySpriteRenderer->sprite.path(), kSickArt);
    pick(*pill);
    holdAt(*pill, 0, 0);
    releaseFood(*pill);
    EXPECT_EQ(mouth->mySpriteRenderer->sprite.path(), kMouthArt);
    EXPECT_FALSE(pill->gameObject().activeSelf());

    // Brought back (as scene data might), it is not eaten again by a release elsewhere.
    pill->gameObject().setActive(true);
    head->find("Mouth/Hearts")->getComponent<engine::ParticleSystem>()->stop();
    // The second release is at (6, 6), well clear of the head at the origin. The pill must stay
    // active, so neither its first meal nor its old contact with the mouth may carry over.
    pick(*pill);
    holdAt(*pill, 6, 6);
    releaseFood(*pill);
    EXPECT_TRUE(pill->gameObject().activeSelf());
}

// ---------------------------------------------------------------- drinking

TEST_F(Food, AGlassIsDrunkOnceATakeawayCupForeverAndAnOwlNever) {
    engine::GameObject* head = addHead("Head", 0, 0);
    // The Owl tag goes on the mouth's trigger while the head keeps DollHead. Ten units between the
    // heads keep a drink held at one from touching the other.
    engine::GameObject* owl = addHead("Owl", 10, 0, "Owl");
    const std::string liquid = R"(, {"name": "Liquid", "components": [{"type": "SpriteRenderer"}]})";
    Prop_Controller* glass = makeProp("Glass", "Drink", {5, 5},
                                      R"(, {"type": "Prop_Drink", "glassIsFull": true, "mySpriteRenderer": "Liquid"})", liquid);
    Prop_Controller* cup = makeProp("Cup", "Drink", {5, -5},
                                    R"(, {"type": "Prop_Drink", "isTakeawayCup": true, "mySpriteRenderer": "Liquid"})", liquid);
    frames(1);
    auto* drink = glass->gameObject().getComponent<Prop_Drink>();
    ASSERT_TRUE(liquidShown(*glass));

    pick(*glass);
    // The owl comes first, while the glass is still full; after the other mouth has emptied it,
    // this check could no longer fail in a useful way.
    holdAt(*glass, 10, 0);
    EXPECT_TRUE(drink->glassIsFull) << "an owl's mouth never drinks";
    // Carried clear before going to the mouth, so that the glass arrives there as a new contact.
    holdAt(*glass, 5, 5);
    holdAt(*glass, 0, 0);
    EXPECT_FALSE(drink->glassIsFull);
    release(*glass);

    pick(*glass);
    holdAt(*glass, 5, 5);
    holdAt(*glass, 0, 0);
    EXPECT_FALSE(drink->glassIsFull) << "an empty glass stays empty";
    release(*glass);

    int drunk = 0;
    auto* cupDrink = cup->gameObject().getComponent<Prop_Drink>();
    pick(*cup);
    // Each visit should leave the mouth in dollReference. It is cleared by hand after being
    // counted, so a value left from one visit cannot count for the next, and the cup is carried
    // away so that every visit is a new arrival. Three visits give 3.
    for (int i = 0; i < 3; ++i) {
        holdAt(*cup, 0, 0);
        if (cupDrink->dollReference.get() == head->find("Mouth")) ++drunk;
        cupDrink->dollReference.reset();
        holdAt(*cup, 5, -5);
    }
    EXPECT_EQ(drunk, 3);
    EXPECT_FALSE(cupDrink->glassIsFull) << "a cup's level is never tracked";
    (void)owl;
}

TEST_F(Food, APathogenMakesTheMouthSickAndOnlyWhileHeld) {
    engine::GameObject* head = addHead("Head", 0, 0);
    Prop_Controller* potion = makeProp("Potion", "Drink", {0, 0},
                                       R"(, {"type": "Prop_Drink", "isPathogen": true, "glassIsFull": true, "potionColor": [0.2, 0.8, 0.2, 0.3]})");
    frames(2);
    auto* mouth = head->find("Mouth")->getComponent<Doll_Mouth>();
    auto* drink = potion->gameObject().getComponent<Prop_Drink>();
    EXPECT_TRUE(drink->glassIsFull) << "a drink standing at a mouth is not drunk";
    // The potion already overlaps the mouth when it is picked up, so it is carried off and brought
    // back to make it arrive while held.
    pick(*potion);
    holdAt(*potion, 5, 5);
    holdAt(*potion, 0, 0);
    EXPECT_FALSE(drink->glassIsFull);
    EXPECT_EQ(mouth->mySpriteRenderer->sprite.path(), kSickArt);
}

// ---------------------------------------------------------------- pouring

TEST_F(Food, ABottleFillsEmptyGlassesUntilItRunsDryAndLeavesFullOnesAlone) {
    const std::string liquid = R"(, {"name": "Liquid", "components": [{"type": "SpriteRenderer"}]})";
    auto glassAt = [&](const char* name, float x, bool full) {
        return makeProp(name, "Drink", {x, 0},
                        std::string(R"(, {"type": "Prop_Drink", "mySpriteRenderer": "Liquid", "glassIsFull": )") +
                            (full ? "true" : "false") + "}",
                        liquid);
    };
    // The glasses stand 3 apart and props are 0.6 wide, so the bottle can touch only one at a
    // time. The stops at (4.5, 4) lie between and above them, clear of all three.
    Prop_Controller* first = glassAt("First", 3, false);
    Prop_Controller* second = glassAt("Second", 6, false);
    Prop_Controller* full = glassAt("Full", 9, true);
    // Two units trace the whole life of a bottle: the full glass leaves 2, First takes it to 1 and
    // the half image, Second takes it to 0 and the contents are hidden.
    Prop_Controller* bottle = makeProp("Bottle", "Bottle", {0, 6},
        R"(, {"type": "Prop_Bottle", "unitsInBottle": 2, "liquidColor": [1, 0.5, 0, 1], "contentsSpriteRenderer": "Contents",
              "FullBottleImage": "art/props/juice_bottle.svg", "HalfBottleImage": "art/props/apple.svg"})",
        R"(, {"name": "Contents", "components": [{"type": "SpriteRenderer"}]})");
    frames(1);
    auto* pour = bottle->gameObject().getComponent<Prop_Bottle>();
    auto* contents = bottle->gameObject().find("Contents")->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(contents->sprite.path(), "art/props/juice_bottle.svg");
    ASSERT_FALSE(liquidShown(*first));

    pick(*bottle);
    // Tried while both units are left, so an unwanted pour would show as a drop to 1.
    holdAt(*bottle, 9, 0);
    EXPECT_EQ(pour->unitsInBottle, 2) << "a full glass takes nothing";
    holdAt(*bottle, 4.5f, 4);
    holdAt(*bottle, 3, 0);
    EXPECT_EQ(pour->unitsInBottle, 1);
    EXPECT_TRUE(liquidShown(*first));
    // The glass takes on the bottle's liquidColor; it was built without a colour of its own.
    EXPECT_EQ(first->gameObject().getComponent<Prop_Drink>()->liquidColor, engine::Color::rgba(1, 0.5f, 0, 1));
    EXPECT_EQ(contents->sprite.path(), "art/props/apple.svg") << "half full after one pour";
    frames(10);
    EXPECT_GT(std::abs(bottle->gameObject().localEulerAngles().z), 1.0f) << "tilted while pouring";

    holdAt(*bottle, 4.5f, 4);
    frames(40);
    // The remainder folds the angle around zero, so 359.995 reads as -0.005 and counts as upright,
    // where a plain comparison with 0 would fail.
    EXPECT_NEAR(std::remainder(bottle->gameObject().localEulerAngles().z, 360.0f), 0.0f, 0.01f) << "upright again";

    holdAt(*bottle, 6, 0);
    EXPECT_EQ(pour->unitsInBottle, 0);
    EXPECT_TRUE(liquidShown(*second));
    EXPECT_FALSE(contents->enabled());
    holdAt(*bottle, 4.5f, 4);
    release(*bottle);

    // A glass is the one that moves now: a bottle standing still does not pour.
    Prop_Controller* another = glassAt("Another", 12, false);
    // Refilled by hand, because an empty bottle would not pour in any case and the check below
    // would prove nothing.
    pour->unitsInBottle = 2;
    frames(1);
    pick(*another);
    // The position is read from the bottle at the moment of the call, as it may have moved since
    // it was let go at (4.5, 4).
    holdAt(*another, bottle->gameObject().position().x, bottle->gameObject().position().y);
    EXPECT_EQ(pour->unitsInBottle, 2);
    EXPECT_TRUE(full->gameObject().getComponent<Prop_Drink>()->glassIsFull);
}

// ---------------------------------------------------------------- pizza and candy

TEST_F(Food, APizzaOfThreeServingsGivesThreeSlicesAndNoMore) {
    engine::GameObject* box = one(R"({"name": "Box", "position": [0, 0, -12],
        "components": [{"type": "Prop_PizzaBox_Open", "numberOfServings": 3}, {"type": "SpriteRenderer"}]})");
    Prop_Controller* slice = makeProp("Slice", "Food", {0, 0}, R"(, {"type": "Prop_Food_PizzaSlice"})", "",
                                      R"(, "isSliceOfPizza": true)");
    // The slice is built like any other prop and only then moved into the box, where the loop
    // below looks for it among the children.
    slice->gameObject().setParent(box, true);
    // The box is expected to be destroyed during the test. This reference turns false when that
    // happens, while the plain `box` pointer would dangle, so it is checked before the children
    // are read.
    engine::Ref<engine::GameObject> boxAlive(box);
    frames(1);
    std::vector<Prop_Controller*> taken;
    // With 3 servings, taking the first and second slice must each leave one copy behind, and
    // taking the third must leave no box.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(boxAlive);
        Prop_Controller* next = nullptr;
        for (engine::GameObject* child : box->children())
            if (auto* p = child->getComponent<Prop_Controller>()) next = p;
        ASSERT_NE(next, nullptr) << "a slice waits in the box";
        next->OnTouchBegan();
        taken.push_back(next);
        EXPECT_FALSE(next->gameObject().getComponent<Prop_Food_PizzaSlice>()->inPizzaBox);
        frames(1);
        // Skipped in the last round, when the box is already gone and `box` must not be read.
        if (i < 2) {
            ASSERT_EQ(box->children().size(), 1u) << "one copy waits for the next serving";
        }
        release(*next);
    }
    EXPECT_FALSE(boxAlive) << "the finished box goes, with no slice left in it";
    int listed = 0;
    // Matches by object, so only slices that were taken count, and one listed twice would push the
    // total past 3.
    for (const auto& p : PERSIST_PROPS::instance->allProps)
        for (Prop_Controller* s : taken)
            if (p.get() == &s->gameObject()) ++listed;
    EXPECT_EQ(listed, 3) << "every slice taken is kept for the run";
}

TEST_F(Food, TakingACandyLeavesAFreshOneInItsPlaceEveryTime) {
    Prop_Controller* candy = makeProp("Candy", "Food", {2, 1}, R"(, {"type": "Prop_Candy"})", "",
                                      R"(, "isCandy": true, "scaleFrom": 1, "scaleTo": 1.2)");
    frames(1);
    Prop_Controller* current = candy;
    // Each round takes the candy that the round before left behind: the original first, then its
    // copy, then the copy's copy.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        current->OnTouchBegan();
        auto* k = current->gameObject().getComponent<Prop_Candy>();
        // No frame has run since the touch, so the replacement must be made within OnTouchBegan
        // itself.
        ASSERT_TRUE(k->newCandy);
        engine::GameObject* fresh = k->newCandy.get();
        // The flag is spent on the candy just taken but still set on the fresh one, which is what
        // lets the next round work again.
        EXPECT_FALSE(k->oneUse);
        holdAt(*current, 6, 6);
        release(*current);
        frames(1);
        auto* next = fresh->getComponent<Prop_Controller>();
        EXPECT_NEAR(fresh->position().x, 2.0f, 1e-4f);
        EXPECT_NEAR(fresh->position().y, 1.0f, 1e-4f);
        EXPECT_FLOAT_EQ(fresh->localScale().x, 1.0f) << "at its own size, not the held size";
        EXPECT_FALSE(next->isSelected);
        EXPECT_TRUE(fresh->getComponent<Prop_Candy>()->oneUse);
        // makeProp puts every prop in Floor01, so Props shows that the fresh candy was given its
        // layer and did not merely copy it.
        EXPECT_EQ(fresh->getComponent<engine::SortingGroup>()->sortingLayerName, "Props");
        EXPECT_EQ(fresh->parent(), propsParent);
        current = next;
    }
    // Four candies exist by now, three taken and one waiting in place; the list holds three.
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), 3u);
}

// ---------------------------------------------------------------- frying pan

TEST_F(Food, AFryingPanSizzlesOnlyOnALitHob) {
    engine::GameObject* hobObject = one(R"({"name": "Hob", "tag": "Hob", "position": [0, 0],
        "components": [{"type": "Machine_Kitchen_Hob", "isOn": true}, {"type": "BoxCollider2D", "size": [1.4, 0.5], "isTrigger": true}]})");
    auto* hob = hobObject->getComponent<Machine_Kitchen_Hob>();
    // The effect loops, so it cannot run out by itself, and a sizzle that has stopped was stopped
    // by the pan or the hob.
    Prop_Controller* pan = makeProp("Pan", "Untagged", {5, 5}, R"(, {"type": "Prop_FryingPan"})",
                                    R"(, {"name": "Sizzle", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": true}]})");
    frames(1);
    auto* sizzle = pan->gameObject().find("Sizzle")->getComponent<engine::ParticleSystem>();
    pick(*pan);
    holdAt(*pan, 0, 0);
    EXPECT_TRUE(sizzle->isPlaying()) << "a lit hob sizzles at once";
    release(*pan);
    // No frame runs between a tap and its check, so the pan must answer within the call.
    hob->BurnersTapped(false);
    EXPECT_FALSE(sizzle->isPlaying());
    hob->BurnersTapped(true);
    EXPECT_TRUE(sizzle->isPlaying());
    pick(*pan);
    holdAt(*pan, 5, 5);
    EXPECT_FALSE(sizzle->isPlaying()) << "lifted off the hob";
    // Lit once more after the pan has left: a pan still known to the hob would start sizzling
    // again here.
    hob->BurnersTapped(true);
    EXPECT_FALSE(sizzle->isPlaying()) << "a pan away from the hob ignores it";
}

// ---------------------------------------------------------------- toiletries

TEST_F(Food, PerfumeSpraysTwiceThenLiesOnItsSide) {
    Prop_Controller* perfume = makeProp("Perfume", "Perfume", {0, 0},
                                        R"(, {"type": "Prop_Toiletry", "thisToiletry": "Perfume", "myParticleSystem": "Scent"})",
                                        R"(, {"name": "Scent", "components": [{"type": "ParticleSystem", "playOnAwake": false, "looping": true}]})");
    frames(1);
    auto* scent = perfume->gameObject().find("Scent")->getComponent<engine::ParticleSystem>();
    auto* toiletry = perfume->gameObject().getComponent<Prop_Toiletry>();
    // Spray 1 plays and leaves the bottle upright and not empty. Spray 2 plays, then leaves it
    // empty and turned by 90. Spray 3 is silent, and the angle must still be 90, not 180.
    for (int spray = 1; spray <= 3; ++spray) {
        SCOPED_TRACE(spray);
        perfume->OnTouchBegan();
        // Checked before the bottle is carried anywhere, since the touch alone sets off the spray.
        EXPECT_EQ(scent->isPlaying(), spray <= 2);
        holdAt(*perfume, 0, 2);
        release(*perfume);
        frames(1);
        // The scent loops, so it would go on playing unless letting go stopped it.
        EXPECT_FALSE(scent->isPlaying());
        EXPECT_EQ(toiletry->isEmpty, spray >= 2);
        EXPECT_NEAR(std::abs(perfume->gameObject().localEulerAngles().z), spray >= 2 ? 90.0f : 0.0f, 0.01f)
            << "turned once, not again";
        frames(30);
    }
}

TEST_F(Food, ShampooWashesThreeHeadsWhileHeld) {
    std::vector<engine::GameObject*> heads;
    // Heads stand at x 0, 3, 6 and 9, one more than the shampoo can wash, so the fourth shows
    // where it runs out.
    for (int i = 0; i < 4; ++i)
        heads.push_back(addHead("Head" + std::to_string(i), 3.0f * i, 0));
    Prop_Controller* shampoo = makeProp("Shampoo", "Untagged", {1.5f, 4}, R"(, {"type": "Prop_Toiletry", "thisToiletry": "Shampoo"})");
    frames(1);
    pick(*shampoo);
    int washed = 0;
    for (engine::GameObject* head : heads) {
        // Held at y 0.5, the height of the head's own trigger and above the mouth's.
        holdAt(*shampoo, head->position().x, 0.5f);
        if (head->find("Foam")->getComponent<engine::ParticleSystem>()->isPlaying()) ++washed;
        // Halfway to the next head and well above it, so the shampoo touches none before the next
        // wash.
        holdAt(*shampoo, head->position().x + 1.5f, 4);
    }
    EXPECT_EQ(washed, 3);
    EXPECT_TRUE(shampoo->gameObject().getComponent<Prop_Toiletry>()->isEmpty);
}

} // namespace
} // namespace prop_tests
