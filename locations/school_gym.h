#pragma once
// The school's gym and its food delivery.
//
// SCHOOL_GymController: the gym shows one of three equipment sets (the
// basketball hoop, the gymnastics mat and beam, the football goal). The gym
// button calls ChangeGymConfiguration(): basketball -> gymnastics -> football
// -> basketball, taken from and stored in PERSISTENCE.currentGym, so the gym
// keeps its set when the player leaves the level and comes back (the registry
// starts it at basketball once per run). On its first frame the gym shows the
// registry's set. SetupGym() shows the set of currentGymConfiguration and
// hides the other two.
//
// SCHOOL_DeliveryController: the delivery button calls TriggerFoodDelivery(),
// which makes `myButton` not interactable and fires "OpenDoor" on
// DeliveryManAnimator (the school front door's animation, which brings the
// delivery person and the parcel, see environment/env_front_door_school.h).
// When the delivery person has gone, the door calls ReactivateButton() and
// the button can be pressed again.
//
// Choices beyond the game's rules, made for the player and the content author:
// - Without a registry the gym still turns, from its own
//   currentGymConfiguration (nothing is kept across loads then), with a log
//   line once.
// - A configuration that is none of the three (a number in scene data) logs
//   the value and shows the basketball set.
// - A missing equipment set, effect or sound is skipped; a missing set is
//   named in the log.
// - A delivery already on its way ignores a second TriggerFoodDelivery() (only
//   the button's own interactable flag stops a press otherwise), so a second
//   "OpenDoor" cannot wait in the animator and start a delivery of its own.
// - A missing button or animator is named in the log; without the animator no
//   delivery can start, so the button stays interactable.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/type_info.h"
#include "state/gym_configuration.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class UIButton;
} // namespace engine

class SCHOOL_GymController : public engine::Component {
    DH_COMPONENT(SCHOOL_GymController, engine::Component)
  public:
    gymConfiguration currentGymConfiguration = gymConfiguration::basketball;
    engine::Ref<engine::GameObject> Basketball, Gymnastics, Football; ///< the three equipment sets
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;

    void ChangeGymConfiguration();
    void SetupGym();

    void onFirstFrame() override;
    static void describe(engine::Describe<SCHOOL_GymController>& d);

  private:
    void problem(const std::string& operation, const std::string& what) const;
    bool warnedNoRegistry_ = false;
};

class SCHOOL_DeliveryController : public engine::Component {
    DH_COMPONENT(SCHOOL_DeliveryController, engine::Component)
  public:
    engine::Ref<engine::UIButton> myButton;
    engine::Ref<engine::Animator> DeliveryManAnimator;

    void TriggerFoodDelivery();
    void ReactivateButton();

    static void describe(engine::Describe<SCHOOL_DeliveryController>& d);

  private:
    void problem(const std::string& operation, const std::string& what) const;
    bool onItsWay_ = false; ///< from a delivery's start until the door reports it complete
};
