#pragma once
// Touch scripts: plain-text descriptions of what fingers do, for headless
// runs, tests and recorded sessions. One command per line; `#` starts a
// comment; blank lines are ignored.
//
//   down <finger> world|screen <x> <y>     finger goes down at a point
//   move <finger> world|screen <x> <y> [over <duration>]
//   up <finger> [world|screen <x> <y>]     finger lifts where it is, or at that point
//   cancel <finger>                        the platform cancels the finger
//   wait <duration>                        time passes
//   hold <duration>                        the same as wait; reads better while fingers rest
//   press <button name>                    presses the UI button of that name (rest of the line)
//   screenshot <path>                      writes a picture of the frame (rest of the line)
//   dump <path>                            writes the game state as JSON (rest of the line)
//   at <frame>                             waits until that frame number (frame 0 is the first)
//   frametime <seconds>                    frame length from here on (recordings)
//   size <W>x<H>                           display resolution from here on (recordings)
//   recording                              first line of a recorded session: it must close with `end`
//   end                                    the script is complete; nothing may follow
//
// <finger> is a small number naming the finger within the script (0, 1, ...)
// or `mouse` for the mouse. <duration> is seconds (`0.5`) or whole frames
// (`3 frames`); seconds are rounded to the nearest whole frame.
//
// Every number is checked (see engine/core/limits.h): coordinates are finite
// and at most 1e6 across; durations at most a day (86400 s) or 10,000,000
// frames; `at` frames at most 10,000,000; `frametime` from 0.001 to 1 second;
// `size` sides from 16 to 8192 pixels, as `--size` takes. A whole script's
// waits, holds and timed moves, added up line after line, also last at most a
// day of seconds and at most 10,000,000 frames: the line that goes past either
// is reported (once), so no script runs for ever a day at a time.
//
// A recording starts with `recording` and ends with `end`, so one cut short
// (a crash, a full disk) is reported as cut instead of replaying as a shorter
// session.
//
// Timing: lines run one after another on a frame clock. down, up, cancel,
// press, screenshot, dump and a move without `over` take no time, so
// consecutive ones happen in the same frame. A move over n frames places the
// finger at 1/n, 2/n, ... n/n of the way in the n frames starting with the
// current one; wait n takes n frames; the next line runs in the frame after.
// A line starting with `&` starts together with the line before it (several
// fingers moving at once); the group lasts as long as its longest member.
// World points are turned into screen points in the frame they are sent,
// through the camera as it is then; moves interpolate in screen space from
// where the finger is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class ScriptOp { Down, Move, Up, Cancel, Wait, Hold, Press, Screenshot, Dump, At, FrameTime, Size, Recording, End };
enum class ScriptSpace { World, Screen };

struct ScriptFinger {
    bool mouse = false;
    int label = 0; ///< the script's own finger number (not the engine's finger id)
    bool operator==(const ScriptFinger&) const = default;
};

/// Seconds, or a whole number of frames when `frames` >= 0.
struct ScriptDuration {
    double seconds = 0.0;
    int64_t frames = -1;
    int64_t toFrames(double frameTime) const;
    bool operator==(const ScriptDuration&) const = default;
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    int line = 0;                 ///< source line, 0 for commands made in code
    bool withPrevious = false;    ///< `&`: starts together with the command before
    ScriptFinger finger;
    ScriptSpace space = ScriptSpace::Screen;
    glm::vec2 point{0.0f};
    bool hasPoint = false;        ///< up with a point (down and move always have one)
    bool hasOver = false;         ///< move takes time
    ScriptDuration duration;      ///< move over / wait / hold
    std::string text;             ///< press / screenshot / dump
    int64_t frame = 0;            ///< at
    double seconds = 0.0;         ///< frametime
    glm::ivec2 size{0};           ///< size
    /// Compares everything but the source line.
    bool sameAs(const ScriptCommand& other) const;
};

struct TouchScript {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0; ///< 0 when the error is not about one line (unreadable file)
    std::string message;
};

struct ScriptParseResult {
    TouchScript script;
    std::vector<ScriptError> errors;
    bool ok() const { return errors.empty(); }
    /// "source:line: message" lines, one per error.
    std::string describe(std::string_view source) const;
};

/// Reads a script, collecting every bad line (unknown command, missing or
/// bad number, finger that is already down or not down, `&` with nothing to
/// join). The script holds the good lines even when there are errors.
ScriptParseResult parseTouchScript(std::string_view text);
ScriptParseResult loadTouchScript(const std::string& path);

/// Writes a script that parses back to the same commands (numbers are
/// written so that they read back exactly).
std::string writeTouchScript(const TouchScript& script);
/// Writes the script to a temporary file renamed into place when complete; false
/// (with `error` naming the path and the cause) when it could not be written.
bool saveTouchScript(const TouchScript& script, const std::string& path, std::string* error = nullptr);

} // namespace engine
