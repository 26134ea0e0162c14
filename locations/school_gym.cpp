/*
 * Switches the gym between its equipment sets and guards the food delivery against being started
 * twice. A gym change works out the next set, stores it in the component and, if there is one, the
 * registry, and then SetupGym applies the component's value to the scene. The delivery runs
 * between two calls: TriggerFoodDelivery closes the gate and ReactivateButton opens it again, with
 * onItsWay_ as the state they share.
 */
#include "locations/school_gym.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_button.h"
#include "state/persistence.h"

namespace {

void show(engine::Ref<engine::GameObject>& set, bool on) {
    if (engine::GameObject* o = set.get()) o->setActive(on);
}

} // namespace

// ---- The gym ----

void SCHOOL_GymController::problem(const std::string& operation, const std::string& what) const {
    engine::log("Problem inside SCHOOL_GymController > " + operation + ": " + what);
}

void SCHOOL_GymController::onFirstFrame() {
    // The registry's set replaces whatever value the component was loaded with; without a registry
    // that loaded value stays and is shown.
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) currentGymConfiguration = registry->currentGym;
    SetupGym();
}

void SCHOOL_GymController::ChangeGymConfiguration() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry && !warnedNoRegistry_) {
        warnedNoRegistry_ = true;
        problem("ChangeGymConfiguration()", "no PERSISTENCE, the gym's set will not outlive the level");
    }
    // This default stands when the current value matches no case below. SetupGym shows such a
    // value as basketball, so going on to gymnastics is the step the player expects to see.
    gymConfiguration next = gymConfiguration::gymnastics;
    switch (registry ? registry->currentGym : currentGymConfiguration) {
    case gymConfiguration::basketball: next = gymConfiguration::gymnastics; break;
    case gymConfiguration::gymnastics: next = gymConfiguration::football; break;
    case gymConfiguration::football: next = gymConfiguration::basketball; break;
    }
    // Must be set before SetupGym, which reads this field and not the registry.
    currentGymConfiguration = next;
    if (registry) registry->currentGym = next;
    SetupGym();
    if (myPE) myPE->play();
    if (mySE) mySE->play();
}

void SCHOOL_GymController::SetupGym() {
    // Works on a copy, so falling back to basketball changes what is shown but leaves the stored
    // value as it was.
    gymConfiguration shown = currentGymConfiguration;
    if (shown != gymConfiguration::basketball && shown != gymConfiguration::gymnastics &&
        shown != gymConfiguration::football) {
        problem("SetupGym()", "currentGymConfiguration " + std::to_string(static_cast<int>(shown)) +
                                  " is no gym set, showing basketball");
        shown = gymConfiguration::basketball;
    }
    const struct {
        engine::Ref<engine::GameObject>* set;
        const char* name;
        gymConfiguration configuration;
    } sets[] = {{&Basketball, "Basketball", gymConfiguration::basketball},
                {&Gymnastics, "Gymnastics", gymConfiguration::gymnastics},
                {&Football, "Football", gymConfiguration::football}};
    for (const auto& s : sets) {
        // A missing set is logged just when it is the one to show; a missing set that would be
        // hidden anyway passes silently.
        if (!*s.set && s.configuration == shown) problem("SetupGym()", std::string(s.name) + " is not set, nothing shown");
        show(*s.set, s.configuration == shown);
    }
}

void SCHOOL_GymController::describe(engine::Describe<SCHOOL_GymController>& d) {
    using C = SCHOOL_GymController;
    d.field("currentGymConfiguration", &C::currentGymConfiguration);
    d.field("Basketball", &C::Basketball);
    d.field("Gymnastics", &C::Gymnastics);
    d.field("Football", &C::Football);
    d.field("myPE", &C::myPE);
    d.field("mySE", &C::mySE);
    d.op("ChangeGymConfiguration", &C::ChangeGymConfiguration);
    d.op("SetupGym", &C::SetupGym);
}

// ---- The delivery ----

void SCHOOL_DeliveryController::problem(const std::string& operation, const std::string& what) const {
    engine::log("Problem inside SCHOOL_DeliveryController > " + operation + ": " + what);
}

void SCHOOL_DeliveryController::TriggerFoodDelivery() {
    if (onItsWay_) return;
    engine::Animator* animator = DeliveryManAnimator.get();
    if (!animator) {
        problem("TriggerFoodDelivery()", "DeliveryManAnimator is not set, no delivery");
        return;
    }
    // Set after the animator check: had the flag been raised with no door animation to follow,
    // nothing would lead to ReactivateButton and later calls would be ignored.
    onItsWay_ = true;
    // A missing button does not stop the delivery, since the flag alone already blocks a second
    // start.
    if (engine::UIButton* button = myButton.get())
        button->interactable = false;
    else
        problem("TriggerFoodDelivery()", "myButton is not set, nothing to switch off");
    animator->setTrigger("OpenDoor");
}

void SCHOOL_DeliveryController::ReactivateButton() {
    // Cleared before the button is looked up, so a missing button cannot block the next delivery.
    onItsWay_ = false;
    if (engine::UIButton* button = myButton.get())
        button->interactable = true;
    else
        problem("ReactivateButton()", "myButton is not set, nothing to switch on");
}

void SCHOOL_DeliveryController::describe(engine::Describe<SCHOOL_DeliveryController>& d) {
    using C = SCHOOL_DeliveryController;
    d.field("myButton", &C::myButton);
    d.field("DeliveryManAnimator", &C::DeliveryManAnimator);
    d.op("TriggerFoodDelivery", &C::TriggerFoodDelivery);
    d.op("ReactivateButton", &C::ReactivateButton);
}
