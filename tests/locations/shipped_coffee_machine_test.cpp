// The office's coffee machine in the shipped fixtures house, pressed by a
// finger on its on-screen button: a mug and two take-away coffees appear over
// the counter, fall onto it and stay there as level 2 props; the button hides
// behind its bar, comes back after ten seconds and serves again. The same
// machine taken to a level that serves no coffee (the family house, the high
// street) only runs its bar, with nothing in the log.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::Vec2;

constexpr const char* kMachine = "Fixtures/CoffeeMachine";

class ShippedCoffeeMachine : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 2; }

    std::vector<engine::Ref<GameObject>>& allProps() { return PERSIST_PROPS::instance->allProps; }
    bool shown(const std::string& path) { return find(path.c_str()).activeInHierarchy(); }

    /// A finger down and up on the button's face, which nothing on the screen covers.
    void press(const std::string& machine) {
        engine::UIImage* face = find((machine + "/CoffeeButton/Face1").c_str()).getComponent<engine::UIImage>();
        ASSERT_NE(face, nullptr);
        const Vec2 at = face->rect().center();
        ASSERT_EQ(engine::UI::elementAt(at), face) << "the coffee button is covered at " << at.x << ", " << at.y;
        for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            engine::Input::pushEvent({action, engine::PointerKey::touch(kFinger), at});
            run(0.05);
        }
    }
    float bar(const std::string& machine) {
        return find((machine + "/CoffeeButton/Timer1/Bar").c_str()).getComponent<engine::UIImage>()->fillAmount;
    }
};

TEST_F(ShippedCoffeeMachine, AFingerOnItsButtonServesThreeCoffeesOntoTheCounterAndTheButtonComesBack) {
    engine::Log::clear();
    const Vec2 counter(find("Fixtures/CoffeeMachine/CounterTop").position());
    const std::string button = std::string(kMachine) + "/CoffeeButton";
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("press " + std::to_string(round));
        const size_t before = allProps().size();
        press(kMachine);
        ASSERT_EQ(allProps().size(), before + 3);
        EXPECT_FALSE(shown(button + "/Face1"));
        EXPECT_TRUE(shown(button + "/Timer1"));

        run(1.5);
        std::vector<float> xs;
        for (size_t i = before; i < allProps().size(); ++i) {
            GameObject* coffee = allProps()[i].get();
            ASSERT_NE(coffee, nullptr);
            const Prop_Controller& prop = *coffee->getComponent<Prop_Controller>();
            SCOPED_TRACE(coffee->name());
            EXPECT_EQ(prop.propIsOnLevel, 2);
            EXPECT_EQ(prop.FloorLayer, 3) << "it landed on the counter";
            EXPECT_NEAR(coffee->position().y, counter.y + prop.floorOffset, 0.05f);
            EXPECT_GT(coffee->position().x, counter.x - 0.78f);
            EXPECT_LT(coffee->position().x, counter.x + 0.78f);
            xs.push_back(coffee->position().x);
        }
        EXPECT_TRUE(xs[0] < xs[1] && xs[1] < xs[2]) << "the mug under the spout, then the two cups, left to right";

        run(3.5);
        EXPECT_NEAR(bar(kMachine), 0.5f, 0.05f);
        run(5.2);
        EXPECT_TRUE(shown(button + "/Face1"));
        EXPECT_FALSE(shown(button + "/Timer1"));
    }
    EXPECT_EQ(engine::Log::count("Problem"), 0u);

    // A trip to the map and back: the six are still on the counter.
    const size_t listed = allProps().size();
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    run(0.2);
    ASSERT_TRUE(game.loadSceneNow(2, &errors));
    run(0.5);
    ASSERT_EQ(allProps().size(), listed);
    for (size_t i = listed - 6; i < listed; ++i) {
        ASSERT_NE(allProps()[i].get(), nullptr);
        EXPECT_TRUE(allProps()[i]->activeInHierarchy());
        EXPECT_EQ(allProps()[i]->getComponent<Prop_Controller>()->FloorLayer, 3);
    }
}

TEST_F(ShippedCoffeeMachine, OnALevelThatServesNoCoffeeItsButtonOnlyRunsTheBar) {
    const engine::Template* machine = game.pack().findTemplate("fixtures/coffee_machine");
    ASSERT_NE(machine, nullptr);
    for (int level : {1, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        engine::ContentErrors errors;
        ASSERT_TRUE(game.loadSceneNow(level, &errors));
        run(0.5);
        game.instantiate(*machine, {0.0f, 2.6f, 0.0f}, engine::Quat(1, 0, 0, 0));
        run(0.1);
        engine::Log::clear();
        const size_t before = allProps().size();
        press("CoffeeMachine");
        EXPECT_EQ(allProps().size(), before);
        EXPECT_FALSE(shown("CoffeeMachine/CoffeeButton/Face1")) << "the bar runs all the same";
        run(10.2);
        EXPECT_TRUE(shown("CoffeeMachine/CoffeeButton/Face1"));
        EXPECT_EQ(allProps().size(), before);
        EXPECT_TRUE(engine::Log::lines().empty()) << engine::Log::lines().front();
    }
}

} // namespace
