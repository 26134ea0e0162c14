#pragma once
// What "nothing lost" means, checked every frame of a soak run:
// - no transform or velocity is NaN or infinite (every object is looked at on
//   the first check and every kTreeCheckEvery-th after it, so that a long run
//   with thousands of generated objects keeps its pace), and nothing that has
//   settled lies outside the level's bounds;
// - every persistent character and prop present at the start is still accounted for
//   (alive, wherever it is: in a level, in the drawer, held or carried), and
//   none stays outside the level for long (fallen off the bottom, say);
// - no held finger binds an object after the frame it died in, and no timed
//   sequence outlives its object's activity;
// - the number of live objects and the process's memory stay within bounds.
// Game rules that consume characters or props (eaten, flushed, binned...)
// will count them here with their reason as they land.
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Game;
class GameObject;
} // namespace engine

namespace soak {

class Invariants {
public:
    /// Takes stock of the characters, props, objects and memory at the start.
    void begin(engine::Game& game);
    /// Re-measures the level's bounds after a scene load.
    void sceneLoaded(engine::Game& game);
    /// The first broken promise, or nothing.
    std::optional<std::string> check(engine::Game& game);
    /// Characters and props consumed by game rules, by reason.
    const std::map<std::string, int>& consumed() const { return consumed_; }
    /// How often a character or a prop was picked up: evidence that the fingers reached them.
    uint64_t characterPickups() const { return characterPickups_; }
    uint64_t propPickups() const { return propPickups_; }

private:
    struct Tracked {
        engine::Ref<engine::GameObject> object;
        std::string name;
        bool character = false;
        bool wasSelected = false;
        double outsideSince = -1; ///< game time it left the level's bounds, or -1
    };
    static constexpr uint64_t kTreeCheckEvery = 8;
    std::vector<Tracked> tracked_;
    uint64_t checks_ = 0;
    std::map<std::string, int> consumed_;
    uint64_t characterPickups_ = 0, propPickups_ = 0;
    size_t startObjects_ = 0;
    size_t startMemoryKb_ = 0;
    engine::Vec2 boundsMin_{-1e9f}, boundsMax_{1e9f};
};

/// Resident memory of this process in KiB (0 where unknown).
size_t residentKb();

} // namespace soak
