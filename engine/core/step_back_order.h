#pragma once
// StepBackOrder: a draw order that can step back one, never below 0, at every
// tick of a shared clock, without anyone writing it at each tick.
//
// The game's rule "when one object takes the front order, every other object
// of its kind steps back one" would otherwise write every object at every
// landing. Instead the objects of one kind share a StepBackClock that counts
// those renumberings, and each order works out its value when it is read:
// from the value last written, the clock then, and whether it was above 0 (a
// step lowers only an order above 0, so 0 and negative orders stay put).
//
// An order that steps on its own (a prop's own order) "leads"; an order that
// mirrors a leader (the draw group the prop renumbers) "follows" it: at every
// step while the leader is above 0 the leader's new order is copied into it,
// and otherwise it keeps what was last written into it. Both forms read and
// write like a plain int; writing an order is a write at the current tick.
//
// While not attached to a clock the order is a plain int. Copies are plain
// ints too: they carry the value, never the attachment.
#include <algorithm>
#include <cstdint>
#include <ostream>

namespace engine {

/// The count of renumberings of one kind of object in one game.
struct StepBackClock {
    std::int64_t ticks = 0;
};

class StepBackOrder {
public:
    constexpr StepBackOrder() = default;
    constexpr explicit StepBackOrder(int value) : value_(value) {}
    StepBackOrder(const StepBackOrder& other) : value_(other.get()) {}
    StepBackOrder& operator=(const StepBackOrder& other) {
        set(other.get());
        return *this;
    }
    StepBackOrder& operator=(int value) {
        set(value);
        return *this;
    }
    operator int() const { return get(); }

    int get() const {
        if (!clock_ || !steps_) return value_;
        const std::int64_t now = clock_->ticks;
        if (now == wroteAt_) return value_;
        return static_cast<int>(std::max<std::int64_t>(0, due_ - now));
    }

    /// A write at the current tick.
    void set(int value) {
        value_ = value;
        if (!clock_) return;
        wroteAt_ = clock_->ticks;
        if (leads_) {
            due_ = wroteAt_ + value;
            steps_ = value > 0;
        } else {
            steps_ = leaderSteps_ && due_ - wroteAt_ > 0;
        }
    }

    /// Starts stepping with `clock` as an order of its own (a leader).
    void lead(const StepBackClock& clock) {
        const int now = get();
        clock_ = &clock;
        leads_ = true;
        set(now);
    }
    /// Starts mirroring `leader` (which leads on the same clock) from the current tick on;
    /// call again whenever the leader is written.
    void follow(const StepBackOrder& leader) {
        const int now = get();
        clock_ = leader.clock_;
        leads_ = false;
        leaderSteps_ = leader.steps_;
        due_ = leader.due_;
        set(now);
    }
    /// Back to a plain int holding the current value.
    void detach() {
        value_ = get();
        clock_ = nullptr;
        steps_ = leads_ = leaderSteps_ = false;
    }
    /// Writes the current value into the plain int, so that code reading the
    /// int's address (dumps, copies) sees it; the stepping goes on unchanged.
    int* settledAddress() {
        if (clock_ && steps_ && clock_->ticks != wroteAt_) {
            value_ = get();
            wroteAt_ = clock_->ticks;
            steps_ = value_ > 0;
        }
        return &value_;
    }
    bool attached() const { return clock_ != nullptr; }

private:
    int value_ = 0;
    bool steps_ = false;       ///< the value steps back after wroteAt_
    bool leads_ = false;
    bool leaderSteps_ = false; ///< following: the leader stepped when last written
    const StepBackClock* clock_ = nullptr;
    std::int64_t wroteAt_ = 0; ///< the tick of the last write
    std::int64_t due_ = 0;     ///< the tick at which the (leader's) order reaches 0
};

inline std::ostream& operator<<(std::ostream& out, const StepBackOrder& order) { return out << order.get(); }

} // namespace engine
