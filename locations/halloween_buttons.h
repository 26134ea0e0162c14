#pragma once
// The haunted house's paid buttons: the dinner and laser buttons are
// cooldown buttons of one slot (see generator_buttons.h); the cauldron button
// hides when pressed and comes back only once its potion is taken. A press
// whose brew made no potion (bad content, logged by the cauldron) leaves the
// cauldron button shown, so the cauldron cannot wait for good.
#include "locations/generator_buttons.h"

class HALLOWEEN_DinnerController;
class HALLOWEEN_LaserController;
class HALLOWEEN_CauldronController;

class HALLOWEEN_Purchased_Dinner : public CooldownButton {
    DH_COMPONENT(HALLOWEEN_Purchased_Dinner, CooldownButton)
  public:
    engine::Ref<HALLOWEEN_DinnerController> myDinnerController;
    void ServeDinner(); ///< any level: ServeDinnerTable01
    static void describe(engine::Describe<HALLOWEEN_Purchased_Dinner>& d);
};

class HALLOWEEN_Purchased_LaserBeam : public CooldownButton {
    DH_COMPONENT(HALLOWEEN_Purchased_LaserBeam, CooldownButton)
  public:
    engine::Ref<HALLOWEEN_LaserController> myLaserController;
    void ActivateLaser(); ///< any level: GenerateLaserBeam
    static void describe(engine::Describe<HALLOWEEN_Purchased_LaserBeam>& d);
};

class HALLOWEEN_Purchased_Cauldron : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Purchased_Cauldron, engine::Component)
  public:
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::UIButton> myButton;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<HALLOWEEN_CauldronController> myCauldronController;
    bool buttonIsHidden = false;

    /// Sound, GeneratePotion, then hidden.
    void CreatePotion();
    /// true: "Hide", not interactable; false: "Reveal", interactable.
    void HideButton(bool hideTheButton);
    static void describe(engine::Describe<HALLOWEEN_Purchased_Cauldron>& d);
};
