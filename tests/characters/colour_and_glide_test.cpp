// Fur and face colours, and the MoveDoll glide.
#include "characters/doll_body.h"
#include "characters/doll_head.h"
#include "engine/particles/particle_system.h"
#include "tests/characters/character_scene.h"

using namespace character_tests;

namespace {

// Checks colour changes by reading the sprite renderers in a character's tree right after each
// call, and the glide by starting MoveDoll as a sequence and sampling position and scale as game
// time runs. Each test builds its own character, so no tint or scale carries over between them.
class ColourAndGlide : public CharacterTest {};

TEST_F(ColourAndGlide, FurTintsHeadArmsAndBodyAndTheFaceComesBackToTheSceneColour) {
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    engine::GameObject& root = doll->gameObject();
    const engine::Color green = engine::Color::rgba(0.2f, 0.9f, 0.3f);
    const engine::Color grey = engine::Color::rgba(0.5f, 0.5f, 0.5f);
    auto sprite = [&](const char* path) { return root.find(path)->getComponent<engine::SpriteRenderer>(); };

    doll->ChangeFurColour(green);
    EXPECT_EQ(sprite("Head")->color, green);
    EXPECT_EQ(sprite("Body")->color, green);
    EXPECT_EQ(sprite("Body/LeftArm")->color, green);
    EXPECT_EQ(sprite("Body/RightArm")->color, green);
    // The sleeve is a child of a tinted arm, so this shows that the tint is set per renderer and
    // does not pass down the tree.
    EXPECT_EQ(sprite("Body/LeftArm/Sleeve")->color, engine::Color()) << "sleeves keep the outfit's colours";
    EXPECT_TRUE(doll->Sparkles->isPlaying());
    EXPECT_TRUE(root.find("Sparkles/Inner")->getComponent<engine::ParticleSystem>()->isPlaying());

    doll->ChangeFaceColour(grey);
    EXPECT_EQ(sprite("Head")->color, grey);
    EXPECT_EQ(sprite("Body")->color, green);

    // The head returns to dollColour, not to the green that ChangeFurColour gave it earlier.
    doll->ChangeFaceColourBack();
    EXPECT_EQ(sprite("Head")->color, doll->dollColour);
    EXPECT_EQ(doll->dollColour, engine::Color::rgba(0xf0 / 255.0f, 0xc0 / 255.0f, 0x80 / 255.0f));
    EXPECT_EQ(sprite("Body/RightArm")->color, green) << "the fur stays";
}

TEST_F(ColourAndGlide, MoveDollGlidesAndScalesOverItsTime) {
    Doll_Controller* doll = addDoll("Cat", 0, 0);
    const engine::Vec3 from(0, 0, -3), to(4, -2, -35);
    doll->startSequence(doll->MoveDoll(from, to, 0.5f, true, 0.8f));
    game->runFor(0.25, 0.05);
    // Half of the 0.5 s has passed, so scale is 1 + (0.8 - 1) * 0.5 = 0.9 and x is 4 * 0.5 = 2.
    EXPECT_NEAR(doll->gameObject().localScale().x, 0.9f, 1e-3);
    EXPECT_NEAR(doll->gameObject().localScale().y, 0.9f, 1e-3);
    EXPECT_NEAR(doll->gameObject().localScale().z, 1.0f, 1e-3) << "depth is not scaled";
    EXPECT_NEAR(doll->gameObject().position().x, 2.0f, 1e-3);
    // Brings the total to 0.55 s, just past the glide's end.
    game->runFor(0.3, 0.05);
    EXPECT_EQ(doll->gameObject().position(), to) << "exactly the target at the end";
    const engine::Vec3 lastScale = doll->gameObject().localScale();
    EXPECT_LT(lastScale.x, 0.9f);
    EXPECT_GE(lastScale.x, 0.8f) << "the scale keeps its last interpolated value";
}

TEST_F(ColourAndGlide, MoveDollWithoutScalingOrTimeJumpsToTheTarget) {
    Doll_Controller* doll = addDoll("Cat", 0, 0, R"("OriginalScale": [1, 1, 1])");
    // 1.3 differs from both OriginalScale and the 0.8 factor, so scaling towards either would
    // show.
    doll->gameObject().setLocalScale({1.3f, 1.3f, 1});
    doll->startSequence(doll->MoveDoll({0, 0, 0}, {1, 1, 0}, 0.2f, false, 0.8f));
    frames(2);
    EXPECT_EQ(doll->gameObject().localScale(), engine::Vec3(1.3f, 1.3f, 1)) << "no scaling asked";
    doll->startSequence(doll->MoveDoll({0, 0, 0}, {5, 5, 0}, 0.0f, true, 0.8f));
    // No frame runs after startSequence, so the jump has to happen within that call.
    EXPECT_EQ(doll->gameObject().position(), engine::Vec3(5, 5, 0)) << "no time: the target at once";
}

} // namespace
