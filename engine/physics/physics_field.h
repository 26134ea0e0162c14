#pragma once
// A scene-data field of a collider or a rigid body. Game code reads it and
// sets it like the plain value; setting it to a new value tells the component,
// which hands itself to physics for the next step. So a step reads only the
// components whose fields changed, never every field of every collider and body.
//
//   body->velocity = {0, 0};                  // physics hears of it
//   if (body->bodyType == BodyType::Dynamic)  // reads as the value
//   float y = body->velocity->y;              // members through ->
//
// The field finds its component by its distance from it, fixed at
// construction (so it costs two bytes, not a pointer). Loading and copying
// write the value in place through the field's address (the value comes
// first and the type is standard-layout): that happens before the component
// is enabled, and enabling reads every field anyway.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T, class Owner> class PhysicsField {
public:
    /// What reflection reads and writes at the field's address.
    using FieldValue = T;

    PhysicsField(Owner* owner, T value) : value_(value) {
        static_assert(std::is_standard_layout_v<PhysicsField> && offsetof(PhysicsField, value_) == 0);
        const std::ptrdiff_t back = reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner);
        assert(back > 0 && back <= UINT16_MAX);
        back_ = std::uint16_t(back);
    }
    // A copy would not know its component.
    PhysicsField(const PhysicsField&) = delete;
    PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }

    PhysicsField& operator=(const T& value) {
        if (value_ == value) return *this;
        value_ = value;
        owner().physicsFieldChanged();
        return *this;
    }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    const T* operator->() const { return &value_; }

    friend bool operator==(const PhysicsField& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const PhysicsField& a, const PhysicsField& b) { return a.value_ == b.value_; }

private:
    friend Owner; // physics writes back what it computed without hearing of it again
    Owner& owner() { return *reinterpret_cast<Owner*>(reinterpret_cast<char*>(this) - back_); }

    T value_;
    std::uint16_t back_ = 0;
};

} // namespace engine
