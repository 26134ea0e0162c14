// The farm at the ends of the shipped high street, played by finger where a
// player would: a barn animal put down on the straw falls asleep and wakes when
// picked up, a hair-dye bottle colours a standing pony's mane (and nothing else
// does), the clouds drift from border to border a step a frame, the windmill's
// sails turn at 20 degrees a second and the ponies blink at whole-second pauses
// from their delay range. Bad scene data for the scenery is named in the log.
#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "locations/farm_scenery.h"
#include "props/farm_animal_face.h"
#include "props/prop_controller.h"
#include "props/prop_drink.h"
#include "tests/support/game_fixture.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::PointerAction;
using engine::Vec2;
using engine::Vec3;

class FarmTest : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 4; }

    /// Puts the camera over the left garden (x < 0) or the right one.
    void lookAtGarden(float side) {
        GameObject& camera = engine::Camera::main()->gameObject();
        const Vec3 c = camera.position();
        camera.setPosition({side < 0 ? -7.4f : 7.4f, c.y, c.z});
        run(0.1);
    }
    Prop_Controller& prop(const char* name) {
        return *find((std::string("PERSIST_PROPS/") + name).c_str()).getComponent<Prop_Controller>();
    }
    /// The finger takes what lies at `from`, carries it to `to` and keeps holding it.
    void carry(Vec2 from, Vec2 to) {
        finger(PointerAction::Down, from);
        for (int i = 1; i <= 8; ++i) finger(PointerAction::Move, from + (to - from) * (i / 8.0f));
    }
    bool asleep(const char* animal) {
        const std::string face = std::string("PERSIST_PROPS/") + animal + "/Face/";
        const bool closed = game.find(face + "LeftClosed")->activeSelf() && game.find(face + "RightClosed")->activeSelf();
        const bool open = game.find(face + "LeftOpen")->activeSelf() || game.find(face + "RightOpen")->activeSelf();
        EXPECT_NE(closed, open) << animal << ": open and closed eyes together";
        EXPECT_EQ(game.find(face + "Zzz")->getComponent<engine::ParticleSystem>()->isPlaying(), closed) << animal;
        return closed;
    }
    engine::Color mane(const char* pony) {
        return find((std::string("PERSIST_PROPS/") + pony + "/Hair").c_str()).getComponent<engine::SpriteRenderer>()->color;
    }
};

TEST_F(FarmTest, ABarnAnimalPutOnTheStrawSleepsAndWakesWhenPickedUp) {
    lookAtGarden(-1);
    EXPECT_TRUE(asleep("farm_pig")) << "the pig starts asleep on the straw";
    EXPECT_EQ(prop("farm_pig").FloorLayer, -2);
    ASSERT_FALSE(asleep("farm_sheep"));

    // Put down in the garden, the cow stays awake.
    drag(at("PERSIST_PROPS/farm_cow"), {-14.0f, -5.6f});
    run(1.0);
    EXPECT_EQ(prop("farm_cow").FloorLayer, 8);
    EXPECT_FALSE(asleep("farm_cow"));

    // The first time the sheep is put on the straw it closes its eyes.
    drag(at("PERSIST_PROPS/farm_sheep"), {-16.0f, -5.0f});
    run(1.5);
    EXPECT_EQ(prop("farm_sheep").FloorLayer, -2);
    EXPECT_TRUE(prop("farm_sheep").farmAnimalIsSleeping);
    EXPECT_TRUE(asleep("farm_sheep"));

    // A finger on it wakes it at once; out in the garden it stays awake.
    const Vec2 sheep = at("PERSIST_PROPS/farm_sheep");
    finger(PointerAction::Down, sheep);
    EXPECT_FALSE(asleep("farm_sheep"));
    for (int i = 1; i <= 8; ++i) finger(PointerAction::Move, sheep + (Vec2{-13.2f, -5.4f} - sheep) * (i / 8.0f));
    finger(PointerAction::Up, {-13.2f, -5.4f});
    run(1.5);
    EXPECT_EQ(prop("farm_sheep").FloorLayer, 8);
    EXPECT_FALSE(asleep("farm_sheep"));

    // Back on the straw it falls asleep again.
    drag(at("PERSIST_PROPS/farm_sheep"), {-16.2f, -5.0f});
    run(1.5);
    EXPECT_TRUE(asleep("farm_sheep"));
}

TEST_F(FarmTest, OnlyAHairDyeBottleColoursAPonyAndOnlyWhileThePonyStands) {
    lookAtGarden(1);
    const engine::Color white{1, 1, 1, 1};
    ASSERT_EQ(mane("farm_pony_cream"), white);
    ASSERT_EQ(mane("farm_pony_brown"), white);
    const Vec2 cream = at("PERSIST_PROPS/farm_pony_cream");

    // A bottle of squash held against a pony leaves the mane as it was.
    const engine::Template* squash = game.pack().findTemplate("@common/props/lemonade_bottle");
    ASSERT_NE(squash, nullptr);
    GameObject* bottle = game.instantiate(*squash, {16.0f, -6.05f, -18.0f}, engine::Quat(1, 0, 0, 0), game.find("PERSIST_PROPS"));
    run(0.3);
    carry(Vec2(bottle->position()), cream + Vec2{0.2f, -0.8f});
    finger(PointerAction::Up, cream + Vec2{0.2f, -0.8f});
    run(1.0);
    EXPECT_EQ(mane("farm_pony_cream"), white);

    // A held pony carried against a hair dye stays as it is, and so does the bottle.
    const Vec2 underBlue = at("PERSIST_PROPS/hair_dye_blue") + Vec2{0.0f, -1.0f};
    carry(at("PERSIST_PROPS/farm_pony_brown"), underBlue);
    for (int i = 1; i <= 8; ++i) finger(PointerAction::Move, underBlue + (Vec2{15.4f, -5.5f} - underBlue) * (i / 8.0f));
    finger(PointerAction::Up, {15.4f, -5.5f});
    run(1.5);
    EXPECT_EQ(mane("farm_pony_brown"), white);
    EXPECT_EQ(prop("farm_pony_brown").FloorLayer, 8);

    // The pink dye held against the standing pony colours its mane and tail.
    const Prop_Bottle& pink = *find("PERSIST_PROPS/hair_dye_pink").getComponent<Prop_Bottle>();
    ASSERT_TRUE(pink.isHairDye);
    carry(at("PERSIST_PROPS/hair_dye_pink"), at("PERSIST_PROPS/farm_pony_cream") + Vec2{0.2f, -0.8f});
    EXPECT_EQ(mane("farm_pony_cream"), pink.liquidColor);
    EXPECT_NE(pink.liquidColor, white);
    finger(PointerAction::Up, {13.0f, -5.5f});
    run(1.0);
    EXPECT_EQ(mane("farm_pony_brown"), white) << "the other pony keeps its own";
}

TEST_F(FarmTest, CloudsDriftAStepAFrameAndComeBackAtTheLeftBorder) {
    FARM_Clouds& clouds = *find("Farm/Clouds").getComponent<FARM_Clouds>();
    ASSERT_GE(clouds.clouds.size(), 2u);
    ASSERT_LT(clouds.leftBorder, clouds.rightBorder);
    GameObject& drifting = *clouds.clouds[0];
    GameObject& leaving = *clouds.clouds[1];
    drifting.setPosition({0.0f, 5.0f, 0.0f});
    // The step is per frame whatever the frame's length.
    game.runFor(30 * (1.0 / 60.0), 1.0 / 60.0);
    game.runFor(30 * (1.0 / 30.0), 1.0 / 30.0);
    EXPECT_NEAR(drifting.position().x, 60 * clouds.m_Speed, 1e-3);
    EXPECT_FLOAT_EQ(drifting.position().y, 5.0f);

    leaving.setPosition({clouds.rightBorder + 0.01f, 4.2f, -3.0f});
    game.runFor(1.0 / 60.0, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(leaving.position().x, clouds.leftBorder);
    EXPECT_FLOAT_EQ(leaving.position().y, 4.2f);
    EXPECT_FLOAT_EQ(leaving.position().z, 0.0f);
    game.runFor(1.0 / 60.0, 1.0 / 60.0);
    EXPECT_NEAR(leaving.position().x, clouds.leftBorder + clouds.m_Speed, 1e-4) << "and drifts on from there";
}

TEST_F(FarmTest, TheWindmillsSailsTurnTwentyDegreesASecond) {
    FARM_Windmill& mill = *find("Farm/Windmill").getComponent<FARM_Windmill>();
    EXPECT_FLOAT_EQ(mill.m_Speed, 20.0f);
    EXPECT_TRUE(mill.m_WorldSpace);
    GameObject& sails = find("Farm/Windmill/Sails");
    auto angle = [&] { return sails.eulerAngles().z; };
    // The first frame set them 60 degrees round; the half second since turned them 10 more.
    EXPECT_NEAR(angle(), 70.0f, 1.0f);
    const float before = angle();
    run(1.0);
    EXPECT_NEAR(std::remainder(angle() - before, 360.0f), 20.0f, 0.05f);
    mill.m_WorldSpace = false;
    run(0.5);
    EXPECT_NEAR(std::remainder(angle() - before, 360.0f), 30.0f, 0.05f) << "their own axis is the same turn";
}

TEST_F(FarmTest, APonyBlinksAgainAfterAWholeSecondPauseFromItsRange) {
    lookAtGarden(1);
    FARM_Animal_PonyFace& face = *find("PERSIST_PROPS/farm_pony_cream/Face").getComponent<FARM_Animal_PonyFace>();
    engine::Animator& eyes = *face.myAnimator;
    std::vector<double> blinks;
    std::string last = eyes.currentState();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        run(1.0 / 60.0);
        const std::string now = eyes.currentState();
        if (now == "Blink" && last != "Blink") blinks.push_back(game.time().time);
        last = now;
    }
    ASSERT_GE(blinks.size(), 4u) << "at most six seconds apart over half a minute";
    for (size_t i = 1; i < blinks.size(); ++i) {
        const double pause = blinks[i] - blinks[i - 1];
        EXPECT_GE(pause, face.minimumDelay - 0.02);
        EXPECT_LE(pause, face.maximumDelay - 1 + 0.02);
        EXPECT_NEAR(pause, std::round(pause), 0.02) << "whole seconds";
    }
}

// Scenery with parts missing from its scene data.
class FarmSceneryProblems : public testing_support::GameTest {};

TEST_F(FarmSceneryProblems, MissingPartsAndBadDelaysAreNamedAndNothingBreaks) {
    GameObject* face = one(R"({"name": "Sheep", "components": [{"type": "FARM_Animal_Face"}],
        "children": [{"name": "LeftOpen"}, {"name": "LeftClosed", "active": false}]})");
    ASSERT_NE(face, nullptr);
    FARM_Animal_Face& sleeper = *face->getComponent<FARM_Animal_Face>();
    sleeper.leftOpen = game->find("Sheep/LeftOpen");
    sleeper.leftClosed = game->find("Sheep/LeftClosed");
    sleeper.Sleep(true);
    EXPECT_FALSE(sleeper.leftOpen->activeSelf());
    EXPECT_TRUE(sleeper.leftClosed->activeSelf());
    EXPECT_TRUE(engine::Log::contains("Problem inside FARM_Animal_Face > Sleep: Sheep has no rightOpen, rightClosed eye"));

    // Delays that would blink every frame blink once a second, and say so.
    one(R"({"name": "Pony", "components": [{"type": "FARM_Animal_PonyFace", "minimumDelay": 0, "maximumDelay": 0}]})");
    one(R"({"name": "Mill", "components": [{"type": "FARM_Windmill"}]})");
    frames(1);
    EXPECT_TRUE(engine::Log::contains("Problem inside FARM_Animal_PonyFace > Blink: Pony has no myAnimator"));
    EXPECT_TRUE(engine::Log::contains("Problem inside FARM_Animal_PonyFace > Blink: Pony has blink delays 0 to 0"));
    EXPECT_EQ(game->find("Pony")->getComponent<FARM_Animal_PonyFace>()->timeStep, 1);
    const size_t delayLines = engine::Log::count("blink delays");
    frames(30);
    EXPECT_EQ(engine::Log::count("blink delays"), delayLines) << "no blink within the second";
    frames(40);
    EXPECT_EQ(engine::Log::count("blink delays"), delayLines + 1);
    EXPECT_EQ(engine::Log::count("Problem inside FARM_Windmill > Update: Mill has no Sails"), 1u) << "said once";
}

} // namespace
