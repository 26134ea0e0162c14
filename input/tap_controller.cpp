/*
 * Turns a tap on an object into a call on one handler component, picked by the boolean flags set
 * on the controller. A static table gives each flag a lookup function and a call function, both
 * mostly instantiated from templates over the handler type and the Ref that stores it. Creation
 * runs the lookup of the first flagged row and fills its Ref; each tap finds the first flagged row
 * again and calls through that Ref without searching. The order of the table is therefore the
 * priority when several flags are set, and a row works only if its lookup has run.
 */
#include "input/tap_controller.h"

#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "environment/env_appliances.h"
#include "environment/env_cycles.h"
#include "environment/env_dispensers.h"
#include "environment/env_doors.h"
#include "environment/env_effects.h"
#include "environment/env_lights.h"
#include "environment/env_paper_holders.h"
#include "environment/env_water_cooler.h"
#include "locations/hotel_atm.h"
#include "locations/xmas_holiday.h"
#include "props/location_props.h"
#include "props/prop_gifts.h"
#include "state/ui_scene_change.h"

namespace {

using T = Tap_Controller;

/// One row of the dispatch table: the flag, how its handler is found, and what a tap calls.
struct Route {
    // Used in the message about a missing handler, together with handlerName; dispatch itself goes
    // by the member pointer below.
    const char* flagName;
    // A pointer to a member rather than to a value, so one constant table serves all controllers:
    // t.*flag reads the flag of the instance at hand.
    bool T::*flag;
    bool (*find)(T&); ///< false when the handler is missing
    const char* handlerName;
    // OnTap calls this without a null test, so every row must supply a function, even one that
    // does nothing.
    void (*tap)(T&);
};

// Where a row looks for its handler: Own asks only the controller's own object, Parent goes
// through getComponentInParent, so that the handler may sit above the tapped object.
enum Lookup { Own, Parent };

// The handler type, the Ref to fill and the kind of search are all template arguments, which
// leaves a plain bool(T&) function that fits Route::find. For example, find<ENV_Door, &T::myDoor,
// Parent> searches upwards for an ENV_Door and keeps it in myDoor.
template <class H, engine::Ref<H> T::*ref, Lookup lookup> bool find(T& t) {
    engine::GameObject& self = t.gameObject();
    // The result is stored whether or not a handler was found, so a failed search overwrites
    // whatever the Ref held before.
    t.*ref = lookup == Parent ? self.getComponentInParent<H>() : self.getComponent<H>();
    return bool(t.*ref);
}

// The same Ref must be named in a row's find and in its call, since this function reads what the
// lookup stored. When the Ref yields null, the tap does nothing; the only message about a missing
// handler comes from onCreate.
template <class H, engine::Ref<H> T::*ref, void (H::*op)()> void call(T& t) {
    if (H* h = (t.*ref).get()) (h->*op)();
}

// The drawer tab and the holiday present are declared by their owners without
// their tap operation yet: those are called by name, and do nothing until built.
template <class H, engine::Ref<H> T::*ref, const char* op> void callByName(T& t) {
    // Goes through the operation's registered name instead of a member pointer, so a row compiles
    // without the handler class declaring such a method.
    if (H* h = (t.*ref).get()) engine::callOperation(*h, op);
}

// Fills the tap slot of the toilet paper row. The row still takes part in the order: when it is
// the first one flagged, the tap ends here and no later flag is tried. Its lookup also runs as
// usual and fills myToiletRollHolder.
void absorb(T&) {}

// Named arrays because a string literal cannot be a template argument; the address of an array
// with static storage can, and callByName takes it as op.
constexpr char kShowPanel[] = "ShowPanel";
constexpr char kUnWrapGift[] = "UnWrapGift";

// clang-format off
const Route kRoutes[] = {
    {"triggerAnimation", &T::triggerAnimation, find<ENV_TriggerAnimation, &T::myAnimation, Own>, "ENV_TriggerAnimation", call<ENV_TriggerAnimation, &T::myAnimation, &ENV_TriggerAnimation::TriggerAnimation>},
    {"triggerLamp", &T::triggerLamp, find<ENV_Lamp, &T::myLamp, Own>, "ENV_Lamp", call<ENV_Lamp, &T::myLamp, &ENV_Lamp::FlipLampState>},
    {"triggerBin", &T::triggerBin, find<ENV_Bin, &T::myBin, Own>, "ENV_Bin", call<ENV_Bin, &T::myBin, &ENV_Bin::FlipBinLid>},
    {"triggerDoor", &T::triggerDoor, find<ENV_Door, &T::myDoor, Parent>, "ENV_Door", call<ENV_Door, &T::myDoor, &ENV_Door::ActivateDoor>},
    {"triggerHob", &T::triggerHob, find<ENV_Hob_Burners, &T::myHobBurners, Own>, "ENV_Hob_Burners", call<ENV_Hob_Burners, &T::myHobBurners, &ENV_Hob_Burners::ActivateBurners>},
    {"triggerTab", &T::triggerTab, find<UI_CharacterDrawer_Tab, &T::myTab, Own>, "UI_CharacterDrawer_Tab", callByName<UI_CharacterDrawer_Tab, &T::myTab, kShowPanel>},
    {"triggerWindow", &T::triggerWindow, find<ENV_Window, &T::myWindow, Own>, "ENV_Window", call<ENV_Window, &T::myWindow, &ENV_Window::ActivateWindow>},
    {"triggerSE", &T::triggerSE, find<ENV_SE, &T::mySE, Own>, "ENV_SE", call<ENV_SE, &T::mySE, &ENV_SE::ActivateSE>},
    {"triggerDoubleDoor", &T::triggerDoubleDoor, find<ENV_DoubleDoor, &T::myDoubleDoor, Parent>, "ENV_DoubleDoor", call<ENV_DoubleDoor, &T::myDoubleDoor, &ENV_DoubleDoor::ActivateDoubleDoor>},
    {"triggerBathtub", &T::triggerBathtub, find<ENV_Bathtub, &T::myBathtub, Parent>, "ENV_Bathtub", call<ENV_Bathtub, &T::myBathtub, &ENV_Bathtub::ActivateBathtub>},
    {"triggerToiletPaper", &T::triggerToiletPaper, find<ENV_ToiletRollHolder, &T::myToiletRollHolder, Parent>, "ENV_ToiletRollHolder", absorb},
    {"triggerOpenBag", &T::triggerOpenBag, find<Prop_ShoppingBag, &T::myShoppingBag, Parent>, "Prop_ShoppingBag", call<Prop_ShoppingBag, &T::myShoppingBag, &Prop_ShoppingBag::RemoveItemsFromBag>},
    {"triggerXmasTree", &T::triggerXmasTree, find<ENV_XmasTree, &T::myXmasTree, Own>, "ENV_XmasTree", call<ENV_XmasTree, &T::myXmasTree, &ENV_XmasTree::SwitchOnXmasLights>},
    {"triggerFireplace", &T::triggerFireplace, find<ENV_Fireplace, &T::myFireplace, Own>, "ENV_Fireplace", call<ENV_Fireplace, &T::myFireplace, &ENV_Fireplace::ActivateFlame>},
    {"triggerRadio", &T::triggerRadio, find<ENV_Radio, &T::myRadio, Own>, "ENV_Radio", call<ENV_Radio, &T::myRadio, &ENV_Radio::PlayRadio>},
    {"triggerXmasPresent", &T::triggerXmasPresent, find<XMAS_Present, &T::myXmasPresent, Own>, "XMAS_Present", callByName<XMAS_Present, &T::myXmasPresent, kUnWrapGift>},
    {"triggerXmasServingDish", &T::triggerXmasServingDish, find<XMAS_Dinner_CoveredDish, &T::myXmasServingDish, Own>, "XMAS_Dinner_CoveredDish", call<XMAS_Dinner_CoveredDish, &T::myXmasServingDish, &XMAS_Dinner_CoveredDish::UncoverDish>},
    {"triggerStaircaseButton", &T::triggerStaircaseButton, find<UI_SceneChange, &T::mySceneChange, Own>, "UI_SceneChange", call<UI_SceneChange, &T::mySceneChange, &UI_SceneChange::ChangeScene>},
    {"triggerElevator", &T::triggerElevator, find<UI_SceneChange, &T::mySceneChange, Own>, "UI_SceneChange", call<UI_SceneChange, &T::mySceneChange, &UI_SceneChange::ChangeSceneWithElevator>},
    {"triggerElevatorWithNumber", &T::triggerElevatorWithNumber, find<UI_SceneChange, &T::mySceneChange, Own>, "UI_SceneChange", call<UI_SceneChange, &T::mySceneChange, &UI_SceneChange::ChangeSceneWithElevator_FloorNumbers>},
    {"triggerATM", &T::triggerATM, find<HOTEL_Ad_ATM, &T::myATM, Own>, "HOTEL_Ad_ATM", call<HOTEL_Ad_ATM, &T::myATM, &HOTEL_Ad_ATM::MoneyMoneyMoney>},
    {"triggerPE", &T::triggerPE, find<ENV_TriggerPE, &T::myPE, Own>, "ENV_TriggerPE", call<ENV_TriggerPE, &T::myPE, &ENV_TriggerPE::ActivatePE>},
    {"triggerTicketMachine", &T::triggerTicketMachine, find<ENV_TicketMachine, &T::myTicketMachine, Own>, "ENV_TicketMachine", call<ENV_TicketMachine, &T::myTicketMachine, &ENV_TicketMachine::IssueTicket>},
    {"triggerNumberCounter", &T::triggerNumberCounter, find<ENV_NumberCounter, &T::myNumberCounter, Own>, "ENV_NumberCounter", call<ENV_NumberCounter, &T::myNumberCounter, &ENV_NumberCounter::UpdateCounter>},
    {"triggerSlidingDoors", &T::triggerSlidingDoors, find<ENV_SlidingDoors, &T::mySlidingDoors, Parent>, "ENV_SlidingDoors", call<ENV_SlidingDoors, &T::mySlidingDoors, &ENV_SlidingDoors::ActivateDoors>},
    {"triggerPrinter", &T::triggerPrinter, find<ENV_Printer, &T::myPrinter, Own>, "ENV_Printer", call<ENV_Printer, &T::myPrinter, &ENV_Printer::IssueDocument>},
    {"triggerGrill", &T::triggerGrill, find<ENV_Grill, &T::myGrill, Own>, "ENV_Grill", call<ENV_Grill, &T::myGrill, &ENV_Grill::FlipGrillState>},
    {"triggerDuckMachine", &T::triggerDuckMachine, find<ENV_DuckMachine, &T::myDuckMachine, Own>, "ENV_DuckMachine", call<ENV_DuckMachine, &T::myDuckMachine, &ENV_DuckMachine::IssueDuck>},
    {"triggerBowlingLane", &T::triggerBowlingLane, find<ENV_BowlingLane, &T::myBowlingLane, Own>, "ENV_BowlingLane", call<ENV_BowlingLane, &T::myBowlingLane, &ENV_BowlingLane::GoBowling>},
    {"triggerLoopedSpriteSwap", &T::triggerLoopedSpriteSwap, find<ENV_Looper, &T::myLooper, Own>, "ENV_Looper", call<ENV_Looper, &T::myLooper, &ENV_Looper::LoopSpriteSwap>},
    {"triggerAlternateGO", &T::triggerAlternateGO, find<ENV_Walternate, &T::myWalternate, Own>, "ENV_Walternate", call<ENV_Walternate, &T::myWalternate, &ENV_Walternate::Walternate>},
    {"triggerSuitcase", &T::triggerSuitcase, find<Prop_Suitcase, &T::mySuitcase, Parent>, "Prop_Suitcase", call<Prop_Suitcase, &T::mySuitcase, &Prop_Suitcase::TriggerSuitcase>},
    {"triggerWaterCooler", &T::triggerWaterCooler, find<ENV_WaterCooler, &T::myWaterCooler, Parent>, "ENV_WaterCooler", call<ENV_WaterCooler, &T::myWaterCooler, &ENV_WaterCooler::DispenseWater>},
    {"triggerScales", &T::triggerScales, find<ENV_LuggageScales, &T::myScales, Own>, "ENV_LuggageScales", call<ENV_LuggageScales, &T::myScales, &ENV_LuggageScales::WeighLuggage>},
    {"triggerPresent", &T::triggerPresent, find<Prop_Present, &T::myPresent, Parent>, "Prop_Present", call<Prop_Present, &T::myPresent, &Prop_Present::TriggerPresent>},
    {"triggerPlant", &T::triggerPlant, find<ENV_GrowingPlant, &T::myPlant, Own>, "ENV_GrowingPlant", call<ENV_GrowingPlant, &T::myPlant, &ENV_GrowingPlant::Grow>},
};
// clang-format on

const Route* firstSet(const T& t) {
    // Walks the table from the top and stops at the first flag set. With both triggerLamp and
    // triggerDoor set, the lamp row comes earlier, so the door is never reached. Moving a row can
    // thus change what an object with several flags does.
    for (const Route& r : kRoutes)
        if (t.*r.flag) return &r;
    // No flag is set: creation then looks nothing up and logs nothing, and a tap has no effect.
    return nullptr;
}

} // namespace

// Looks up the handler for the first flagged row only; the Refs of other flagged rows are not
// filled here. If a different flag comes first later on, its tap finds an empty Ref unless
// something else has set it. The three scene change rows are an exception, as they share
// mySceneChange.
void Tap_Controller::onCreate() {
    const Route* r = firstSet(*this);
    // The call to find is needed for its side effect, not just for the check: it fills the Ref
    // that OnTap uses. The test of r comes first because r is null when no flag is set.
    if (r && !r->find(*this))
        engine::log("Tap_Controller on " + gameObject().path() + ": " + r->flagName +
                    " is set but there is no " + r->handlerName + " to tap");
}

// Input_Controller calls this when a finger lifts from an object on LayerTappable, but not when
// the touch was cancelled. With only triggerDoor set, firstSet returns the door row, whose tap
// runs ActivateDoor on the door held in myDoor.
void Tap_Controller::OnTap() {
    if (const Route* r = firstSet(*this)) r->tap(*this);
}

// Registers each flag of kRoutes under the same text as its flagName, so a logged name matches the
// field to look for. The handler Refs are not registered, since the lookup at creation fills them.
// A new kind of tap needs its flag here as well as a row in the table.
void Tap_Controller::describe(engine::Describe<Tap_Controller>& d) {
    using C = Tap_Controller;
    d.field("triggerAnimation", &C::triggerAnimation);
    d.field("triggerLamp", &C::triggerLamp);
    d.field("triggerBin", &C::triggerBin);
    d.field("triggerDoor", &C::triggerDoor);
    d.field("triggerHob", &C::triggerHob);
    d.field("triggerTab", &C::triggerTab);
    d.field("triggerWindow", &C::triggerWindow);
    d.field("triggerSE", &C::triggerSE);
    d.field("triggerDoubleDoor", &C::triggerDoubleDoor);
    d.field("triggerBathtub", &C::triggerBathtub);
    d.field("triggerToiletPaper", &C::triggerToiletPaper);
    d.field("triggerOpenBag", &C::triggerOpenBag);
    d.field("triggerXmasTree", &C::triggerXmasTree);
    d.field("triggerFireplace", &C::triggerFireplace);
    d.field("triggerRadio", &C::triggerRadio);
    d.field("triggerXmasPresent", &C::triggerXmasPresent);
    d.field("triggerXmasServingDish", &C::triggerXmasServingDish);
    // This flag and the two after it lead to the same UI_SceneChange handler; which of them is set
    // decides the operation called on it.
    d.field("triggerStaircaseButton", &C::triggerStaircaseButton);
    d.field("triggerElevator", &C::triggerElevator);
    d.field("triggerElevatorWithNumber", &C::triggerElevatorWithNumber);
    d.field("triggerATM", &C::triggerATM);
    d.field("triggerPE", &C::triggerPE);
    d.field("triggerTicketMachine", &C::triggerTicketMachine);
    d.field("triggerNumberCounter", &C::triggerNumberCounter);
    d.field("triggerSlidingDoors", &C::triggerSlidingDoors);
    d.field("triggerPrinter", &C::triggerPrinter);
    d.field("triggerGrill", &C::triggerGrill);
    d.field("triggerDuckMachine", &C::triggerDuckMachine);
    d.field("triggerBowlingLane", &C::triggerBowlingLane);
    d.field("triggerLoopedSpriteSwap", &C::triggerLoopedSpriteSwap);
    d.field("triggerAlternateGO", &C::triggerAlternateGO);
    d.field("triggerSuitcase", &C::triggerSuitcase);
    d.field("triggerWaterCooler", &C::triggerWaterCooler);
    d.field("triggerScales", &C::triggerScales);
    d.field("triggerPresent", &C::triggerPresent);
    d.field("triggerPlant", &C::triggerPlant);
    d.op("OnTap", &C::OnTap);
}
