/*
 * Checks that scripted pointer input drives a game the way live input does. The fixture builds a
 * small scene, a cat and a cup that can be dragged and a button that switches a lamp; text scripts
 * are then parsed, run against it and judged by positions, counters and the dumped game state. The
 * replay tests run the scene twice with a restart in between and compare the two dumps as strings.
 * Picker and resolution outlive a game, so the fixture changes them after the base SetUp and
 * restores them before the base TearDown.
 */
#include "engine/core/dump.h"
#include "engine/display/camera.h"
#include "engine/display/display.h"
#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/script_runner.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

#include "tests/support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

// Follows the finger it was picked with, like a held prop.
class Draggable : public Component {
    DH_COMPONENT(Draggable, Component)
public:
    int drags = 0;
    bool held = false;
    void onPointerDown(const PointerEvent&) override { held = true; }
    void onPointerDrag(const PointerEvent& e) override {
        ++drags;
        // Puts the object's origin right on the pointer, with no grab offset, so the tests can
        // work out its place from the last pointer position.
        gameObject().setPosition({e.worldPosition.x, e.worldPosition.y, 0});
    }
    void onPointerUp(const PointerEvent&) override { held = false; }
    static void describe(Describe<Draggable>& d) {
        d.field("drags", &Draggable::drags);
        d.field("held", &Draggable::held);
    }
};

// The op name "Toggle" is the string LampButton stores as its operation; renaming one without the
// other cuts the button off from the lamp.
class Lamp : public Component {
    DH_COMPONENT(Lamp, Component)
public:
    int switched = 0;
    void Toggle() { ++switched; }
    static void describe(Describe<Lamp>& d) {
        d.field("switched", &Lamp::switched);
        d.op("Toggle", &Lamp::Toggle);
    }
};

class ScriptRunnerTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        savedPicker_ = Input::picker();
        Display::setResolution({1000, 800});
        build();
        // Anything with a Draggable within half a unit of the point is hit.
        Input::setPicker([](Vec2 p) {
            PointerPick pick;
            // The game is looked up at the time of the pick, not captured, so the same picker
            // still works after restart() has replaced it. The loop does not stop at a hit: where
            // two boxes overlap, the later one in findAll order wins.
            for (Draggable* d : engine::game().findAll<Draggable>()) {
                Vec3 at = d->gameObject().position();
                if (std::abs(at.x - p.x) <= 0.5f && std::abs(at.y - p.y) <= 0.5f) pick.object = &d->gameObject();
            }
            return pick;
        });
    }
    void TearDown() override {
        Input::setPicker(savedPicker_); // the physics area's own
        Display::setResolution(Display::defaultResolution);
        GameTest::TearDown();
    }
    void build() {
        GameObject* cam = game->createObject("Main Camera");
        cam->setTag("MainCamera");
        cam->setPosition({0, 0, -100});
        // The size is half the view height, so 800 px cover 8 units. A wider window keeps that
        // scale but moves world (0,0): at 1200 wide it lies at x = 600.
        cam->addComponent<Camera>()->orthographicSize = 4; // 100 px per unit; (0,0) at (500, 400)
        game->createObject("Cat")->addComponent<Draggable>();
        game->createObject("Cup")->addComponent<Draggable>()->gameObject().setPosition({2, 0, 0});
        Lamp* lamp = game->createObject("Lamp")->addComponent<Lamp>();
        auto* img = game->createObject("LampButton")->addComponent<UIImage>();
        img->anchor = UIAnchor::TopLeft;
        img->offset = {60, -60};
        UIButton* b = img->gameObject().addComponent<UIButton>();
        b->target = &lamp->gameObject();
        b->operation = "Toggle";
    }
    // Destroys the old game before constructing the new one, so pointers to its objects and
    // components dangle afterwards. The picker and the resolution are left alone; a test that
    // changed the size has to set it back itself.
    void restart() {
        game.reset();
        game = std::make_unique<Game>();
        game->usePack(Pack::fromSettings(testing_support::smallPackSettings()));
        build();
    }
    Input::Picker savedPicker_;
    static void send(PointerAction a, PointerKey k, float x, float y) { Input::pushEvent({a, k, {x, y}}); }
};

} // namespace

TEST_F(ScriptRunnerTest, ARecordedSessionReplaysToTheSameState) {
    Input::startRecording();
    PointerKey f1 = PointerKey::touch(7001), f2 = PointerKey::touch(9002), mouse = PointerKey::mouse();
    double t = 0;
    auto frame = [&](double dt) {
        game->frame(dt);
        t += dt;
    };
    send(PointerAction::Down, f1, 500, 400); // the cat
    frame(1.0 / 60);
    send(PointerAction::Down, f2, 700, 400); // the cup
    // Two fingers drag at once at different rates: the cat's moves in each of the 20 frames, the
    // cup's in 7 of them (i = 0, 3, ... 18).
    for (int i = 0; i < 20; ++i) {
        send(PointerAction::Move, f1, 500 + 7.3f * i, 400 - 3.1f * i);
        if (i % 3 == 0) send(PointerAction::Move, f2, 700 - 4.0f * i, 400 + 2.5f * i);
        frame(i % 4 == 0 ? 0.021 : 1.0 / 60); // uneven frames, as a window gives
    }
    // The last move left this finger at 500 + 7.3 * 19 = 638.7. The cat is expected at (640 - 500)
    // / 100 = 1.4, not 1.387, so a lift at a new place also has to move what it holds.
    send(PointerAction::Up, f1, 640, 340); // lifts somewhere new
    send(PointerAction::Up, f2, 620, 450);
    frame(1.0 / 60);
    frame(1.0 / 60);
    Display::setResolution({1200, 800}); // the window is resized
    frame(1.0 / 60);
    send(PointerAction::Down, mouse, 30, 770); // a click on the lamp button, down and up in one frame
    send(PointerAction::Up, mouse, 30, 770);
    frame(0.03);
    frame(1.0 / 60);
    frame(1.0 / 60);

    std::string live = dumpGame(*game);
    std::string text = writeTouchScript(Input::recording());
    Lamp* lamp = game->findAll<Lamp>().at(0);
    EXPECT_EQ(lamp->switched, 1);
    Draggable* cat = game->find("Cat")->getComponent<Draggable>();
    EXPECT_GT(cat->drags, 15);
    EXPECT_NEAR(cat->gameObject().position().x, 1.4f, 1e-4);
    double liveTime = game->time().time;

    // The live run began at 1000x800 and ended at 1200x800. The replay must start from the first
    // size and meet the resize at the same point.
    Display::setResolution({1000, 800});
    restart();
    ScriptParseResult parsed = parseTouchScript(text);
    ASSERT_TRUE(parsed.ok()) << parsed.describe("recording") << text;
    ScriptRunResult run = runScript(*game, parsed.script);
    EXPECT_TRUE(run.ok());
    // 1 frame after the first touch, 20 in the drag, 2 after the lifts, 1 after the resize and 3
    // from the click on.
    EXPECT_EQ(run.frames, 27);
    // Exact equality on a double: it holds only if the script text keeps the uneven frame lengths
    // without rounding them.
    EXPECT_EQ(game->time().time, liveTime);
    EXPECT_EQ(dumpGame(*game), live) << text;
}

TEST_F(ScriptRunnerTest, AStepperRunsTheSameFramesAndCanKeepTheWindowsSize) {
    // The window replays a script a frame at a time and keeps its own size.
    ScriptParseResult parsed = parseTouchScript("size 1200x800\n"
                                                "down 0 screen 500 400\n"
                                                "move 0 screen 800 300 over 0.25\n"
                                                "up 0\n"
                                                "press LampButton\n"
                                                "wait 2 frames\n");
    ASSERT_TRUE(parsed.ok()) << parsed.describe("t");
    ScriptStepper stepper(parsed.script);
    while (!stepper.done()) stepper.step(*game, false);
    EXPECT_TRUE(stepper.result().ok());
    EXPECT_EQ(Display::width(), 1000) << "the size line is passed over";
    const std::string stepped = dumpGame(*game);
    const int64_t steppedFrames = stepper.result().frames;
    // At 1000 wide, x = 800 is world (800 - 500) / 100 = 3. Had the size line taken effect, the
    // touch at x = 500 would be world -1 and miss the cat's half-unit box.
    EXPECT_NEAR(game->find("Cat")->position().x, 3, 1e-4);
    EXPECT_EQ(game->findAll<Lamp>().at(0)->switched, 1);

    restart();
    // The same script except for its size line, which now names the size the window kept, because
    // this run does obey it.
    ScriptParseResult sameSize = parseTouchScript("size 1000x800\n"
                                                  "down 0 screen 500 400\n"
                                                  "move 0 screen 800 300 over 0.25\n"
                                                  "up 0\n"
                                                  "press LampButton\n"
                                                  "wait 2 frames\n");
    ScriptRunResult run = runScript(*game, sameSize.script);
    EXPECT_EQ(run.frames, steppedFrames);
    EXPECT_EQ(dumpGame(*game), stepped);
}

// The sixth line is meant to fail when it runs, not when it is parsed. The run has to record the
// error and carry on, since the dump and the picture come after it.
TEST_F(ScriptRunnerTest, HandWrittenScriptPressesDumpsAndShoots) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder. The
    // folder is not created here, so the runner has to make it, along with its out subfolder.
    fs::path dir = fs::temp_directory_path() / ("dh_script_runner_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ScriptParseResult parsed = parseTouchScript("# drag the cat onto the cup's right\n"
                                                "down 0 world 0 0\n"
                                                "move 0 world 3 1 over 0.25\n"
                                                "up 0\n"
                                                "press LampButton\n"
                                                "press NoSuchButton\n"
                                                "wait 2 frames\n"
                                                "dump out/state.json\n"
                                                "screenshot out/shot.png\n");
    ASSERT_TRUE(parsed.ok()) << parsed.describe("t");
    ScriptRunOptions options;
    options.outputDirectory = dir.string();
    ScriptRunResult run = runScript(*game, parsed.script, options);
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_EQ(run.errors[0], "line 6: no active button named 'NoSuchButton'");
    EXPECT_TRUE(Log::contains("no active button named 'NoSuchButton'"));

    Vec3 cat = game->find("Cat")->position();
    EXPECT_NEAR(cat.x, 3, 1e-4);
    EXPECT_NEAR(cat.y, 1, 1e-4);
    EXPECT_FALSE(game->find("Cat")->getComponent<Draggable>()->held);
    EXPECT_EQ(game->find("Lamp")->getComponent<Lamp>()->switched, 1);

    std::ifstream in(dir / "out/state.json");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("\"switched\""), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "out/shot.png"));
    EXPECT_GT(fs::file_size(dir / "out/shot.png"), 0u);
    fs::remove_all(dir);

    ScriptRunResult bad = runScriptFile(*game, (dir / "missing.touch").string());
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("cannot read the touch script"), std::string::npos);
}

TEST_F(ScriptRunnerTest, OutputPathsStayInsideTheOutputFolder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("dh_script_out_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    // The link leads to the parent of out, so up/escape.json holds no ".." and still lands
    // outside. Comparing path text alone would not notice.
    fs::create_directory_symlink(dir, dir / "out/up");
    const std::string out = (dir / "out").string();
    struct Case {
        std::string path;
        bool inside;
    };
    const Case cases[] = {
        {"shot.png", true},
        {"a/b/state.json", true},
        {"./a/../c.json", true},
        {"../escape.json", false},
        {"a/../../escape.json", false},
        {"../../../../../../tmp/escape.json", false},
        {(dir / "escape.json").string(), false},
        {(dir / "out/inner.json").string(), true}, // absolute, but inside
        {"up/escape.json", false},                 // through a link that points out
    };
    // An empty result means refusal, with the reason in error. In a/../../escape.json the first
    // ".." cancels a and the second climbs above out; ./a/../c.json stays inside although no
    // folder a exists.
    for (const Case& c : cases) {
        std::string error;
        std::string resolved = scriptOutputPath(out, c.path, error);
        EXPECT_EQ(!resolved.empty(), c.inside) << c.path << " -> " << resolved;
        if (!c.inside) {
            EXPECT_NE(error.find("leaves the output folder"), std::string::npos) << c.path << ": " << error;
        }
    }

    // A script with such a line does not run at all, and names the line.
    {
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before runScriptFile reads it.
        std::ofstream(dir / "out/escape.touch") << "wait 2 frames\ndump ../escape.json\n";
    }
    ScriptRunResult run = runScriptFile(*game, (dir / "out/escape.touch").string());
    ASSERT_EQ(run.errors.size(), 1u);
    EXPECT_NE(run.errors[0].find("escape.touch: line 2: '../escape.json' leaves the output folder"), std::string::npos)
        << run.errors[0];
    // The first line alone would have run two frames, so 0 shows that paths are checked before the
    // script starts.
    EXPECT_EQ(run.frames, 0);
    EXPECT_FALSE(fs::exists(dir / "escape.json"));
    fs::remove_all(dir);
}
