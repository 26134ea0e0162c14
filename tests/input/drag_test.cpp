// The drag controller driven by fingers: binding by layer, independent
// fingers up to ten, held-object bounds, background pans within the
// per-display limits, and the UI rule.
#include "characters/doll_controller.h"
#include "props/prop_controller.h"
#include "tests/input/input_scene.h"

#include <algorithm>
#include <cmath>

namespace input_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// A character: kinematic body, pick collider on layer 12, drawn on Floor01.
std::string doll(const std::string& name, Vec2 at, const std::string& extra = "") {
    // The text of extra is pasted straight after the last field of the Doll_Controller, so it must
    // be empty or begin with a comma. The box is centred on the body: a doll at (-3, 0) can be
    // picked from x -3.5 to -2.5 and y -1 to 1, which decides where a test may put its finger.
    return R"({"name": ")" + name + R"(", "layer": "LayerDoll", "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(, -15],
      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                     {"type": "BoxCollider2D", "size": [1, 2], "isTrigger": true},
                     {"type": "SortingGroup", "sortingLayerName": "Floor01"},
                     {"type": "Doll_Controller", "myRigidbody2D": ".")" +
           extra + "}]}";
}

// Here extra goes into the Prop_Controller, again with its own leading comma. A prop stands at z
// -14, one unit farther from the camera at z -100 than a doll at -15, so where both lie under a
// finger it is the sorting layer, not the depth, that puts the prop in front.
std::string prop(const std::string& name, Vec2 at, const std::string& layer = "Floor02",
                 const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "layer": "LayerProp", "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + R"(, -14],
      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                     {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
                     {"type": "SortingGroup", "sortingLayerName": ")" +
           layer + R"("}, {"type": "Prop_Controller")" + extra + "}]}";
}

// Spans x -200 to 200 and y -30 to 30 behind the dolls and props, so a finger that meets nothing
// else still lands on it after the camera has panned or gone down with the drawer.
const std::string kPanSurface = R"({"name": "Backdrop", "layer": "LayerPanSurface", "position": [0, 0, 0],
    "components": [{"type": "BoxCollider2D", "size": [400, 60], "isTrigger": true}]})";

std::string scene(std::initializer_list<std::string> objects) {
    std::string s = R"({"objects": [)";
    bool first = true;
    for (const std::string& o : objects) {
        s += (first ? "" : ", ") + o;
        first = false;
    }
    return s + "]}";
}

// Dereferences without a check: the object must exist and carry a Doll_Controller, so this is not
// for props.
Doll_Controller& dollOf(engine::GameObject* o) { return *o->getComponent<Doll_Controller>(); }

class Drag : public InputScene {};

TEST_F(Drag, TwoFingersDragTwoCharactersEachKeepingItsGripPoint) {
    build(scene({kPanSurface, doll("Anna", {-3, 0}), doll("Ben", {3, 0})}));
    // Anna gripped near her top right corner, Ben at his centre.
    down(0, {-2.6f, 0.8f});
    down(1, {3.0f, 0.0f});
    step();
    EXPECT_TRUE(dollOf(obj("Anna")).isSelected);
    EXPECT_TRUE(dollOf(obj("Ben")).isSelected);

    // Anna was gripped at (-2.6, 0.8) while standing at (-3, 0), an offset of (0.4, 0.8). With the
    // finger at (-6, 2) she must therefore stand at (-6.4, 1.2). Ben was gripped at his centre, so
    // he lands on the finger itself.
    move(0, {-6.0f, 2.0f});
    move(1, {5.0f, -3.0f});
    step();
    Vec3 anna = obj("Anna")->position(), ben = obj("Ben")->position();
    EXPECT_NEAR(anna.x, -6.4f, 1e-3f);
    EXPECT_NEAR(anna.y, 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(anna.z, -3.0f) << "held objects stand at z -3";
    EXPECT_NEAR(ben.x, 5.0f, 1e-3f);
    EXPECT_NEAR(ben.y, -3.0f, 1e-3f);
    EXPECT_NEAR(cameraPos().x, 0.0f, 1e-6f) << "a drag is not a pan";

    up(0);
    move(1, {6.0f, -2.0f});
    step();
    EXPECT_FALSE(dollOf(obj("Anna")).isSelected);
    EXPECT_TRUE(dollOf(obj("Ben")).isSelected);
    EXPECT_NEAR(obj("Ben")->position().x, 6.0f, 1e-3f);
    EXPECT_EQ(input().bindings[0].get(), nullptr);
}

TEST_F(Drag, APropHangsBelowTheFingerByItsMoveUpBy) {
    build(scene({kPanSurface, prop("Cup", {0, 0}), prop("Spoon", {4, 0}, "Floor02", R"(, "moveUpBy": -2.5)")}));
    down(0, {0.2f, 0.1f});
    down(1, {4.0f, 0.0f});
    step();
    // The cup was pressed off centre at (0.2, 0.1), yet must end at x 1.0 and not 0.8: a prop does
    // not keep its grip point as a doll does. Its height is 1 + 1 = 2 with the default moveUpBy,
    // and the spoon's is 1 + 2.5 = 3.5.
    move(0, {1.0f, 1.0f});
    move(1, {3.0f, 1.0f});
    step();
    // The held point is the finger minus (0, moveUpBy): above the finger by default.
    EXPECT_NEAR(obj("Cup")->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(obj("Cup")->position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(obj("Spoon")->position().y, 3.5f, 1e-3f);
    EXPECT_FLOAT_EQ(obj("Spoon")->position().z, -3.0f);
}

TEST_F(Drag, TenFingersHoldTenObjectsAndAnEleventhBindsNothing) {
    std::vector<std::string> objects{kPanSurface};
    for (int i = 0; i < 11; ++i) {
        // The objects stand two units apart from x -10 to 10 and their boxes are one unit wide, so
        // no finger can meet two of them. The eleventh, D10, is a doll at x 10.
        Vec2 at{-10.0f + 2.0f * i, 0.0f};
        objects.push_back(i % 2 ? prop("P" + std::to_string(i), at) : doll("D" + std::to_string(i), at));
    }
    // scene() takes an initializer list, whose length is fixed where it is written, so this list
    // built at run time is joined by hand.
    std::string s = R"({"objects": [)";
    for (size_t i = 0; i < objects.size(); ++i) s += (i ? ", " : "") + objects[i];
    build(s + "]}");
    auto name = [](int i) { return (i % 2 ? "P" : "D") + std::to_string(i); };

    for (int i = 0; i < 11; ++i) down(i, {-10.0f + 2.0f * i, 0.0f});
    step();
    // Each finger goes to a height of its own, -2.0 for finger 0 down to -2.9 for finger 9, so
    // following the wrong finger would show in y as well as in x. P9 must end at -2.9 + 1 = -1.9.
    for (int i = 0; i < 11; ++i) move(i, {-10.0f + 2.0f * i, -2.0f - 0.1f * i});
    step();
    for (int i = 0; i < 10; ++i) {
        Vec3 p = obj(name(i))->position();
        EXPECT_NEAR(p.x, -10.0f + 2.0f * i, 1e-3f) << name(i);
        // Props hang one unit above their finger; characters were gripped at their centre.
        EXPECT_NEAR(p.y, -2.0f - 0.1f * i + (i % 2 ? 1.0f : 0.0f), 1e-3f) << name(i);
        EXPECT_FLOAT_EQ(p.z, -3.0f) << name(i);
    }
    EXPECT_NEAR(obj("D10")->position().y, 0.0f, 1e-6f) << "finger id 10 is outside the table";
    EXPECT_FLOAT_EQ(obj("D10")->position().z, -15.0f);
    EXPECT_FALSE(dollOf(obj("D10")).isSelected);

    for (int i = 0; i < 11; ++i) up(i);
    step();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(input().bindings[i].get(), nullptr);
    EXPECT_FALSE(dollOf(obj("D0")).isSelected);
}

TEST_F(Drag, HeldObjectsStayInsideTheirBounds) {
    struct Case {
        const char* what;
        bool isDoll, trolley, drawerOpen;
        // The y at which the object must stop when the finger goes below it. Pushing a trolley
        // raises the limit by 2, from -6.5 to -4.5, and an open drawer lowers it by the camera's
        // drop of 5.2, so -6.5 becomes -11.7 and -4.5 becomes -9.7.
        float lowest;
    } cases[] = {
        {"character", true, false, false, -6.5f},
        {"character pushing a trolley", true, true, false, -4.5f},
        {"prop", false, false, false, -6.5f},
        {"character, drawer open", true, false, true, -11.7f},
        {"character pushing a trolley, drawer open", true, true, true, -9.7f},
        {"prop, drawer open", false, false, true, -11.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case keeps a trolley flag or an open drawer from leaking into the
        // next one. The prop gets moveUpBy 0 so that its held point is the finger itself and it
        // can share the doll's expected numbers.
        build(scene({kPanSurface, c.isDoll ? doll("Held", {0, 0}) : prop("Held", {0, 0}, "Floor02",
                                                                                R"(, "moveUpBy": 0)")}));
        if (c.trolley) dollOf(obj("Held")).isPushingTrolley = true;
        if (c.drawerOpen) {
            camera().OpenCharacterDrawer();
            // Forty frames of 0.02 s give the camera 0.8 s to slide down. The assertion stops the
            // test if it has not arrived, since the points below are worked out from its height.
            step(40);
            ASSERT_NEAR(cameraPos().y, -5.2f, 1e-4f);
        }
        Vec2 start(0.0f, 0.0f);
        down(0, start);
        step();
        float bottom = cameraPos().y - 7.9f; // the lowest point the screen shows, nearly
        move(0, {3.0f, bottom});
        step();
        EXPECT_NEAR(obj("Held")->position().y, c.lowest, 1e-4f);
        EXPECT_NEAR(obj("Held")->position().x, 3.0f, 1e-3f);
        // x 13 is still on the screen, which reaches 14.2, but beyond the limit of 10. The height
        // depends on the drawer: closed, the finger is at 7.9 and the object stops at 6; open, the
        // finger is at -5.2 + 7.9 = 2.7 and the object simply follows.
        move(0, {13.0f, cameraPos().y + 7.9f});
        step();
        EXPECT_NEAR(obj("Held")->position().x, 10.0f, 1e-5f) << "pinned at xScreenMax";
        EXPECT_NEAR(obj("Held")->position().y, std::min(6.0f, cameraPos().y + 7.9f), 1e-4f)
            << "pinned at yScreenMax where the screen reaches it";
        move(0, {-13.0f, 0.0f});
        step();
        EXPECT_NEAR(obj("Held")->position().x, -10.0f, 1e-5f) << "pinned at xScreenMin";
        up(0);
        step();
    }
}

TEST_F(Drag, PickingTakesWhatIsDrawnOnTopAndIgnoresOtherLayers) {
    // The cup is drawn in front of Anna; the floor strip draws nothing and
    // stands in front of the backdrop.
    build(scene({kPanSurface, doll("Anna", {0, 0}), prop("Cup", {0.5f, 0.5f}),
                 R"({"name": "Floor", "layer": "LayerFloor", "position": [6, -2, -20],
                     "components": [{"type": "BoxCollider2D", "size": [4, 0.5], "isTrigger": true}]})"}));
    // The cup covers x and y from 0 to 1, and Anna x -0.5 to 0.5 and y -1 to 1, so (0.2, 0.6) lies
    // on both while (-0.3, -0.5) lies on Anna alone.
    down(0, {0.2f, 0.6f}); // cup over Anna
    down(1, {-0.3f, -0.5f}); // Anna alone
    down(2, {6.0f, -2.0f}); // floor over the backdrop: not pickable, and no pan
    step();
    EXPECT_EQ(input().bindings[0].get(), obj("Cup"));
    EXPECT_EQ(input().bindings[1].get(), obj("Anna"));
    EXPECT_EQ(input().bindings[2].get(), nullptr);
    move(2, {2.0f, -2.0f});
    step();
    EXPECT_NEAR(cameraPos().x, 0.0f, 1e-6f);
}

TEST_F(Drag, ADestroyedHeldObjectLeavesAnEmptySlot) {
    build(scene({kPanSurface, prop("Cup", {0, 0})}));
    down(0, {0.0f, 0.0f});
    step();
    // The finger is still down when its object goes, so the move and the lift that follow act on a
    // slot whose object no longer exists. The camera check at the end shows that the finger does
    // not turn into a pan either.
    game->destroy(obj("Cup"));
    move(0, {2.0f, 1.0f});
    step();
    up(0);
    step();
    EXPECT_EQ(input().bindings[0].get(), nullptr);
    EXPECT_NEAR(cameraPos().x, 0.0f, 1e-6f);
}

TEST_F(Drag, ACancelledFingerLetsGoOfItsCharacter) {
    build(scene({kPanSurface, doll("Anna", {0, 0})}));
    down(0, {0.0f, 0.0f});
    step();
    move(0, {2.0f, 1.0f});
    step();
    engine::Input::cancelAll(); // the window lost focus
    step();
    EXPECT_FALSE(dollOf(obj("Anna")).isSelected) << "not left hanging in its held state";
    EXPECT_EQ(input().bindings[0].get(), nullptr);
}

// Pan limits: the 4:3 limits -4 and 6 narrow on wider displays.
struct PanCase {
    glm::ivec2 display;
    float left, right;
};
class Pan : public InputScene, public ::testing::WithParamInterface<PanCase> {};

TEST_P(Pan, TheBackgroundPansWithTheFingerUpToTheLimitsOfTheDisplay) {
    const PanCase& c = GetParam();
    build(scene({kPanSurface}), c.display);
    EXPECT_FLOAT_EQ(input().LeftEdgeBoundary, c.left);
    EXPECT_FLOAT_EQ(input().RightEdgeBoundary, c.right);
    EXPECT_FLOAT_EQ(camera().leftScreenLimit, c.left) << "the camera's edge limits use the same bands";
    EXPECT_FLOAT_EQ(camera().rightScreenLimit, c.right);

    // Dragging the background left by 0.5 moves the camera right by 0.5: the
    // point under the finger stays under it.
    down(0, {0.0f, 1.0f});
    step();
    move(0, {-0.5f, 2.0f});
    step();
    // The wanted 0.5 is not allowed on each display: at 2:1 both limits are 1, so the camera must
    // stand at 1.
    EXPECT_NEAR(cameraPos().x, std::clamp(0.5f, c.left, c.right), 1e-4f);
    EXPECT_FLOAT_EQ(cameraPos().y, 0.0f);
    EXPECT_FLOAT_EQ(cameraPos().z, -100.0f);
    // Far left of the screen: the camera would go to 0.5 + 10, past the right limit.
    move(0, {-9.5f, 2.0f});
    step();
    EXPECT_FLOAT_EQ(cameraPos().x, c.right);
    up(0);
    step();
    down(0, {-6.0f, 0.0f});
    step();
    // The finger crosses from x -6 to 6 right of the camera, a distance of camera x + 12. That
    // would put the camera at -12 wherever it began, beyond each left limit in the table.
    move(0, {cameraPos().x + 6.0f, 0.0f});
    step();
    EXPECT_FLOAT_EQ(cameraPos().x, c.left);
}

// The displays of exactly 1.4, 1.6 and 1.8 pin down that a band includes its upper end: 1.6 still
// gets -2 and 4, not -1 and 3. Above 1.8 the two limits meet at 1 and no panning is left.
INSTANTIATE_TEST_SUITE_P(Displays, Pan,
                         ::testing::Values(PanCase{{1024, 768}, -4.0f, 6.0f},  // 4:3
                                           PanCase{{1400, 1000}, -4.0f, 6.0f}, // exactly 1.4
                                           PanCase{{1500, 1000}, -2.0f, 4.0f}, // 1.5
                                           PanCase{{1600, 1000}, -2.0f, 4.0f}, // exactly 1.6
                                           PanCase{{1280, 720}, -1.0f, 3.0f},  // 16:9
                                           PanCase{{1800, 1000}, -1.0f, 3.0f}, // exactly 1.8
                                           PanCase{{2000, 1000}, 1.0f, 1.0f})); // 2:1

TEST_F(Drag, PanningWithTheDrawerOpenKeepsTheCameraDown) {
    build(scene({kPanSurface}));
    camera().OpenCharacterDrawer();
    step(40);
    down(0, {0.0f, -3.0f});
    step();
    move(0, {-1.0f, -3.0f});
    step();
    EXPECT_NEAR(cameraPos().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cameraPos().y, -5.2f);
}

TEST_F(Drag, AFingerThatBeginsOnTheInterfaceHoldsBackTheTouchesAfterItForOneFrame) {
    build(scene({kPanSurface, doll("Anna", {-3, 0}), doll("Ben", {3, 0}),
                 R"({"name": "Button", "components": [{"type": "UIElement", "anchor": "BottomLeft",
                     "offset": [0, 0], "size": [100, 100], "pivot": [0, 0]}]})"}));
    // Fingers get the smallest free id: the button finger will come before Ben's.
    down(0, {-3.0f, 0.0f});
    down(1, {3.0f, 0.0f});
    step();
    // Lifting finger 0 frees the smallest id for the button finger pressed next, so that its touch
    // is handled before Ben's.
    up(0);
    step();
    // Pushed directly because down() takes world points, while the button is laid out in pixels:
    // it is 100 by 100, and (50, 50) is its middle.
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(9), Vec2(50.0f, 50.0f)});
    move(1, {4.0f, 1.0f});
    step();
    EXPECT_NEAR(obj("Ben")->position().x, 3.0f, 1e-4f) << "held back this frame";
    move(1, {4.5f, 1.0f});
    step();
    EXPECT_NEAR(obj("Ben")->position().x, 4.5f, 1e-4f) << "follows again in the next frame";

    // A lift held back the same way still releases: the finger has no next frame.
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(9), Vec2(50.0f, 50.0f)});
    step();
    // The button finger was lifted a frame earlier so that this press counts as a new beginning,
    // in the same frame as Ben's lift.
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(9), Vec2(50.0f, 50.0f)});
    up(1);
    step();
    EXPECT_FALSE(dollOf(obj("Ben")).isSelected);
    EXPECT_EQ(input().bindings[1].get(), nullptr);
}

} // namespace
} // namespace input_test
