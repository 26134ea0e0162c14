#pragma once
// Generator buttons with a cooldown: on-screen buttons over a level whose
// press makes a location controller create new content (a baby, a pet,
// costumes, food, bags, cases, tickets, snacks, coffees), then hide the pressed
// button's face behind a radial loading bar that fills over 100 / `speed`
// seconds; the face comes back when the bar is full. Twenty seconds after a
// press the pressed slot's button is made interactable again, whatever the
// bar is doing.
//
// A member has one slot or two; each slot is one on-screen button with its
// face (UnclickedButton0N), its bar (RadialTimer0N) and the bar's image
// (LoadingBar0N, a UIImage whose fill amount draws the bar; a Radial360 fill
// makes it a dial). The generator runs first, the bar starts in the same frame.
// A press on a level or number the member does not list creates nothing but
// still plays the sound and runs the bar. Slot 1 serves number 1, slot 2 any
// other number; only numbers 1 and 2 get their button re-enabled.
//
// Scene data, decided for the town pack: the face is the pressable part (it
// carries the UIButton named in myButton0N), so hiding it is what keeps a
// cooling slot from being pressed twice. The state belongs to the level:
// leaving it ends the running bars, and the next load starts idle.
//
// Bad content: a bar whose `speed` is 0 or below would never fill; it logs
// "Problem inside <class> > fill: speed must be above 0" and the bar
// completes at once so the face is not lost. A missing face, bar or image is
// skipped.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

namespace engine {
class Animator;
class AudioSource;
class UIButton;
} // namespace engine
class ISLAND_BabyController;
class ISLAND_PetController;
class ISLAND_PartyController;
class AIRPORT_BabyController;
class TOWN_BagsController;
class TOWN_CostumeController;
class TOWN_FoodController;
class TOWN_ShoppingBagsController;
class TOWN_WashingMachineController;
class AIRPORT_LuggageController;
class AIRPORT_CostumeController;
class AIRPORT_TicketController;
class SCHOOL_VendingMachineController;
class TOWER_CoffeeShopController;
class HALLOWEEN_CostumeController;
class ENV_Door;

/// The cooldown family with one slot.
class CooldownButton : public engine::Component {
    DH_COMPONENT(CooldownButton, engine::Component)
  public:
    static constexpr float kReenableSeconds = 20.0f;

    engine::Ref<engine::Animator> myAnimator;       ///< slot 1; told "Reveal"
    engine::Ref<engine::UIButton> myButton;         ///< slot 1's pressable button
    engine::Ref<engine::AudioSource> myAudioSource; ///< the press sound, shared by the slots
    engine::Ref<engine::GameObject> UnclickedButton01, RadialTimer01, LoadingBar01;
    float currentAmount01 = 0.0f; ///< 0 to 100; 0 when idle
    bool timerRunning01 = false;
    float speed = 5.0f; ///< bar units per second (scene data)

    /// With a game-state registry present: "Reveal" on each slot's animator, its button interactable.
    void onCreate() override;
    static void describe(engine::Describe<CooldownButton>& d);

  protected:
    /// One slot's parts, as views onto the member's fields.
    struct Slot {
        engine::Ref<engine::Animator>* animator;
        engine::Ref<engine::GameObject>* face;
        engine::Ref<engine::GameObject>* bar;
        engine::Ref<engine::GameObject>* image;
        float* amount;
        bool* running;
    };
    virtual int slotCount() const { return 1; }
    /// Slot n (1 or 2).
    virtual Slot slot(int n);
    /// Button n's pressable button; null for other numbers.
    virtual engine::UIButton* button(int n);

    /// The whole press: sound, generator (`generate`), then the cooldown for `number`.
    template <class F> void press(int number, F generate) {
        playPressSound();
        generate();
        startCooldown(number);
    }
    void playPressSound();
    /// Face hidden, bar shown and filling, button `number` re-enabled 20 s later.
    void startCooldown(int number);

  private:
    engine::Sequence Cooldown(int number);
    engine::Sequence Fill(int slotNumber);
};

/// The cooldown family with two slots; remembers the number of the last press.
class TwoSlotCooldownButton : public CooldownButton {
    DH_COMPONENT(TwoSlotCooldownButton, CooldownButton)
  public:
    engine::Ref<engine::Animator> myAnimator02;
    engine::Ref<engine::UIButton> myButton02;
    engine::Ref<engine::GameObject> UnclickedButton02, RadialTimer02, LoadingBar02;
    float currentAmount02 = 0.0f;
    bool timerRunning02 = false;
    int buttonNumber = 0; ///< the number of the last press

    static void describe(engine::Describe<TwoSlotCooldownButton>& d);

  protected:
    int slotCount() const override { return 2; }
    Slot slot(int n) override;
    engine::UIButton* button(int n) override;
    /// Records the number, then the whole press.
    template <class F> void pressNumbered(int number, F generate) {
        buttonNumber = number;
        press(number, generate);
    }
};

/// Level 2: 1 a house baby, 2 a day-care baby; level 3: any number a house baby.
class TOWN_Purchased_Baby : public TwoSlotCooldownButton {
    DH_COMPONENT(TOWN_Purchased_Baby, TwoSlotCooldownButton)
  public:
    engine::Ref<ISLAND_BabyController> myController;
    void ButtonPressed(int button);
    static void describe(engine::Describe<TOWN_Purchased_Baby>& d);
};

/// Levels 1 and 2: 1 the first pet line, 2 the second.
class TOWN_Purchased_Pet : public TwoSlotCooldownButton {
    DH_COMPONENT(TOWN_Purchased_Pet, TwoSlotCooldownButton)
  public:
    engine::Ref<ISLAND_PetController> myController;
    void ButtonPressed(int button);
    static void describe(engine::Describe<TOWN_Purchased_Pet>& d);
};

class TOWN_Purchased_Backpack : public CooldownButton {
    DH_COMPONENT(TOWN_Purchased_Backpack, CooldownButton)
  public:
    engine::Ref<TOWN_BagsController> myController;
    void ButtonPressed(); ///< any level: GenerateBackpacks
    static void describe(engine::Describe<TOWN_Purchased_Backpack>& d);
};

class TOWN_Purchased_Costume : public CooldownButton {
    DH_COMPONENT(TOWN_Purchased_Costume, CooldownButton)
  public:
    engine::Ref<TOWN_CostumeController> myCostumeController;
    void ButtonPressed(); ///< any level: GenerateCostumes_Shop
    static void describe(engine::Describe<TOWN_Purchased_Costume>& d);
};

class TOWN_Purchased_Food : public CooldownButton {
    DH_COMPONENT(TOWN_Purchased_Food, CooldownButton)
  public:
    engine::Ref<TOWN_FoodController> myController;
    void ButtonPressed(); ///< any level: GenerateFood
    static void describe(engine::Describe<TOWN_Purchased_Food>& d);
};

class TOWN_Purchased_ShoppingBags : public CooldownButton {
    DH_COMPONENT(TOWN_Purchased_ShoppingBags, CooldownButton)
  public:
    engine::Ref<TOWN_ShoppingBagsController> myController;
    void ButtonPressed(); ///< level 1: GenerateShoppingBags
    static void describe(engine::Describe<TOWN_Purchased_ShoppingBags>& d);
};

class AIRPORT_Purchased_Baby : public CooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_Baby, CooldownButton)
  public:
    engine::Ref<AIRPORT_BabyController> myController;
    void ButtonPressed(); ///< level 1: GenerateBaby_House
    static void describe(engine::Describe<AIRPORT_Purchased_Baby>& d);
};

/// Level 1: GenerateCases_House with the number (1 or 2); level 2: any number GenerateCases_Shop.
class AIRPORT_Purchased_Cases : public TwoSlotCooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_Cases, TwoSlotCooldownButton)
  public:
    engine::Ref<AIRPORT_LuggageController> myController;
    void ButtonPressed(int button);
    static void describe(engine::Describe<AIRPORT_Purchased_Cases>& d);
};

class AIRPORT_Purchased_CoffeeMachine : public CooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_CoffeeMachine, CooldownButton)
  public:
    engine::Ref<TOWER_CoffeeShopController> myController;
    void ButtonPressed(); ///< levels 2 and 3: ServeCoffees
    static void describe(engine::Describe<AIRPORT_Purchased_CoffeeMachine>& d);
};

class AIRPORT_Purchased_Costume : public CooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_Costume, CooldownButton)
  public:
    engine::Ref<AIRPORT_CostumeController> myCostumeController;
    void ButtonPressed(); ///< level 1: GenerateCostumes_House; level 3: GenerateCostumes_Shop
    static void describe(engine::Describe<AIRPORT_Purchased_Costume>& d);
};

class AIRPORT_Purchased_Tickets : public CooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_Tickets, CooldownButton)
  public:
    engine::Ref<AIRPORT_TicketController> myController;
    void ButtonPressed(); ///< any level: IssueTickets
    static void describe(engine::Describe<AIRPORT_Purchased_Tickets>& d);
};

class AIRPORT_Purchased_VendingMachine : public CooldownButton {
    DH_COMPONENT(AIRPORT_Purchased_VendingMachine, CooldownButton)
  public:
    engine::Ref<SCHOOL_VendingMachineController> myController;
    void ButtonPressed(); ///< levels 2 and 3: GenerateFoodItemsFromList01
    static void describe(engine::Describe<AIRPORT_Purchased_VendingMachine>& d);
};

/// Level 1: 1 GenerateCostumes01, 2 GenerateCostumes02; level 2: 1 GenerateCostumes01, 2 GenerateCostumes03.
class HALLOWEEN_Purchased_Costume : public TwoSlotCooldownButton {
    DH_COMPONENT(HALLOWEEN_Purchased_Costume, TwoSlotCooldownButton)
  public:
    engine::Ref<HALLOWEEN_CostumeController> myCostumeController;
    void ButtonPressed(int button);
    static void describe(engine::Describe<HALLOWEEN_Purchased_Costume>& d);
};

/// The washing machine's button: the button hides, the door opens, slot 1's
/// bar runs (log lines "A" before and "B" after starting it), and 20 seconds
/// later ("C") the door closes and the clean load comes out. A door a finger
/// opened or shut meanwhile is left open at the start and shut at the end.
class TOWN_Purchased_WashingMachine : public CooldownButton {
    DH_COMPONENT(TOWN_Purchased_WashingMachine, CooldownButton)
  public:
    engine::Ref<TOWN_WashingMachineController> myController;
    engine::Ref<ENV_Door> MyWashingMachineDoor;
    void TriggerWashingMachine();
    static void describe(engine::Describe<TOWN_Purchased_WashingMachine>& d);

  private:
    engine::Sequence Washing();
};

/// The party button: sound, number recorded, GenerateParty. No bar, nothing
/// hidden here (the party controller hides its own button).
class TOWN_Purchased_Party : public engine::Component {
    DH_COMPONENT(TOWN_Purchased_Party, engine::Component)
  public:
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::UIButton> myButton;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<ISLAND_PartyController> myController;
    int buttonNumber = 0;
    void ButtonPressed(int button);
    void onCreate() override;
    static void describe(engine::Describe<TOWN_Purchased_Party>& d);
};
