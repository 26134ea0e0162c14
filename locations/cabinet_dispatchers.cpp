/*
 * Turns a press on a numbered unlock button into a call on one of the level's cabinet controllers.
 * ButtonPressed() does the shared part, then hands the active scene index and the number to the
 * subclass's dispatch(), which picks the generator. A number has a meaning only together with its
 * level. Nothing here checks whether a cabinet is already open.
 */
#include "locations/cabinet_dispatchers.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/ui/ui_button.h"
#include "locations/airport_cabinets.h"
#include "locations/halloween_cabinets.h"
#include "locations/island_cabinets.h"
#include "state/fsm.h"

void CabinetDispatcher::onCreate() {
    // Without the registry neither step below runs, and the button keeps the interactable state it
    // already had.
    if (!FSM::instance) return;
    if (myAnimator) myAnimator->setTrigger("Reveal");
    if (myButton) myButton->interactable = true;
}

void CabinetDispatcher::ButtonPressed(int button) {
    if (myAudioSource) myAudioSource->play();
    // Stored before dispatching, so buttonNumber already holds the new number while the generator
    // runs, and it is kept even when nothing matches.
    buttonNumber = button;
    dispatch(engine::activeSceneIndex(), button);
}

void CabinetDispatcher::describe(engine::Describe<CabinetDispatcher>& d) {
    d.field("myAnimator", &CabinetDispatcher::myAnimator);
    d.field("myButton", &CabinetDispatcher::myButton);
    d.field("myAudioSource", &CabinetDispatcher::myAudioSource);
    d.field("buttonNumber", &CabinetDispatcher::buttonNumber);
    // An unlock button reaches this operation by its text, through callOperation, so the name here
    // and the button's operation field must stay equal.
    d.op("ButtonPressed", &CabinetDispatcher::ButtonPressed);
}

void TOWN_Purchased_Cabinet::dispatch(int level, int button) {
    if (level == 1) {
        ISLAND_CabinetController_01* c = myCabinetController01.get();
        // An unset controller ends the press here, after the sound has played and the number has
        // been stored.
        if (!c) return;
        if (button == 1)
            c->GenerateUnlockedCabinet01();
        else if (button == 2)
            c->GenerateUnlockedCabinet02();
    } else if (level == 2) {
        // The number is not looked at on this level: 1 and 7 both open the same cabinet.
        if (ISLAND_CabinetController_02* c = myCabinetController02.get()) c->GenerateUnlockedCabinet01();
    }
}

void TOWN_Purchased_Cabinet::describe(engine::Describe<TOWN_Purchased_Cabinet>& d) {
    d.field("myCabinetController01", &TOWN_Purchased_Cabinet::myCabinetController01);
    d.field("myCabinetController02", &TOWN_Purchased_Cabinet::myCabinetController02);
}

void AIRPORT_Purchased_Cabinet::dispatch(int level, int button) {
    // The two levels number their cabinets separately. Button 3, for example, opens the coffee
    // shop on level 2 but the first duty free cabinet on level 3, and button 1 opens nothing on
    // level 2.
    if (level == 2) {
        AIRPORT_CabinetController_02* c = myCabinetController02.get();
        if (!c) return;
        if (button == 2)
            c->GeneratePharmacy();
        else if (button == 3)
            c->GenerateCoffeeShop();
    } else if (level == 3) {
        AIRPORT_CabinetController_03* c = myCabinetController03.get();
        if (!c) return;
        switch (button) {
        case 1:
            c->GenerateCoffeeShop();
            break;
        case 2:
            c->GenerateSushi();
            break;
        case 3:
            c->GenerateDutyFree01();
            break;
        case 4:
            c->GenerateDutyFree02();
            break;
        case 5:
            c->GenerateDutyFree03();
            break;
        case 6:
            c->GeneratePlane();
            break;
        // Numbers outside 1 to 6, such as 0 or 7, fall through to here and open nothing.
        default:
            break;
        }
    }
}

void AIRPORT_Purchased_Cabinet::describe(engine::Describe<AIRPORT_Purchased_Cabinet>& d) {
    d.field("myCabinetController02", &AIRPORT_Purchased_Cabinet::myCabinetController02);
    d.field("myCabinetController03", &AIRPORT_Purchased_Cabinet::myCabinetController03);
}

void HALLOWEEN_Purchased_Cabinet::dispatch(int level, int button) {
    // Each level uses its own controller field, so only the one for the active level has to be set
    // for its buttons to work.
    if (level == 1) {
        HALLOWEEN_CabinetController_Upstairs* c = myCabinetControllerTOP.get();
        if (!c) return;
        if (button == 1)
            c->GenerateBathroomCabinet();
        else if (button == 2)
            c->GeneratePantryCabinet();
    } else if (level == 2) {
        HALLOWEEN_CabinetController_Downstairs* c = myCabinetControllerGROUND.get();
        if (!c) return;
        if (button == 1)
            c->GenerateWitchCabinet01();
        else if (button == 2)
            c->GenerateWitchCabinet02();
        else if (button == 3)
            c->GenerateLabCabinet();
    }
}

void HALLOWEEN_Purchased_Cabinet::describe(engine::Describe<HALLOWEEN_Purchased_Cabinet>& d) {
    d.field("myCabinetControllerTOP", &HALLOWEEN_Purchased_Cabinet::myCabinetControllerTOP);
    d.field("myCabinetControllerGROUND", &HALLOWEEN_Purchased_Cabinet::myCabinetControllerGROUND);
}
