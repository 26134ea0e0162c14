#pragma once
// The largest (and smallest) values the game takes from a command line, a
// touch script or a pack. Each one is checked where the value is read, with a
// message that names the option, the script line or the file and field.
#include <cstdint>

namespace engine::limits {

/// A display, a window, a screenshot: each side in pixels (`--size`, a script's `size` line).
constexpr int kMinDisplaySide = 16;
constexpr int kMaxDisplaySide = 8192;

/// Seconds per frame (`--frame-time`, a script's `frametime` line).
constexpr double kMinFrameTime = 0.001;
constexpr double kMaxFrameTime = 1.0;

/// How long a run, a soak or one script line may last: a day of game time,
/// and at most this many frames.
constexpr double kMaxRunSeconds = 86400.0;
constexpr int64_t kMaxRunFrames = 10'000'000;

/// A script's screen or world coordinate, in pixels or world units.
constexpr double kMaxScriptCoordinate = 1e6;

/// Any number a pack's scene, template or component field gives, and any
/// object's place and scale once its parents' transforms are applied: scenes
/// are tens of units across, and a float keeps its precision there.
constexpr double kMaxContentMagnitude = 1e6;

/// What one scene (with the copies of its templates) may hold. Every collider
/// can meet every other in the trigger world, so its pair update grows with
/// the square of the colliders that overlap: the cap keeps a scene playable.
constexpr int kMaxSceneObjects = 20000;
constexpr int kMaxSceneColliders = 1000;

/// An image file's side in pixels, read from its header before any pixel is
/// decoded (PNG), or its authored size (SVG).
constexpr int kMaxImageSide = 8192;

} // namespace engine::limits
