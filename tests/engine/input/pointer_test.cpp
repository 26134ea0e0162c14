/*
 * Checks how pointer events turn into component callbacks, by queueing raw events and running
 * frames. A custom picker chooses the object under a press from boxes given in world units; the
 * down, drags and up of that finger then go to the picked object, wherever the finger moves.
 * Probes log the calls as text for comparison. The picker and the resolution are static state, so
 * the fixture sets them before each test.
 */
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

#include "tests/support/game_fixture.h"

using namespace engine;

namespace {

// Records the pointer notifications it gets; its object counts as hit inside a box.
class PointerProbe : public Component {
    DH_COMPONENT(PointerProbe, Component)
public:
    Vec2 min{0}, max{0};
    std::vector<std::string> got;
    void onPointerDown(const PointerEvent& e) override { add("down", e); }
    void onPointerDrag(const PointerEvent& e) override { add("drag", e); }
    // A cancel arrives through the same callback as a lift, so the flag decides which word is
    // logged.
    void onPointerUp(const PointerEvent& e) override { add(e.cancelled ? "cancel" : "up", e); }
    void add(const char* what, const PointerEvent& e) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "%s %d %g,%g", what, e.fingerId, e.worldPosition.x, e.worldPosition.y);
        got.push_back(buf);
        EXPECT_EQ(e.target, &gameObject());
    }
};

// A second component on the same object must hear the same calls; a disabled one must not.
class Listener : public Component {
    DH_COMPONENT(Listener, Component)
public:
    int calls = 0;
    void onPointerDown(const PointerEvent&) override { ++calls; }
    void onPointerUp(const PointerEvent&) override { ++calls; }
};

class PointerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The picker set below captures this fixture, so the old one is kept here and put back in
        // TearDown; otherwise a picker pointing at a dead fixture would stay installed.
        savedPicker_ = Input::picker();
        Display::setResolution({1000, 1000});
        GameObject* camObject = game->createObject("Main Camera");
        camObject->setTag("MainCamera");
        camObject->setPosition({0, 0, -100});
        camObject->addComponent<Camera>()->orthographicSize = 5; // 100 px per world unit, centre at (500, 500)
        Input::setPicker([this](Vec2 p) {
            PointerPick pick;
            // No early exit: a later match overwrites an earlier one, so where boxes overlap the
            // last one found wins. With no match the pick keeps its default.
            for (PointerProbe* probe : game->findAll<PointerProbe>())
                if (probe->isActiveAndEnabled() && p.x >= probe->min.x && p.x <= probe->max.x &&
                    p.y >= probe->min.y && p.y <= probe->max.y)
                    pick.object = &probe->gameObject(); // later ones lie on top
            return pick;
        });
    }
    void TearDown() override {
        Input::setPicker(savedPicker_); // the physics area's own
        GameTest::TearDown();
    }
    PointerProbe* box(const char* name, Vec2 min, Vec2 max) {
        PointerProbe* p = game->createObject(name)->addComponent<PointerProbe>();
        p->min = min;
        p->max = max;
        return p;
    }
    Input::Picker savedPicker_;
    static void send(PointerAction a, int64_t id, float x, float y) {
        Input::pushEvent({a, PointerKey::touch(id), {x, y}});
    }
};

} // namespace

TEST_F(PointerTest, NotificationsGoToTheObjectPickedAtDown) {
    PointerProbe* left = box("Left", {-4, -1}, {-1, 1});
    PointerProbe* right = box("Right", {1, -1}, {4, 1});
    PointerProbe* over = box("OverRight", {3, -1}, {4, 1}); // on top of Right's right end
    Listener* extra = left->gameObject().addComponent<Listener>();
    Listener* off = left->gameObject().addComponent<Listener>();
    off->setEnabled(false);

    send(PointerAction::Down, 1, 300, 500); // world (-2, 0): Left
    send(PointerAction::Down, 2, 700, 500); // world (2, 0): Right
    frames(1);
    send(PointerAction::Move, 1, 900, 500); // drags onto Right's area: still Left's
    frames(1);
    frames(1);                              // resting fingers drag too
    send(PointerAction::Up, 1, 900, 500);
    send(PointerAction::Up, 2, 700, 500);
    frames(1);
    send(PointerAction::Down, 3, 850, 500); // world (3.5, 0): the top one
    frames(1);

    // The first number is the finger id, 0 for platform id 1. Dragging to pixel 900 gives x = (900
    // - 500) / 100 = 4, and the two drags come from the moving frame and the resting one.
    EXPECT_EQ(left->got, (std::vector<std::string>{"down 0 -2,0", "drag 0 4,0", "drag 0 4,0", "up 0 4,0"}));
    EXPECT_EQ(right->got, (std::vector<std::string>{"down 1 2,0", "drag 1 2,0", "drag 1 2,0", "up 1 2,0"}));
    EXPECT_EQ(over->got, (std::vector<std::string>{"down 0 3.5,0"}));
    // One down and one up; Listener does not count drags.
    EXPECT_EQ(extra->calls, 2);
    EXPECT_EQ(off->calls, 0);
    // Both earlier fingers have lifted, so the third press takes id 0 again.
    EXPECT_EQ(Input::pointerTarget(0), &over->gameObject());
}

TEST_F(PointerTest, NothingPickedDestroyedTargetAndCancel) {
    PointerProbe* a = box("A", {-1, -1}, {1, 1});
    send(PointerAction::Down, 1, 100, 100); // empty space
    send(PointerAction::Down, 2, 500, 500);
    frames(1);
    // A press on empty space still takes finger id 0, which is why the press on A is finger 1.
    EXPECT_EQ(Input::pointerTarget(0), nullptr);
    EXPECT_EQ(Input::pointerTarget(1), &a->gameObject());
    game->destroy(&a->gameObject());
    frames(1); // destroyed at the end of this frame
    send(PointerAction::Move, 2, 510, 500);
    frames(1);
    EXPECT_EQ(Input::pointerTarget(1), nullptr);

    PointerProbe* b = box("B", {-1, -1}, {1, 1});
    send(PointerAction::Down, 3, 500, 500);
    frames(1);
    Input::cancelAll();
    frames(1);
    ASSERT_FALSE(b->got.empty());
    EXPECT_EQ(b->got.back().substr(0, 6), "cancel");
    // The first two presses were never lifted, so with the third one three pointers are open when
    // cancelAll runs.
    EXPECT_EQ(Input::touchCount(), 3) << "all three listed as Cancelled this frame";
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}
