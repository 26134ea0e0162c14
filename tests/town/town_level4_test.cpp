// The town's party room and house (level 4), played by finger on the shipped
// pack: the button over the long table starts the Christmas party for the
// run (food on the table, decorations up, the radio put away, the festive
// bells), and a later visit finds the room decorated with no second helping;
// the nursery's button brings a newborn character with a drawer home of its
// own, who lands beside the crib and, left on the stairs, is still there at
// the next visit; the sun is out.
#include "characters/doll_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "locations/baby_generators.h"
#include "locations/party_controllers.h"
#include "props/prop_controller.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/town/town_tour.h"

#include <string>

namespace {

class PartyRoomTour : public town_tour::TownTour {
  protected:
    int startLevel() const override { return 4; }
};

TEST_F(PartyRoomTour, TheButtonOverTheTableStartsTheChristmasPartyForTheRun) {
    auto* party = find<TOWN_PartyController>("ChristmasParty");
    ASSERT_NE(party, nullptr);
    EXPECT_FALSE(shown("ChristmasParty/Decorations"));
    EXPECT_TRUE(shown("Furniture/Radio"));
    const size_t before = allProps().size();
    press("ChristmasParty/PartyButton");
    run(1.0);

    EXPECT_TRUE(PERSISTENCE::instance->xmasPartyActivated01);
    EXPECT_TRUE(shown("ChristmasParty/Decorations"));
    EXPECT_FALSE(shown("Furniture/Radio")) << "the radio makes way for the festive bells";
    EXPECT_FALSE(shown("ChristmasParty/PartyButton"));
    EXPECT_TRUE(find<engine::AudioSource>("ChristmasParty/Festive")->isPlaying());
    const size_t food = party->xmasFood.size();
    ASSERT_EQ(allProps().size(), before + food);
    const engine::GameObject& table = find("Furniture/PartyTable");
    for (size_t i = before; i < allProps().size(); ++i) {
        engine::GameObject* food = allProps()[i].get();
        Prop_Controller* p = food->getComponent<Prop_Controller>();
        EXPECT_EQ(p->propIsOnLevel, 4) << food->name();
        EXPECT_EQ(p->FloorLayer, 13) << food->name() << " stands on the table";
        EXPECT_NEAR(food->position().x, table.position().x, 2.5f) << food->name();
    }

    go(3);
    go(4);
    EXPECT_TRUE(shown("ChristmasParty/Decorations"));
    EXPECT_FALSE(shown("Furniture/Radio"));
    EXPECT_FALSE(shown("ChristmasParty/PartyButton"));
    EXPECT_EQ(allProps().size(), before + food) << "no second helping";
    EXPECT_GT(allProps()[before]->localScale().x, 0.5f) << "the food is back on show";
}

TEST_F(PartyRoomTour, TheNurseryButtonBringsANewbornWithADrawerHomeWhoLandsByTheCrib) {
    const size_t before = dolls().size();
    engine::GameObject* baby = pressForNewborn();
    ASSERT_NE(baby, nullptr);
    Doll_Controller* d = baby->getComponent<Doll_Controller>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dollID, static_cast<int>(before));
    EXPECT_FALSE(d->isShopDoll) << "it has a home in the drawer";
    EXPECT_NE(d->myCharacterDrawerSlot.get(), nullptr);
    EXPECT_EQ(d->currentLevel, 4);
    EXPECT_NEAR(baby->position().x, find("Nursery/BabyPosition").position().x, 0.5f);
    EXPECT_LT(baby->position().y, find("Nursery/BabyPosition").position().y) << "it fell to the nursery floor";
    EXPECT_GT(baby->position().y, -1.9f);
    EXPECT_FALSE(shown("Nursery/BabyButton/Face")) << "the button rests";
    run(10.5);
    EXPECT_TRUE(shown("Nursery/BabyButton/Face"));
}

TEST_F(PartyRoomTour, ANewbornLeftOnTheStairsIsStillThereAtTheNextVisit) {
    press("Nursery/BabyButton/Face");
    run(1.5);
    engine::GameObject* baby = dolls().back().get();
    Doll_Controller* d = baby->getComponent<Doll_Controller>();
    const engine::GameObject& step = find("Furniture/StairsUp/Step5");
    lookAt(at(&step));
    drag(at(baby), at(&step) + engine::Vec2(0.0f, 0.3f));
    run(1.0);
    EXPECT_EQ(d->FloorLayer, 7) << "it stands on the stairs at " << baby->position().x << ", " << baby->position().y;
    EXPECT_FALSE(d->isOnStaircase) << "the stairs stay inside the house";
    const engine::Vec3 onStairs = baby->position();
    go(0);
    go(4);
    EXPECT_FALSE(d->overCharacterDrawer) << "it was not carried off by the stairs";
    EXPECT_NEAR(baby->position().x, onStairs.x, 1e-3f);
    EXPECT_NEAR(baby->position().y, onStairs.y, 1e-3f);
}

TEST_F(PartyRoomTour, TheSunIsOutOnThisLevel) { EXPECT_TRUE(shown("SunSky/Sun")); }

} // namespace
