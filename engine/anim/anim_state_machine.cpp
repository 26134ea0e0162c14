/*
 * Runs one controller's state machine on frame time. A step takes at most one transition, clears
 * the triggers that transition used, moves time_ on and collects the events in the stretch just
 * covered; sampling then reads the tracks at the resulting time_. time_ is not wrapped when a clip
 * loops, so loops are folded in only where events are matched and tracks are read. Entering a
 * state sets fresh_ and the end of the step clears it, which makes events at time 0 count once per
 * entry.
 */
#include "engine/anim/anim_state_machine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace engine {
namespace {

// Frame times add up to slightly less than a key or an event time (10 x 0.1
// < 1.0), which would otherwise push an end-of-clip event a frame late.
constexpr float kEpsilon = 1e-5f;
// Bounds the event walk when a tiny looping clip meets a huge frame time.
constexpr int kMaxLoopsPerStep = 64;

// Holds the first value before the first key and the last value after the last, and blends in
// between. Keys must be non-empty and sorted by time. With keys at 0.2 and 0.6, t = 0.3 gives f =
// 0.1 / 0.4 = 0.25.
glm::vec4 sampleLinear(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const AnimKey& k) { return v < k.time; });
    // Stepping back is valid because the two early returns leave t past the first key and before
    // the last.
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 1.0f;
    return glm::mix(prev->value, next->value, f);
}

const AnimKey& sampleStepped(const AnimTrack& track, float t) {
    const auto& keys = track.keys;
    auto next = std::upper_bound(keys.begin(), keys.end(), t + kEpsilon,
                                 [](float v, const AnimKey& k) { return v < k.time; });
    return next == keys.begin() ? keys.front() : *(next - 1);
}

} // namespace

AnimStateMachine::AnimStateMachine(std::shared_ptr<const AnimController> controller)
    : controller_(std::move(controller)) {
    // Values share their index with the controller's parameters. Triggers start unset even if they
    // carry a defaultValue of true.
    for (const AnimParameter& p : controller_->parameters)
        values_.push_back(p.type == AnimParameter::Type::Bool && p.defaultValue);
    enter(controller_->defaultState);
}

// The trigger stays set until a step takes a transition that lists it or resetTrigger clears it;
// setting it twice counts once.
bool AnimStateMachine::setTrigger(std::string_view name) {
    int i = controller_->findParameter(name);
    if (i < 0 || controller_->parameters[i].type != AnimParameter::Type::Trigger) return false;
    values_[i] = true;
    return true;
}

bool AnimStateMachine::resetTrigger(std::string_view name) {
    int i = controller_->findParameter(name);
    if (i < 0 || controller_->parameters[i].type != AnimParameter::Type::Trigger) return false;
    values_[i] = false;
    return true;
}

bool AnimStateMachine::setBool(std::string_view name, bool value) {
    int i = controller_->findParameter(name);
    if (i < 0 || controller_->parameters[i].type != AnimParameter::Type::Bool) return false;
    values_[i] = value;
    return true;
}

std::optional<bool> AnimStateMachine::getBool(std::string_view name) const {
    int i = controller_->findParameter(name);
    if (i < 0 || controller_->parameters[i].type != AnimParameter::Type::Bool) return std::nullopt;
    return bool(values_[i]);
}

bool AnimStateMachine::play(std::string_view stateName) {
    int i = controller_->findState(stateName);
    if (i < 0) return false;
    enter(i);
    return true;
}

const AnimClip* AnimStateMachine::clip() const {
    int c = state().clip;
    return c < 0 ? nullptr : &controller_->clips[c];
}

float AnimStateMachine::normalizedTime() const {
    const AnimClip* c = clip();
    // Without a playable length, infinity lets any exit time pass, but a state just entered reads
    // 0, so a positive exit time holds it for one step first.
    if (!c || c->duration <= 0) return fresh_ ? 0.0f : std::numeric_limits<float>::infinity();
    return time_ / c->duration;
}

void AnimStateMachine::enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
}

bool AnimStateMachine::conditionsHold(const AnimTransition& t) const {
    if (t.exitTime && normalizedTime() + kEpsilon < *t.exitTime) return false;
    for (const AnimCondition& c : t.conditions) {
        bool v = values_[c.parameter];
        if (c.kind == AnimCondition::Kind::BoolFalse ? v : !v) return false;
    }
    return true;
}

void AnimStateMachine::step(float dt, std::vector<const AnimEvent*>& fired) {
    // Conditions are tested before time advances: with a 1 s clip and exit time 1, a step from
    // 0.95 to 1.05 stays in the state and the next step leaves it.
    const AnimTransition* taken = nullptr;
    // Any-state transitions outrank the current state's own, and the first match in controller
    // order wins. Without the self check, one driven by a bool would re-enter its target on each
    // step and hold it at its start.
    for (const AnimTransition& t : controller_->transitions)
        if (t.from == AnimTransition::kAny && (t.to != state_ || t.canTransitionToSelf) &&
            conditionsHold(t)) {
            taken = &t;
            break;
        }
    if (!taken)
        for (const AnimTransition& t : controller_->transitions)
            if (t.from == state_ && conditionsHold(t)) {
                taken = &t;
                break;
            }
    if (taken) {
        for (const AnimCondition& c : taken->conditions)
            if (c.kind == AnimCondition::Kind::Trigger) values_[c.parameter] = false;
        enter(taken->to);
    }

    float before = time_;
    time_ += std::max(0.0f, dt) * state().speed;
    firePassed(before, time_, fresh_, fired);
    fresh_ = false;
}

// Fires the events in (from, to] of clip time, or [from, to] when the state
// was just entered, walking the loops a looping clip went round.
void AnimStateMachine::firePassed(float from, float to, bool includeStart,
                                  std::vector<const AnimEvent*>& fired) const {
    const AnimClip* c = clip();
    if (!c || c->events.empty()) return;
    float d = c->duration;
    // Both ends shift by the same epsilon, so neighbouring steps neither repeat nor skip an event:
    // one at 1.0 fires when a step ends at 0.999995, and the next step's start excludes it.
    auto inRange = [&](float t) { return (includeStart || t > from + kEpsilon) && t <= to + kEpsilon; };
    if (!c->loop || d <= 0) {
        for (const AnimEvent& e : c->events)
            if (inRange(e.time)) fired.push_back(&e);
        return;
    }
    // In a 1 s clip, going from 1.8 to 2.3 walks loops 1 and 2; an event at 0.2 is tried at 1.2,
    // which is already past, and at 2.2, which fires.
    int first = int(std::floor((from + kEpsilon) / d));
    int last = std::min(int(std::floor((to + kEpsilon) / d)), first + kMaxLoopsPerStep);
    for (int loop = first; loop <= last; ++loop)
        for (const AnimEvent& e : c->events)
            if (inRange(loop * d + e.time)) fired.push_back(&e);
}

void AnimStateMachine::sample(std::vector<AnimSample>& out) const {
    const AnimClip* c = clip();
    if (!c) return;
    float t = time_;
    // The epsilon makes a looping clip show its start as soon as it is due: 0.999995 in a 1 s clip
    // becomes -0.000005, which the clamp below lifts to 0.
    if (c->duration <= 0)
        t = 0;
    else if (c->loop)
        t = std::fmod(time_ + kEpsilon, c->duration) - kEpsilon;
    else
        t = std::min(t, c->duration);
    t = std::max(t, 0.0f);
    for (const AnimTrack& track : c->tracks) {
        AnimSample s;
        s.track = &track;
        if (track.property == AnimProperty::Sprite || track.property == AnimProperty::Active) {
            const AnimKey& k = sampleStepped(track, t);
            s.value = k.value;
            // Points into the controller's own key, so a sample must not outlive the controller.
            if (track.property == AnimProperty::Sprite) s.sprite = &k.sprite;
        } else {
            s.value = sampleLinear(track, t);
        }
        out.push_back(s);
    }
}

} // namespace engine
