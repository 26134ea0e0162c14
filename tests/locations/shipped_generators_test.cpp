// The generator buttons of the shipped town, pressed as a finger would: the
// food buttons of both houses lay their snack, hide behind the radial bar and
// come back; the second house's baby buttons bring newborns, props of that
// house that land on its floors, are hidden in the other house and are back
// where they were left after a trip to the map.
#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "props/prop_controller.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test gets a fresh game with the sampler pack loaded and level 0 already run for 30 frames.
// A test changes level with go(), presses buttons found by their path, then steps frames of a
// fixed 1/60 s, so waits are counted in frames. The outcome is read from the run-wide lists of
// dolls and props.
class ShippedGenerators : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // The resolution is static state of Display, so it is set before the game exists and put
        // back in TearDown; otherwise it would carry over into later tests of the same process.
        engine::Display::setResolution({1280, 720});
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        // A failure here ends SetUp and the test body is skipped, though TearDown still runs. The
        // first error is added to the message only if there is one, since front() of an empty list
        // is undefined.
        ASSERT_TRUE(game->loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
        go(0);
    }
    void TearDown() override {
        game.reset();
        engine::Display::setResolution(engine::Display::defaultResolution);
    }
    void go(int level) {
        ASSERT_TRUE(game->loadSceneNow(level));
        step(30);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i)
            game->frame(1.0 / 60.0);
    }
    // Rounds to the nearest frame: 5.5 s gives 330.5, cut to 330. Without the 0.5, a product just
    // below a whole number would lose a frame.
    void seconds(double s) { step(static_cast<int>(s * 60 + 0.5)); }
    bool press(const std::string& path) {
        engine::UIButton* b = engine::UI::findButton(path);
        EXPECT_NE(b, nullptr) << path;
        return b && b->press();
    }
    bool shown(const std::string& path) const {
        engine::GameObject* o = game->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    std::vector<engine::Ref<engine::GameObject>>& dolls() const { return PERSIST_DOLLS::instance->allDolls; }
    std::unique_ptr<engine::Game> game;
};

TEST_F(ShippedGenerators, EachHousesFoodButtonLaysASnackThatStaysAfterTheMap) {
    // Both houses run in one game, so the second pass starts with the first snack still listed;
    // the counts are therefore taken relative to the size before the press.
    for (const auto& [level, root] : {std::pair{1, "HouseGenerators"}, std::pair{2, "FixturesHouseGenerators"}}) {
        go(level);
        const std::string button = std::string(root) + "/FoodButton";
        const size_t before = PERSIST_PROPS::instance->allProps.size();
        ASSERT_TRUE(press(button + "/Face1"));
        step(1);
        EXPECT_FALSE(shown(button + "/Face1"));
        EXPECT_TRUE(shown(button + "/Timer1"));
        seconds(5);
        EXPECT_NEAR(game->find(button + "/Timer1/Bar")->getComponent<engine::UIImage>()->fillAmount, 0.5f, 0.05f);
        // The bar was half full after five seconds, which makes a run of about ten; 5.5 more bring
        // the total to about 10.5, past its end.
        seconds(5.5);
        EXPECT_TRUE(shown(button + "/Face1"));
        EXPECT_FALSE(shown(button + "/Timer1"));

        std::vector<engine::GameObject*> snack;
        // Counts on new props being appended: the entries from the old size onwards are the ones
        // this press added.
        for (size_t i = before; i < PERSIST_PROPS::instance->allProps.size(); ++i)
            snack.push_back(PERSIST_PROPS::instance->allProps[i].get());
        ASSERT_EQ(snack.size(), 3u);
        std::vector<float> landed;
        for (engine::GameObject* o : snack) {
            Prop_Controller* p = o->getComponent<Prop_Controller>();
            EXPECT_EQ(p->propIsOnLevel, level) << o->name();
            EXPECT_GT(p->FloorLayer, 0) << o->name() << " landed on a floor";
            landed.push_back(o->position().y);
        }
        go(0);
        go(level);
        EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), before + 3);
        for (size_t i = 0; i < snack.size(); ++i) {
            EXPECT_TRUE(snack[i]->activeInHierarchy()) << snack[i]->name();
            EXPECT_NEAR(snack[i]->position().y, landed[i], 0.02f) << snack[i]->name();
        }
        EXPECT_TRUE(shown(button + "/Face1")) << "the button is idle after the load";
    }
}

// Newborns are props, like every generated prop: listed with the run's props,
// persistent, of the fixtures house; no character (nor drawer home) is added,
// so a day of babies cannot fill the drawer.
TEST_F(ShippedGenerators, NewbornsAreRunLongPropsOfTheirHouseThatLandAndOutliveTheLevel) {
    go(2);
    const size_t family = dolls().size();
    const size_t props = PERSIST_PROPS::instance->allProps.size();
    ASSERT_TRUE(press("FixturesHouseGenerators/BabyButton/Face1"));
    // No frame runs between the presses, so one wait serves both. Their order matters: the first
    // new entry is taken for Face1's baby and the second for Face2's when the heights are
    // compared.
    ASSERT_TRUE(press("FixturesHouseGenerators/BabyButton/Face2"));
    seconds(2);
    EXPECT_EQ(dolls().size(), family) << "no new characters";
    ASSERT_EQ(PERSIST_PROPS::instance->allProps.size(), props + 2);
    EXPECT_FALSE(shown("FixturesHouseGenerators/BabyButton/Face1"));
    EXPECT_FALSE(shown("FixturesHouseGenerators/BabyButton/Face2"));

    std::vector<engine::GameObject*> babies{PERSIST_PROPS::instance->allProps[props].get(),
                                            PERSIST_PROPS::instance->allProps[props + 1].get()};
    std::vector<engine::Vec3> spots;
    for (engine::GameObject* b : babies) {
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->name());
        EXPECT_EQ(b->getComponent<Doll_Controller>(), nullptr);
        Prop_Controller* p = b->getComponent<Prop_Controller>();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(b->isPersistent());
        EXPECT_EQ(p->propIsOnLevel, 2);
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with Floor. Floor27 would pass too, which is why the next check rules it out.
        EXPECT_EQ(p->mySortingGroup->sortingLayerName.rfind("Floor", 0), 0u) << "landed on a floor";
        EXPECT_NE(p->mySortingGroup->sortingLayerName, "Floor27") << "not still falling";
        spots.push_back(b->position());
    }
    EXPECT_GT(spots[0].y, 3.0f) << "the first button's baby arrives in the attic";
    EXPECT_LT(spots[1].y, -4.0f) << "the day-care baby in the hall";

    // Hidden in the other house; back home they lie where they were.
    go(1);
    // A prop of another level is hidden by a zero scale while the object lives on, so the same
    // pointers and positions can be compared after the return.
    for (engine::GameObject* b : babies) EXPECT_EQ(b->localScale(), engine::Vec3(0.0f)) << b->name();
    go(0);
    go(2);
    for (size_t i = 0; i < babies.size(); ++i) {
        EXPECT_NE(babies[i]->localScale(), engine::Vec3(0.0f)) << babies[i]->name();
        EXPECT_NEAR(babies[i]->position().x, spots[i].x, 0.01f) << babies[i]->name();
        EXPECT_NEAR(babies[i]->position().y, spots[i].y, 0.01f) << babies[i]->name();
    }
    EXPECT_TRUE(shown("FixturesHouseGenerators/BabyButton/Face1"));
}

} // namespace
