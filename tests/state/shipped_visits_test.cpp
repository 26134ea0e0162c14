// Trips about the shipped sampler by finger: the map button, the map's
// places, a car's drive button. What a visit must leave behind: nothing held
// for ever, passengers in their seats, beds that agree with their sleepers,
// and draw orders that stay in their floors' depth bands however long a run.
#include "characters/bed_table.h"
#include "characters/doll_controller.h"
#include "characters/env_bed.h"
#include "engine/core/game.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_image.h"
#include "input/camera_controller.h"
#include "props/prop_controller.h"
#include "state/fsm.h"
#include "state/persistence.h"
#include "tests/support/sampler_game.h"

#include <gtest/gtest.h>

#include <string>

namespace state_tests {
namespace {

using engine::PointerAction;
using engine::Vec2;
using engine::Vec3;

class ShippedVisits : public testing_support::SamplerGame {
  protected:
    static constexpr int kOtherFinger = 8;

    Doll_Controller& doll(const char* name) {
        return *find<Doll_Controller>(std::string("PERSIST_DOLLS/") + name);
    }
    Prop_Controller& prop(const char* name) {
        return *find<Prop_Controller>(std::string("PERSIST_PROPS/") + name);
    }
    /// A second finger down and up on an on-screen button that nothing covers.
    void press(const std::string& path) {
        engine::UIImage* face = find(path.c_str()).getComponent<engine::UIImage>();
        ASSERT_NE(face, nullptr) << path;
        const Vec2 at = face->rect().center();
        ASSERT_EQ(engine::UI::elementAt(at), face) << path << " is covered";
        for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
            engine::Input::pushEvent({action, engine::PointerKey::touch(kOtherFinger), at});
            run(0.05);
        }
    }
    void pressMap() {
        press("Main Camera/MapButton");
        run(0.3);
        ASSERT_EQ(engine::activeSceneIndex(), 0);
    }
    /// From the map to a place, by its button.
    void pick(const char* button, int level) {
        press(std::string("Map/") + button);
        run(0.6);
        ASSERT_EQ(engine::activeSceneIndex(), level);
    }
    void visit(const char* button, int level) {
        pressMap();
        pick(button, level);
    }
    /// The finger picks the character up just under its middle and carries it to `to`, held.
    void carry(const engine::GameObject& o, Vec2 grip, Vec2 to) {
        const Vec2 from = Vec2(o.position()) + grip;
        finger(PointerAction::Down, from);
        for (int i = 1; i <= 5; ++i) finger(PointerAction::Move, from + (to - from) * (i / 5.0f));
    }
    static const std::string& layerOf(const Doll_Controller& d) { return d.mySortingGroup->sortingLayerName; }
};

// ---- A held object when the level changes ----

TEST_F(ShippedVisits, ACharacterHeldWhenTheMapOpensIsLetGoAndParkedAndTheLaterLiftDoesNothing) {
    Doll_Controller& mum = doll("Mum");
    const Vec3 stood = mum.gameObject().position();
    carry(mum.gameObject(), {0, -0.3f}, Vec2(stood) + Vec2(1.5f, 1.0f));
    ASSERT_TRUE(mum.isSelected);
    pressMap();
    finger(PointerAction::Up, {0, 0}); // the first finger lifts on the map
    pick("FixturesHouseButton", 2);
    EXPECT_FALSE(mum.isSelected);
    EXPECT_EQ(mum.gameObject().parent(), mum.myCharacterDrawerSlot.get()) << "parked in her drawer slot";
    EXPECT_EQ(layerOf(mum), "CharacterDrawer");
    EXPECT_NEAR(mum.gameObject().localScale().x, 0.8f, 1e-3);
    EXPECT_EQ(mum.currentLevel, 1);

    visit("HouseButton", 1);
    EXPECT_EQ(mum.gameObject().parent(), nullptr);
    EXPECT_NEAR(mum.gameObject().position().x, stood.x, 1e-3) << "back where she last stood";
    EXPECT_NEAR(mum.gameObject().position().y, stood.y, 1e-3);
    EXPECT_NE(layerOf(mum), "Selected");
    EXPECT_NEAR(mum.gameObject().localScale().x, 1.0f, 1e-3);
}

TEST_F(ShippedVisits, APropHeldWhenTheMapOpensStaysInItsLevelAndLandsThereOnTheNextVisit) {
    Prop_Controller& ball = prop("ball");
    carry(ball.gameObject(), {0, 0}, {6.0f, -5.4f});
    ASSERT_TRUE(ball.isSelected);
    pressMap();
    finger(PointerAction::Up, {0, 0});
    pick("FixturesHouseButton", 2);
    EXPECT_FALSE(ball.isSelected);
    EXPECT_EQ(ball.propIsOnLevel, 1);
    EXPECT_EQ(ball.gameObject().localScale(), Vec3(0.0f)) << "hidden outside its level";
    EXPECT_FALSE(ball.myBoxCollider2D->enabled());

    visit("HouseButton", 1);
    run(2.0);
    EXPECT_NEAR(ball.gameObject().localScale().x, ball.OriginalScale.x, 1e-3);
    EXPECT_EQ(ball.mySortingGroup->sortingLayerName, "Floor12") << "fell to the ground floor under where it was let go";
    EXPECT_NEAR(ball.gameObject().position().x, 6.0f, 1e-3);
}

} // namespace
} // namespace state_tests
