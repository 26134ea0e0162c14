#pragma once
// The animator component: runs an animation controller (see anim_controller.h)
// on its object every frame, writes the current clip's values onto the
// objects its tracks name, and calls its events' operations by name on the
// object's components. A disabled animator (or one on an inactive object)
// holds still: no time passes for it and nothing is written.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/anim/anim_state_machine.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace engine {

class GameObject;

class Animator : public Component {
    DH_COMPONENT(Animator, Component)
  public:
    /// Scene data: "controller", an animation controller file of the pack.
    Asset<AnimController> controller;

    Animator();
    ~Animator() override;

    // Parameters. An unknown name (or one of the other kind) writes a log
    // line naming the object, the parameter and the controller, and does nothing.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name);
    /// Jumps to a state from its start.
    void play(std::string_view stateName);

    /// The current state's name ("" without a controller).
    std::string currentState();
    /// Seconds since the current state was entered.
    float timeInState();

    void onUpdate() override;

    static void describe(Describe<Animator>& d);

  private:
    struct Binding;
    AnimStateMachine* machine(); // built on first use, so calls before create work too
    void apply();
    GameObject* target(size_t track);
    std::string where() const;

    std::unique_ptr<AnimStateMachine> machine_;
    const AnimController* builtFor_ = nullptr;
    std::vector<Binding> bindings_; // per track of every clip, by (clip, track)
    std::vector<size_t> clipFirstBinding_;
    std::shared_ptr<const AnimController> controllerCopy_;
    std::vector<AnimSample> samples_; // reused every frame
};

} // namespace engine
