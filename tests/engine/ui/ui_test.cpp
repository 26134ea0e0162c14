/*
 * Checks the UI from its layout arithmetic up to finished pictures: where anchored rects land,
 * which element a point hits, how much of an image a fill leaves visible, what goes into the draw
 * list and when a button calls its target. The fixture's helpers create elements and queue
 * touches, and running frames lets the game handle those touches. Layout and touch positions are
 * y-up pixels, while draw lists and images run y-down, so expected numbers change direction
 * between tests. Picker and resolution are shared beyond one game and are put back in TearDown.
 */
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_fill.h"
#include "engine/ui/ui_font.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include "tests/support/game_fixture.h"

#include <filesystem>
#include <unistd.h>

using namespace engine;

namespace {

// Logs what reaches it, in order and with arguments, so a test can compare the whole history at
// once. Buttons find the three ops through the names given in describe(), while pointer events
// arrive through the override, which makes a scene hit and a button call distinguishable.
class Clicker : public Component {
    DH_COMPONENT(Clicker, Component)
public:
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Name(std::string s) { calls.push_back("Name " + s); }
    void onPointerDown(const PointerEvent&) override { calls.push_back("pointer down"); }
    static void describe(Describe<Clicker>& d) {
        d.op("Hit", &Clicker::Hit);
        d.op("Add", &Clicker::Add);
        d.op("Name", &Clicker::Name);
    }
};

class UITest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedPicker_ = Input::picker();
    }
    Input::Picker savedPicker_;
    void TearDown() override {
        Input::setPicker(savedPicker_); // the physics area's own
        Display::setResolution(Display::defaultResolution);
        GameTest::TearDown();
    }
    // Leaves the pivot at its default, the centre of the rect: a 100 px element at TopRight with
    // offset (-60, -60) has its middle, not its corner, 60 px in. Callers that want another pivot
    // set it on the returned element. The game owns the element, and a null parent makes its
    // object top-level.
    template <class T> T* element(const char* name, UIAnchor anchor, Vec2 offset, Vec2 size, GameObject* parent = nullptr) {
        T* e = game->createObject(name, parent)->addComponent<T>();
        e->anchor = anchor;
        e->offset = offset;
        e->size = size;
        return e;
    }
    void touch(PointerAction a, float x, float y, int64_t id = 1) { Input::pushEvent({a, PointerKey::touch(id), {x, y}}); }
};

void expectRect(const UIRect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3);
    EXPECT_NEAR(r.min.y, min.y, 1e-3);
    EXPECT_NEAR(r.max.x, max.x, 1e-3);
    EXPECT_NEAR(r.max.y, max.y, 1e-3);
}

} // namespace

TEST(UILayout, AnchorsPivotsAndStretch) {
    UIRect frame{{0, 0}, {1000, 500}};
    struct Case {
        UIAnchor anchor;
        Vec2 offset, pivot;
        Vec2 min, max;
    };
    // The anchor gives a point on the frame, the offset moves it, and the pivot says which part of
    // the rect sits there. TopRight: (1000, 500) + (-60, -60) = (940, 440), and a centred 100 px
    // rect runs from (890, 390) to (990, 490). Stretch is the exception: the offset becomes an
    // inset on both sides, so (10, 20) leaves (10, 20) to (990, 480), and size and pivot play no
    // part.
    const Case cases[] = {
        {UIAnchor::TopLeft, {10, -10}, {0, 1}, {10, 390}, {110, 490}},
        {UIAnchor::Top, {0, 0}, {0.5f, 0.5f}, {450, 450}, {550, 550}},
        {UIAnchor::TopRight, {-60, -60}, {0.5f, 0.5f}, {890, 390}, {990, 490}},
        {UIAnchor::Left, {0, 0}, {0, 0.5f}, {0, 200}, {100, 300}},
        {UIAnchor::Center, {5, 5}, {0.5f, 0.5f}, {455, 205}, {555, 305}},
        {UIAnchor::Right, {0, 0}, {1, 0.5f}, {900, 200}, {1000, 300}},
        {UIAnchor::BottomLeft, {0, 0}, {0, 0}, {0, 0}, {100, 100}},
        {UIAnchor::Bottom, {0, 20}, {0.5f, 0}, {450, 20}, {550, 120}},
        {UIAnchor::BottomRight, {0, 0}, {1, 0}, {900, 0}, {1000, 100}},
        {UIAnchor::Stretch, {10, 20}, {0.5f, 0.5f}, {10, 20}, {990, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.anchor));
        expectRect(layoutRect(c.anchor, c.offset, {100, 100}, c.pivot, frame, 1.0f), c.min, c.max);
    }
    // Scale multiplies offsets and sizes, not the anchor point.
    expectRect(layoutRect(UIAnchor::BottomRight, {-10, 10}, {100, 50}, {1, 0}, frame, 2.0f), {780, 20}, {980, 120});
    // The last argument blends the width ratio (0) with the height ratio (1). At 2560x720 the
    // ratios are 2 and 1, and halfway gives sqrt(2), not 1.5: the blend is geometric, so a
    // doubling and a halving would cancel out.
    EXPECT_FLOAT_EQ(canvasScale({2560, 1440}, {1280, 720}, 1.0f), 2.0f);
    EXPECT_FLOAT_EQ(canvasScale({2560, 720}, {1280, 720}, 0.0f), 2.0f);
    EXPECT_NEAR(canvasScale({2560, 720}, {1280, 720}, 0.5f), std::sqrt(2.0f), 1e-5);
}

TEST_F(UITest, HitTestsFollowCornersAtEveryAspectRatio) {
    // Reference 1280x720 scaled with the height: a 100 px button 60 px in from the top-right
    // corner, a 200x80 bar at the bottom centre, and a child inside the button.
    auto* button = element<UIImage>("Generator", UIAnchor::TopRight, {-60, -60}, {100, 100});
    auto* bar = element<UIImage>("Bar", UIAnchor::Bottom, {0, 10}, {200, 80});
    bar->pivot = {0.5f, 0};
    auto* label = element<UIText>("Label", UIAnchor::BottomLeft, {0, 0}, {50, 20}, &button->gameObject());
    label->pivot = {0, 0};
    label->text = "GO";

    for (glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2560, 1440),
                              glm::ivec2(2436, 1125), glm::ivec2(768, 1024)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        Display::setResolution(screen);
        // The expected scale depends on the height alone, so the narrow and portrait sizes would
        // expose a layout that uses the width. At 768x1024 it is about 1.42, which puts the
        // button's centre about 85 px in from the corner.
        float s = float(screen.y) / 720.0f;
        Vec2 w(screen);
        Vec2 c = w - Vec2(60 * s);
        expectRect(button->rect(), c - Vec2(50 * s), c + Vec2(50 * s));
        expectRect(label->rect(), c - Vec2(50 * s), c - Vec2(50 * s) + Vec2(50, 20) * s);
        expectRect(bar->rect(), {w.x / 2 - 100 * s, 10 * s}, {w.x / 2 + 100 * s, 90 * s});

        EXPECT_TRUE(UI::isPointerOverUI(c));
        // The half width is 50 reference pixels, so 49 and 51 test either side of the edge at each
        // scale.
        EXPECT_TRUE(UI::isPointerOverUI(c + Vec2(49 * s)));
        EXPECT_FALSE(UI::isPointerOverUI(c + Vec2(51 * s, 0)));
        EXPECT_TRUE(UI::isPointerOverUI(Vec2(w.x / 2, 50 * s)));
        EXPECT_FALSE(UI::isPointerOverUI(Vec2(w.x / 2, 95 * s)));
        EXPECT_FALSE(UI::isPointerOverUI(w * 0.5f)) << "the middle of the screen is free";
        // This point is 5 reference pixels inside the button's lower-left corner, where the 50x20
        // label also lies. The label is a child of the button and would win if texts took hits.
        EXPECT_EQ(UI::elementAt(c - Vec2(45 * s)), button) << "texts are not hit targets";
    }
    // The display is still 768x1024 from the last pass, where the bar would span about 14 to 128
    // px in height. Height 50 is therefore free only because the bar is inactive.
    bar->gameObject().setActive(false);
    EXPECT_FALSE(UI::isPointerOverUI(Vec2(Display::width() / 2.0f, 50)));

    // An animation sliding the button down and shrinking it moves its rect (and its child's).
    Display::setResolution({1280, 720});
    button->gameObject().setLocalPosition({0, -200, 0});
    button->gameObject().setLocalScale({0.5f, 0.5f, 1});
    // The anchored centre (1220, 660) moves down 200 to (1220, 460), and half scale leaves 25 px
    // on each side of it. The label hangs on the button's bottom-left corner, so its left edge
    // follows to 1195.
    expectRect(button->rect(), {1195, 435}, {1245, 485});
    EXPECT_FLOAT_EQ(label->rect().min.x, 1195);
}

TEST_F(UITest, OverUIPerFingerAndPointersDoNotPickThroughIt) {
    Display::setResolution({1280, 720});
    element<UIImage>("Panel", UIAnchor::BottomLeft, {0, 0}, {200, 200})->pivot = {0, 0};
    Clicker* scene = game->createObject("Scene")->addComponent<Clicker>();
    // Hits the scene object wherever it is asked, so a finger without a target must have been
    // stopped by the UI. The lambda refers to a local of this test; TearDown replaces it before a
    // later test could call it.
    Input::setPicker([&](Vec2) { return PointerPick{&scene->gameObject(), nullptr}; });
    touch(PointerAction::Down, 100, 100, 1); // over the panel
    touch(PointerAction::Down, 600, 400, 2);
    frames(1);
    // The argument is the finger's index in order of touching, not its id: ids 1 and 2 are fingers
    // 0 and 1 here.
    EXPECT_TRUE(UI::isPointerOverUI(0));
    EXPECT_FALSE(UI::isPointerOverUI(1));
    EXPECT_FALSE(UI::isPointerOverUI(7)) << "no such finger";
    EXPECT_EQ(Input::pointerTarget(0), nullptr);
    EXPECT_EQ(Input::pointerTarget(1), &scene->gameObject());
    EXPECT_EQ(scene->calls, std::vector<std::string>{"pointer down"});
}

TEST(UIFillTest, WhatEachFillShows) {
    struct Case {
        UIFill fill;
        Vec2 uv;
        bool shown;
    };
    using M = UIFillMethod;
    using O = UIFillOrigin;
    // Points are given with y up, so (0.5, 0.1) is near six o'clock. Going clockwise from Left,
    // twelve o'clock comes at 0.25, three at 0.5 and six at 0.75: an amount of 0.76 just reaches
    // that point, while 0.70 falls short of (0.45, 0.1), which lies at about 0.77. Amounts beyond
    // 0 to 1 act like the nearer end, and None ignores the amount altogether.
    const Case cases[] = {
        {{M::None, 0.0f}, {0.9f, 0.9f}, true},
        {{M::Horizontal, 0.25f, O::Left}, {0.2f, 0.5f}, true},
        {{M::Horizontal, 0.25f, O::Left}, {0.3f, 0.5f}, false},
        {{M::Horizontal, 0.25f, O::Right}, {0.8f, 0.5f}, true},
        {{M::Horizontal, 0.25f, O::Right}, {0.7f, 0.5f}, false},
        {{M::Horizontal, 1.5f, O::Left}, {0.99f, 0.5f}, true},
        {{M::Horizontal, -1.0f, O::Left}, {0.01f, 0.5f}, false},
        // Radial from six o'clock: clockwise reaches nine o'clock (left) after a quarter.
        {{M::Radial360, 0.25f, O::Bottom, true}, {0.1f, 0.45f}, true},
        {{M::Radial360, 0.25f, O::Bottom, true}, {0.9f, 0.45f}, false},
        {{M::Radial360, 0.25f, O::Bottom, false}, {0.9f, 0.45f}, true},
        {{M::Radial360, 0.25f, O::Bottom, false}, {0.1f, 0.45f}, false},
        {{M::Radial360, 0.5f, O::Top, true}, {0.9f, 0.5f}, true},
        {{M::Radial360, 0.5f, O::Top, true}, {0.1f, 0.5f}, false},
        {{M::Radial360, 0.76f, O::Left, true}, {0.5f, 0.1f}, true},
        {{M::Radial360, 0.70f, O::Left, true}, {0.45f, 0.1f}, false},
        {{M::Radial360, 0.0f}, {0.5f, 0.1f}, false},
        {{M::Radial360, 1.0f}, {0.5f, 0.1f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fill.covers(c.uv), c.shown)
            << "method " << int(c.fill.method) << " amount " << c.fill.amount << " origin " << int(c.fill.origin)
            << (c.fill.clockwise ? " cw" : " ccw") << " at " << c.uv.x << "," << c.uv.y;

    Image solid(100, 100);
    // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 touches alpha
    // alone. A fill hides pixels by clearing their alpha, which is what the counter below relies
    // on.
    for (size_t i = 3; i < solid.pixels.size(); i += 4) solid.pixels[i] = 255;
    auto opaque = [](const Image& img) {
        int n = 0;
        for (size_t i = 3; i < img.pixels.size(); i += 4) n += img.pixels[i] != 0;
        return n;
    };
    // 30 of 100 columns by 100 rows is exactly 3000. Radial edges cut across pixels, so those
    // counts get a margin around their share of the 10000: half is 5000, an eighth is 1250.
    EXPECT_EQ(opaque(*applyFill(solid, {M::Horizontal, 0.3f, O::Left})), 3000);
    EXPECT_NEAR(opaque(*applyFill(solid, {M::Radial360, 0.5f, O::Bottom})), 5000, 100);
    EXPECT_NEAR(opaque(*applyFill(solid, {M::Radial360, 0.125f, O::Top})), 1250, 100);
    // The left column is hidden by a fill from the right, the right one shown.
    auto right = applyFill(solid, {M::Horizontal, 0.5f, O::Right});
    EXPECT_EQ(right->at(0, 50)[3], 0);
    EXPECT_EQ(right->at(99, 50)[3], 255);
}

TEST_F(UITest, ImagesDrawWithTheirFill) {
    Display::setResolution({1280, 720});
    auto* plain = element<UIImage>("Plain", UIAnchor::Center, {0, 0}, {100, 100});
    DrawList list;
    UI::draw(*game, list, {1280, 720});
    ASSERT_EQ(list.commands().size(), 1u);
    // Without a sprite the image is a plain coloured shape made of triangles; textured quads
    // appear once a sprite is set below.
    EXPECT_EQ(list.commands()[0].kind, DrawList::Kind::Triangles);
    plain->fillMethod = UIFillMethod::Radial360;
    plain->fillAmount = 0;
    list.clear();
    UI::draw(*game, list, {1280, 720});
    EXPECT_TRUE(list.empty()) << "an empty fill draws nothing";

    auto pixels = std::make_shared<Image>(10, 10);
    for (size_t i = 0; i < pixels->pixels.size(); ++i) pixels->pixels[i] = 255;
    auto sprite = std::make_shared<Sprite>("dial.png", pixels, SpriteMeta{});
    plain->sprite = Asset<Sprite>(sprite, "dial.png");
    plain->fillMethod = UIFillMethod::Horizontal;
    plain->fillAmount = 0.5f;
    plain->color = Color::rgba(1, 0, 0, 1);
    list.clear();
    UI::draw(*game, list, {1280, 720});
    ASSERT_EQ(list.quads().size(), 1u);
    const TexturedQuad& q = list.quads()[0];
    // The colour travels with the quad as a tint and is not painted into the filled picture.
    EXPECT_EQ(q.tint, Color::rgba(1, 0, 0, 1));
    EXPECT_EQ(q.topLeft, Vec2(590, 310)) << "y-down pixels";
    EXPECT_EQ(q.bottomLeft, Vec2(590, 410));
    // Half of 10 columns leaves 0 to 4 visible and clears 5 to 9. The quad itself keeps the full
    // 100 px, so the fill lives in the picture and not in the corners.
    EXPECT_EQ(q.image->at(4, 5)[3], 255);
    EXPECT_EQ(q.image->at(5, 5)[3], 0);
    // Copied out because q refers into the list, which is about to be cleared. Comparing addresses
    // then shows whether the filled picture was reused or built again.
    const Image* first = q.image;
    list.clear();
    UI::draw(*game, list, {1280, 720});
    EXPECT_EQ(list.quads()[0].image, first) << "an unchanged fill is not remade";
    plain->fillAmount = 1;
    list.clear();
    UI::draw(*game, list, {1280, 720});
    EXPECT_EQ(list.quads()[0].image, &sprite->image()) << "a full fill draws the picture itself";
}

TEST_F(UITest, TextDrawsInsideItsRect) {
    Display::setResolution({1280, 720});
    auto* t = element<UIText>("Count", UIAnchor::Center, {0, 0}, {300, 100});
    t->text = "20\nok";
    t->fontSize = 28;
    DrawList list;
    UI::draw(*game, list, {1280, 720});
    ASSERT_FALSE(list.vertices().empty());
    // The 300x100 rect is centred on (640, 360), which gives 490 to 790 across and 310 to 410
    // down. Testing each vertex catches a glyph that sticks out even partly.
    for (Vec2 v : list.vertices()) {
        EXPECT_GE(v.x, 490);
        EXPECT_LE(v.x, 790);
        EXPECT_GE(v.y, 310);
        EXPECT_LE(v.y, 410);
    }
    size_t twoLines = list.vertices().size();
    t->text = "20";
    list.clear();
    UI::draw(*game, list, {1280, 720});
    EXPECT_LT(list.vertices().size(), twoLines);
    EXPECT_NE(UIFont::glyph('a'), nullptr);
}

TEST_F(UITest, ButtonsClickOnReleaseOverThemWithTheirArgument) {
    Display::setResolution({1280, 720});
    Clicker* target = game->createObject("Target")->addComponent<Clicker>();
    // Centred at scale 1, the button covers 590 to 690 in x. Below, 640 and 650 are therefore on
    // it and 900 is off.
    auto* image = element<UIImage>("AddButton", UIAnchor::Center, {0, 0}, {100, 100});
    UIButton* button = image->gameObject().addComponent<UIButton>();
    button->target = &target->gameObject();
    button->operation = "Add";
    button->argument = UIArgument::Int;
    button->intArgument = 3;

    touch(PointerAction::Down, 640, 360);
    frames(1);
    EXPECT_TRUE(button->isPressed());
    // The button sits on the same object as the image, and the image takes its shown colour from
    // the button's state.
    EXPECT_EQ(image->shownColor(), button->pressedColor) << "pressed look";
    touch(PointerAction::Up, 640, 360);
    frames(2);
    EXPECT_EQ(target->calls, std::vector<std::string>{"Add 3"});
    EXPECT_EQ(image->shownColor(), button->normalColor);

    // Sliding off and lifting does not click; coming back before the lift does.
    touch(PointerAction::Down, 640, 360);
    frames(1);
    touch(PointerAction::Move, 900, 360);
    frames(1);
    EXPECT_FALSE(button->isPressed());
    touch(PointerAction::Up, 900, 360);
    frames(2);
    // Still the one call from the first click. The lift decides, by where it happens, so the next
    // touch may leave the button and return and still count.
    EXPECT_EQ(target->calls.size(), 1u);
    touch(PointerAction::Down, 640, 360);
    frames(1);
    touch(PointerAction::Move, 900, 360);
    frames(1);
    touch(PointerAction::Move, 650, 360);
    frames(1);
    touch(PointerAction::Up, 650, 360);
    frames(2);
    EXPECT_EQ(target->calls.size(), 2u);

    // Not interactable: no click, the disabled look, and it still covers the scene.
    button->interactable = false;
    touch(PointerAction::Down, 640, 360);
    frames(1);
    touch(PointerAction::Up, 640, 360);
    frames(2);
    // press() skips the pointer but not the interactable check: it returns false and the target is
    // not called.
    EXPECT_FALSE(button->press());
    EXPECT_EQ(target->calls.size(), 2u);
    EXPECT_EQ(image->shownColor(), button->disabledColor);
    EXPECT_TRUE(UI::isPointerOverUI(Vec2(640, 360)));

    // By name, with other arguments; a missing target or operation is logged.
    button->interactable = true;
    button->operation = "Name";
    button->argument = UIArgument::String;
    button->stringArgument = "Bunny";
    EXPECT_EQ(UI::findButton("AddButton"), button);
    EXPECT_EQ(UI::findButton("Nothing"), nullptr);
    EXPECT_TRUE(UI::findButton("AddButton")->press());
    EXPECT_EQ(target->calls.back(), "Name Bunny");
    button->target = nullptr;
    // With no target there is nothing to call; the failure is reported by the return value and in
    // the log, and the message names both the button and the operation.
    EXPECT_FALSE(button->press());
    EXPECT_TRUE(Log::contains("UIButton 'AddButton': no target object for operation 'Name'"));
}

TEST_F(UITest, TheCanvasIsDrawnAboveTheSceneInPictures) {
    Display::setResolution({200, 100});
    GameObject* canvas = game->createObject("Canvas");
    // The reference size equals the picture size, so the canvas scale is 1 and the element's units
    // are pixels of the PNG.
    canvas->addComponent<UICanvas>()->referenceResolution = {200, 100};
    auto* red = element<UIImage>("Red", UIAnchor::BottomLeft, {0, 0}, {40, 20}, canvas);
    red->pivot = {0, 0};
    red->color = Color::rgba(1, 0, 0, 1);
    std::string path = (std::filesystem::temp_directory_path() / ("dh_ui_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(renderToPng(*game, 200, 100, path));
    ImageLoad shot = loadImage(path);
    // The picture is already in memory, so the file can go before the checks, and a failed load
    // does not leave it behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.image) << shot.error;
    // The red box covers the bottom 20 of 100 rows, which are rows 80 to 99 counted from the top.
    // Row 95 is inside it.
    const uint8_t* inside = shot.image->at(10, 95); // rows run top-down
    EXPECT_EQ(inside[0], 255);
    EXPECT_EQ(inside[1], 0);
    const uint8_t* outside = shot.image->at(100, 50);
    EXPECT_FALSE(outside[0] == 255 && outside[1] == 0 && outside[2] == 0);
}

// The game's registry of UI elements keeps hierarchy order (the drawing and
// hit-test order) through re-parenting, sibling moves, new elements and destruction.
TEST_F(UITest, TheElementRegistryKeepsHierarchyOrder) {
    GameObject* first = game->createObject("First");
    GameObject* second = game->createObject("Second");
    auto* a = element<UIImage>("A", UIAnchor::Center, {0, 0}, {10, 10}, first);
    auto* b = element<UIImage>("B", UIAnchor::Center, {0, 0}, {10, 10}, second);
    auto* c = element<UIImage>("C", UIAnchor::Center, {0, 0}, {10, 10}, first);
    auto* d = first->addComponent<UIImage>(); // the parent's own element comes before its children's
    // registered() is the list the game keeps up to date as things change and findAll() the order
    // to match. Comparing them after each change pins a mistake to the step that caused it.
    auto same = [&] { EXPECT_EQ(game->registered<UIElement>(), game->findAll<UIElement>()); };
    same();
    EXPECT_EQ(game->registered<UIElement>(), (std::vector<UIElement*>{d, a, c, b}));
    // c moves in front of a under First, which turns d, a, c, b into d, c, a, b although no
    // element was added or removed.
    c->gameObject().setSiblingIndex(0);
    same();
    a->gameObject().setParent(second);
    same();
    first->setParent(second); // a top-level object moves under another, after its children
    same();
    first->setParent(nullptr);
    same();
    // The frame run after this lets the destruction take effect before the lists are compared; a,
    // c and d remain.
    game->destroy(&b->gameObject());
    frames();
    same();
    EXPECT_EQ(game->registered<UIElement>().size(), 3u);
    game->createObject("Late")->addComponent<UIText>();
    same();
}
