// Drawing a scene: which objects draw and in what order, how point-query hits rank by what
// is seen on top, and a screenshot of a small scene against a stored picture.
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/draw_placement.h"
#include "engine/render/render_service.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/game_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(DH_SOURCE_DIR) / "tests/engine/render/data";

class RenderScene : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::PackSettings s = testing_support::smallPackSettings();
        s.cameraHalfHeight = 2.0f; // 4 units of height: 30 px per unit at 120 px
        game->usePack(engine::Pack::fromSettings(s, kData));
    }

    engine::RenderService& render() { return *game->service<engine::RenderService>(); }

    // Names of the objects drawn, back to front, at a 160 x 120 frame.
    std::vector<std::string> drawnNames() {
        engine::SoftwareBackend target(160, 120);
        render().drawTo(target);
        std::vector<std::string> names;
        for (const auto& d : render().drawer().lastDrawn()) names.push_back(d.object->name());
        return names;
    }

    engine::GameObject* obj(const std::string& path) { return game->find(path); }
};

// Draw layers of the small pack: Default 0, Background 1, Floor01 2, Floor02 3, Selected 4.
const char* kScene = R"({"objects": [
  {"name": "Wall", "position": [0, 0, 10],
   "components": [{"type": "SpriteRenderer", "sprite": "art/wall.svg", "sortingLayerName": "Background"}]},
  {"name": "Doll", "position": [-0.6, -1.2, 0],
   "components": [{"type": "SortingGroup", "sortingLayerName": "Floor01", "sortingOrder": 2}],
   "children": [
     {"name": "Body", "components": [{"type": "SpriteRenderer", "sprite": "art/body.svg",
                                      "sortingLayerName": "Floor01", "sortingOrder": 0}]},
     {"name": "Hat", "position": [0, 1.3, 0], "rotation": 20,
      "components": [{"type": "SpriteRenderer", "sprite": "art/hat.svg", "flipX": true,
                      "sortingLayerName": "Background", "sortingOrder": 5}]},
     {"name": "Paw", "position": [0.4, 0.5, 0]}]},
  {"name": "Ball", "position": [0.1, -0.5, -1],
   "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg", "color": [0.3, 1, 0.3, 0.6],
                   "sortingLayerName": "Floor01", "sortingOrder": 1}]},
  {"name": "Held", "position": [1.0, 0.2, -3], "scale": [1.5, 1.5, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg", "sortingLayerName": "Selected"}]},
  {"name": "Hidden", "active": false,
   "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg", "sortingLayerName": "Selected"}]},
  {"name": "Off", "components": [{"type": "SpriteRenderer", "sprite": "art/ball.svg", "enabled": false,
                                  "sortingLayerName": "Selected"}]},
  {"name": "Blank", "position": [0, 0, -5], "components": [{"type": "SpriteRenderer"}]}
]})";

TEST_F(RenderScene, ActiveEnabledSpritesDrawInSortedOrder) {
    load(kScene);
    // The doll's group (Floor01, order 2) carries its hat above the loose ball (order 1) even
    // though the hat itself says Background; inside the group the hat's own key puts it first.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Wall", "Ball", "Hat", "Body", "Held"}));

    obj("Doll")->setActive(false);
    obj("Off")->getComponent<engine::SpriteRenderer>()->setEnabled(true);
    // Both in Selected at order 0: the farther one (z 0) first, the held one (z -3) on top.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Wall", "Ball", "Off", "Held"}));
}

TEST_F(RenderScene, DisabledGroupLetsMembersSortOnTheirOwn) {
    load(kScene);
    obj("Doll")->getComponent<engine::SortingGroup>()->setEnabled(false);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"Wall", "Hat", "Body", "Ball", "Held"}));
}

TEST_F(RenderScene, HitsRankByWhatIsSeenOnTop) {
    load(kScene);
    struct Row {
        const char* object;
        bool draws;
        int unitLayer, unitOrder;
        const char* unitFrom;
        int memberLayer, memberOrder;
        const char* memberFrom;
    };
    // Inside a group the group is the unit, and the object's member of it (its own sprite,
    // or the nearest sprite above it) comes second; outside groups the nearest sprite counts.
    const Row rows[] = {{"Doll", true, 2, 2, "Doll", 0, 0, ""},
                        {"Doll/Hat", true, 2, 2, "Doll", 1, 5, "Hat"},
                        {"Doll/Body", true, 2, 2, "Doll", 2, 0, "Body"},
                        {"Doll/Paw", true, 2, 2, "Doll", 0, 0, ""},
                        {"Ball", true, 2, 1, "Ball", 0, 0, ""},
                        {"Held", true, 4, 0, "Held", 0, 0, ""},
                        {"Blank", false, 0, 0, "", 0, 0, ""}};
    auto from = [](const engine::DrawKeyOf& k) { return k.source ? k.source->gameObject().name() : ""; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.object);
        engine::DrawPlacement p = engine::drawPlacementOf(*obj(r.object));
        EXPECT_EQ(p.draws, r.draws);
        EXPECT_EQ(p.unit.layer, r.unitLayer);
        EXPECT_EQ(p.unit.order, r.unitOrder);
        EXPECT_EQ(from(p.unit), r.unitFrom);
        EXPECT_EQ(p.member.layer, r.memberLayer);
        EXPECT_EQ(p.member.order, r.memberOrder);
        EXPECT_EQ(from(p.member), r.memberFrom);
    }
    using engine::drawnAbove;
    EXPECT_TRUE(drawnAbove(*obj("Held"), *obj("Doll/Hat")));  // Selected at z -3 above a settled doll
    EXPECT_TRUE(drawnAbove(*obj("Doll/Body"), *obj("Ball"))); // the doll's group is above the ball
    EXPECT_TRUE(drawnAbove(*obj("Doll/Body"), *obj("Doll/Hat"))); // inside it, Floor01 over Background
    EXPECT_TRUE(drawnAbove(*obj("Wall"), *obj("Blank")));     // drawing beats drawing nothing
    EXPECT_FALSE(drawnAbove(*obj("Blank"), *obj("Wall")));
    // Left over ties go nearest first; the same object is no better than itself.
    obj("Doll/Paw")->setLocalPosition({0.4f, 0.5f, -0.5f});
    EXPECT_TRUE(drawnAbove(*obj("Doll/Paw"), *obj("Doll")));
    EXPECT_FALSE(drawnAbove(*obj("Doll"), *obj("Doll")));
}

TEST_F(RenderScene, PointQueryHitsComeInDrawnOrder) {
    load(kScene);
    // Colliders over one point: the body, the ball, the held ball, the paw (no sprite, ranks by
    // the doll's group) and the sprite-less Blank.
    for (const char* path : {"Doll/Body", "Ball", "Held", "Doll/Paw", "Blank"}) {
        auto* box = obj(path)->addComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        box->size = {20, 20};
        box->isTrigger = true;
    }
    obj("Doll/Paw")->setLocalPosition({0.4f, 0.5f, -0.5f});
    std::vector<std::string> names;
    for (const engine::PhysicsHit& h : engine::Physics::pointQuery({0.5f, 0.0f})) names.push_back(h.object->path());
    // Held (Selected) first; then the doll's group (Floor01, order 2): its body sprite as a
    // member, then the paw, which has no sprite of its own; then the loose ball (order 1);
    // then Blank, which draws nothing.
    EXPECT_EQ(names, (std::vector<std::string>{"Held", "Doll/Body", "Doll/Paw", "Ball", "Blank"}));
}

double meanDifference(const engine::Image& a, const engine::Image& b, double& worstShare) {
    double sum = 0;
    size_t bad = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 4; ++k) {
            int d = std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k]));
            sum += d;
            worst = std::max(worst, d);
        }
        if (worst > 24) ++bad;
    }
    worstShare = double(bad) / double(a.pixels.size() / 4);
    return sum / double(a.pixels.size());
}

// Set DH_UPDATE_SCREENSHOTS=1 to rewrite the stored picture after a deliberate change.
TEST_F(RenderScene, ScreenshotMatchesStoredPicture) {
    load(kScene);
    fs::path expectedPath = kData / "expected_scene.png";
    fs::path actualPath = fs::path(DH_BINARY_DIR) / "render_scene_actual.png";
    ASSERT_TRUE(engine::renderToPng(*game, 160, 120, actualPath.string())) << engine::Log::lines().back();
    if (std::getenv("DH_UPDATE_SCREENSHOTS")) fs::copy_file(actualPath, expectedPath, fs::copy_options::overwrite_existing);

    engine::ImageLoad expected = engine::loadImage(expectedPath.string());
    engine::ImageLoad actual = engine::loadImage(actualPath.string());
    ASSERT_TRUE(expected.image) << expected.error;
    ASSERT_TRUE(actual.image) << actual.error;
    ASSERT_EQ(actual.image->width, expected.image->width);
    ASSERT_EQ(actual.image->height, expected.image->height);
    // Small rasteriser or SVG library differences pass; a moved, missing or reordered sprite does not.
    double share = 0;
    double mean = meanDifference(*actual.image, *expected.image, share);
    EXPECT_LT(mean, 1.5) << "see " << actualPath;
    EXPECT_LT(share, 0.01) << "see " << actualPath;
}

TEST_F(RenderScene, PointerFindsTheTopmostDrawnPixel) {
    load(kScene);
    engine::SoftwareBackend target(160, 120);
    render().drawTo(target);
    auto at = [&](glm::vec2 p) {
        const engine::GameObject* o = engine::drawnObjectAt(render().drawer(), render().lastList(), p);
        return o ? o->name() : std::string("nothing");
    };
    // The held ball is centred at (110, 54) from the top-left; its picture's corner is clear.
    EXPECT_EQ(at({110, 54}), "Held");
    EXPECT_EQ(at({122.5f, 41.5f}), "Wall");
    EXPECT_EQ(at({2, 2}), "nothing");
}

TEST_F(RenderScene, SpritesOffScreenAddNoQuads) {
    load(kScene);
    obj("Held")->setLocalPosition({40, 0, -3});
    engine::SoftwareBackend target(160, 120);
    render().drawTo(target);
    for (const auto& d : render().drawer().lastDrawn()) EXPECT_EQ(d.quadCount, d.object->name() == "Held" ? 0u : 1u);
    // Rotated and just inside the edge still draws.
    obj("Held")->setLocalPosition({2.9f, 0, -3});
    obj("Held")->setLocalEulerAngles({0, 0, 45});
    render().drawTo(target);
    EXPECT_EQ(render().drawer().lastDrawn().back().quadCount, 1u);
}

TEST_F(RenderScene, OverlayDrawsOverTheSceneWithoutPhysics) {
    load(kScene);
    obj("Ball")->addComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* box = obj("Held")->addComponent<engine::BoxCollider2D>();
    box->size = {0.6f, 0.6f};
    box->isTrigger = true;
    engine::SoftwareBackend plain(160, 120), overlaid(160, 120);
    render().drawTo(plain);
    render().setOverlayVisible(true);
    render().setHoverPoint(glm::vec2{110, 66}); // over the held ball, from the bottom-left
    render().drawTo(overlaid);
    overlaid.savePng((fs::path(DH_BINARY_DIR) / "render_overlay_actual.png").string()); // to look at by eye
    engine::Image a = plain.snapshot(), b = overlaid.snapshot();
    // The trigger's outline (cyan) runs along the bottom of the held ball's box, y = 54 + 13.5.
    EXPECT_GT(b.at(110, 67)[2], 200);
    EXPECT_LT(b.at(110, 67)[0], 120);
    // The panel at the top-left darkens the wall; the scene elsewhere is untouched.
    EXPECT_LT(b.at(25, 20)[0], a.at(25, 20)[0]);
    EXPECT_EQ(std::vector<uint8_t>(b.at(0, 110), b.at(0, 110) + 4), std::vector<uint8_t>(a.at(0, 110), a.at(0, 110) + 4));
}

TEST_F(RenderScene, BadScreenshotRequestsAreLoggedNotFatal) {
    load(kScene);
    EXPECT_FALSE(engine::renderToPng(*game, 0, 120, (fs::path(DH_BINARY_DIR) / "x.png").string()));
    EXPECT_TRUE(engine::Log::contains("not positive"));
    EXPECT_FALSE(engine::renderToPng(*game, 16, 16, "/no/such/folder/shot.png"));
    EXPECT_TRUE(engine::Log::contains("/no/such/folder/shot.png"));
}

TEST_F(RenderScene, MissingSpriteFileIsAContentErrorNamingTheField) {
    auto errors = errorsOf(R"({"objects": [{"name": "Lamp",
        "components": [{"type": "SpriteRenderer", "sprite": "art/nope.svg"}]}]})");
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].field, "sprite");
    EXPECT_NE(errors[0].text().find("nope.svg"), std::string::npos);
}

} // namespace
