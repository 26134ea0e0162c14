// The sampler's layout, played by finger: stairs inside a house, the camera's
// limits and entry views, the screen buttons over the scene, the parcel spot
// at the school's door and the open drawer.
#include "characters/doll_controller.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "environment/env_front_door_school.h"
#include "input/camera_controller.h"
#include "props/prop_controller.h"
#include "props/prop_parcels.h"
#include "tests/support/shipped_game.h"

namespace {

using testing_support::SamplerGame;

class SamplerLayout : public SamplerGame {
protected:
    float cameraX() const { return engine::Camera::main()->gameObject().position().x; }
    /// Half the width the 1280x720 screen shows.
    static constexpr float kHalfWidth = 12.0f;
    bool onScreen(engine::Vec2 p) const { return std::abs(p.x - cameraX()) < kHalfWidth; }

    /// Pans to a signpost and taps it; returns once the next level has loaded and settled.
    void walkThrough(const char* signpost) {
        const engine::Vec2 post = at(signpost) + engine::Vec2(0.0f, 1.25f);
        if (!onScreen(post)) lookAt({post.x, 0.0f});
        const int from = game.activeSceneIndex();
        tap(post);
        run(1.5);
        ASSERT_NE(game.activeSceneIndex(), from) << "the signpost " << signpost << " leads away";
    }
    /// Down on a character by its middle and up again with its middle at `to`.
    void carry(engine::GameObject& doll, engine::Vec2 to) {
        const engine::Vec2 grip{0.0f, -0.3f};
        drag(at(&doll) + grip, to + grip);
        run(1.0);
    }
    /// The first prop shown in the current level lying in the lower half of the screen.
    engine::GameObject* propOnScreen() const {
        for (Prop_Controller* p : game.findAll<Prop_Controller>()) {
            engine::GameObject& o = p->gameObject();
            if (p->propIsOnLevel != game.activeSceneIndex() || o.localScale().x <= 0.0f || !o.activeInHierarchy())
                continue;
            if (std::abs(o.position().x - cameraX()) < 6.0f && o.position().y < -4.0f) return &o;
        }
        return nullptr;
    }
};

TEST_F(SamplerLayout, ACharacterLeftOnTheHouseStairsStaysInTheHouse) {
    engine::GameObject& mum = find("PERSIST_DOLLS/Mum");
    auto* doll = mum.getComponent<Doll_Controller>();
    carry(mum, {-2.0f, -3.6f});
    EXPECT_EQ(doll->FloorLayer, 7) << "she stands on the stairs up from the ground floor";
    EXPECT_FALSE(doll->isOnStaircase);
    const engine::Vec3 onStairs = mum.position();

    walkThrough("Doors/SignpostToHouse2");
    EXPECT_EQ(game.activeSceneIndex(), 2);
    EXPECT_TRUE(doll->overCharacterDrawer) << "in the fixtures house she waits in her drawer slot";

    walkThrough("Doors/SignpostToHouse1");
    EXPECT_EQ(game.activeSceneIndex(), 1);
    EXPECT_FALSE(doll->overCharacterDrawer) << "back home she stands on the stairs again";
    EXPECT_NEAR(mum.position().x, onStairs.x, 1e-3f);
    EXPECT_NEAR(mum.position().y, onStairs.y, 1e-3f);
}

TEST_F(SamplerLayout, EachHouseOpensWhereThePlayerWalksIn) {
    walkThrough("Doors/SignpostToHouse2");
    EXPECT_NEAR(cameraX(), 7.0f, 1e-3f);
    EXPECT_TRUE(onScreen(at("Doors/SignpostToHouse1"))) << "the way back is in view on arrival";

    walkThrough("Doors/SignpostToHouse1");
    EXPECT_NEAR(cameraX(), -8.0f, 1e-3f) << "back in the family house, by the garden the signpost stands in";
    EXPECT_TRUE(onScreen(at("Doors/SignpostToHouse2")));
}

// A toy held against the screen's right edge pushes the camera only as far as a pan goes.
TEST_F(SamplerLayout, AToyHeldAtTheEdgeTakesTheCameraNoFurtherThanAPan) {
    for (int level : {2, 3, 4}) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(game.loadSceneNow(level));
        run(0.5);
        engine::GameObject* toy = propOnScreen();
        ASSERT_NE(toy, nullptr);
        const engine::Vec2 from = at(toy);
        finger(engine::PointerAction::Down, from);
        finger(engine::PointerAction::Move, {cameraX() + 11.5f, from.y});
        for (int i = 0; i < 40; ++i) finger(engine::PointerAction::Move, {cameraX() + 11.5f, from.y});
        EXPECT_LE(cameraX(), 7.0f + 0.1f + 1e-3f) << "the pan limit on a 16:9 screen is 7";
        finger(engine::PointerAction::Up, {cameraX() + 11.5f, from.y});
        run(0.5);
    }
}

// At 16:9, a tap on a gift place, the Christmas tree or the restaurant's second table
// reaches the scene, not the drawer button: in the view on arrival, and with the thing near
// the screen's lower right corner, where the drawer button used to be.
TEST_F(SamplerLayout, TapsOnThingsNearTheScreensCornersDoNotOpenTheDrawer) {
    const std::pair<int, const char*> things[] = {{2, "Fixtures/GiftTree/Place01"},
                                                  {2, "Fixtures/XmasTree"},
                                                  {4, "HotelAndTower/TowerRestaurant/TableB/Top"}};
    for (auto [level, path] : things) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(game.loadSceneNow(level));
        run(0.5);
        const engine::Vec2 thing = at(path) + engine::Vec2(0.5f, 0.1f);
        for (float cameraAt : {cameraX(), thing.x - 10.8f}) {
            engine::Camera::main()->gameObject().setPosition({cameraAt, 0.0f, -100.0f});
            tap(thing);
            run(0.6);
            EXPECT_FALSE(Camera_Controller::instance->drawerIsOpen) << "camera at " << cameraAt;
            if (Camera_Controller::instance->drawerIsOpen) Camera_Controller::instance->CloseCDInOneFrame();
        }
    }
}

TEST_F(SamplerLayout, TheNextParcelIsNotHiddenBehindTheLastOnesGifts) {
    ASSERT_TRUE(game.loadSceneNow(4));
    run(0.5);
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
    const char* button = "SchoolAndHospital/SchoolFrontDoor/DeliveryButton/Face";
    auto parcel = [&](const char* name) -> engine::GameObject* {
        for (engine::GameObject* root : game.roots())
            if (root->name() == name && root->activeSelf()) return root;
        return nullptr;
    };
    tap(at(button));
    run(1.5);
    engine::GameObject* bag = parcel("ice_cream_bag");
    ASSERT_NE(bag, nullptr);
    tap(at(bag)); // collected: it drops onto the step
    run(1.5);
    tap(at(bag)); // opened: the ice creams fall out and land
    run(2.0);

    tap(at(button));
    run(1.5);
    engine::GameObject* pizza = parcel("pizza_box");
    ASSERT_NE(pizza, nullptr);
    tap(at(pizza));
    EXPECT_TRUE(pizza->getComponent<Prop_PizzaBox_Closed>()->isCollected)
        << "the finger finds the new parcel, not an ice cream lying where it appears";
    ENV_FrontDoor_SCHOOL::deliveryPersonCounter = 1;
}

TEST_F(SamplerLayout, APropDroppedIntoTheOpenDrawerStaysThere) {
    engine::GameObject& cushion = find("PERSIST_PROPS/cushion");
    Camera_Controller::instance->OpenCharacterDrawer();
    run(0.6);
    drag(at(&cushion), {at(&cushion).x, -9.0f});
    run(0.5);
    EXPECT_NEAR(cushion.position().y, -7.0f, 0.01f) << "it waits in the drawer for its character, on no floor";
}

} // namespace
