// The Halloween things of the shipped haunted house (level 3), played by
// finger where a player would: candies taken from the bowl one by one until it
// is empty; the doorbell's bag left on the step, taken, and burst open into
// its treats; the cauldron's potion, which keeps the cauldron brewing until it
// is taken; a character walked into the colour laser's beam; the dinner
// table laid by its button. The screen buttons are pressed as a finger would.
#include "characters/doll_controller.h"
#include "characters/halloween_laser_beam.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "locations/halloween_buttons.h"
#include "locations/halloween_mechanics.h"
#include "props/location_props.h"
#include "props/prop_controller.h"
#include "props/xmas_props.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kFloor = -6.4f; // the ground floor and the gardens

class HalloweenTest : public testing_support::SamplerGame {
protected:
    int startLevel() const override { return 3; }
    /// What a finger lets go of is looked at where it has landed, a second later.
    double dragSettle() const override { return 1.0; }

    bool press(const std::string& path) {
        engine::UIButton* b = engine::UI::findButton(path);
        EXPECT_NE(b, nullptr) << path;
        return b && b->press();
    }
    static bool playing(const GameObject* o) {
        const auto* p = o ? o->getComponent<engine::ParticleSystem>() : nullptr;
        return p && p->isPlaying();
    }

    /// Rings the neighbour's bell and waits for the bag on the step.
    GameObject* ringForABag() {
        lookAt({14.3f, -4.0f});
        EXPECT_TRUE(press("Halloween/TrickOrTreat/Doorbell/Face"));
        run(2.2);
        return house()->bagOnStep.get();
    }
    HALLOWEEN_TrickOrTreat* house() const { return find<HALLOWEEN_TrickOrTreat>("Halloween/TrickOrTreat"); }
};

TEST_F(HalloweenTest, ABowlOfThreeLeavesAReplacementTwiceThenShowsItsEmptyImage) {
    lookAt({2.4f, -4.5f});
    HALLOWEEN_CandyBowl* bowl = find<HALLOWEEN_CandyBowl>("Halloween/CandyTable/CandyBowl");
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->candiesInBowl, 3);
    const engine::Sprite* full = bowl->mySpriteRenderer->sprite.get();

    std::set<GameObject*> taken;
    for (int i = 1; i <= 3; ++i) {
        GameObject* candy = obj("Halloween/CandyTable/CandyBowl/Candy");
        ASSERT_NE(candy, nullptr) << "candy " << i << " waits in the bowl";
        auto* k = candy->getComponent<HALLOWEEN_Candy>();
        EXPECT_TRUE(k->uncollected);
        EXPECT_FALSE(k->mySpriteRenderer->enabled()) << "the bowl's picture shows the candies";
        const Vec2 restsAt = at(candy);

        drag(restsAt, {-0.2f + 0.5f * i, kFloor + 0.3f});
        taken.insert(candy);
        EXPECT_FALSE(k->uncollected);
        EXPECT_TRUE(k->mySpriteRenderer->enabled()) << "a taken candy shows";
        EXPECT_FALSE(k->bowlCollider->enabled());
        EXPECT_TRUE(listed(candy));
        EXPECT_NEAR(candy->position().y, kFloor + 0.12f, 0.02) << "it lies on the floor, at x " << candy->position().x;
        EXPECT_EQ(bowl->candiesInBowl, 3 - i);

        GameObject* next = obj("Halloween/CandyTable/CandyBowl/Candy");
        if (i < 3) {
            ASSERT_NE(next, nullptr) << "a replacement after candy " << i;
            EXPECT_EQ(taken.count(next), 0u);
            EXPECT_NEAR(next->position().x, restsAt.x, 1e-3);
            EXPECT_NEAR(next->position().y, restsAt.y, 1e-3);
            auto* n = next->getComponent<Prop_Controller>();
            EXPECT_FALSE(n->isSelected) << "the replacement is not held";
            EXPECT_EQ(n->mySortingGroup->sortingLayerName, "Floor13");
            EXPECT_TRUE(next->getComponent<HALLOWEEN_Candy>()->bowlCollider->enabled());
            EXPECT_EQ(bowl->mySpriteRenderer->sprite.get(), full);
        } else {
            EXPECT_EQ(next, nullptr) << "the third candy leaves none";
            EXPECT_EQ(bowl->mySpriteRenderer->sprite, bowl->emptyBowlImage);
        }
    }
    // A taken candy picked up again changes nothing in the bowl.
    GameObject* first = *taken.begin();
    drag(at(first), {4.0f, kFloor + 0.3f});
    EXPECT_EQ(bowl->candiesInBowl, 0);
    EXPECT_EQ(obj("Halloween/CandyTable/CandyBowl/Candy"), nullptr);
}

TEST_F(HalloweenTest, ABagNeverPickedUpKeepsTheDoorOpenAndTheBellOff) {
    HALLOWEEN_TrickOrTreat* h = house();
    ASSERT_NE(h, nullptr);
    engine::UIButton* bell = h->myButton.get();
    GameObject* door = h->FrontDoor.get();
    EXPECT_TRUE(bell->interactable);
    EXPECT_TRUE(door->activeSelf());

    lookAt({14.3f, -4.0f});
    ASSERT_TRUE(press("Halloween/TrickOrTreat/Doorbell/Face"));
    EXPECT_FALSE(bell->interactable);
    run(1.5);
    EXPECT_TRUE(door->activeSelf()) << "the door opens after two seconds";
    EXPECT_EQ(h->bagOnStep.get(), nullptr);
    run(0.7);
    EXPECT_FALSE(door->activeSelf());
    GameObject* bag = h->bagOnStep.get();
    ASSERT_NE(bag, nullptr);
    EXPECT_NEAR(bag->position().x, 14.3f, 1e-3);
    EXPECT_FALSE(listed(bag)) << "a bag on the step is not a persistent prop yet";

    run(30);
    EXPECT_FALSE(door->activeSelf());
    EXPECT_FALSE(bell->interactable);
    EXPECT_FALSE(bell->press());
    EXPECT_EQ(h->bagOnStep.get(), bag);
    EXPECT_EQ(h->leftWindow->color, h->lightsOn);
}

TEST_F(HalloweenTest, TheBagTakenClosesTheDoorAndASecondPickUpBurstsItIntoFourFallingTreats) {
    HALLOWEEN_TrickOrTreat* h = house();
    GameObject* bag = ringForABag();
    ASSERT_NE(bag, nullptr);

    drag(at(bag), {13.0f, kFloor + 0.4f});
    EXPECT_TRUE(h->FrontDoor->activeSelf()) << "taking the bag closes the door";
    EXPECT_EQ(h->leftWindow->color, h->lightsOff);
    EXPECT_EQ(h->rightWindow->color, h->lightsOff);
    EXPECT_FALSE(h->UnclickedButton->activeSelf());
    EXPECT_TRUE(h->RadialTimer->activeSelf());
    EXPECT_TRUE(listed(bag));
    EXPECT_FALSE(h->myButton->interactable);

    // Picked up again where it lies: it bursts at once.
    const Vec2 lies = at(bag);
    auto* candy = bag->getComponent<HALLOWEEN_Candy>();
    finger(engine::PointerAction::Down, lies);
    GameObject* gifts[] = {candy->newGift01.get(), candy->newGift02.get(), candy->newGift03.get(),
                           candy->newGift04.get()};
    const float offsets[] = {-0.5f, -0.2f, 0.2f, 0.5f};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(gifts[k], nullptr) << k;
        EXPECT_NEAR(gifts[k]->position().x, lies.x + offsets[k], 0.02) << k;
        // The bag lies on the floor, so each treat starts less than a landing bounce above its
        // resting height: its foot is in the floor at once and it lands where it is, or it falls.
        EXPECT_GE(gifts[k]->position().y, kFloor + 0.13f - 1e-3f) << k << ": it starts on or above the floor";
        const auto* prop = gifts[k]->getComponent<Prop_Controller>();
        EXPECT_TRUE(gifts[k]->getComponent<engine::Rigidbody2D>()->bodyType == engine::BodyType::Dynamic ||
                    (prop && prop->collidingWithFloor)) << k;
        EXPECT_TRUE(listed(gifts[k]));
    }
    EXPECT_FALSE(candy->mySpriteRenderer->enabled());
    // A third pick-up within the second makes no more treats.
    finger(engine::PointerAction::Up, lies);
    finger(engine::PointerAction::Down, lies);
    finger(engine::PointerAction::Up, lies);
    EXPECT_EQ(candy->newGift01.get(), gifts[0]);
    EXPECT_TRUE(bag->activeSelf());

    run(1.0);
    EXPECT_FALSE(bag->activeSelf()) << "the empty bag is gone a second later";
    EXPECT_FALSE(listed(bag));
    std::set<std::string> names;
    for (GameObject* g : gifts) {
        ASSERT_TRUE(g->activeInHierarchy());
        names.insert(g->name());
        EXPECT_NEAR(g->position().y, kFloor + g->getComponent<Prop_Controller>()->floorOffset, 0.02)
            << g->name() << " fell to the garden";
        EXPECT_EQ(g->getComponent<engine::Rigidbody2D>()->bodyType, engine::BodyType::Kinematic) << g->name();
    }
    EXPECT_EQ(names.size(), 4u) << "four different treats";

    // Twenty seconds after the bag was taken the bell rings again and the windows light up.
    run(20);
    EXPECT_TRUE(h->myButton->interactable);
    EXPECT_EQ(h->leftWindow->color, h->lightsOn);
    EXPECT_TRUE(h->UnclickedButton->activeSelf());
}

TEST_F(HalloweenTest, APotionKeepsTheCauldronBrewingUntilItIsTakenThenItStays) {
    lookAt({-9.5f, -4.5f});
    auto* cauldron = find<HALLOWEEN_CauldronController>("Halloween/Cauldron");
    auto* button = find<HALLOWEEN_Purchased_Cauldron>("Halloween/Cauldron/Button");
    ASSERT_TRUE(cauldron && button);
    GameObject* face = obj("Halloween/Cauldron/Button/Face");
    GameObject* glow = obj("Halloween/Cauldron/Glow");
    EXPECT_FALSE(playing(glow));

    ASSERT_TRUE(press("Halloween/Cauldron/Button/Face"));
    GameObject* potion = cauldron->newPotion.get();
    ASSERT_NE(potion, nullptr);
    EXPECT_NE(cauldron->NextPotion, static_cast<int>(cauldron->PotionList.size()) - 1)
        << "the last potion of the list is never brewed";
    EXPECT_FALSE(listed(potion));
    run(30);
    EXPECT_TRUE(playing(glow)) << "it glows until the potion is taken";
    EXPECT_TRUE(playing(obj("Halloween/Cauldron/MagicBubbles")));
    EXPECT_TRUE(button->buttonIsHidden);
    EXPECT_FALSE(face->activeInHierarchy());

    drag(at(potion), {-8.0f, kFloor + 0.4f});
    EXPECT_FALSE(playing(glow));
    EXPECT_FALSE(playing(obj("Halloween/Cauldron/Circles")));
    EXPECT_FALSE(button->buttonIsHidden);
    EXPECT_TRUE(face->activeInHierarchy());
    EXPECT_TRUE(listed(potion));
    EXPECT_EQ(potion->parent(), PERSISTENCE::instance->PropsParent.get());
    EXPECT_EQ(potion->getComponent<Prop_Controller>()->propIsOnLevel, 3);

    // Four brews in a row: none repeats any of the three before it.
    std::vector<int> brewed{cauldron->NextPotion};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(press("Halloween/Cauldron/Button/Face")) << i;
        brewed.push_back(cauldron->NextPotion);
        drag(at(cauldron->newPotion.get()), {-7.6f + 0.3f * i, kFloor + 0.4f});
    }
    for (size_t i = 1; i < brewed.size(); ++i)
        for (size_t j = i >= 3 ? i - 3 : 0; j < i; ++j) EXPECT_NE(brewed[i], brewed[j]) << i << " " << j;
}

TEST_F(HalloweenTest, ACharacterWalkedIntoTheBeamTakesItsColourAndTheNextShiningDiffers) {
    // The haunted house starts with no characters of its own: the finger takes one from the
    // character drawer at the bottom of the screen and walks it into the beam.
    lookAt({8.0f, -4.0f});
    Doll_Controller* doll = nullptr;
    for (const auto& d : PERSIST_DOLLS::instance->allDolls)
        if (d && d->activeInHierarchy() && d->parent() && d->parent()->name().rfind("Slot", 0) == 0) {
            doll = d->getComponent<Doll_Controller>();
            break;
        }
    ASSERT_NE(doll, nullptr);
    auto* beam = find<HALLOWEEN_LaserBeam>("Halloween/ColourLaser/Beam");
    ASSERT_NE(beam, nullptr);
    EXPECT_FALSE(beam->gameObject().activeSelf());
    const auto& colours = PERSISTENCE::instance->furColours;

    std::vector<int> shone;
    for (int shining = 0; shining < 4; ++shining) {
        ASSERT_TRUE(press("Halloween/ColourLaser/Button/Face")) << shining;
        ASSERT_TRUE(beam->gameObject().activeSelf());
        shone.push_back(beam->NextColour);
        drag(at(&doll->gameObject()), {8.0f, kFloor + 0.5f});
        EXPECT_EQ(doll->nextDollColour, beam->NextColour) << shining;
        EXPECT_EQ(doll->gameObject().find("Body")->getComponent<engine::SpriteRenderer>()->color,
                  colours[static_cast<size_t>(beam->NextColour)]);
        drag(at(&doll->gameObject()), {5.5f, kFloor + 0.5f});
        run(11);
        EXPECT_FALSE(beam->gameObject().activeSelf()) << "the beam shines for one bar";
        run(10);
    }
    for (size_t i = 1; i < shone.size(); ++i) {
        EXPECT_NE(shone[i], shone[i - 1]);
        if (i >= 2) { EXPECT_NE(shone[i], shone[i - 2]); }
        EXPECT_NE(shone[i], static_cast<int>(colours.size()) - 1) << "the last colour is never drawn";
    }
}

TEST_F(HalloweenTest, TheDinnerButtonLaysThreeDishesWhosePortionsCanBeTaken) {
    lookAt({-6.3f, -4.5f});
    ASSERT_TRUE(press("Halloween/DinnerTable/Button/Face"));
    auto* table = find<HALLOWEEN_DinnerController>("Halloween/DinnerTable");
    std::vector<XMAS_Dinner_Dish*> dishes;
    for (const auto& p : PERSIST_PROPS::instance->allProps)
        if (p && p->name().rfind("dish_", 0) == 0)
            if (auto* d = p->getComponent<XMAS_Dinner_Dish>()) dishes.push_back(d);
    ASSERT_EQ(dishes.size(), table->foodOnTable.size());
    frames(30);
    XMAS_Dinner_Dish* pie = dishes.front();
    EXPECT_NEAR(pie->gameObject().position().y, -5.76f + 0.06f, 0.01) << "on the table top";
    const Vec2 food = at(&pie->gameObject()) + Vec2{0.0f, 0.2f};
    drag(food, {-4.0f, kFloor + 0.3f});
    EXPECT_EQ(pie->numberOfServings, 3) << "a finger on the dish takes one portion";
}

// The recent-pick draw of the cauldron (three entries) and the beam (two): an
// index below N - 1 that is none of the newest N - 2 entries, entered as the
// newest. Each case is drawn many times, so a wrong range or bar shows.
class RecentPickDraw : public testing_support::GameTest {};

TEST_F(RecentPickDraw, DrawsOnlyFreeIndexesBelowTheLastAndShiftsTheHistory) {
    struct Case {
        int count;
        std::vector<int> history;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {6, {1000, 1000, 1000}, {0, 1, 2, 3, 4}}, // fresh: anything but the last
        {6, {0, 1, 2}, {3, 4}},                   // the three recent ones barred
        {5, {3, 1, 0}, {2}},                      // five potions: exactly one free
        {4, {0, 1, 2}, {2}},                      // too short: only the newest two bar
        {8, {3, 5}, {0, 1, 2, 4, 6}},             // the beam: two barred, the last never
        {2, {0, 0}, {0}},                         // one drawable index: always it
        {1, {0, 1000}, {0}},                      // a list of one gives it
    };
    for (const Case& c : cases)
        for (int run = 0; run < 40; ++run) {
            std::vector<int> history = c.history;
            const int got = halloweenRecentPick(c.count, history);
            ASSERT_EQ(c.allowed.count(got), 1u) << "count " << c.count << " drew " << got;
            ASSERT_EQ(history.size(), c.history.size());
            EXPECT_EQ(history.front(), got);
            for (size_t k = 1; k < history.size(); ++k) EXPECT_EQ(history[k], c.history[k - 1]);
        }
    std::vector<int> history{7, 8, 9};
    EXPECT_EQ(halloweenRecentPick(0, history), -1);
    EXPECT_EQ(history, (std::vector<int>{7, 8, 9})) << "an empty list spends nothing";
}

} // namespace
