/*
 * Checks particle systems from scene data through playing and stopping to the drawn picture. The
 * fixture loads one effect with a live and an inactive child; play and stop on the parent act on
 * its children, and frames moves the emitters on in steps of 1/60 s. Drawing goes through
 * SceneDrawer, which builds a DrawList that the software backend turns into pixels. The live
 * systems of a game are listed in its ParticleRegistry, which follows activation and destruction.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_draw.h"

#include <gtest/gtest.h>

#include "engine/core/game.h"
#include "engine/render/scene_draw.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

// A sparkle effect with a child smoke effect and an inactive child, as scene data.
const char* kScene = R"({"objects": [
  {"name": "Sparkles", "position": [2, 3],
   "components": [{"type": "ParticleSystem", "rate": 10, "lifetime": 0.5, "duration": 1,
                   "burstTimes": [0], "burstCounts": [4], "sortingLayerName": "Floor01", "sortingOrder": 2}],
   "children": [
     {"name": "Smoke", "components": [{"type": "ParticleSystem", "rate": 30, "lifetime": 0.2}]},
     {"name": "Off", "active": false, "components": [{"type": "ParticleSystem", "rate": 30}]}]}]})";

class ParticleSystemTest : public testing_support::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // load returns only the root objects, so the two children are reached through find. The
        // fixture's pointers are plain ones into objects of the game and must not be used once
        // root is destroyed.
        auto objects = load(kScene);
        ASSERT_EQ(objects.size(), 1u);
        root = objects[0];
        sparkles = root->getComponent<ParticleSystem>();
        smoke = root->find("Smoke")->getComponent<ParticleSystem>();
        off = root->find("Off")->getComponent<ParticleSystem>();
    }
    GameObject* root = nullptr;
    ParticleSystem *sparkles = nullptr, *smoke = nullptr, *off = nullptr;
};

} // namespace

TEST_F(ParticleSystemTest, SceneDataSetsTheEmitter) {
    EXPECT_EQ(sparkles->rate, 10);
    ASSERT_EQ(sparkles->burstCounts, std::vector<int>{4});
    EXPECT_EQ(sparkles->sortingLayerName, "Floor01");
    EXPECT_FALSE(sparkles->isPlaying()) << "nothing plays until asked";
    frames(10);
    EXPECT_TRUE(sparkles->emitter().particles().empty());
}

TEST_F(ParticleSystemTest, PlayStartsTheChildrenAndStopStopsThem) {
    sparkles->play();
    frames(6); // 0.1 s
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(off->isPlaying()) << "an inactive child does not play";
    // The burst at time 0 gives 4, and 10 per second over 0.1 s gives 1 more. None has reached its
    // lifetime of 0.5 s.
    EXPECT_EQ(sparkles->emitter().particles().size(), 5u) << "the burst and one from the rate";
    EXPECT_GT(smoke->emitter().particles().size(), 0u);

    sparkles->stop();
    EXPECT_FALSE(sparkles->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
    size_t out = sparkles->emitter().particles().size();
    // Stopping ends the emission but keeps the particles. At 0.2 s all 5 are still younger than
    // 0.5 s; the 30 frames after that bring the time to 0.7 s, past the last one's end.
    frames(6);
    EXPECT_EQ(sparkles->emitter().particles().size(), out) << "particles out finish their lives";
    frames(30);
    EXPECT_TRUE(sparkles->emitter().particles().empty());
}

TEST_F(ParticleSystemTest, StoppingAChildLeavesTheParentPlaying) {
    sparkles->play();
    // Stopping works downwards only: the parent of a stopped child goes on.
    smoke->stop();
    frames(2);
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_FALSE(smoke->isPlaying());
}

TEST_F(ParticleSystemTest, OneShotCountsAsPlayingUntilItsLastParticleDies) {
    sparkles->looping = false;
    smoke->looping = false;
    // Makes the child finish early, after about 0.3 s with its lifetime of 0.2 s, so only the
    // parent's own particles are left at the later checks.
    smoke->duration = 0.1f;
    sparkles->play();
    frames(66); // 1.1 s: emission ended at 1 s, the last particles are out until 1.5 s
    // The emitter's isPlaying covers the emission alone, while the system's also counts particles
    // still out. The second wait ends at 96 frames, or 1.6 s, past the 1.5 s at which the last one
    // dies.
    EXPECT_FALSE(sparkles->emitter().isPlaying());
    EXPECT_TRUE(sparkles->isPlaying());
    frames(30);
    EXPECT_FALSE(sparkles->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreBornAtTheObjectAndStayInTheWorld) {
    // Without speed, a particle can change place only if it wrongly follows the object.
    sparkles->speed = 0;
    sparkles->play();
    frames(1);
    ASSERT_FALSE(sparkles->emitter().particles().empty());
    EXPECT_EQ(sparkles->emitter().particles()[0].position, glm::vec2(2, 3));
    root->setPosition({10, 0, 0});
    frames(1);
    EXPECT_EQ(sparkles->emitter().particles()[0].position, glm::vec2(2, 3));
}

TEST_F(ParticleSystemTest, LaunchDirectionTurnsWithTheObject) {
    // Without spread the launch direction is exact, so the velocity can be compared with a fixed
    // vector.
    sparkles->spread = 0;
    root->setLocalRotation(rotationZ(90)); // straight up turns to pointing left
    sparkles->play();
    frames(1);
    ASSERT_FALSE(sparkles->emitter().particles().empty());
    glm::vec2 v = sparkles->emitter().particles()[0].velocity;
    EXPECT_NEAR(v.x, -1, 1e-4);
    EXPECT_NEAR(v.y, 0, 1e-4);
}

TEST_F(ParticleSystemTest, DeactivatingClearsAndReplayingWorks) {
    sparkles->play();
    frames(3);
    root->setActive(false);
    // Clearing happens in the setActive call, with no frame run in between.
    EXPECT_TRUE(sparkles->emitter().particles().empty());
    EXPECT_FALSE(sparkles->isPlaying());
    root->setActive(true);
    sparkles->play();
    frames(1);
    EXPECT_FALSE(sparkles->emitter().particles().empty());
}

// Particles sort among the sprites by their own draw layer and order.
TEST_F(ParticleSystemTest, DrawnInTheirDrawLayer) {
    auto image = std::make_shared<Image>(4, 4);
    auto sprite = std::make_shared<Sprite>("art/box.png", image, SpriteMeta{});
    GameObject* box = game->createObject("Box");
    auto* renderer = box->addComponent<SpriteRenderer>();
    renderer->sprite = Asset<Sprite>(sprite, "art/box.png");
    // Leaves the sparkles as the only triangles in the list, so the first and last commands tell
    // the order.
    smoke->gameObject().setActive(false);
    sparkles->speed = 0;
    sparkles->play();
    frames(1);

    OrthoView view;
    struct Row {
        const char* boxLayer;
        int boxOrder;
        bool particlesFirst;
    } rows[] = {{"Floor02", 0, true}, {"Background", 0, false}, {"Floor01", 1, false}, {"Floor01", 3, true}};
    for (const Row& r : rows) {
        renderer->sortingLayerName = r.boxLayer;
        renderer->sortingOrder = r.boxOrder;
        SceneDrawer drawer;
        DrawList list;
        drawer.build(*game, view, list);
        auto commands = list.commands();
        ASSERT_GE(commands.size(), 2u) << r.boxLayer;
        bool particlesFirst = commands.front().kind == DrawList::Kind::Triangles;
        EXPECT_EQ(particlesFirst, r.particlesFirst) << r.boxLayer << " " << r.boxOrder;
        EXPECT_EQ(commands.back().kind == DrawList::Kind::Triangles, !r.particlesFirst);
    }
}

TEST_F(ParticleSystemTest, DotsShowInThePicture) {
    smoke->gameObject().setActive(false);
    sparkles->speed = 0;
    // Equal start and end values keep size and colour the same at any age, so the picture does not
    // depend on how old the dots are.
    sparkles->startSize = sparkles->endSize = 1;
    sparkles->startColor = sparkles->endColor = Color{1, 0, 0, 1};
    sparkles->play();
    frames(1);

    OrthoView view;
    view.resolution = {200, 100};
    SceneDrawer drawer;
    DrawList list;
    drawer.build(*game, view, list);
    SoftwareBackend backend(200, 100, Sampling::Nearest, 1);
    backend.draw(list, Color{0, 0, 0, 1});
    Image picture = backend.snapshot();
    auto pixel = [&](glm::vec2 world) {
        glm::vec2 s = view.worldToScreen(world); // origin bottom-left; image rows go down
        // The row is flipped because world up is image down: with a height of 100, a screen y of 0
        // reads row 99.
        const uint8_t* p = picture.at(int(s.x), picture.height - 1 - int(s.y));
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixel({2, 3}), glm::ivec3(255, 0, 0)) << "a dot at the emitter";
    // A dot of size 1 reaches 0.5 from its centre at x 2, so 2.3 is inside it and 2.7 outside.
    EXPECT_EQ(pixel({2.3f, 3}), glm::ivec3(255, 0, 0)) << "half a unit across";
    EXPECT_EQ(pixel({2.7f, 3}), glm::ivec3(0, 0, 0));
    EXPECT_EQ(pixel({-2, -3}), glm::ivec3(0, 0, 0));
}

TEST_F(ParticleSystemTest, EachGameListsOnlyItsLiveSystems) {
    // The scene's three systems, of which the inactive child is not listed.
    auto* registry = game->service<ParticleRegistry>();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry->systems().size(), 2u);
    // Effects made and destroyed again and again (props with sparkles, bursts) leave nothing behind.
    for (int i = 0; i < 200; ++i) {
        GameObject* copy = game->instantiate(*root);
        // The copy adds its own parent and smoke to the 2 already listed; its inactive child stays
        // out, as in the original.
        EXPECT_EQ(registry->systems().size(), 4u);
        game->destroy(copy);
        // Destruction takes effect with the frame, so without it the copies would pile up in the
        // count.
        frames(1);
    }
    EXPECT_EQ(registry->systems().size(), 2u);
    root->setActive(false);
    // Deactivating the root takes its child off the list too, at once and without a frame.
    EXPECT_TRUE(registry->systems().empty());
    root->setActive(true);
    EXPECT_EQ(registry->systems().size(), 2u);

    // A second game in the same process has a list of its own.
    {
        // Lives beside the fixture's game within this block, so a list shared by the process would
        // show up in either count.
        Game other;
        EXPECT_TRUE(other.service<ParticleRegistry>()->systems().empty());
        GameObject* o = other.createObject("Fx");
        o->addComponent<ParticleSystem>();
        EXPECT_EQ(other.service<ParticleRegistry>()->systems().size(), 1u);
        EXPECT_EQ(registry->systems().size(), 2u);
    }
    game->destroy(root);
    frames(1);
    EXPECT_TRUE(registry->systems().empty());
}
