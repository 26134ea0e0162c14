/*
 * Turns touch scripts from text into a list of commands and back. Parsing feeds the text line by
 * line to one Parser, whose state (fingers down, last frame number, total time) carries over, so
 * lines must arrive in file order and finish() must come last. A fault is thrown as BadLine and
 * caught per line, so one pass collects the errors of the whole script beside the commands that
 * parsed. The writer puts out the same syntax that the parser reads.
 */
#include "engine/input/touch_script.h"

#include "engine/core/file_write.h"
#include "engine/core/limits.h"
#include "engine/core/portable/charconv.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

// A frame count of 0 or more is used as it stands; a negative one means that the duration is given
// in seconds. Seconds round to the nearest frame: at 1/60 s, 0.03 s is 1.8 frames and gives 2,
// while 0.005 s is 0.3 frames and gives 0.
int64_t ScriptDuration::toFrames(double frameTime) const {
    if (frames >= 0) return frames;
    // Written as negated comparisons so that NaN also ends up here and never reaches the division.
    if (!(frameTime > 0.0) || !(seconds > 0.0)) return 0;
    // A little slack so that 0.1 s at 1/60 s reads as 6 frames, not 5.999...
    return int64_t(std::llround(seconds / frameTime));
}

// Leaves out the source line number, so equal commands match wherever they stand in their scripts.
bool ScriptCommand::sameAs(const ScriptCommand& o) const {
    return op == o.op && withPrevious == o.withPrevious && finger == o.finger && space == o.space &&
           point == o.point && hasPoint == o.hasPoint && hasOver == o.hasOver && duration == o.duration && text == o.text &&
           frame == o.frame && seconds == o.seconds && size == o.size;
}

std::string ScriptParseResult::describe(std::string_view source) const {
    std::string out;
    for (const ScriptError& e : errors) {
        out += source;
        if (e.line > 0) out += ":" + std::to_string(e.line);
        out += ": " + e.message + "\n";
    }
    return out;
}

namespace {

// A cursor over one line. It hands out views into the caller's text, so that text must outlive the
// words taken from it.
struct LineReader {
    std::string_view rest;

    // Skips blanks, returns the next word and moves past it: "  down 0" yields "down" and leaves "
    // 0". An empty result means that the line has no more words.
    std::string_view word() {
        size_t b = rest.find_first_not_of(" \t");
        if (b == std::string_view::npos) {
            rest = {};
            return {};
        }
        rest.remove_prefix(b);
        size_t e = rest.find_first_of(" \t");
        std::string_view w = rest.substr(0, e);
        // The last word has no blank after it, and remove_prefix must not be given npos.
        rest.remove_prefix(e == std::string_view::npos ? rest.size() : e);
        return w;
    }
    // Trims both ends but keeps inner blanks, so button names and paths may contain spaces. It
    // does not move the cursor.
    std::string_view remainder() {
        size_t b = rest.find_first_not_of(" \t");
        if (b == std::string_view::npos) return {};
        size_t e = rest.find_last_not_of(" \t\r");
        return rest.substr(b, e - b + 1);
    }
    bool atEnd() const { return rest.find_first_not_of(" \t\r") == std::string_view::npos; }
};

// Succeeds only if the whole word is a number, so "12x" fails. A leading '+' is skipped before the
// conversion, and infinities and NaN are refused for floating-point types, which lets callers
// check ranges with plain comparisons.
template <class T> bool number(std::string_view w, T& out) {
    if (w.empty()) return false;
    const char* b = w.data();
    if (*b == '+') ++b;
    auto [p, ec] = fromChars(b, w.data() + w.size(), out);
    if (ec != std::errc() || p != w.data() + w.size()) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Thrown by the parsing helpers at any depth and caught in parseLine(), so a line reports its
// first fault only.
struct BadLine {
    std::string message;
};

class Parser {
public:
    ScriptParseResult result;

    void parseLine(std::string_view raw, int line) {
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // A '#' starts a comment wherever it stands, even inside a name or path.
        size_t hash = raw.find('#');
        std::string_view text = raw.substr(0, hash);
        LineReader r{text};
        if (r.atEnd()) return;
        ScriptCommand c;
        c.line = line;
        std::string_view w = r.word();
        // The joining mark may stand alone or touch the command: "& down" and "&down" mean the
        // same.
        if (w == "&") {
            c.withPrevious = true;
            w = r.word();
        } else if (w.size() > 1 && w.front() == '&') {
            c.withPrevious = true;
            w.remove_prefix(1);
        }
        try {
            // Blank and comment lines have returned by now, so they may still follow `end`.
            if (ended_) throw BadLine{"nothing may follow 'end' (line " + std::to_string(endLine_) + ")"};
            command(w, r, c);
            // These checks need the operation, so they come after command() has filled it in. Only
            // commands that were accepted count as a line to join.
            if (c.withPrevious && result.script.commands.empty())
                throw BadLine{"'&' has no line before it to start with"};
            if (c.withPrevious && (c.op == ScriptOp::At || c.op == ScriptOp::FrameTime || c.op == ScriptOp::Size ||
                                   c.op == ScriptOp::Recording || c.op == ScriptOp::End))
                throw BadLine{"'&' cannot join '" + std::string(w) + "'"};
            // The finger check comes last, so a line refused above does not change which fingers
            // count as down.
            trackFingers(c);
            if (c.op == ScriptOp::End) {
                ended_ = true;
                endLine_ = line;
            }
            if (c.op == ScriptOp::Recording) recording_ = true;
            result.script.commands.push_back(std::move(c));
        } catch (const BadLine& bad) {
            // The bad line is dropped and parsing goes on. A refused `down` can therefore cause a
            // further error at that finger's later `up`.
            result.errors.push_back({line, bad.message});
        }
    }

    /// Called after the last line: a recording must have come to its `end`.
    void finish(int lastLine) {
        if (recording_ && !ended_)
            result.errors.push_back({lastLine, "the recording is cut short: it has no 'end' line"});
    }

private:
    // Keyed by (is mouse, number), so the mouse never clashes with a numbered finger.
    std::set<std::pair<bool, int>> down_;
    // Below every valid frame number, so the first `at` passes the order check.
    int64_t lastAt_ = -1;
    bool recording_ = false;
    bool ended_ = false;
    int endLine_ = 0;
    // What the script's waits, holds and timed moves add up to, counted one
    // after another (lines joined by '&' overlap, so this is the most they last).
    double totalSeconds_ = 0.0;
    int64_t totalFrames_ = 0;
    bool overLong_ = false; // said once, at the line that went past

    // Frames and seconds have separate totals, as no frame time is applied here to convert one
    // into the other. With the 86400-second limit that the message names, two `wait 50000` lines
    // fail at the second, since 100000 is too much. The flag is set before the throw, so later
    // lines are not reported for the same reason.
    void addTime(const ScriptDuration& d) {
        if (overLong_) return;
        if (d.frames >= 0) {
            if (totalFrames_ + d.frames > limits::kMaxRunFrames) {
                overLong_ = true;
                throw BadLine{"the script's waits, holds and timed moves add up to more than 10000000 frames here"};
            }
            totalFrames_ += d.frames;
        } else {
            if (totalSeconds_ + d.seconds > limits::kMaxRunSeconds) {
                overLong_ = true;
                throw BadLine{"the script's waits, holds and timed moves add up to more than 86400 seconds (a day of "
                              "game time) here"};
            }
            totalSeconds_ += d.seconds;
        }
    }

    // Called once a command has all its arguments, so that extra words are an error and not
    // silently ignored.
    static void end(LineReader& r, std::string_view what) {
        if (!r.atEnd()) throw BadLine{"unexpected '" + std::string(r.remainder()) + "' after " + std::string(what)};
    }

    static ScriptFinger finger(LineReader& r) {
        std::string_view w = r.word();
        ScriptFinger f;
        if (w == "mouse") {
            f.mouse = true;
            return f;
        }
        // An empty word also fails number(), and the message then says that the finger is missing,
        // not bad.
        if (!number(w, f.label) || f.label < 0)
            throw BadLine{w.empty() ? "missing finger (a number from 0, or 'mouse')"
                                    : "bad finger '" + std::string(w) + "' (a number from 0, or 'mouse')"};
        return f;
    }

    static float coordinate(LineReader& r, const char* axis) {
        std::string_view w = r.word();
        float v = 0;
        if (w.empty()) throw BadLine{std::string("missing ") + axis + " coordinate"};
        if (!number(w, v) || std::fabs(v) > limits::kMaxScriptCoordinate)
            throw BadLine{std::string("bad ") + axis + " coordinate '" + std::string(w) +
                          "' (a number from -1e6 to 1e6)"};
        return v;
    }

    static void point(LineReader& r, ScriptCommand& c) {
        std::string_view s = r.word();
        if (s == "world") c.space = ScriptSpace::World;
        else if (s == "screen") c.space = ScriptSpace::Screen;
        else throw BadLine{s.empty() ? "missing 'world' or 'screen'" : "expected 'world' or 'screen', got '" + std::string(s) + "'"};
        c.point.x = coordinate(r, "x");
        c.point.y = coordinate(r, "y");
    }

    // The unit is read before the number is converted, because it decides the type: "30 frames" is
    // parsed as a whole number and "0.5" as seconds. "1.5 frames" is refused, as the whole-number
    // conversion stops at the dot.
    static ScriptDuration duration(LineReader& r) {
        std::string_view w = r.word();
        if (w.empty()) throw BadLine{"missing duration (seconds, or a number of frames followed by 'frames')"};
        std::string_view unit = r.word();
        ScriptDuration d;
        if (unit == "frames" || unit == "frame") {
            if (!number(w, d.frames) || d.frames < 0 || d.frames > limits::kMaxRunFrames)
                throw BadLine{"bad frame count '" + std::string(w) + "' (a whole number from 0 to 10000000)"};
            return d;
        }
        if (!unit.empty()) throw BadLine{"unknown unit '" + std::string(unit) + "' (seconds are written bare, or 'frames')"};
        if (!number(w, d.seconds) || d.seconds < 0 || d.seconds > limits::kMaxRunSeconds)
            throw BadLine{"bad duration '" + std::string(w) + "' (seconds from 0 to 86400)"};
        return d;
    }

    static std::string rest(LineReader& r, const char* what) {
        std::string_view s = r.remainder();
        if (s.empty()) throw BadLine{std::string("missing ") + what};
        return std::string(s);
    }

    void command(std::string_view w, LineReader& r, ScriptCommand& c) {
        if (w == "down" || w == "move") {
            c.op = w == "down" ? ScriptOp::Down : ScriptOp::Move;
            c.finger = finger(r);
            point(r, c);
            // Only a move may go on after its point, as in `move 0 world 1 2 over 0.5`.
            if (c.op == ScriptOp::Move && !r.atEnd()) {
                std::string_view over = r.word();
                if (over != "over") throw BadLine{"expected 'over <duration>', got '" + std::string(over) + "'"};
                c.hasOver = true;
                c.duration = duration(r);
            }
            end(r, "the point");
            // Added after the end-of-line check, so a line with stray words does not count towards
            // the total time.
            if (c.hasOver) addTime(c.duration);
        } else if (w == "up" || w == "cancel") {
            c.op = w == "up" ? ScriptOp::Up : ScriptOp::Cancel;
            c.finger = finger(r);
            // The point of an `up` is optional; hasPoint tells the writer whether to put it out
            // again.
            if (c.op == ScriptOp::Up && !r.atEnd()) {
                point(r, c);
                c.hasPoint = true;
            }
            end(r, c.hasPoint ? "the point" : "the finger");
        } else if (w == "wait" || w == "hold") {
            c.op = w == "wait" ? ScriptOp::Wait : ScriptOp::Hold;
            c.duration = duration(r);
            end(r, "the duration");
            addTime(c.duration);
        } else if (w == "press") {
            c.op = ScriptOp::Press;
            c.text = rest(r, "button name");
        } else if (w == "screenshot") {
            c.op = ScriptOp::Screenshot;
            c.text = rest(r, "picture path");
        } else if (w == "dump") {
            c.op = ScriptOp::Dump;
            c.text = rest(r, "dump path");
        } else if (w == "at") {
            c.op = ScriptOp::At;
            std::string_view n = r.word();
            if (!number(n, c.frame) || c.frame < 0 || c.frame > limits::kMaxRunFrames)
                throw BadLine{"bad frame number '" + std::string(n) + "' (a whole number from 0 to 10000000)"};
            // Repeating a frame number is allowed; only going back is refused, such as `at 5`
            // after `at 10`.
            if (c.frame < lastAt_)
                throw BadLine{"frame " + std::to_string(c.frame) + " comes before the earlier 'at " +
                              std::to_string(lastAt_) + "'"};
            lastAt_ = c.frame;
            end(r, "the frame number");
        } else if (w == "frametime") {
            c.op = ScriptOp::FrameTime;
            std::string_view n = r.word();
            if (!number(n, c.seconds) || c.seconds < limits::kMinFrameTime || c.seconds > limits::kMaxFrameTime)
                throw BadLine{"bad frame time '" + std::string(n) + "' (seconds from 0.001 to 1)"};
            end(r, "the frame time");
        } else if (w == "size") {
            c.op = ScriptOp::Size;
            std::string_view s = r.word();
            // Splits at the first 'x': "1024x768" gives 1024 and 768. In "10x20x30" the second
            // part is "20x30", which is not a number, so the size is refused.
            size_t x = s.find('x');
            if (x == std::string_view::npos || !number(s.substr(0, x), c.size.x) ||
                !number(s.substr(x + 1), c.size.y) || c.size.x < limits::kMinDisplaySide ||
                c.size.y < limits::kMinDisplaySide || c.size.x > limits::kMaxDisplaySide ||
                c.size.y > limits::kMaxDisplaySide)
                throw BadLine{"bad size '" + std::string(s) +
                              "' (expected WIDTHxHEIGHT, each from 16 to 8192, e.g. 1024x768)"};
            end(r, "the size");
        } else if (w == "recording") {
            c.op = ScriptOp::Recording;
            // Errors count as well as commands, so a refused line above also breaks the rule.
            // Comments and blank lines may come first, as they add neither.
            if (!result.script.commands.empty() || !result.errors.empty())
                throw BadLine{"'recording' must be the first line"};
            end(r, "'recording'");
        } else if (w == "end") {
            c.op = ScriptOp::End;
            end(r, "'end'");
        } else {
            throw BadLine{"unknown command '" + std::string(w) + "'"};
        }
    }

    static std::string name(ScriptFinger f) { return f.mouse ? "mouse" : "finger " + std::to_string(f.label); }

    // Follows the script in file order to make sure that a finger goes down before it moves or
    // lifts, and does not go down twice. insert() and erase() each test and update the set in one
    // step.
    void trackFingers(const ScriptCommand& c) {
        std::pair<bool, int> key{c.finger.mouse, c.finger.label};
        switch (c.op) {
        case ScriptOp::Down:
            if (!down_.insert(key).second) throw BadLine{name(c.finger) + " is already down"};
            break;
        case ScriptOp::Move:
            if (!down_.count(key)) throw BadLine{name(c.finger) + " is not down"};
            break;
        case ScriptOp::Up:
        case ScriptOp::Cancel:
            if (!down_.erase(key)) throw BadLine{name(c.finger) + " is not down"};
            break;
        default: break;
        }
    }
};

template <class T> std::string num(T v) {
    char buf[64];
    auto [p, ec] = toChars(buf, buf + sizeof buf, v);
    // The conversion writes no terminating null, so the end pointer gives the length.
    return std::string(buf, p);
}

// The plural is used for 1 as well; duration() accepts both "frame" and "frames".
std::string durationText(const ScriptDuration& d) {
    return d.frames >= 0 ? num(d.frames) + " frames" : num(d.seconds);
}

} // namespace

ScriptParseResult parseTouchScript(std::string_view text) {
    Parser p;
    int line = 0;
    while (!text.empty() || line == 0) {
        ++line;
        size_t nl = text.find('\n');
        p.parseLine(text.substr(0, nl), line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    p.finish(line);
    return std::move(p.result);
}

ScriptParseResult loadTouchScript(const std::string& path) {
    // Binary mode leaves line endings as they are in the file; parseLine() strips the '\r' of a
    // CRLF ending.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult r;
        r.errors.push_back({0, "cannot read the touch script"});
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseTouchScript(ss.str());
}

// Writes one command per line in the parser's own syntax. Comments and blank lines of a parsed
// script are not in the command list, so they do not come back.
std::string writeTouchScript(const TouchScript& script) {
    std::string out;
    auto finger = [](ScriptFinger f) { return f.mouse ? std::string("mouse") : num(f.label); };
    for (const ScriptCommand& c : script.commands) {
        std::string s = c.withPrevious ? "& " : "";
        // Starts with a blank, so it can directly follow the finger in each command that takes a
        // point.
        auto where = [&] {
            return std::string(c.space == ScriptSpace::World ? " world " : " screen ") + num(c.point.x) + " " +
                   num(c.point.y);
        };
        switch (c.op) {
        case ScriptOp::Down: s += "down " + finger(c.finger) + where(); break;
        case ScriptOp::Move:
            s += "move " + finger(c.finger) + where();
            if (c.hasOver) s += " over " + durationText(c.duration);
            break;
        case ScriptOp::Up:
            s += "up " + finger(c.finger);
            if (c.hasPoint) s += where();
            break;
        case ScriptOp::Cancel: s += "cancel " + finger(c.finger); break;
        case ScriptOp::Wait: s += "wait " + durationText(c.duration); break;
        case ScriptOp::Hold: s += "hold " + durationText(c.duration); break;
        case ScriptOp::Press: s += "press " + c.text; break;
        case ScriptOp::Screenshot: s += "screenshot " + c.text; break;
        case ScriptOp::Dump: s += "dump " + c.text; break;
        case ScriptOp::At: s += "at " + num(c.frame); break;
        case ScriptOp::FrameTime: s += "frametime " + num(c.seconds); break;
        case ScriptOp::Size: s += "size " + num(c.size.x) + "x" + num(c.size.y); break;
        case ScriptOp::Recording: s += "recording"; break;
        case ScriptOp::End: s += "end"; break;
        }
        out += s + "\n";
    }
    return out;
}

bool saveTouchScript(const TouchScript& script, const std::string& path, std::string* error) {
    std::string why = writeFileWhole(path, writeTouchScript(script));
    // An empty text means success, so the caller's string is overwritten on success too. Pass null
    // if the reason is not wanted.
    if (error) *error = why;
    return why.empty();
}

} // namespace engine
