#pragma once
// Tap_Controller: sits on a tappable fixture (physics layer 8) and is told by
// the drag controller when a finger that began on the fixture lifts. It is a
// dispatcher: the scene data sets one flag naming the kind of fixture, and
// the tap goes to that fixture component's operation. When several flags are
// set, the first in the order below wins; with none set the tap is absorbed
// (the finger was bound here, so nothing behind the fixture was picked).
//
// The handler is looked up once, when the component is created: on its own
// object, or, for the flags marked (parent), on its own object or the nearest
// ancestor that has one, so a tappable part (a bathtub's tap, a cooler's
// spout) can serve the fixture above it. A handler that is missing leaves its
// reference empty (a log line names the object, the flag and the handler) and
// the tap does nothing. The three scene-change flags share one reference.
//
// Order: animation, lamp, bin, door (parent), hob, tab, window, sound effect,
// double door (parent), bathtub (parent), toilet paper (parent; the tap is
// absorbed), shopping bag (parent), Christmas tree, fireplace, radio,
// Christmas present, covered dish, staircase button, elevator, elevator with
// floor numbers, ATM, particle effect, ticket machine, number counter,
// sliding doors (parent), printer, grill, duck machine, bowling lane, looped
// pictures, alternating light, suitcase (parent), water cooler (parent),
// luggage scales, present (parent), plant.
#include "engine/core/component.h"
#include "engine/core/handle.h"

class ENV_TriggerAnimation;
class ENV_Lamp;
class ENV_Bin;
class ENV_Door;
class ENV_Hob_Burners;
class UI_CharacterDrawer_Tab;
class ENV_Window;
class ENV_SE;
class ENV_DoubleDoor;
class ENV_Bathtub;
class ENV_ToiletRollHolder;
class Prop_ShoppingBag;
class ENV_XmasTree;
class ENV_Fireplace;
class ENV_Radio;
class XMAS_Present;
class XMAS_Dinner_CoveredDish;
class UI_SceneChange;
class HOTEL_Ad_ATM;
class ENV_TriggerPE;
class ENV_TicketMachine;
class ENV_NumberCounter;
class ENV_SlidingDoors;
class ENV_Printer;
class ENV_Grill;
class ENV_DuckMachine;
class ENV_BowlingLane;
class ENV_Looper;
class ENV_Walternate;
class Prop_Suitcase;
class ENV_WaterCooler;
class ENV_LuggageScales;
class Prop_Present;
class ENV_GrowingPlant;

class Tap_Controller : public engine::Component {
    DH_COMPONENT(Tap_Controller, engine::Component)
  public:
    // The flags (scene data), in the order they are tested.
    bool triggerAnimation = false;
    bool triggerLamp = false;
    bool triggerBin = false;
    bool triggerDoor = false;
    bool triggerHob = false;
    bool triggerTab = false;
    bool triggerWindow = false;
    bool triggerSE = false;
    bool triggerDoubleDoor = false;
    bool triggerBathtub = false;
    bool triggerToiletPaper = false;
    bool triggerOpenBag = false;
    bool triggerXmasTree = false;
    bool triggerFireplace = false;
    bool triggerRadio = false;
    bool triggerXmasPresent = false;
    bool triggerXmasServingDish = false;
    bool triggerStaircaseButton = false;
    bool triggerElevator = false;
    bool triggerElevatorWithNumber = false;
    bool triggerATM = false;
    bool triggerPE = false;
    bool triggerTicketMachine = false;
    bool triggerNumberCounter = false;
    bool triggerSlidingDoors = false;
    bool triggerPrinter = false;
    bool triggerGrill = false;
    bool triggerDuckMachine = false;
    bool triggerBowlingLane = false;
    bool triggerLoopedSpriteSwap = false;
    bool triggerAlternateGO = false;
    bool triggerSuitcase = false;
    bool triggerWaterCooler = false;
    bool triggerScales = false;
    bool triggerPresent = false;
    bool triggerPlant = false;

    // The handlers, filled when the component is created (only the one of the first flag set).
    engine::Ref<ENV_TriggerAnimation> myAnimation;
    engine::Ref<ENV_Lamp> myLamp;
    engine::Ref<ENV_Bin> myBin;
    engine::Ref<ENV_Door> myDoor;
    engine::Ref<ENV_Hob_Burners> myHobBurners;
    engine::Ref<UI_CharacterDrawer_Tab> myTab;
    engine::Ref<ENV_Window> myWindow;
    engine::Ref<ENV_SE> mySE;
    engine::Ref<ENV_DoubleDoor> myDoubleDoor;
    engine::Ref<ENV_Bathtub> myBathtub;
    engine::Ref<ENV_ToiletRollHolder> myToiletRollHolder;
    engine::Ref<Prop_ShoppingBag> myShoppingBag;
    engine::Ref<ENV_XmasTree> myXmasTree;
    engine::Ref<ENV_Fireplace> myFireplace;
    engine::Ref<ENV_Radio> myRadio;
    engine::Ref<XMAS_Present> myXmasPresent;
    engine::Ref<XMAS_Dinner_CoveredDish> myXmasServingDish;
    engine::Ref<UI_SceneChange> mySceneChange; ///< shared by the three scene-change flags
    engine::Ref<HOTEL_Ad_ATM> myATM;
    engine::Ref<ENV_TriggerPE> myPE;
    engine::Ref<ENV_TicketMachine> myTicketMachine;
    engine::Ref<ENV_NumberCounter> myNumberCounter;
    engine::Ref<ENV_SlidingDoors> mySlidingDoors;
    engine::Ref<ENV_Printer> myPrinter;
    engine::Ref<ENV_Grill> myGrill;
    engine::Ref<ENV_DuckMachine> myDuckMachine;
    engine::Ref<ENV_BowlingLane> myBowlingLane;
    engine::Ref<ENV_Looper> myLooper;
    engine::Ref<ENV_Walternate> myWalternate;
    engine::Ref<Prop_Suitcase> mySuitcase;
    engine::Ref<ENV_WaterCooler> myWaterCooler;
    engine::Ref<ENV_LuggageScales> myScales;
    engine::Ref<Prop_Present> myPresent;
    engine::Ref<ENV_GrowingPlant> myPlant;

    /// The finger that began on this fixture lifted, wherever it is by then:
    /// calls the operation of the first flag set.
    void OnTap();

    /// Finds the handler of the first flag set.
    void onCreate() override;

    static void describe(engine::Describe<Tap_Controller>& d);
};
