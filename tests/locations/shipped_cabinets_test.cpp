// The cabinets of the shipped town, played by finger: a tap on each padlock
// opens its cabinet, the released props rest where they were put (on the
// cabinet's shelves or the floor in front of it) and land there again when
// picked up and let go, and after a trip to the map the cabinet is still open
// with no second copy of its contents.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ShippedCabinet {
    int level;
    const char* cabinet; ///< path of the cabinet object
    const char* cover;   ///< its cover, below the cabinet
    const char* shelves; ///< its collider group, or "" for none
    bool PERSISTENCE::*flag;
    size_t contents;
};

class ShippedCabinets : public ::testing::TestWithParam<ShippedCabinet> {};

void step(engine::Game& game, int frames) {
    for (int i = 0; i < frames; ++i)
        game.frame(1.0 / 60.0);
}

void tapAt(engine::Game& game, engine::Vec2 world) {
    const engine::Vec2 screen = engine::Camera::main()->worldToScreen(world);
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), screen});
    step(game, 2);
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), screen});
    step(game, 2);
}

TEST_P(ShippedCabinets, ATapOpensItOnceAndItStaysOpenAfterTheMap) {
    const ShippedCabinet c = GetParam();
    engine::Log::setEcho(false);
    engine::Display::setResolution({1280, 720});
    engine::Game game;
    engine::ContentErrors errors;
    ASSERT_TRUE(game.loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    ASSERT_TRUE(game.loadSceneNow(c.level, &errors));
    step(game, 30);

    const std::string cabinet = c.cabinet;
    auto object = [&](const std::string& part) { return game.find(cabinet + "/" + part); };
    ASSERT_NE(object("Padlock"), nullptr);
    ASSERT_TRUE(object(c.cover)->activeInHierarchy());
    const size_t before = PERSIST_PROPS::instance->allProps.size();

    tapAt(game, engine::Vec2(object("Padlock")->position()));

    EXPECT_FALSE(object(c.cover)->activeSelf());
    EXPECT_FALSE(object("Padlock")->activeSelf());
    if (*c.shelves) { EXPECT_TRUE(object(c.shelves)->activeInHierarchy()); }
    EXPECT_TRUE(PERSISTENCE::instance.get()->*c.flag);
    const std::vector<engine::Ref<engine::GameObject>>& all = PERSIST_PROPS::instance->allProps;
    ASSERT_EQ(all.size(), before + c.contents);
    std::vector<engine::GameObject*> released;
    for (size_t i = before; i < all.size(); ++i)
        released.push_back(all[i].get());

    // Each released prop, picked up and let go where it lies, lands on the floor it was put on.
    for (engine::GameObject* o : released) {
        ASSERT_NE(o, nullptr);
        Prop_Controller* p = o->getComponent<Prop_Controller>();
        ASSERT_NE(p, nullptr) << o->name();
        EXPECT_EQ(p->propIsOnLevel, c.level) << o->name();
        const engine::Vec3 at = o->position();
        const int floor = p->FloorLayer;
        p->OnTouchBegan();
        o->setPosition({at.x, at.y + 0.05f, -3.0f});
        p->OnTouchEnded();
        step(game, 90);
        EXPECT_EQ(p->FloorLayer, floor) << o->name();
        EXPECT_NEAR(o->position().y, at.y, 0.02f) << o->name();
        EXPECT_EQ(p->mySortingGroup->sortingLayerName, Prop_Controller::floorDrawLayer(floor)) << o->name();
    }

    ASSERT_TRUE(game.loadSceneNow(0, &errors));
    step(game, 10);
    ASSERT_TRUE(game.loadSceneNow(c.level, &errors));
    step(game, 30);
    EXPECT_FALSE(object(c.cover)->activeSelf());
    EXPECT_FALSE(object("Padlock")->activeSelf());
    if (*c.shelves) { EXPECT_TRUE(object(c.shelves)->activeInHierarchy()); }
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), before + c.contents)
        << "no second copy of the contents";
    for (engine::GameObject* o : released)
        EXPECT_TRUE(o->activeInHierarchy()) << o->name();
}

INSTANTIATE_TEST_SUITE_P(Town, ShippedCabinets,
                         ::testing::Values(ShippedCabinet{1, "HouseCabinets/PantryCabinet", "Doors",
                                                          "Shelves", &PERSISTENCE::T01_SupermarketIsOpen_01,
                                                          7},
                                           ShippedCabinet{1, "HouseCabinets/BathHamper", "Lid", "",
                                                          &PERSISTENCE::T01_SupermarketIsOpen_02, 3},
                                           ShippedCabinet{2, "FixturesHouseCabinets/FirstAidCabinet", "Doors",
                                                          "Shelves", &PERSISTENCE::T02_HospitalIsOpen, 5}));

} // namespace
