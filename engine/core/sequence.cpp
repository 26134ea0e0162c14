/*
 * Runs coroutines across frames. The scheduler's start takes the coroutine over from a Sequence
 * and resumes it up to its first wait; each co_await then records its condition in the
 * SequenceState, and the frame and fixed-step passes resume those whose condition is met.
 * `ordered` owns the states in start order, while `byId` finds the unfinished ones. Finishing
 * destroys the coroutine but leaves its state in `ordered` until prune, so indices stay valid
 * during a pass.
 */
#include "engine/core/detail/scheduler.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <cassert>

namespace engine {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Left set, both objects would destroy the same coroutine.
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// Id 0 counts as not running, so co_await on such a handle continues without suspending.
bool SequenceHandle::running() const {
    Game* g = Game::current();
    return g && id_ && g->scheduler().isRunning(id_);
}

void SequenceHandle::stop() const {
    if (Game* g = Game::current(); g && id_) g->scheduler().stop(id_);
}

void SequenceHandle::await_suspend(co::coroutine_handle<Sequence::promise_type> h) const {
    detail::suspendCurrent(h, WaitKind::Sequence, 0, id_);
}

void detail::suspendCurrent(co::coroutine_handle<Sequence::promise_type> h, WaitKind kind, double value,
                            uint64_t other) {
    SequenceState* s = h.promise().state;
    assert(s && "a timed sequence must be started with Component::startSequence");
    Game::current()->scheduler().suspend(*s, kind, value, other);
}

Game::Scheduler::~Scheduler() {
    for (auto& s : ordered)
        if (s->coroutine) s->coroutine.destroy();
}

uint64_t Game::Scheduler::start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return 0;
    auto state = std::make_unique<SequenceState>();
    SequenceState& s = *state;
    s.id = ++nextId;
    s.owner = &owner;
    s.coroutine = h;
    // Must precede the first resume: suspendCurrent finds the state through the promise.
    h.promise().state = &s;
    ordered.push_back(std::move(state));
    byId[s.id] = &s;
    ++detail::SequenceAccess::count(owner);
    // A sequence runs at once, inside the caller, up to its first wait.
    resume(s);
    return s.done ? 0 : s.id;
}

void Game::Scheduler::suspend(SequenceState& s, WaitKind kind, double value, uint64_t other) {
    s.wait = kind;
    s.issuedFrame = game.time().frameCount;
    s.issuedStep = fixedSteps;
    s.until = game.time().time + value;
    s.waitOn = other;
}

void Game::Scheduler::resume(SequenceState& s) {
    s.running = true;
    // Cleared before resuming, because the next co_await sets it from inside resume().
    s.wait = WaitKind::None;
    s.coroutine.resume();
    s.running = false;
    if (s.coroutine.done() || s.stopRequested) finish(s);
}

void Game::Scheduler::finish(SequenceState& s) {
    if (s.done) return;
    // Set before destroy(), so a local's destructor that stops this same sequence returns early
    // from finish.
    s.done = true;
    if (s.coroutine) {
        s.coroutine.destroy();
        s.coroutine = {};
    }
    byId.erase(s.id);
    if (s.owner) --detail::SequenceAccess::count(*s.owner);
}

void Game::Scheduler::stop(uint64_t id) {
    auto it = byId.find(id);
    if (it == byId.end()) return;
    SequenceState& s = *it->second;
    // A sequence cannot free its own frame while it runs; it ends at its next wait.
    if (s.running) s.stopRequested = true;
    else finish(s);
}

void Game::Scheduler::stopOwnedBy(Component& owner) {
    if (detail::SequenceAccess::count(owner) == 0) return;
    // Its sequences in start order, taken before any stops: ending one may start others.
    std::vector<uint64_t> ids;
    for (const auto& s : ordered)
        if (s->owner == &owner && !s->done) ids.push_back(s->id);
    // Goes by id, so one that ended during an earlier stop is simply not found.
    for (uint64_t id : ids) stop(id);
}

bool Game::Scheduler::isRunning(uint64_t id) const {
    auto it = byId.find(id);
    return it != byId.end() && !it->second->stopRequested;
}

void Game::Scheduler::resumeFrameWaiters() {
    const uint64_t frame = game.time().frameCount;
    const double now = game.time().time;
    // Sequences started while this runs are not visited: they already ran to their first wait.
    const size_t n = ordered.size();
    for (size_t i = 0; i < n; ++i) {
        // The reference survives new starts: growing `ordered` moves the pointers, not the states.
        SequenceState& s = *ordered[i];
        if (s.done || s.running || s.issuedFrame >= frame) continue;
        bool due = false;
        switch (s.wait) {
        case WaitKind::Frame: due = true; break;
        // The tolerance absorbs rounding: a clock at 0.9999999999 meets an `until` of 1.0.
        case WaitKind::Seconds: due = now + 1e-9 >= s.until; break;
        case WaitKind::Sequence: due = !isRunning(s.waitOn); break;
        default: break;
        }
        if (due) resume(s);
    }
    // A sequence waiting for another goes on in the frame that one ended in.
    for (bool progressed = true; progressed;) {
        progressed = false;
        for (size_t i = 0; i < ordered.size(); ++i) {
            SequenceState& s = *ordered[i];
            if (!s.done && !s.running && s.wait == WaitKind::Sequence && !isRunning(s.waitOn)) {
                resume(s);
                progressed = true;
            }
        }
    }
    prune();
}

void Game::Scheduler::resumeFixedStepWaiters() {
    // Counted up first: a wait stamped 7 is due at step 8, while one issued during this pass is
    // stamped 8 and holds until step 9.
    const uint64_t step = ++fixedSteps;
    const size_t n = ordered.size();
    for (size_t i = 0; i < n; ++i) {
        SequenceState& s = *ordered[i];
        if (!s.done && !s.running && s.wait == WaitKind::FixedStep && s.issuedStep < step) resume(s);
    }
}

void Game::Scheduler::prune() {
    ordered.erase(std::remove_if(ordered.begin(), ordered.end(), [](const auto& s) { return s->done; }),
                  ordered.end());
}

} // namespace engine
