#pragma once
// The cabinet dispatchers of the island, airport and haunted house: every
// unlock button of the level calls ButtonPressed with its own number, and the
// dispatcher picks the generator from the active level and the number.
//
//   TOWN_Purchased_Cabinet (the island's):  level 1: 1 -> cabinet 01 of controller 01, 2 -> its cabinet 02;
//                                            level 2: any number -> cabinet 01 of controller 02.
//   AIRPORT_Purchased_Cabinet:              level 2: 2 pharmacy, 3 coffee shop;
//                                            level 3: 1 coffee shop, 2 sushi, 3 to 5 duty free 01 to 03, 6
//                                            plane.
//   HALLOWEEN_Purchased_Cabinet:            level 1: 1 bathroom, 2 pantry;
//                                            level 2: 1 and 2 witch cabinets 01 and 02, 3 lab.
//
// A press always plays the press sound; a level and number that match no
// row, or an unset controller, open nothing.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Animator;
class AudioSource;
class UIButton;
} // namespace engine
class ISLAND_CabinetController_01;
class ISLAND_CabinetController_02;
class AIRPORT_CabinetController_02;
class AIRPORT_CabinetController_03;
class HALLOWEEN_CabinetController_Upstairs;
class HALLOWEEN_CabinetController_Downstairs;

/// What the three dispatchers share.
class CabinetDispatcher : public engine::Component {
    DH_COMPONENT(CabinetDispatcher, engine::Component)
  public:
    engine::Ref<engine::Animator> myAnimator;       ///< told "Reveal" when created
    engine::Ref<engine::UIButton> myButton;         ///< made interactable when created
    engine::Ref<engine::AudioSource> myAudioSource; ///< the press sound
    int buttonNumber = 0;                           ///< the number of the last press

    /// Plays the press sound, keeps the number and opens the cabinet the
    /// active level and the number name, if any.
    void ButtonPressed(int button);

    /// With a game-state registry present: fires "Reveal" and makes the button interactable.
    void onCreate() override;

    static void describe(engine::Describe<CabinetDispatcher>& d);

  protected:
    virtual void dispatch(int level, int button) = 0;
};

class TOWN_Purchased_Cabinet : public CabinetDispatcher {
    DH_COMPONENT(TOWN_Purchased_Cabinet, CabinetDispatcher)
  public:
    engine::Ref<ISLAND_CabinetController_01> myCabinetController01;
    engine::Ref<ISLAND_CabinetController_02> myCabinetController02;
    static void describe(engine::Describe<TOWN_Purchased_Cabinet>& d);

  protected:
    void dispatch(int level, int button) override;
};

class AIRPORT_Purchased_Cabinet : public CabinetDispatcher {
    DH_COMPONENT(AIRPORT_Purchased_Cabinet, CabinetDispatcher)
  public:
    engine::Ref<AIRPORT_CabinetController_02> myCabinetController02;
    engine::Ref<AIRPORT_CabinetController_03> myCabinetController03;
    static void describe(engine::Describe<AIRPORT_Purchased_Cabinet>& d);

  protected:
    void dispatch(int level, int button) override;
};

class HALLOWEEN_Purchased_Cabinet : public CabinetDispatcher {
    DH_COMPONENT(HALLOWEEN_Purchased_Cabinet, CabinetDispatcher)
  public:
    engine::Ref<HALLOWEEN_CabinetController_Upstairs> myCabinetControllerTOP;
    engine::Ref<HALLOWEEN_CabinetController_Downstairs> myCabinetControllerGROUND;
    static void describe(engine::Describe<HALLOWEEN_Purchased_Cabinet>& d);

  protected:
    void dispatch(int level, int button) override;
};
