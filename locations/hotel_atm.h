#pragma once
// HOTEL_Ad_ATM: the cash machine in the hotel lobby. A tap (the tap
// dispatcher's "triggerATM") calls MoneyMoneyMoney(): every template of
// moneyProps is created at its own place (above the machine's slot, so the
// coins and notes drop out and fall to the floor) and handed to the
// persistent prop list under propsParent; then myPE and mySE play. There is
// no cooldown: every tap pays out again.
//
// While buttonIsHidden is set (scene data may start the machine that way, its
// collider off), the next frame switches myAnimator and myCollider on, plays
// myPESparkles and clears the flag, so the machine is always shown and
// tappable once the level runs.
#include "locations/dispenser.h"

namespace engine {
class Animator;
class Collider;
} // namespace engine

class HOTEL_Ad_ATM : public Dispenser {
    DH_COMPONENT(HOTEL_Ad_ATM, Dispenser)
  public:
    std::vector<engine::TemplateRef> moneyProps;
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::ParticleSystem> myPESparkles;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::Collider> myCollider; ///< the tap collider
    bool buttonIsHidden = false;

    void MoneyMoneyMoney();
    void onUpdate() override;
    static void describe(engine::Describe<HOTEL_Ad_ATM>& d);
};
