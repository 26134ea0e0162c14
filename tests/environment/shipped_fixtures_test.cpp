// The shipped fixtures house (level 2 of the town): a finger taps each kind of
// fixture where a player sees it, and drags the big teddy onto its chair.
#include "characters/doll_controller.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_appliances.h"
#include "environment/env_cycles.h"
#include "environment/env_dispensers.h"
#include "environment/env_effects.h"
#include "environment/env_lights.h"
#include "environment/env_sky.h"
#include "environment/env_water_cooler.h"
#include "environment/machine_kitchen_hob.h"
#include "input/fixed_tapable.h"
#include "input/single_pointer_drag.h"
#include "props/prop_controller.h"
#include "state/persistence.h"

#include <functional>
#include <gtest/gtest.h>

namespace fixture_tests {
namespace {

using engine::Vec2;

// Plays the shipped second level by finger and checks what the touches change in the fixtures'
// components. SetUp loads the sampler pack, passes through scene 0 to scene 2 and hides the
// characters and the run's props; the tests then push touch events at world points, run frames and
// read component state found by scene path. Points are converted by the main camera, so a scene
// with one must be active before the first touch. The members have to be public, since the case
// table's lambdas reach them through a ShippedFixtures reference.
class ShippedFixtures : public ::testing::Test {
  public:
    // A failed ASSERT leaves SetUp early and gtest then skips the test body, so no test runs on a
    // half-loaded game. TearDown still runs.
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // The resolution is a process-wide setting, so TearDown has to put the default back for
        // the tests that follow.
        engine::Display::setResolution({1280, 720});
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
        ASSERT_TRUE(game->loadSceneNow(0, &errors));
        // The switch is given two frames to happen before the active scene is checked.
        game->loadScene(2);
        step(2);
        ASSERT_EQ(game->activeSceneIndex(), 2);
        // The run-long characters and props of the map belong to level 1: out of the way,
        // as they are once the level's persistence hides them.
        for (auto* d : game->findAll<Doll_Controller>())
            d->gameObject().setActive(false);
        // Only props that outlive a scene change are hidden; those that belong to the house itself
        // stay active.
        for (auto* p : game->findAll<Prop_Controller>())
            if (p->gameObject().isPersistent()) p->gameObject().setActive(false);
        step();
    }
    void TearDown() override {
        game.reset();
        engine::Display::setResolution(engine::Display::defaultResolution);
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game->frame(1.0 / 60.0);
    }
    Vec2 screen(Vec2 world) { return engine::Camera::main()->worldToScreen(world); }
    // Press and release take one frame each, so the game sees them as separate states. The screen
    // point is worked out again for the release, which keeps the finger on the same world point if
    // the camera moved in between.
    void tap(Vec2 at) {
        engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), screen(at)});
        step();
        engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), screen(at)});
        step();
    }
    engine::GameObject* obj(const std::string& path) { return game->find(path); }
    template <class C> C& at(const std::string& path) {
        engine::GameObject* o = obj("Fixtures/" + path);
        EXPECT_NE(o, nullptr) << path;
        C* c = o ? o->getComponent<C>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    std::unique_ptr<engine::Game> game;
};

// The cases share one game and run in order, so what one tap changes is still in place for the
// next. Counters are compared with their value after a single tap.
TEST_F(ShippedFixtures, EachFixtureAnswersAFingerWhereItStands) {
    struct Case {
        const char* what;
        Vec2 tapAt;
        // Must be false before the tap and true after it. A fixture that starts switched on, such
        // as a window, is therefore tested with a negated flag.
        std::function<bool(ShippedFixtures&)> changed;
    } cases[] = {
        {"kitchen lamp",
         {-4.6f, -5.5f},
         [](ShippedFixtures& t) { return t.at<ENV_Lamp>("KitchenLamp").lampOn; }},
        {"kitchen bin",
         {-7.4f, -5.8f},
         [](ShippedFixtures& t) {
             // Both parts are needed: the open flag alone would pass even if the collider at the
             // mouth stayed disabled.
             return t.at<ENV_Bin>("KitchenBin").binOpen &&
                    t.obj("Fixtures/KitchenBin/Mouth")->getComponent<engine::BoxCollider2D>()->enabled();
         }},
        {"kitchen window",
         {-6.2f, -3.9f},
         [](ShippedFixtures& t) { return !t.at<ENV_Window>("KitchenWindow").windowOpen; }},
        {"hob",
         {-10.2f, -5.2f},
         [](ShippedFixtures& t) {
             return t.obj("Fixtures/KitchenHob/HobZone")->getComponent<Machine_Kitchen_Hob>()->isOn;
         }},
        {"jack-in-the-box",
         {0.4f, -6.0f},
         [](ShippedFixtures& t) {
             return t.at<engine::Animator>("HallJackInTheBox").currentState() == "Jump";
         }},
        {"curtain",
         {2.2f, -3.4f},
         [](ShippedFixtures& t) { return t.at<FixedTapable>("HallCurtain").FT_active; }},
        {"bell",
         {3.2f, -6.2f},
         [](ShippedFixtures& t) { return t.at<engine::AudioSource>("HallBell").isPlaying(); }},
        {"fireplace",
         {5.8f, -5.6f},
         [](ShippedFixtures& t) { return t.at<ENV_Fireplace>("Fireplace").isOn; }},
        {"radio", {8.7f, -5.6f}, [](ShippedFixtures& t) { return t.at<ENV_Radio>("Radio").isPlaying; }},
        {"tree lights",
         {10.9f, -4.3f},
         [](ShippedFixtures& t) { return t.at<ENV_XmasTree>("XmasTree").lightsOn; }},
        {"bathtub",
         {-9.6f, -1.3f},
         [](ShippedFixtures& t) { return t.at<ENV_Bathtub>("Bathtub").bathtubIsActive; }},
        {"bathroom bin",
         {-6.9f, -1.3f},
         [](ShippedFixtures& t) { return t.at<ENV_Bin>("BathroomBin").binOpen; }},
        {"landing picture",
         {-1.8f, 0.5f},
         [](ShippedFixtures& t) { return t.at<ENV_Looper>("LandingPicture").currentSprite == 2; }},
        {"bubble machine",
         {-2.6f, -1.5f},
         [](ShippedFixtures& t) { return t.at<ENV_TriggerPE>("LandingBubbles").isActive; }},
        {"ceiling fan",
         {7.6f, 1.95f},
         [](ShippedFixtures& t) { return t.at<ENV_TriggerAnimation>("BedroomFan").animationIsActive; }},
        {"bedroom lamp",
         {11.3f, -1.05f},
         [](ShippedFixtures& t) { return t.at<ENV_Lamp>("BedroomLamp").lampOn; }},
        {"bowling lane",
         {-8.6f, 3.2f},
         [](ShippedFixtures& t) { return t.at<ENV_BowlingLane>("BowlingLane").currentState == 1; }},
        {"traffic light",
         {-5.2f, 3.35f},
         [](ShippedFixtures& t) {
             return t.at<ENV_Walternate>("TrafficLight").currentColour == ENV_Walternate::LightColour::green;
         }},
        {"queue number",
         {-2.4f, 4.9f},
         [](ShippedFixtures& t) { return t.at<ENV_NumberCounter>("QueueNumber").Counter == 1; }},
        {"luggage scales",
         {-0.6f, 3.1f},
         [](ShippedFixtures& t) {
             return t.obj("Fixtures/LuggageScales/Needle")->getComponent<ENV_LuggageScales>()->weightValue ==
                    1;
         }},
        {"duck machine",
         {1.8f, 3.5f},
         [](ShippedFixtures& t) { return t.at<ENV_DuckMachine>("DuckMachine").duckCounter == 1; }},
        {"ticket machine",
         {5.1f, 3.5f},
         [](ShippedFixtures& t) {
             return t.at<ENV_TicketMachine>("TicketMachine").ticketCounter == 1 &&
                    PERSISTENCE::instance->ticketMachineCounter == 1;
         }},
        {"printer",
         {7.4f, 3.8f},
         [](ShippedFixtures& t) { return t.at<ENV_Printer>("Printer").printerCounter == 1; }},
        {"water cooler",
         {9.7f, 3.5f},
         [](ShippedFixtures& t) { return t.at<ENV_WaterCooler>("WaterCooler").remainingCups == 8; }},
        {"office window",
         {11.0f, 4.9f},
         [](ShippedFixtures& t) { return !t.at<ENV_Window>("OfficeWindow").windowOpen; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shows that the tap makes the change, and not the starting state or an earlier case's
        // tap.
        EXPECT_FALSE(c.changed(*this)) << "before the tap";
        tap(c.tapAt);
        // With the two frames inside tap, the check comes four frames after the press, 4/60 or
        // about 0.067 s. Short-lived answers such as the Jump state and the bell's sound have to
        // be still running at that moment.
        step(2);
        EXPECT_TRUE(c.changed(*this));
    }
    // SetUp cleared the log before loading the pack, so lines from loading count as well. An empty
    // log passes.
    for (const std::string& line : engine::Log::lines())
        EXPECT_TRUE(line == "go green") << line;
}

TEST_F(ShippedFixtures, IssuedStockAppearsAtTheMachinesOutput) {
    tap({5.1f, 3.5f});
    engine::Vec3 out = obj("Fixtures/TicketMachine/Out")->position();
    // Handed out, the ticket is a prop of the run: the machine's stock still names it.
    engine::Vec3 ticket = at<ENV_TicketMachine>("TicketMachine").tickets.front()->position();
    // Only x and y are compared; the ticket's depth is left free.
    EXPECT_FLOAT_EQ(ticket.x, out.x);
    EXPECT_FLOAT_EQ(ticket.y, out.y);
    tap({9.7f, 3.5f});
    auto& cooler = at<ENV_WaterCooler>("WaterCooler");
    // ASSERT and not EXPECT, as the next lines dereference both cups.
    ASSERT_TRUE(cooler.newLeftCup && cooler.newRightCup);
    EXPECT_TRUE(cooler.newLeftCup->activeInHierarchy()) << "the poured cups show";
    EXPECT_TRUE(cooler.newRightCup->activeInHierarchy());
}

TEST_F(ShippedFixtures, TheBigTeddyIsDraggedOntoTheBedroomChair) {
    engine::GameObject* teddy = obj("Fixtures/BigTeddy");
    engine::Vec3 seat = obj("Furniture/BedroomChair/Seat")->position();
    Vec2 grip{6.8f, -1.5f};
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), screen(grip)});
    step();
    // The finger covers the way in ten equal parts, one frame each, ending 0.2 above the seat: i =
    // 5 is halfway, i = 10 is the end point.
    for (int i = 1; i <= 10; ++i) {
        Vec2 p = grip + (Vec2(seat.x, seat.y + 0.2f) - grip) * (i / 10.0f);
        engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(0), screen(p)});
        step();
    }
    // The finger rests without lifting, so OnChair has to be set while the teddy is still held.
    step(3);
    EXPECT_TRUE(teddy->getComponent<Selectable>()->OnChair);
    engine::Input::pushEvent(
        {engine::PointerAction::Up, engine::PointerKey::touch(0), screen(Vec2(seat.x, seat.y))});
    step(2);
    // The whole position is compared, so the teddy must take over the seat's depth too.
    EXPECT_EQ(teddy->position(), seat);
}

} // namespace
} // namespace fixture_tests
