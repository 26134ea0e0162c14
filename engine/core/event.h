#pragma once
// Parameterless multicast events for the game's static broadcasts
// (camera pushes, draw-order renumbering, ...). Subscribing and unsubscribing
// are safe while the event is being raised: a raise calls the subscribers
// present when it started, skipping any removed on the way.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Event {
public:
    using Id = uint64_t;
    Id subscribe(std::function<void()> fn) {
        subscribers_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void unsubscribe(Id id) {
        for (size_t i = 0; i < subscribers_.size(); ++i)
            if (subscribers_[i].id == id) {
                subscribers_.erase(subscribers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void raise() {
        // Ids only grow, so the subscribers present at the start are those with id <= last.
        Id last = nextId_;
        for (size_t i = 0; i < subscribers_.size();) {
            Subscriber& s = subscribers_[i];
            if (s.id > last) break;
            Id current = s.id;
            auto fn = s.fn; // the callee may unsubscribe itself and free the original
            fn();
            // Subscribers stay sorted by id, so resume just after `current` wherever it now sits.
            if (i < subscribers_.size() && subscribers_[i].id == current) {
                ++i;
            } else {
                auto next = std::upper_bound(subscribers_.begin(), subscribers_.end(), current,
                                             [](Id v, const Subscriber& s) { return v < s.id; });
                i = static_cast<size_t>(next - subscribers_.begin());
            }
        }
    }
    size_t subscriberCount() const { return subscribers_.size(); }
    void clear() { subscribers_.clear(); }

private:
    struct Subscriber {
        Id id;
        std::function<void()> fn;
    };
    std::vector<Subscriber> subscribers_;
    Id nextId_ = 0;
};

} // namespace engine
