#pragma once
// A crowd of small children at the screen: a seeded stream of gestures by up
// to K fingers at once, aimed at characters, props, fixtures, UI buttons and
// empty space: quick taps, drags of every length (to the screen edges too),
// long holds and flicks.
#include "engine/core/random.h"
#include "engine/core/types.h"
#include "engine/input/raw_pointer_event.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Game;
}

namespace soak {

class RandomPlayer {
public:
    RandomPlayer(uint64_t seed, int fingers);
    /// Queues this frame's pointer events into the game's input.
    void play(engine::Game& game);
    /// Lifts every finger (before a scene is reloaded by the harness, say).
    void liftAll(engine::Game& game);
    uint64_t eventsSent() const { return events_; }
    /// Gestures started on a character and on a prop.
    uint64_t aimedAtCharacters() const { return aimedAtCharacters_; }
    uint64_t aimedAtProps() const { return aimedAtProps_; }
    /// The last events sent, newest last, as readable lines.
    const std::deque<std::string>& recent() const { return recent_; }

private:
    enum class Kind { Tap, Drag, Hold, Flick };
    struct Finger {
        bool down = false;
        engine::PointerKey key;
        Kind kind = Kind::Tap;
        engine::Vec2 from{0}, to{0};
        int frame = 0, frames = 0;
    };
    engine::Vec2 pickTarget(engine::Game& game, std::string& what);
    void send(engine::PointerAction action, Finger& f, engine::Vec2 at, const char* what);

    engine::Random random_;
    std::vector<Finger> fingers_;
    int64_t nextTouchId_ = 1;
    uint64_t events_ = 0;
    uint64_t aimedAtCharacters_ = 0, aimedAtProps_ = 0;
    std::deque<std::string> recent_;
};

} // namespace soak
