#pragma once
// The timed-sequence scheduler behind Component::startSequence.
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/sequence.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {
/// The scheduler's access to the count a component keeps of its sequences.
struct SequenceAccess {
    static uint32_t& count(Component& c) { return c.sequenceCount_; }
};
} // namespace detail

struct SequenceState {
    uint64_t id = 0;
    Component* owner = nullptr;
    Sequence::Handle coroutine;
    WaitKind wait = WaitKind::None;
    double until = 0;        ///< game time for Seconds
    uint64_t issuedFrame = 0; ///< waits resume at the earliest in the frame after this
    uint64_t issuedStep = 0;  ///< fixed-step waits resume after a later step than this
    uint64_t waitOn = 0;      ///< sequence id for Sequence waits
    bool running = false;     ///< inside resume() right now
    bool stopRequested = false;
    bool done = false;
};

struct Game::Scheduler {
    explicit Scheduler(Game& g) : game(g) {}
    ~Scheduler();

    uint64_t start(Component& owner, Sequence sequence);
    void stop(uint64_t id);
    void stopOwnedBy(Component& owner);
    bool isRunning(uint64_t id) const;
    /// Frame step 5: frame, seconds and sequence waits that are due, in start order.
    void resumeFrameWaiters();
    /// After each physics step.
    void resumeFixedStepWaiters();
    void suspend(SequenceState& s, WaitKind kind, double value, uint64_t other);
    size_t count() const { return byId.size(); }

    Game& game;
    uint64_t nextId = 0;
    uint64_t fixedSteps = 0;
    std::vector<std::unique_ptr<SequenceState>> ordered; ///< start order; finished ones are pruned
    std::unordered_map<uint64_t, SequenceState*> byId;

private:
    void resume(SequenceState& s);
    void finish(SequenceState& s);
    void prune();
};

} // namespace engine
