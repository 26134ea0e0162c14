// The school, hospital and pie counter of the shipped high street (level 4), played by finger: the
// gym button turns the gym through its three sets and the gym keeps its set across a trip; the pie
// button serves the six pies, the first only once per visit; the X-ray button brings outfits to
// the garment bag that stay with the town and repeat none of the last five; the delivery button
// stays greyed from its press until the delivery person has gone with the parcel collected.
#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_button.h"
#include "environment/env_front_door_school.h"
#include "locations/hospital_xray.h"
#include "locations/school_gym.h"
#include "locations/vill_pie_counter.h"
#include "props/prop_controller.h"
#include "props/xmas_props.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vec2;

// Starts in level 4 and plays by taps at an object's position, then reads the result from the
// controllers, the registry and the scene. Level 4 is left and loaded again by tripAway(), so
// tests look up its objects anew afterwards; the registry and the outfits brought by the X-ray
// carry over.
class StreetServices : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 4; }

    // Taps the place where the button stands instead of calling the button, so a press on a greyed
    // button can be played too.
    void press(const char* button) { tap(at(button)); }
    /// Leaves for another level and comes back, as a trip would.
    void tripAway() {
        ASSERT_TRUE(game.loadSceneNow(1));
        run(0.5);
        ASSERT_TRUE(game.loadSceneNow(4));
        run(0.5);
    }
    // Names the set only if exactly one of the three is active. With none or two the returned text
    // equals no set name, so the comparison in the test fails.
    const char* shownSet() {
        const char* shown = nullptr;
        int count = 0;
        for (const char* set : {"Basketball", "Gymnastics", "Football"})
            if (find((std::string("SchoolAndHospital/SchoolGym/") + set).c_str()).activeSelf()) {
                shown = set;
                ++count;
            }
        return count == 1 ? shown : "not exactly one set";
    }
};

TEST_F(StreetServices, ThreeGymPressesComeBackToTheFirstSetAndATripKeepsTheCurrentOne) {
    PERSISTENCE& registry = *PERSISTENCE::instance;
    EXPECT_STREQ(shownSet(), "Basketball");
    const struct {
        const char* set;
        gymConfiguration configuration;
    } presses[] = {{"Gymnastics", gymConfiguration::gymnastics},
                   {"Football", gymConfiguration::football},
                   {"Basketball", gymConfiguration::basketball},
                   {"Gymnastics", gymConfiguration::gymnastics}};
    // Three presses close the circle and the fourth leaves the first set again, so the trip below
    // starts from Gymnastics; from Basketball a reset to the starting set would go unnoticed.
    for (const auto& p : presses) {
        SCOPED_TRACE(p.set);
        press("SchoolAndHospital/SchoolGym/GymButton");
        EXPECT_STREQ(shownSet(), p.set);
        EXPECT_EQ(registry.currentGym, p.configuration);
    }

    tripAway();
    EXPECT_STREQ(shownSet(), "Gymnastics") << "the gym keeps its set for the run";
    EXPECT_EQ(find("SchoolAndHospital/SchoolGym").getComponent<SCHOOL_GymController>()->currentGymConfiguration,
              gymConfiguration::gymnastics);
    // The cycle has to go on from the kept set, which shows that the controller's state came back
    // along with the visible equipment.
    press("SchoolAndHospital/SchoolGym/GymButton");
    EXPECT_STREQ(shownSet(), "Football");
}

TEST_F(StreetServices, TheSeventhPieAfterALoadIsPieOneAndEveryPieIsServedUncovered) {
    // Six pies in seven presses: after pie_strawberry the cycle goes back to index 1, pie_cherry,
    // and pie_apple at index 0 is not served again.
    const std::vector<std::string> order = {"pie_apple", "pie_cherry",     "pie_blueberry", "pie_lemon",
                                            "pie_pumpkin", "pie_strawberry", "pie_cherry"};
    // Returns the names and does not assert on them, as gtest's ASSERT macros need a function
    // returning void; a press without a pie is therefore reported with ADD_FAILURE and ends the
    // round early.
    auto serveSeven = [&] {
        std::vector<std::string> served;
        for (int i = 0; i < 7; ++i) {
            press("SchoolAndHospital/PieCounter/PieButton");
            // Looked up on every press because the second round meets the counter of a newly
            // loaded level.
            VILL_PieController* counter = find("SchoolAndHospital/PieCounter").getComponent<VILL_PieController>();
            GameObject* pie = counter->newPie.get();
            if (!pie) {
                ADD_FAILURE() << "press " << i << " served nothing";
                return served;
            }
            served.push_back(pie->name());
            EXPECT_TRUE(listed(pie)) << pie->name();
            EXPECT_EQ(pie->parent(), PERSISTENCE::instance->PropsParent.get()) << pie->name();
            EXPECT_NEAR(pie->position().x, counter->PiePosition.x, 0.01f) << pie->name();
            XMAS_Dinner_Dish* dish = pie->getComponent<XMAS_Dinner_Dish>();
            EXPECT_TRUE(dish && dish->PortionCollider2d && dish->PortionCollider2d->enabled())
                << pie->name() << ": a finger can take a portion";
        }
        return served;
    };
    EXPECT_EQ(serveSeven(), order);
    tripAway();
    EXPECT_EQ(serveSeven(), order) << "the counter starts again with each visit";
}

TEST_F(StreetServices, TheXrayButtonBringsPersistentOutfitsToTheGarmentBagRepeatingNoneOfTheLastFive) {
    GameObject& room = find("SchoolAndHospital/HospitalXray");
    auto* xray = room.getComponent<HOSPITAL_XrayController>();
    const Vec2 bag = at("SchoolAndHospital/HospitalXray/GarmentBag/Outfit");
    std::vector<int> picks;
    std::vector<engine::Ref<GameObject>> outfits;
    for (int i = 0; i < 14; ++i) {
        press("SchoolAndHospital/HospitalXray/XrayButton");
        GameObject* outfit = xray->newCostume01.get();
        ASSERT_NE(outfit, nullptr) << "press " << i;
        // A press that made nothing would leave the previous outfit in newCostume01, so each
        // outfit is compared with the one before.
        ASSERT_TRUE(outfits.empty() || outfit != outfits.back().get()) << "press " << i << " made no new outfit";
        EXPECT_NEAR(outfit->position().x, bag.x, 0.01f) << "it appears at the garment bag";
        EXPECT_EQ(outfit->getComponent<Prop_Controller>()->propIsOnLevel, 4);
        picks.push_back(xray->NextCostume01);
        outfits.emplace_back(outfit);
    }
    for (std::size_t i = 0; i < picks.size(); ++i) {
        EXPECT_GE(picks[i], 0);
        // Allowed picks run from 0 to the list size minus 2: with ten outfits, index 8 is the
        // highest that passes.
        EXPECT_LT(picks[i], static_cast<int>(xray->costumeList.size()) - 1) << "the list's last outfit is never drawn";
        // The second bound keeps the index from going below zero: pick 2 is compared with picks 1
        // and 0 only, and from pick 5 on the full window of five applies.
        for (std::size_t back = 1; back <= 5 && back <= i; ++back)
            EXPECT_NE(picks[i], picks[i - back]) << "press " << i << " repeats the pick " << back << " before";
    }

    run(1.0);
    tripAway();
    for (const auto& outfit : outfits) {
        ASSERT_TRUE(outfit) << "an outfit from the X-ray outlives the level";
        EXPECT_TRUE(outfit->isPersistent());
        EXPECT_TRUE(listed(outfit.get()));
        EXPECT_GT(outfit->localScale().x, 0.0f) << "it is shown again in the high street";
    }
}

TEST_F(StreetServices, TheDeliveryButtonIsGreyedFromItsPressUntilTheDeliveryPersonHasGone) {
    // The counter is static and keeps its value between tests in one process. 1 makes the ice
    // creams come first; the last line puts it back.
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
    GameObject& door = find("SchoolAndHospital/SchoolFrontDoor");
    auto* button = find("SchoolAndHospital/SchoolFrontDoor/DeliveryButton").getComponent<engine::UIButton>();
    auto* animator = door.getComponent<engine::Animator>();
    const char* face = "SchoolAndHospital/SchoolFrontDoor/DeliveryButton/Face";
    ASSERT_TRUE(button && animator);
    EXPECT_TRUE(button->interactable);

    // Searches the scene's root objects only, so a parcel under a parent would not be counted.
    auto parcels = [&](const char* name) {
        std::vector<GameObject*> found;
        for (GameObject* root : game.roots())
            if (root->name() == name) found.push_back(root);
        return found;
    };

    press(face);
    EXPECT_FALSE(button->interactable);
    run(1.5);
    EXPECT_EQ(animator->currentState(), "Waiting");
    EXPECT_TRUE(find("SchoolAndHospital/SchoolFrontDoor/DeliveryMan").activeSelf());
    std::vector<GameObject*> bags = parcels("ice_cream_bag");
    ASSERT_EQ(bags.size(), 1u) << "the ice creams come first";

    press(face);
    run(1.5);
    EXPECT_FALSE(button->interactable) << "a press while the delivery waits does nothing";
    EXPECT_EQ(parcels("ice_cream_bag").size(), 1u);
    // Still 2 from the first press: the ignored press must not move on to the next delivery, since
    // the last press of this test expects the pizza at 2.
    EXPECT_EQ(ENV_FrontDoor_SCHOOL::deliveryPersonCounter, 2);

    tap(at(bags.front()));
    run(1.5);
    EXPECT_EQ(animator->currentState(), "Shut");
    EXPECT_FALSE(find("SchoolAndHospital/SchoolFrontDoor/DeliveryMan").activeSelf());
    EXPECT_TRUE(button->interactable) << "the door gives the button back once the delivery is complete";

    press(face);
    EXPECT_FALSE(button->interactable);
    run(1.5);
    EXPECT_EQ(parcels("pizza_box").size(), 1u) << "then the pizza";
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
}

} // namespace
