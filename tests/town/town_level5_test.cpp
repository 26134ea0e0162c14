// The town's winter party, house and pet shop (level 5), played by finger on
// the shipped pack. This level keeps its own props: on entry every
// persistent prop is hidden and every character parked in the drawer, while
// the props lying here are the scene's own; what the party and the pet shop
// bring stays in the scene too and goes with it. The party starts for the
// run; pets come in list order at their own markers with their food, and
// start again from the first after the level loads again; the nursery's
// newborn is a character of the run, parked in the drawer at the next visit.
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "input/camera_controller.h"
#include "locations/party_controllers.h"
#include "locations/pet_generators.h"
#include "props/prop_controller.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/town/town_tour.h"

#include <string>
#include <vector>

namespace {

class WinterPartyTour : public town_tour::TownTour {
  protected:
    int startLevel() const override { return 5; }
    /// The props of the level's own scene: top-level objects carrying a Prop_Controller of level 5.
    std::vector<engine::GameObject*> ownProps() {
        std::vector<engine::GameObject*> out;
        for (Prop_Controller* p : game.findAll<Prop_Controller>())
            if (p->propIsOnLevel == 5 && !p->gameObject().parent()) out.push_back(&p->gameObject());
        return out;
    }
};

TEST_F(WinterPartyTour, OnEntryThePersistentPropsHideAndTheCharactersAreParkedWhileTheLevelsOwnPropsShow) {
    ASSERT_FALSE(allProps().empty());
    for (const auto& p : allProps()) {
        if (p && !p->getComponent<Prop_Controller>()->isChildedToDoll) {
            EXPECT_EQ(p->localScale().x, 0.0f) << p->name() << " is hidden";
        }
    }
    for (const auto& d : dolls()) {
        if (d) {
            EXPECT_TRUE(d->getComponent<Doll_Controller>()->overCharacterDrawer) << d->name() << " is parked";
        }
    }

    const std::vector<engine::GameObject*> own = ownProps();
    EXPECT_GE(own.size(), 40u);
    for (engine::GameObject* p : own) {
        EXPECT_FALSE(listed(p)) << p->name();
        EXPECT_GT(p->localScale().x, 0.5f) << p->name() << " is shown";
        EXPECT_FALSE(p->isPersistent()) << p->name() << " belongs to the scene";
    }
}

TEST_F(WinterPartyTour, ThePartyStartsForTheRunAndItsFoodStaysInTheScene) {
    const size_t listedBefore = allProps().size();
    const size_t ownBefore = ownProps().size();
    press("WinterParty/PartyButton");
    run(1.0);
    EXPECT_TRUE(PERSISTENCE::instance->xmasPartyActivated02);
    EXPECT_FALSE(PERSISTENCE::instance->xmasPartyActivated01);
    EXPECT_TRUE(shown("WinterParty/Decorations"));
    EXPECT_FALSE(shown("Furniture/Radio"));
    EXPECT_FALSE(shown("WinterParty/PartyButton"));
    const size_t food = find<TOWN_PartyController>("WinterParty")->xmasFood.size();
    EXPECT_EQ(allProps().size(), listedBefore) << "no level-5 prop joins the persistent list";
    ASSERT_EQ(ownProps().size(), ownBefore + food);
    for (engine::GameObject* p : ownProps()) {
        if (p->name().rfind("winter_food_", 0) == 0) {
            EXPECT_EQ(p->getComponent<Prop_Controller>()->FloorLayer, 13) << p->name() << " stands on the table";
        }
    }

    go(1);
    EXPECT_EQ(obj("winter_food_yule_log"), nullptr) << "the party food stays behind in its own scene";
    EXPECT_EQ(Camera_Controller::instance->gameObject().position(), Camera_Controller::instance->cameraPosScene01_Splash)
        << "home from level 5 the camera arrives at the splash spot";
    go(5);
    EXPECT_TRUE(shown("WinterParty/Decorations"));
    EXPECT_FALSE(shown("Furniture/Radio"));
    EXPECT_EQ(ownProps().size(), ownBefore) << "the scene comes back as it was made, decorated";
}

TEST_F(WinterPartyTour, PetsComeInListOrderWithTheirFoodAndStartOverAtTheNextVisit) {
    auto* shop = find<Town_PetController>("PetShop");
    ASSERT_NE(shop, nullptr);
    auto pressPet = [&] {
        press("PetShop/PetButton/Face");
        run(1.0);
        engine::GameObject* pet = shop->newPet.get();
        EXPECT_NE(pet, nullptr);
        return pet;
    };
    const size_t ownBefore = ownProps().size();
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* pet = pressPet();
        ASSERT_NE(pet, nullptr);
        names.push_back(pet->name());
        EXPECT_NEAR(pet->position().x, shop->PetPositions[i]->position().x, 0.01f) << "pet " << i << " at its own marker";
        EXPECT_EQ(pet->getComponent<Prop_Controller>()->FloorLayer, 12) << "pet " << i << " landed on the shop floor";
        EXPECT_FALSE(listed(pet));
        run(10.0);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"pet_puppy", "pet_kitten", "pet_bunny"}));
    EXPECT_EQ(ownProps().size(), ownBefore + 3 * (1 + shop->PetFood.size())) << "each pet comes with its food";

    go(4);
    go(5);
    shop = find<Town_PetController>("PetShop");
    EXPECT_EQ(pressPet()->name(), names[0]) << "the first pet again";
}

TEST_F(WinterPartyTour, TheNewbornIsACharacterOfTheRunParkedInTheDrawerAtTheNextVisit) {
    engine::GameObject* baby = pressForNewborn();
    ASSERT_NE(baby, nullptr);
    Doll_Controller* d = baby->getComponent<Doll_Controller>();
    EXPECT_FALSE(d->overCharacterDrawer);
    EXPECT_GT(baby->position().y, -1.9f) << "it landed on the nursery floor";
    go(4);
    go(5);
    ASSERT_EQ(dolls().back().get(), baby);
    EXPECT_TRUE(d->overCharacterDrawer) << "parked, ready to be taken along";
}

} // namespace
