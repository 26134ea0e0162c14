#pragma once
// Values that belong to one run of the game rather than to the process.
//
// One engine::Game is one run: its objects, sequences, time and random source
// are its own. State that the game keeps in class statics (singleton
// `instance`s, run-long counters, broadcast events, pick histories) is
// declared as a PerRun value instead: the declaration stays a static, but
// the value it names lives in the storage of the current game. Making another
// game current (Game::makeCurrent, which every frame does) switches every
// PerRun value at once, so two runs alive in one process (a location set
// aside while another is played) never see each other's values.
//
//     static inline engine::PerRun<int> dollCount;          // ++dollCount, int n = dollCount
//     static inline engine::RunRef<FSM> instance;           // instance->x, instance.get(), instance = this
//     static inline engine::RunEvent MoveCameraLeft;        // subscribe / unsubscribe / raise
//     static inline engine::PerRun<RecentPicks> LastFiveGifts; // LastFiveGifts->draw(...)
//
// A value is made on its first use in a run, as a copy of the initial value
// given at the declaration, and destroyed with the run (after its objects).
// While no game is current (start-up, between tests), values live in one
// storage outside every run.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace engine {

namespace detail {
struct RunBox {
    virtual ~RunBox() = default;
};
template <class T> struct RunBoxOf final : RunBox {
    template <class... A> explicit RunBoxOf(A&&... a) : value(std::forward<A>(a)...) {}
    T value;
};
/// A new slot number for one PerRun declaration (called at static initialisation).
std::size_t allocateRunSlot();
} // namespace detail

/// The PerRun values of one run, by slot, each made on first use.
class RunStorage {
public:
    RunStorage() = default;
    RunStorage(const RunStorage&) = delete;
    RunStorage& operator=(const RunStorage&) = delete;
    ~RunStorage() { clear(); }

    template <class T, class Make> T& get(std::size_t slot, const Make& make) {
        if (slot >= boxes_.size()) boxes_.resize(slot + 1);
        std::unique_ptr<detail::RunBox>& box = boxes_[slot];
        if (!box) {
            box = make();
            made_.push_back(slot);
        }
        return static_cast<detail::RunBoxOf<T>&>(*box).value;
    }
    /// Destroys every value, the last made first.
    void clear();
    /// How many values this run has made.
    std::size_t size() const { return made_.size(); }

    /// The storage of the current game, or the one outside every run.
    static RunStorage& current() { return current_ ? *current_ : outside(); }
    static RunStorage& outside();

private:
    friend class Game;
    static inline RunStorage* current_ = nullptr;
    std::vector<std::unique_ptr<detail::RunBox>> boxes_;
    std::vector<std::size_t> made_;
};

/// A static declaration whose value belongs to the current run (see above).
template <class T> class PerRun {
public:
    PerRun() : slot_(detail::allocateRunSlot()) {}
    explicit PerRun(T initial) : slot_(detail::allocateRunSlot()), initial_(std::move(initial)) {}
    PerRun(const PerRun&) = delete;
    /// Assigning one PerRun to another copies the current run's value.
    PerRun& operator=(const PerRun& other) {
        get() = other.get();
        return *this;
    }
    PerRun& operator=(T value) {
        get() = std::move(value);
        return *this;
    }

    T& get() const {
        return RunStorage::current().get<T>(slot_, [this] {
            if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<detail::RunBoxOf<T>>(initial_);
            else return std::make_unique<detail::RunBoxOf<T>>();
        });
    }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    operator T&() const { return get(); }

    // Counters read naturally: ++FSM::dollCount, counter += 2.
    T& operator++() requires std::is_arithmetic_v<T> { return ++get(); }
    T operator++(int) requires std::is_arithmetic_v<T> { return get()++; }
    T& operator--() requires std::is_arithmetic_v<T> { return --get(); }
    T operator--(int) requires std::is_arithmetic_v<T> { return get()--; }
    T& operator+=(T d) requires std::is_arithmetic_v<T> { return get() += d; }
    T& operator-=(T d) requires std::is_arithmetic_v<T> { return get() -= d; }

private:
    std::size_t slot_;
    T initial_{};
};

/// A run-owned weak reference, for singleton `instance`s: reads and writes
/// like a Ref, and points at the current run's object only.
template <class T> class RunRef {
public:
    RunRef() = default;
    RunRef(const RunRef&) = delete;
    RunRef& operator=(T* target) {
        *ref_ = Ref<T>(target);
        return *this;
    }
    RunRef& operator=(const Ref<T>& target) {
        *ref_ = target;
        return *this;
    }
    RunRef& operator=(std::nullptr_t) {
        ref_->reset();
        return *this;
    }
    T* get() const { return ref_->get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ref_->reset(); }
    /// The current run's reference itself (for code that takes a Ref<T>&).
    Ref<T>& ref() const { return *ref_; }
    operator Ref<T>&() const { return *ref_; }

private:
    PerRun<Ref<T>> ref_;
};

/// A run-owned multicast event: the same operations as engine::Event, on the
/// current run's subscribers.
class RunEvent {
public:
    RunEvent() = default;
    RunEvent(const RunEvent&) = delete;
    Event::Id subscribe(std::function<void()> fn) { return event_->subscribe(std::move(fn)); }
    void unsubscribe(Event::Id id) { event_->unsubscribe(id); }
    void raise() { event_->raise(); }
    std::size_t subscriberCount() const { return event_->subscriberCount(); }
    void clear() { event_->clear(); }
    Event& event() const { return *event_; }

private:
    PerRun<Event> event_;
};

} // namespace engine
