/*
 * Covers touch scripts from text to pointer events and back. parseTouchScript turns lines into
 * commands or into errors that carry a line number, writeTouchScript turns commands into text
 * again, and TouchScriptPlayer hands out the events and actions of one frame per call to next. The
 * last test closes the circle: a random session is recorded, written, parsed and played, and two
 * TouchTrackers, one fed live and one from the replay, must report the same touches in each frame.
 */
#include "engine/input/touch_recorder.h"
#include "engine/input/touch_script.h"
#include "engine/input/touch_script_player.h"
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

#include <random>

using namespace engine;

// One script uses each form of line once or more, and the checks pick out what each form adds.
// Trailing comments are cut off, "&" sets withPrevious, and a duration is kept as seconds or as
// frames depending on its unit.
TEST(TouchScript, ReadsEveryCommand) {
    ScriptParseResult r = parseTouchScript(R"(# pick a prop and drop it on the shelf
down 0 world 3.5 -1.2
down 1 screen 400 300   # second finger
move 0 world 6 -1 over 0.5
& move 1 screen 420 300 over 12 frames
hold 1.0
up 0
up 1 screen 430 301
wait 0.25
press Generator Button 2
screenshot shots/a b.png
dump state.json
size 1280x720
frametime 0.0166666
at 300
down mouse screen 1 2
cancel mouse
)");
    ASSERT_TRUE(r.ok()) << r.describe("t");
    const auto& c = r.script.commands;
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0].op, ScriptOp::Down);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].space, ScriptSpace::World);
    EXPECT_EQ(c[0].point, glm::vec2(3.5f, -1.2f));
    EXPECT_EQ(c[1].space, ScriptSpace::Screen);
    EXPECT_TRUE(c[2].hasOver);
    EXPECT_DOUBLE_EQ(c[2].duration.seconds, 0.5);
    EXPECT_TRUE(c[3].withPrevious);
    EXPECT_EQ(c[3].duration.frames, 12);
    EXPECT_EQ(c[4].op, ScriptOp::Hold);
    // An "up" may leave out its point; hasPoint tells the two forms apart, and the player then
    // lifts the finger where it last was.
    EXPECT_FALSE(c[5].hasPoint);
    EXPECT_TRUE(c[6].hasPoint);
    // Names and paths take the rest of the line, spaces included.
    EXPECT_EQ(c[8].text, "Generator Button 2");
    EXPECT_EQ(c[9].text, "shots/a b.png");
    EXPECT_EQ(c[11].size, glm::ivec2(1280, 720));
    EXPECT_EQ(c[13].frame, 300);
    EXPECT_TRUE(c[14].finger.mouse);
}

// Each text holds one mistake and must give exactly one error, on the right line and with the
// given words in its message. The parser therefore has to follow which fingers are down, the last
// "at" frame and the total time from line to line.
TEST(TouchScript, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        // Only a part of the full message, so the allowed range in brackets may be left out.
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 0", 2, "unknown command 'jump'"},
        {"down 0 world 1", 1, "missing y coordinate"},
        {"down 0 world 1 abc", 1, "bad y coordinate 'abc'"},
        {"down 0 map 1 2", 1, "expected 'world' or 'screen', got 'map'"},
        {"down x world 1 2", 1, "bad finger 'x'"},
        {"down -1 world 1 2", 1, "bad finger '-1'"},
        {"down 0 world 1 2\ndown 0 world 1 2", 2, "finger 0 is already down"},
        {"\n\nmove 3 world 1 2", 3, "finger 3 is not down"},
        {"down 0 world 1 2\nup 0\nup 0", 3, "finger 0 is not down"},
        {"down 0 world 1 2\nmove 0 world 1 2 during 3", 2, "expected 'over <duration>', got 'during'"},
        {"down 0 world 1 2\nmove 0 world 1 2 over", 2, "missing duration"},
        {"wait 2 minutes", 1, "unknown unit 'minutes'"},
        {"wait -1", 1, "bad duration '-1'"},
        {"wait 1.5 frames", 1, "bad frame count '1.5'"},
        {"press", 1, "missing button name"},
        {"& wait 1", 1, "'&' has no line before it"},
        {"wait 1\n& at 5", 2, "'&' cannot join 'at'"},
        {"at 10\nat 5", 2, "frame 5 comes before the earlier 'at 10'"},
        {"size 1280*720", 1, "bad size '1280*720'"},
        {"frametime 0", 1, "bad frame time '0'"},
        {"up 0 extra", 1, "expected 'world' or 'screen', got 'extra'"},
        {"down 0 screen 1 2 3", 1, "unexpected '3' after the point"},
        {"down 0 screen nan 2", 1, "bad x coordinate 'nan'"},
        // Numbers out of their range: no overflow into no time at all, no run without end, no huge display.
        {"down 0 world 1e7 2", 1, "bad x coordinate '1e7' (a number from -1e6 to 1e6)"},
        {"wait 1e300", 1, "bad duration '1e300' (seconds from 0 to 86400)"},
        {"hold 86401", 1, "bad duration '86401'"},
        {"wait 10000001 frames", 1, "bad frame count '10000001'"},
        {"at 99999999999", 1, "bad frame number '99999999999'"},
        {"frametime nan", 1, "bad frame time 'nan' (seconds from 0.001 to 1)"},
        {"frametime 1e-9", 1, "bad frame time '1e-9'"},
        {"frametime 2", 1, "bad frame time '2'"},
        {"size 100000x100000", 1, "bad size '100000x100000' (expected WIDTHxHEIGHT, each from 16 to 8192"},
        {"size 8x8", 1, "bad size '8x8'"},
        // A whole script's time is capped too: the line that goes past the cap is named, once.
        {"wait 80000\nhold 6400\nwait 1\nwait 1", 3, "add up to more than 86400 seconds"},
        {"down 0 world 1 2\nwait 86400\nmove 0 world 1 2 over 0.5", 3, "more than 86400 seconds"},
        {"wait 9999999 frames\nwait 0.5\nwait 2 frames", 3, "add up to more than 10000000 frames"},
        // A recording must come to its end, and nothing follows an end.
        {"recording\nat 5", 2, "the recording is cut short: it has no 'end' line"},
        {"wait 1\nrecording\nend", 2, "'recording' must be the first line"},
        {"end\nwait 1", 2, "nothing may follow 'end' (line 1)"},
        {"wait 1\n& end", 2, "'&' cannot join 'end'"},
    };
    for (const Case& c : cases) {
        ScriptParseResult r = parseTouchScript(c.text);
        // Stops here on any other count, since errors[0] is read next. A second error would mean
        // that one bad line set off another.
        ASSERT_EQ(r.errors.size(), 1u) << c.text;
        EXPECT_EQ(r.errors[0].line, c.line) << c.text;
        EXPECT_NE(r.errors[0].message.find(c.message), std::string::npos)
            << c.text << " gave: " << r.errors[0].message;
    }
    // All bad lines are reported, each with its own number, named after the file.
    ScriptParseResult r = parseTouchScript("wait 1\nfly\nwait x\r\nwait 2\n");
    // The third line ends in a carriage return and a newline, yet the message quotes plain 'x':
    // the carriage return is not part of the word.
    EXPECT_EQ(r.describe("drop.touch"),
              "drop.touch:2: unknown command 'fly'\ndrop.touch:3: bad duration 'x' (seconds from 0 to 86400)\n");
    // Good lines around the bad ones are still parsed, here "wait 1" and "wait 2", so having
    // commands does not mean that the script is ok.
    EXPECT_EQ(r.script.commands.size(), 2u);
    // A file that cannot be read is reported in the same way, but without a line number.
    EXPECT_EQ(loadTouchScript("/nonexistent/x.touch").describe("x.touch"), "x.touch: cannot read the touch script\n");
}

// Guards the text form against loss: whatever the writer puts out must parse to equal commands,
// and writing those again must give the same text.
TEST(TouchScript, WriteThenReadGivesTheSameCommands) {
    const char* text = "down 0 world 3.5 -1.2\n& down mouse screen 0.1 1e+05\n"
                       "move 0 world 6 -1 over 0.5\n& move mouse screen 0.3333333 2 over 7 frames\n"
                       "hold 1\nup 0 screen 3 4\ncancel mouse\nwait 3 frames\npress Go Button\n"
                       "screenshot a.png\ndump s.json\nsize 800x600\nframetime 0.016666666666666666\nat 99\nend\n";
    ScriptParseResult first = parseTouchScript(text);
    ASSERT_TRUE(first.ok()) << first.describe("t");
    // Awkward floats survive the trip exactly.
    first.script.commands[1].point.x = 1.0f / 3.0f;
    // The float right next to -1.2f. A writer that rounds to a few digits would print -1.2 and
    // lose the difference.
    first.script.commands[0].point.y = std::nextafter(-1.2f, 0.0f);
    std::string written = writeTouchScript(first.script);
    ScriptParseResult second = parseTouchScript(written);
    ASSERT_TRUE(second.ok()) << second.describe("written") << written;
    ASSERT_EQ(second.script.commands.size(), first.script.commands.size());
    for (size_t i = 0; i < first.script.commands.size(); ++i)
        EXPECT_TRUE(first.script.commands[i].sameAs(second.script.commands[i])) << "command " << i << "\n" << written;
    EXPECT_EQ(writeTouchScript(second.script), written);
}

namespace {

// Parses the text and plays it to its end, one entry per frame. The limit of 10000 frames stops a
// player that never reports done. The default w2s is enough for a script that has only screen
// points.
std::vector<ScriptFrame> playAll(const std::string& text, double frameTime, const WorldToScreen& w2s = {}) {
    ScriptParseResult r = parseTouchScript(text);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(r.ok()) << r.describe("t");
    TouchScriptPlayer p(r.script, frameTime);
    std::vector<ScriptFrame> frames;
    while (!p.done() && frames.size() < 10000) frames.push_back(p.next(w2s));
    return frames;
}

} // namespace

TEST(TouchScriptPlayer, TimingOfLines) {
    // 0.1 s frames: down at frame 0; the move fills frames 0..3; the up comes in frame 4;
    // the wait takes frames 4..5; the dump runs in frame 6.
    auto frames = playAll("down 0 screen 0 0\nmove 0 screen 40 0 over 0.4\nup 0\nwait 0.2\ndump s.json\n", 0.1);
    ASSERT_EQ(frames.size(), 7u);
    // The key the player gives to finger 0 of the script, as opposed to the mouse.
    PointerKey k = TouchScriptPlayer::keyFor({false, 0});
    ASSERT_EQ(frames[0].events.size(), 2u);
    EXPECT_EQ(frames[0].events[0], (RawPointerEvent{PointerAction::Down, k, {0, 0}}));
    // The move starts in the frame of the down and has done its first step by then: 0.4 s are 4
    // frames, so 40 x 1/4 = 10.
    EXPECT_EQ(frames[0].events[1], (RawPointerEvent{PointerAction::Move, k, {10, 0}}));
    EXPECT_EQ(frames[3].events.at(0).position, glm::vec2(40, 0));
    // The script's "up" has no point, so it takes the end of the move. It uses up no time either,
    // which lets the wait begin in this same frame.
    EXPECT_EQ(frames[4].events.at(0), (RawPointerEvent{PointerAction::Up, k, {40, 0}}));
    EXPECT_TRUE(frames[5].events.empty());
    ASSERT_EQ(frames[6].actions.size(), 1u);
    EXPECT_EQ(frames[6].actions[0].op, ScriptOp::Dump);
}

TEST(TouchScriptPlayer, FingersTogetherAndWorldPoints) {
    // World points go through the camera of the frame they are sent in.
    float cameraX = 0;
    // Reads cameraX by reference, so a later change to it acts as a camera pan between two frames.
    WorldToScreen w2s = [&](glm::vec2 w) { return (w - glm::vec2(cameraX, 0)) * 100.0f; };
    ScriptParseResult r = parseTouchScript("down 0 world 1 1\ndown 1 world 2 2\n"
                                           "move 0 world 3 1 over 2 frames\n& move 1 world 2 4 over 4 frames\n"
                                           "up 0\n& up 1\n");
    // The moves are given in frames, so the frame time has no effect on the positions below.
    TouchScriptPlayer p(r.script, 1.0 / 60);
    ScriptFrame f0 = p.next(w2s);
    ASSERT_EQ(f0.events.size(), 4u);
    EXPECT_EQ(f0.events[1].position, glm::vec2(200, 200));
    EXPECT_EQ(f0.events[2].position, glm::vec2(200, 100)); // 1/2 of the way for finger 0
    EXPECT_EQ(f0.events[3].position, glm::vec2(200, 250)); // 1/4 for finger 1
    cameraX = 1;                                           // the camera pans
    ScriptFrame f1 = p.next(w2s);
    ASSERT_EQ(f1.events.size(), 2u);
    // Finger 0 is now at world x 3 and the camera at 1: (3 - 1) x 100 = 200, the same screen x as
    // in the frame before. Converting once at the start of the move would miss the pan.
    EXPECT_EQ(f1.events[0].position, glm::vec2(200, 100));
    p.next(w2s);
    ScriptFrame f3 = p.next(w2s);
    ASSERT_EQ(f3.events.size(), 1u) << "finger 0 arrived in frame 1";
    EXPECT_EQ(f3.events[0].position, glm::vec2(100, 400));
    ScriptFrame f4 = p.next(w2s);
    // Lines joined by "&" start together, and the next line waits for the longest of them. Finger
    // 0 arrived in frame 1 but lifts only in frame 4, after the four frames of finger 1.
    ASSERT_EQ(f4.events.size(), 2u);
    EXPECT_EQ(f4.events[0].action, PointerAction::Up);
    EXPECT_EQ(f4.events[1].action, PointerAction::Up);
    EXPECT_TRUE(p.done());
}

// Touches must match in finger id, phase and exact position, so neither the recorder, the text
// form nor the player may round, merge or reorder anything that a tracker would notice.
TEST(TouchRecorder, ReplayGivesTheSameTouchListsFrameByFrame) {
    // A made-up live session: several fingers and the mouse, uneven frame
    // times, downs and lifts in the same frame, a lift somewhere new, a pointer
    // that lifts and comes back at once, a resize.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 99);
    std::uniform_real_distribution<float> coord(0.0f, 1000.0f);
    std::vector<std::vector<RawPointerEvent>> session;
    std::vector<double> frameTimes;
    std::vector<glm::ivec2> sizes;
    std::vector<bool> isDown(6, false);
    int64_t nextId = 1;
    std::vector<int64_t> ids(6, 0);
    for (int frame = 0; frame < 400; ++frame) {
        std::vector<RawPointerEvent> events;
        // Pointers 0 to 4 are fingers and 5 is the mouse. One roll per pointer and frame decides:
        // a lifted one goes down on 0 to 7 and sends stray motion on 98 or 99, a pressed one is
        // cancelled on 0, lifts on 1 to 5 and moves on 6 to 59.
        for (int p = 0; p < 6; ++p) {
            PointerKey key = p == 5 ? PointerKey::mouse() : PointerKey::touch(ids[p]);
            int roll = pick(rng);
            if (!isDown[p] && roll < 8) {
                // A new press gets a new and widely spaced id, so the live keys are unlike the
                // small finger numbers of a script.
                ids[p] = p == 5 ? 0 : nextId++ * 1000;
                key = p == 5 ? PointerKey::mouse() : PointerKey::touch(ids[p]);
                events.push_back({PointerAction::Down, key, {coord(rng), coord(rng)}});
                isDown[p] = true;
                if (pick(rng) < 30) { // lifts inside the same frame
                    events.push_back({PointerAction::Up, key, events.back().position});
                    isDown[p] = false;
                }
            } else if (isDown[p] && roll < 6) {
                events.push_back({roll < 1 ? PointerAction::Cancel : PointerAction::Up, key, {coord(rng), coord(rng)}});
                isDown[p] = false;
                if (pick(rng) < 20) { // the platform reuses the id at once
                    events.push_back({PointerAction::Down, key, {coord(rng), coord(rng)}});
                    isDown[p] = true;
                }
            } else if (isDown[p] && roll < 60) {
                events.push_back({PointerAction::Move, key, {coord(rng), coord(rng)}});
            } else if (!isDown[p] && roll > 97) {
                events.push_back({PointerAction::Move, key, {coord(rng), coord(rng)}}); // stray motion
            }
        }
        session.push_back(events);
        // Every seventh frame is longer, so a replay that assumed one steady frame time would
        // fail.
        frameTimes.push_back(frame % 7 == 3 ? 0.02 : 1.0 / 60);
        sizes.push_back(frame < 200 ? glm::ivec2(1024, 768) : glm::ivec2(1280, 720));
    }

    TouchTracker live;
    TouchRecorder recorder;
    std::vector<std::vector<Touch>> liveLists;
    for (size_t i = 0; i < session.size(); ++i) {
        // The recorder is handed the tracker before it has seen the events of this frame. Calling
        // update first would hand over the state after them.
        recorder.recordFrame(frameTimes[i], sizes[i], session[i], live);
        liveLists.push_back(live.update(session[i]));
    }

    std::string text = writeTouchScript(recorder.script());
    ScriptParseResult parsed = parseTouchScript(text);
    ASSERT_TRUE(parsed.ok()) << parsed.describe("recorded");
    // The recording is framed, so one cut anywhere is found.
    EXPECT_EQ(text.substr(0, 10), "recording\n");
    EXPECT_EQ(text.substr(text.size() - 4), "end\n");
    ScriptParseResult cut = parseTouchScript(text.substr(0, text.size() / 2));
    ASSERT_FALSE(cut.ok());
    // Cutting in the middle may also split a line and cause an error of its own, so the missing
    // end is looked for in the last error.
    EXPECT_NE(cut.errors.back().message.find("cut short"), std::string::npos);
    // Starts from a frame time that the session does not use, so the right times can come only
    // from the recording.
    TouchScriptPlayer player(parsed.script, 1.0 / 30);
    TouchTracker replay;
    size_t frame = 0;
    for (; !player.done(); ++frame) {
        ScriptFrame f = player.next({});
        // Stops a replay that runs too long before it reads past the live lists; the count after
        // the loop catches one that is too short.
        ASSERT_LT(frame, liveLists.size());
        EXPECT_DOUBLE_EQ(f.frameTime, frameTimes[frame]) << "frame " << frame;
        const auto& list = replay.update(f.events);
        ASSERT_EQ(list.size(), liveLists[frame].size()) << "frame " << frame;
        for (size_t t = 0; t < list.size(); ++t) {
            EXPECT_EQ(list[t].fingerId, liveLists[frame][t].fingerId) << "frame " << frame;
            EXPECT_EQ(list[t].phase, liveLists[frame][t].phase) << "frame " << frame;
            EXPECT_EQ(list[t].position, liveLists[frame][t].position) << "frame " << frame;
        }
    }
    EXPECT_EQ(frame, session.size());
}
