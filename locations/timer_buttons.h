#pragma once
// Timer-first buttons of the hotel: the bar fills first and the content comes
// when it is full. TimerButtonPressed(true) (the on-screen button) hides the
// face, shows the radial bar, emits a usage event, plays the start sound and
// starts the fill; TimerButtonPressed(false) shows the face and hides the bar.
// When the bar is full the bar hides, ServeSandwiches creates the content,
// the face comes back, a usage event is emitted and the bar resets.
//
// ServeSandwiches (the same name in all four): every template of the
// member's content (Drink or Icecream alone; Sandwiches or Towels in list
// order) is created at its own place and handed to the persistent prop list
// under propsParent, then myPE and mySE play (mySE is the serving sound;
// myAudioSource the start sound).
//
// A press while the bar fills is not possible with the face hidden (the face
// carries the button). A `speed` of 0 or below logs "Problem inside <class> >
// fill: speed must be above 0" and completes the bar at once.
#include "locations/dispenser.h"

#include "engine/core/sequence.h"

namespace engine {
class Animator;
}

class HotelTimerButton : public Dispenser {
    DH_COMPONENT(HotelTimerButton, Dispenser)
  public:
    engine::Ref<engine::GameObject> UnclickedButton, RadialTimer, LoadingBar;
    float currentAmount = 0.0f; ///< 0 to 100
    float speed = 10.0f;        ///< bar units per second (scene data)
    bool timerRunning = false;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::AudioSource> myAudioSource; ///< the start sound
    engine::Ref<engine::ParticleSystem> myPE;

    void TimerButtonPressed(bool hasBeenPressed);
    void ServeSandwiches();
    static void describe(engine::Describe<HotelTimerButton>& d);

  protected:
    /// The templates served, in order.
    virtual std::vector<const engine::TemplateRef*> content() = 0;

  private:
    engine::Sequence Fill();
};

class HOTEL_Timer_Drink : public HotelTimerButton {
    DH_COMPONENT(HOTEL_Timer_Drink, HotelTimerButton)
  public:
    engine::TemplateRef Drink;
    static void describe(engine::Describe<HOTEL_Timer_Drink>& d) { d.field("Drink", &HOTEL_Timer_Drink::Drink); }

  protected:
    std::vector<const engine::TemplateRef*> content() override { return {&Drink}; }
};

class HOTEL_Timer_Icecream : public HotelTimerButton {
    DH_COMPONENT(HOTEL_Timer_Icecream, HotelTimerButton)
  public:
    engine::TemplateRef Icecream;
    static void describe(engine::Describe<HOTEL_Timer_Icecream>& d) {
        d.field("Icecream", &HOTEL_Timer_Icecream::Icecream);
    }

  protected:
    std::vector<const engine::TemplateRef*> content() override { return {&Icecream}; }
};

class HOTEL_Timer_Restaurant : public HotelTimerButton {
    DH_COMPONENT(HOTEL_Timer_Restaurant, HotelTimerButton)
  public:
    std::vector<engine::TemplateRef> Sandwiches;
    static void describe(engine::Describe<HOTEL_Timer_Restaurant>& d) {
        d.field("Sandwiches", &HOTEL_Timer_Restaurant::Sandwiches);
    }

  protected:
    std::vector<const engine::TemplateRef*> content() override;
};

class HOTEL_Timer_Towels : public HotelTimerButton {
    DH_COMPONENT(HOTEL_Timer_Towels, HotelTimerButton)
  public:
    std::vector<engine::TemplateRef> Towels;
    static void describe(engine::Describe<HOTEL_Timer_Towels>& d) { d.field("Towels", &HOTEL_Timer_Towels::Towels); }

  protected:
    std::vector<const engine::TemplateRef*> content() override;
};
