#pragma once
// Timed sequences: routines that run over several frames, written as C++20
// coroutines.
//
//   engine::Sequence Blink() {
//       co_await engine::waitSeconds(0.2f);
//       ...
//       co_await engine::nextFrame();
//   }
//   startSequence(Blink());
//
// A sequence belongs to the component that started it and ends when that
// component's object is deactivated or destroyed; disabling the component does
// not end it. Resumption follows the frame order: sequences waiting for a frame
// or for seconds resume after the per-frame callbacks, in start order;
// sequences waiting for the fixed step resume after each physics step.
#include "engine/core/portable/coroutine.h"
#include <cstdint>
#include <exception>

namespace engine {

class Component;
struct SequenceState;

/// What a suspended sequence is waiting for.
enum class WaitKind { None, Frame, Seconds, FixedStep, Sequence };

/// The coroutine type of a timed sequence. Pass it to Component::startSequence.
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        Sequence get_return_object() { return Sequence(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    ~Sequence();
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// A weak handle to a started sequence: stop it, ask whether it still runs, or co_await it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) : id_(id) {}
    bool running() const;
    void stop() const;
    uint64_t id() const { return id_; }

    bool await_ready() const { return !running(); }
    void await_suspend(co::coroutine_handle<Sequence::promise_type> h) const;
    void await_resume() const {}

private:
    uint64_t id_ = 0;
};

namespace detail {
void suspendCurrent(co::coroutine_handle<Sequence::promise_type> h, WaitKind kind, double value, uint64_t other);
}

/// Awaitable returned by the wait functions below.
struct Wait {
    WaitKind kind;
    double value = 0;
    bool await_ready() const { return false; }
    void await_suspend(co::coroutine_handle<Sequence::promise_type> h) const {
        detail::suspendCurrent(h, kind, value, 0);
    }
    void await_resume() const {}
};

/// Resume in the next frame.
inline Wait nextFrame() { return {WaitKind::Frame}; }
/// Resume once this many seconds of game time have passed.
inline Wait waitSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
/// Resume after the next physics step.
inline Wait nextFixedStep() { return {WaitKind::FixedStep}; }

} // namespace engine
