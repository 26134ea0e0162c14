#pragma once
// The pure side of an animator: runs one controller's state machine in game
// time and says what the current clip sets and which events were passed.
// Knows nothing of scene objects; the Animator component applies the results.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/anim_controller.h"

namespace engine {

/// What one track sets at the current time. `sprite` is set for sprite
/// tracks; `value` holds the numbers (x for rotation, x != 0 for active).
struct AnimSample {
    const AnimTrack* track = nullptr;
    glm::vec4 value{0.0f};
    const std::string* sprite = nullptr;
};

class AnimStateMachine {
  public:
    /// Starts in the controller's default state at time 0; bools take their defaults.
    explicit AnimStateMachine(std::shared_ptr<const AnimController> controller);

    /// Each returns false, changing nothing, when the controller has no
    /// parameter of that name and kind.
    bool setTrigger(std::string_view name);
    bool resetTrigger(std::string_view name);
    bool setBool(std::string_view name, bool value);
    std::optional<bool> getBool(std::string_view name) const;
    /// Jumps to a state at time 0 (its time-0 events fire on the next step).
    bool play(std::string_view stateName);

    /// One frame: takes at most one transition whose conditions hold (using
    /// up its triggers), then advances the current state by `dt`. Appends
    /// the events passed during that advance to `fired`, in time order.
    void step(float dt, std::vector<const AnimEvent*>& fired);
    /// The current clip's values at the current time, one per track.
    void sample(std::vector<AnimSample>& out) const;

    const AnimController& controller() const { return *controller_; }
    const AnimStateDef& state() const { return controller_->states[state_]; }
    int stateIndex() const { return state_; }
    /// Seconds of clip time since the state was entered (not wrapped by loops).
    float timeInState() const { return time_; }
    /// timeInState in clip lengths.
    float normalizedTime() const;

  private:
    const AnimClip* clip() const;
    bool conditionsHold(const AnimTransition& t) const;
    void enter(int state);
    void firePassed(float from, float to, bool includeStart, std::vector<const AnimEvent*>& fired) const;

    std::shared_ptr<const AnimController> controller_;
    std::vector<bool> values_; // per parameter: trigger set / bool value
    int state_ = 0;
    float time_ = 0;
    bool fresh_ = true; // entered and not yet advanced: events at time 0 are still due
};

} // namespace engine
