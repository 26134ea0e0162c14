// The hotel and the tower on the shipped high street, played by finger: every
// serving button lays its set where it belongs, a shop opened once stays open
// with its costume button after a trip away and never puts its things out
// twice, the cash machine pays out on every tap, the birthday cake's balloons
// stay up, a tea table's pie gives portions; and the coffee machine button
// serves coffees on levels 2 and 3 only.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/physics/collider.h"
#include "locations/generator_buttons.h"
#include "locations/tower_restaurant.h"
#include "props/prop_controller.h"
#include "props/xmas_props.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::Vec2;

// Starts each test on level 4. Besides the street itself, the tests share the prop list and the
// PERSISTENCE flags, so they measure growth of the list from a count taken just before each press
// and don't assume it starts empty.
class HotelTowerTest : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 4; }

    std::vector<engine::Ref<GameObject>>& allProps() { return PERSIST_PROPS::instance->allProps; }
    /// The whole street's width shows at the entry view, so a finger reaches every button from there.
    void expectInView(Vec2 world) {
        const Vec2 screen = engine::Camera::main()->worldToScreen(world);
        // The camera's own position projects to the middle of the screen, so doubling it gives the
        // full screen size: a centre of (640, 360) means 1280 by 720.
        const engine::Vec2 size = engine::Camera::main()->worldToScreen(Vec2(engine::Camera::main()->gameObject().position())) * 2.0f;
        EXPECT_TRUE(screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y) << world.x << ", " << world.y;
    }
    // Pans if needed, checks that the face is in view, then taps it. The position is projected
    // again inside expectInView, because a pan makes the earlier screen point stale.
    void press(const char* face) {
        // The street opens at its right end, where the way from the haunted house comes out:
        // pan to a button that is out of view first.
        const Vec2 screen = engine::Camera::main()->worldToScreen(at(face));
        // Only x is tested, with a 50 pixel margin at both edges. On a 1280 wide display a face at
        // x 1240 causes a pan and one at 1200 does not. Height is left to expectInView.
        if (screen.x < 50.0f || screen.x > static_cast<float>(engine::Display::width()) - 50.0f)
            lookAt({at(face).x, 0.0f});
        expectInView(at(face));
        tap(at(face));
    }
    // Loads scene 0 and then the street again, so pointers to street objects taken earlier must be
    // looked up afresh. A failed ASSERT here returns from this helper only; the calling test
    // carries on.
    void leaveAndComeBack() {
        engine::ContentErrors errors;
        ASSERT_TRUE(game.loadSceneNow(0, &errors));
        run(0.2);
        ASSERT_TRUE(game.loadSceneNow(4, &errors));
        run(0.5);
    }
};

TEST_F(HotelTowerTest, EachServingButtonLaysItsSetOnItsFurniture) {
    struct Case {
        const char* face;
        size_t count;
        int floor; ///< where the set lands
    };
    // All the cases are played in one visit, so props pile up: the second case starts with the two
    // from the first already listed.
    const Case cases[] = {
        {"HotelAndTower/TowerRestaurant/RamenButton/Face", 2, 13},
        {"HotelAndTower/TowerRestaurant/DumplingsButton01/Face", 1, 13},
        {"HotelAndTower/TowerRestaurant/BirthdayCakeButton/Face", 1, 13},
        {"HotelAndTower/TowerRestaurant/DumplingsButton02/Face", 1, 13},
        {"HotelAndTower/TowerCoffeeShop/CoffeeButton/Face", 3, 13},
        {"HotelAndTower/HotelTeaRoom/TeaButton1/Face", 4, 6},
        {"HotelAndTower/HotelTeaRoom/TeaButton2/Face", 4, 6},
        {"HotelAndTower/HotelPoolTerrace/IcecreamButton/Face", 3, 3},
        {"HotelAndTower/HotelPoolTerrace/DrinksButton/Face", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const size_t before = allProps().size();
        press(c.face);
        // New props are expected at the end of the list, so the ones from this press sit at
        // indices from before up to the new size. The check is fatal because the loop below relies
        // on that range.
        ASSERT_EQ(allProps().size(), before + c.count);
        EXPECT_FALSE(find(c.face).activeSelf()) << "the face waits behind its bar";
        // The landing floor is read only after two seconds, which gives the props time to come to
        // rest.
        run(2.0);
        for (size_t i = before; i < allProps().size(); ++i) {
            Prop_Controller* p = allProps()[i]->getComponent<Prop_Controller>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->propIsOnLevel, 4) << allProps()[i]->name();
            EXPECT_EQ(p->FloorLayer, c.floor) << allProps()[i]->name();
        }
    }
    // The first button has waited longest: nine cases of two seconds each plus these ten make at
    // least 28 seconds since its press.
    run(10.0);
    EXPECT_TRUE(find(cases[0].face).activeSelf()) << "the face comes back";
}

TEST_F(HotelTowerTest, AShopOpenedOnceStaysOpenWithItsCostumeButtonAndPutsItsThingsOutOnce) {
    struct Shop {
        const char* root;
        // A pointer to member lets the same loop body check a different flag for each shop.
        bool PERSISTENCE::*flag;
    };
    // Both shops are opened in the same game, so the second shop's starting count already includes
    // the six props of the first.
    for (const Shop& s : {Shop{"HotelAndTower/HotelShops/TennisShop", &PERSISTENCE::tennisShopOpen},
                          Shop{"HotelAndTower/HotelShops/PoolShop", &PERSISTENCE::poolShopOpen}}) {
        const std::string root = s.root;
        SCOPED_TRACE(root);
        // Looks the part up by path on every call, so it still finds the right object once the
        // street has been reloaded.
        auto part = [&](const char* name) { return game.find(root + "/" + name); };
        ASSERT_TRUE(part("Window")->activeSelf());
        ASSERT_FALSE(part("CostumeButton")->activeSelf());
        const size_t before = allProps().size();

        press((root + "/UnlockButton").c_str());
        EXPECT_FALSE(part("Window")->activeSelf());
        EXPECT_FALSE(part("UnlockButton")->activeSelf());
        EXPECT_TRUE(part("CostumeButton")->activeSelf());
        EXPECT_TRUE(PERSISTENCE::instance.get()->*s.flag);
        ASSERT_EQ(allProps().size(), before + 3);
        // Holds the three unlocked things but not the costumes. The pointers are used again after
        // the trip, which relies on listed props outliving a scene change.
        std::vector<GameObject*> things;
        for (size_t i = before; i < allProps().size(); ++i) things.push_back(allProps()[i].get());

        // The costume button lays three outfits in the rack.
        run(1.0);
        press((root + "/CostumeButton/Pop/Face").c_str());
        ASSERT_EQ(allProps().size(), before + 6);
        // Indices before to before + 2 are the things put out by unlocking, so the outfits start
        // at before + 3.
        for (size_t i = before + 3; i < allProps().size(); ++i)
            EXPECT_EQ(allProps()[i]->tag(), "Costume") << allProps()[i]->name();

        leaveAndComeBack();
        EXPECT_FALSE(part("Window")->activeSelf());
        EXPECT_FALSE(part("UnlockButton")->activeSelf());
        EXPECT_TRUE(part("CostumeButton")->activeSelf());
        // Three things plus three outfits. Putting the unlocked things out again would make it
        // before + 9.
        EXPECT_EQ(allProps().size(), before + 6) << "nothing is put out again";
        for (GameObject* o : things) EXPECT_TRUE(o->activeInHierarchy()) << o->name();

        // A stray second call on an open shop creates nothing either.
        engine::callOperation(*game.find("HotelAndTower/HotelShops"),
                              s.flag == &PERSISTENCE::tennisShopOpen ? "GenerateTennisShop" : "GeneratePoolShop");
        EXPECT_EQ(allProps().size(), before + 6);
    }
}

TEST_F(HotelTowerTest, EveryTapOnTheCashMachinePaysOutAgain) {
    const char* atm = "HotelAndTower/HotelATM";
    expectInView(at(atm));
    EXPECT_TRUE(find(atm).getComponent<engine::Collider>()->enabled()) << "shown and tappable once the level runs";
    const Vec2 screenFront = at(atm) + Vec2{0.0f, 1.4f};
    // The count is taken anew for each tap and no waiting is added between them, so a payout that
    // hid behind a timer, as the serving buttons do, would fail on the second tap.
    for (int i = 1; i <= 3; ++i) {
        const size_t before = allProps().size();
        tap(screenFront);
        ASSERT_EQ(allProps().size(), before + 3) << "tap " << i;
    }
    run(2.0);
    // The last entry in the list comes from the third tap; it stands for all nine props in the
    // floor check.
    Prop_Controller* coin = allProps().back()->getComponent<Prop_Controller>();
    EXPECT_EQ(coin->FloorLayer, 5) << "the money falls to the floor";
}

TEST_F(HotelTowerTest, TheBirthdayCakePutsTheBalloonsUpAndTheyStayUpAfterATrip) {
    GameObject& balloons = find("HotelAndTower/TowerRestaurant/Balloons");
    ASSERT_FALSE(balloons.activeSelf());
    press("HotelAndTower/TowerRestaurant/BirthdayCakeButton/Face");
    EXPECT_TRUE(balloons.activeSelf());
    EXPECT_TRUE(PERSISTENCE::instance->birthdayPartyActivated);
    leaveAndComeBack();
    // Found again by path, since the reference above was taken before the street was reloaded.
    EXPECT_TRUE(find("HotelAndTower/TowerRestaurant/Balloons").activeSelf());
}

TEST_F(HotelTowerTest, ATeaTablePieGivesPortions) {
    const size_t before = allProps().size();
    press("HotelAndTower/HotelTeaRoom/TeaButton1/Face");
    XMAS_Dinner_Dish* dish = nullptr;
    // The button lays four props; the guard keeps the first one that is a dish, so later ones
    // can't replace it.
    for (size_t i = before; i < allProps().size(); ++i)
        if (!dish) dish = allProps()[i]->getComponent<XMAS_Dinner_Dish>();
    ASSERT_NE(dish, nullptr);
    run(1.0);
    EXPECT_TRUE(dish->PortionCollider2d->enabled());
    // Read before the drag, so the test holds whatever number of servings the pie starts with.
    const int servings = dish->numberOfServings;
    const size_t listed = allProps().size();
    const Vec2 onPie = Vec2(dish->gameObject().position()) + Vec2{0.0f, 0.2f};
    // The finger goes down 0.2 above the pie's position and lets go 1.0 to its right and 0.6 below
    // it, which carries the portion clear of the dish.
    drag(onPie, onPie + Vec2{1.0f, -0.8f});
    EXPECT_EQ(dish->numberOfServings, servings - 1);
    EXPECT_EQ(allProps().size(), listed + 1) << "the portion taken is a prop of its own";
    EXPECT_TRUE(dish->gameObject().activeInHierarchy());
}

// The coffee machine generator button on the small locations pack.
class CoffeeMachineTest : public testing_support::GameTest {
  protected:
    // Builds its own game on the test pack. Content errors are each reported as a failure even
    // when loadPack returns true, and scene 0 is loaded before any level.
    void SetUp() override {
        GameTest::SetUp();
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack(DH_SOURCE_DIR "/tests/locations/pack", errors));
        for (auto& e : errors) ADD_FAILURE() << e.text();
        ASSERT_TRUE(game->loadSceneNow(0));
    }
};

TEST_F(CoffeeMachineTest, ItServesCoffeesOnLevelsTwoAndThreeOnly) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(game->loadSceneNow(level));
        // A controller with two coffees to serve, and a button that refers to it by path. The
        // timer starts inactive and the face active, the state before a press.
        load(R"({"objects": [{"name": "Coffee", "components": [{"type": "TOWER_CoffeeShopController",
                   "Coffees": ["props/box", "props/jar"]}]},
                {"name": "Button", "components": [{"type": "AIRPORT_Purchased_CoffeeMachine", "speed": 50,
                   "myController": "/Coffee", "UnclickedButton01": "/Button/Face1", "RadialTimer01": "/Button/Timer1"}],
                 "children": [{"name": "Face1"}, {"name": "Timer1", "active": false}]}]})");
        // Lets the newly loaded objects run for two frames before the button is pressed by a
        // direct call, with no finger involved.
        frames(2);
        const size_t before = PERSIST_PROPS::instance->allProps.size();
        game->find("Button")->getComponent<AIRPORT_Purchased_CoffeeMachine>()->ButtonPressed();
        // One prop for each entry in Coffees on levels 2 and 3, and none on level 1.
        EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), before + (level == 1 ? 0 : 2));
        EXPECT_FALSE(game->find("Button/Face1")->activeSelf()) << "the bar runs on every level";
        // Has to be long enough for the bar to run out at the speed set above; with too few frames
        // the face would still be hidden.
        frames(150);
        EXPECT_TRUE(game->find("Button/Face1")->activeSelf());
    }
}

} // namespace
