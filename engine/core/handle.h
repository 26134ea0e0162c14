#pragma once
// Weak references. Every scene object and component gets a generational slot
// in one process-wide table when it is made; a Ref keeps (slot, generation)
// and looks the target up on every use, so a reference to something
// destroyed reads as null everywhere the moment the destruction takes effect.
//
// Several games (runs) may be alive in one process, one current at a time.
// Handles stay unique across all of them; an object that joined a game is
// stamped with that game's run, and resolves only while its run is current,
// so a reference kept from a run set aside reads as null in the run being
// played (templates and detached objects belong to no run and always resolve).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

/// A slot index plus the generation it was issued with; zero is null.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

/// The table behind every Handle. Slot 0 is never used, so a zero handle is null.
class HandleTable {
public:
    static HandleTable& instance();
    Handle issue(Object* target);
    void release(Handle h);
    Object* resolve(Handle h) const {
        if (h.index == 0 || h.index >= size_) return nullptr;
        const Slot& s = slot(h.index);
        return s.generation == h.generation && (s.run == 0 || s.run == currentRun_) ? s.target : nullptr;
    }
    /// Stamps a live handle's target as belonging to run `run` (0: to none).
    void setRun(Handle h, uint32_t run) {
        if (h.index != 0 && h.index < size_ && slot(h.index).generation == h.generation) slot(h.index).run = run;
    }
    /// The run whose objects resolve (the current game's); set by the game.
    static void setCurrentRun(uint32_t run) { currentRun_ = run; }
    static uint32_t currentRun() { return currentRun_; }
    size_t liveCount() const { return live_; }

private:
    // Slots live in fixed pages that never move, so the table grows by one
    // page at a time instead of doubling (and briefly tripling) one block as
    // objects are made. A free slot keeps the index of the next free one in
    // `run`: no handle can reach it, since its generation moved on when it
    // was released.
    struct Slot {
        Object* target = nullptr;
        uint32_t generation = 1;
        uint32_t run = 0;
    };
    static constexpr uint32_t kPageBits = 10;
    static constexpr uint32_t kPageSlots = 1u << kPageBits;
    Slot& slot(uint32_t index) const { return pages_[index >> kPageBits][index & (kPageSlots - 1)]; }

    static inline uint32_t currentRun_ = 0;
    std::vector<std::unique_ptr<Slot[]>> pages_;
    uint32_t size_ = 1;     ///< slots in use or freed; slot 0 is never issued
    uint32_t freeHead_ = 0; ///< the last slot freed, 0 when none is
    size_t live_ = 0;
};

/// Base of everything a Ref can point at: scene objects and components.
class Object {
public:
    Object() : handle_(HandleTable::instance().issue(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { HandleTable::instance().release(handle_); }
    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

/// A weak reference to a scene object or component of type T.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(HandleTable::instance().resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { handle_ = {}; }
    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

} // namespace engine
