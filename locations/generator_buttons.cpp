/*
 * Handles presses of the generator buttons: a press method picks a controller call from the active
 * scene index and, where there are two buttons, the button number, and the cooldown base runs that
 * call between the press sound and the loading bar. Cooldown swaps the slot's face for its bar,
 * starts Fill as a second sequence and re-enables the button on its own timer. Both sequences
 * reach the component's fields through the pointers in a Slot, so a two-slot class only overrides
 * slot(), button() and slotCount(). The washing machine makes its controller call after the wait
 * instead, and the party button has no cooldown.
 */
#include "locations/generator_buttons.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "environment/env_doors.h"
#include "locations/baby_generators.h"
#include "locations/item_dispensers.h"
#include "locations/outfit_dispensers.h"
#include "locations/party_controllers.h"
#include "locations/pet_generators.h"
#include "locations/tower_restaurant.h"
#include "state/fsm.h"

#include <algorithm>

namespace {

// An unset reference is skipped, so a slot that lacks a face or a bar still runs its cooldown.
void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void reveal(engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->setTrigger("Reveal");
}

} // namespace

// ---- The cooldown family ----

void CooldownButton::onCreate() {
    // Without the registry the method stops here, so no animator gets "Reveal" and no button is
    // made interactable.
    if (!FSM::instance) return;
    // Slots count from 1. slotCount(), slot() and button() are virtual, so this loop also covers
    // the second slot of a derived class.
    for (int n = 1; n <= slotCount(); ++n) {
        reveal(*slot(n).animator);
        if (engine::UIButton* b = button(n)) b->interactable = true;
    }
}

// The returned pointers refer to this component's own fields, so writes through a Slot change the
// component and a Slot must not outlive it. The values follow the member order of Slot; face, bar
// and image share one type, so the compiler would not notice two of them swapped.
CooldownButton::Slot CooldownButton::slot(int) {
    return {&myAnimator, &UnclickedButton01, &RadialTimer01, &LoadingBar01, &currentAmount01, &timerRunning01};
}

engine::UIButton* CooldownButton::button(int n) { return n == 1 ? myButton.get() : nullptr; }

void CooldownButton::playPressSound() {
    if (myAudioSource) myAudioSource->play();
}

// Returns without waiting for the cooldown: the bar and the re-enable timer run on as sequences
// over later frames.
void CooldownButton::startCooldown(int number) { startSequence(Cooldown(number)); }

engine::Sequence CooldownButton::Cooldown(int number) {
    // A one-slot member uses slot 1 whatever the number. With two slots, number 1 gives slot 1 and
    // 2 or anything else gives slot 2, so number 3 runs the second bar.
    const int slotNumber = slotCount() == 1 || number == 1 ? 1 : 2;
    Slot s = slot(slotNumber);
    show(*s.face, false);
    show(*s.bar, true);
    // Fill is started, not awaited, so the wait below counts from the press and not from the end
    // of the bar. At speed 5 both take about 100 / 5 = 20 seconds; at speed 10 the face is back
    // after about 10 seconds, while this timer still runs to 20.
    startSequence(Fill(slotNumber));
    co_await engine::waitSeconds(kReenableSeconds);
    // Looks up the pressed number, not slotNumber: number 3 shares slot 2's bar, but button(3) is
    // null and nothing is re-enabled.
    if (engine::UIButton* b = button(number)) b->interactable = true;
}

engine::Sequence CooldownButton::Fill(int slotNumber) {
    Slot s = slot(slotNumber);
    // Only logs. The loop condition below is then false from the start, so control falls through
    // to the steps that restore the face.
    if (speed <= 0.0f)
        engine::log(std::string("Problem inside ") + typeInfo().name + " > fill: speed must be above 0");
    // The amount grows by speed times the frame time, which keeps the duration independent of the
    // frame rate. It continues from the stored value, which is why the end of this method must put
    // it back to 0 for the next press.
    while (speed > 0.0f && *s.amount < 100.0f) {
        *s.amount += speed * engine::deltaTime();
        // The image is optional: without it the amount still advances and the face still returns.
        // The last step can overshoot, for example to 100.05, so the drawn fraction is clamped to
        // 1.
        if (engine::GameObject* image = s.image->get())
            if (engine::UIImage* picture = image->getComponent<engine::UIImage>())
                picture->fillAmount = std::min(*s.amount / 100.0f, 1.0f);
        *s.running = true;
        // Waiting after the drawing leaves the full bar up until the next frame, when the loop
        // ends and the bar is hidden.
        co_await engine::nextFrame();
    }
    // The face is activated before its animator gets "Reveal".
    show(*s.bar, false);
    show(*s.face, true);
    reveal(*s.animator);
    *s.amount = 0.0f;
    *s.running = false;
}

void CooldownButton::describe(engine::Describe<CooldownButton>& d) {
    d.field("myAnimator", &CooldownButton::myAnimator);
    d.field("myButton", &CooldownButton::myButton);
    d.field("myAudioSource", &CooldownButton::myAudioSource);
    d.field("UnclickedButton01", &CooldownButton::UnclickedButton01);
    d.field("RadialTimer01", &CooldownButton::RadialTimer01);
    d.field("LoadingBar01", &CooldownButton::LoadingBar01);
    // The range matches the 0 to 100 scale that Fill counts in, not the 0 to 1 fraction given to
    // the image.
    d.field("currentAmount01", &CooldownButton::currentAmount01).range(0, 100);
    d.field("timerRunning01", &CooldownButton::timerRunning01);
    d.field("speed", &CooldownButton::speed);
}

CooldownButton::Slot TwoSlotCooldownButton::slot(int n) {
    // The qualified call is needed: a plain slot(1) would dispatch back to this override and
    // recurse without end.
    if (n == 1) return CooldownButton::slot(1);
    return {&myAnimator02, &UnclickedButton02, &RadialTimer02, &LoadingBar02, &currentAmount02, &timerRunning02};
}

engine::UIButton* TwoSlotCooldownButton::button(int n) {
    // Numbers other than 1 and 2 give null, which callers must check.
    return n == 1 ? myButton.get() : n == 2 ? myButton02.get() : nullptr;
}

// Lists only what the second slot adds and the last pressed number; the first slot and the shared
// sound and speed are described by CooldownButton.
void TwoSlotCooldownButton::describe(engine::Describe<TwoSlotCooldownButton>& d) {
    d.field("myAnimator02", &TwoSlotCooldownButton::myAnimator02);
    d.field("myButton02", &TwoSlotCooldownButton::myButton02);
    d.field("UnclickedButton02", &TwoSlotCooldownButton::UnclickedButton02);
    d.field("RadialTimer02", &TwoSlotCooldownButton::RadialTimer02);
    d.field("LoadingBar02", &TwoSlotCooldownButton::LoadingBar02);
    d.field("currentAmount02", &TwoSlotCooldownButton::currentAmount02).range(0, 100);
    d.field("timerRunning02", &TwoSlotCooldownButton::timerRunning02);
    d.field("buttonNumber", &TwoSlotCooldownButton::buttonNumber);
}

// ---- Members ----

void TOWN_Purchased_Baby::ButtonPressed(int button) {
    // The lambda runs synchronously inside press(), so capturing the local number by reference is
    // fine. A return in it leaves only the lambda, and the cooldown starts regardless.
    pressNumbered(button, [&] {
        ISLAND_BabyController* c = myController.get();
        const int level = engine::activeSceneIndex();
        if (!c) return;
        if (level == 2 && button == 1)
            c->GenerateBaby();
        else if (level == 2 && button == 2)
            c->GenerateBaby_Daycare();
        else if (level == 3)
            c->GenerateBaby();
        else
            return;
        // Reached only when a baby call was made; the branches that generate nothing return before
        // it, so they are not counted.
        engine::usageEvent("baby_generated", {{"button", typeInfo().name}, {"level", level}});
    });
}
void TOWN_Purchased_Baby::describe(engine::Describe<TOWN_Purchased_Baby>& d) {
    d.field("myController", &TOWN_Purchased_Baby::myController);
    d.op("ButtonPressed", &TOWN_Purchased_Baby::ButtonPressed);
}

void TOWN_Purchased_Pet::ButtonPressed(int button) {
    pressNumbered(button, [&] {
        ISLAND_PetController* c = myController.get();
        const int level = engine::activeSceneIndex();
        // On levels 1 and 2 a number other than 1 or 2 passes this check but matches neither call
        // below.
        if (!c || (level != 1 && level != 2)) return;
        if (button == 1) c->GeneratePet01();
        if (button == 2) c->GeneratePet02();
    });
}
void TOWN_Purchased_Pet::describe(engine::Describe<TOWN_Purchased_Pet>& d) {
    d.field("myController", &TOWN_Purchased_Pet::myController);
    d.op("ButtonPressed", &TOWN_Purchased_Pet::ButtonPressed);
}

void TOWN_Purchased_Backpack::ButtonPressed() {
    press(1, [&] {
        if (myController) myController->GenerateBackpacks();
    });
}
void TOWN_Purchased_Backpack::describe(engine::Describe<TOWN_Purchased_Backpack>& d) {
    d.field("myController", &TOWN_Purchased_Backpack::myController);
    d.op("ButtonPressed", &TOWN_Purchased_Backpack::ButtonPressed);
}

void TOWN_Purchased_Costume::ButtonPressed() {
    press(1, [&] {
        if (myCostumeController) myCostumeController->GenerateCostumes_Shop();
    });
}
void TOWN_Purchased_Costume::describe(engine::Describe<TOWN_Purchased_Costume>& d) {
    d.field("myCostumeController", &TOWN_Purchased_Costume::myCostumeController);
    d.op("ButtonPressed", &TOWN_Purchased_Costume::ButtonPressed);
}

void TOWN_Purchased_Food::ButtonPressed() {
    press(1, [&] {
        if (myController) myController->GenerateFood();
    });
}
void TOWN_Purchased_Food::describe(engine::Describe<TOWN_Purchased_Food>& d) {
    d.field("myController", &TOWN_Purchased_Food::myController);
    d.op("ButtonPressed", &TOWN_Purchased_Food::ButtonPressed);
}

void TOWN_Purchased_ShoppingBags::ButtonPressed() {
    press(1, [&] {
        // The level test sits inside the generator, so on another level only the bag creation is
        // skipped.
        if (myController && engine::activeSceneIndex() == 1) myController->GenerateShoppingBags();
    });
}
void TOWN_Purchased_ShoppingBags::describe(engine::Describe<TOWN_Purchased_ShoppingBags>& d) {
    d.field("myController", &TOWN_Purchased_ShoppingBags::myController);
    d.op("ButtonPressed", &TOWN_Purchased_ShoppingBags::ButtonPressed);
}

void AIRPORT_Purchased_Baby::ButtonPressed() {
    press(1, [&] {
        // Past this check the level is known to be 1, hence the literal 1 in the usage event.
        if (!myController || engine::activeSceneIndex() != 1) return;
        myController->GenerateBaby_House();
        engine::usageEvent("baby_generated", {{"button", typeInfo().name}, {"level", 1}});
    });
}
void AIRPORT_Purchased_Baby::describe(engine::Describe<AIRPORT_Purchased_Baby>& d) {
    d.field("myController", &AIRPORT_Purchased_Baby::myController);
    d.op("ButtonPressed", &AIRPORT_Purchased_Baby::ButtonPressed);
}

void AIRPORT_Purchased_Cases::ButtonPressed(int button) {
    pressNumbered(button, [&] {
        AIRPORT_LuggageController* c = myController.get();
        const int level = engine::activeSceneIndex();
        if (!c) return;
        // The number is checked here because it is passed on to the controller; the shop call on
        // level 2 takes none and accepts any press.
        if (level == 1 && (button == 1 || button == 2)) c->GenerateCases_House(button);
        if (level == 2) c->GenerateCases_Shop();
    });
}
void AIRPORT_Purchased_Cases::describe(engine::Describe<AIRPORT_Purchased_Cases>& d) {
    d.field("myController", &AIRPORT_Purchased_Cases::myController);
    d.op("ButtonPressed", &AIRPORT_Purchased_Cases::ButtonPressed);
}

void AIRPORT_Purchased_CoffeeMachine::ButtonPressed() {
    press(1, [&] {
        const int level = engine::activeSceneIndex();
        if (myController && (level == 2 || level == 3)) myController->ServeCoffees();
    });
}
void AIRPORT_Purchased_CoffeeMachine::describe(engine::Describe<AIRPORT_Purchased_CoffeeMachine>& d) {
    d.field("myController", &AIRPORT_Purchased_CoffeeMachine::myController);
    d.op("ButtonPressed", &AIRPORT_Purchased_CoffeeMachine::ButtonPressed);
}

void AIRPORT_Purchased_Costume::ButtonPressed() {
    press(1, [&] {
        const int level = engine::activeSceneIndex();
        if (!myCostumeController) return;
        // The level is read once and the two tests exclude each other, so a press makes at most
        // one costume call; level 2 makes none.
        if (level == 1) myCostumeController->GenerateCostumes_House();
        if (level == 3) myCostumeController->GenerateCostumes_Shop();
    });
}
void AIRPORT_Purchased_Costume::describe(engine::Describe<AIRPORT_Purchased_Costume>& d) {
    d.field("myCostumeController", &AIRPORT_Purchased_Costume::myCostumeController);
    d.op("ButtonPressed", &AIRPORT_Purchased_Costume::ButtonPressed);
}

void AIRPORT_Purchased_Tickets::ButtonPressed() {
    press(1, [&] {
        if (myController) myController->IssueTickets();
    });
}
void AIRPORT_Purchased_Tickets::describe(engine::Describe<AIRPORT_Purchased_Tickets>& d) {
    d.field("myController", &AIRPORT_Purchased_Tickets::myController);
    d.op("ButtonPressed", &AIRPORT_Purchased_Tickets::ButtonPressed);
}

void AIRPORT_Purchased_VendingMachine::ButtonPressed() {
    press(1, [&] {
        const int level = engine::activeSceneIndex();
        if (myController && (level == 2 || level == 3)) myController->GenerateFoodItemsFromList01();
    });
}
void AIRPORT_Purchased_VendingMachine::describe(engine::Describe<AIRPORT_Purchased_VendingMachine>& d) {
    d.field("myController", &AIRPORT_Purchased_VendingMachine::myController);
    d.op("ButtonPressed", &AIRPORT_Purchased_VendingMachine::ButtonPressed);
}

void HALLOWEEN_Purchased_Costume::ButtonPressed(int button) {
    pressNumbered(button, [&] {
        HALLOWEEN_CostumeController* c = myCostumeController.get();
        const int level = engine::activeSceneIndex();
        if (!c || (level != 1 && level != 2)) return;
        if (button == 1) c->GenerateCostumes01();
        // The check above leaves only levels 1 and 2, so the second branch means level 2. Button 1
        // makes the same call on both levels.
        if (button == 2) level == 1 ? c->GenerateCostumes02() : c->GenerateCostumes03();
    });
}
void HALLOWEEN_Purchased_Costume::describe(engine::Describe<HALLOWEEN_Purchased_Costume>& d) {
    d.field("myCostumeController", &HALLOWEEN_Purchased_Costume::myCostumeController);
    d.op("ButtonPressed", &HALLOWEEN_Purchased_Costume::ButtonPressed);
}

// ---- Variants ----

void TOWN_Purchased_WashingMachine::TriggerWashingMachine() { startSequence(Washing()); }

// Does not go through press(), which would run the generator before the cooldown; here the
// controller is called only after the wait.
engine::Sequence TOWN_Purchased_WashingMachine::Washing() {
    // Blocks a second wash while this one runs. Nothing in this method turns the button on again:
    // the cooldown started below does, after kReenableSeconds.
    if (myButton) myButton->interactable = false;
    if (myAnimator) myAnimator->setTrigger("Hide");
    playPressSound();
    // The door's tap toggles it, and a finger may have opened or shut it by hand: the wash
    // opens it only when it is shut, and closes it at the end only when it is open.
    if (MyWashingMachineDoor && !MyWashingMachineDoor->doorOpen) MyWashingMachineDoor->ActivateDoor();
    engine::log("A");
    startCooldown(1);
    engine::log("B");
    // The same constant as in Cooldown, so the door step and the button's return fall due at about
    // the same time. The bar keeps its own pace, set by speed.
    co_await engine::waitSeconds(kReenableSeconds);
    engine::log("C");
    // doorOpen is read again because it may have changed during the wait; ActivateDoor toggles, so
    // calling it on a shut door would open it.
    if (MyWashingMachineDoor && MyWashingMachineDoor->doorOpen) MyWashingMachineDoor->ActivateDoor();
    if (myController) myController->GenerateCostumes_WashingMachine();
}

void TOWN_Purchased_WashingMachine::describe(engine::Describe<TOWN_Purchased_WashingMachine>& d) {
    d.field("myController", &TOWN_Purchased_WashingMachine::myController);
    d.field("MyWashingMachineDoor", &TOWN_Purchased_WashingMachine::MyWashingMachineDoor);
    d.op("TriggerWashingMachine", &TOWN_Purchased_WashingMachine::TriggerWashingMachine);
}

// Does by hand what CooldownButton::onCreate does for a slot, since this class derives directly
// from Component.
void TOWN_Purchased_Party::onCreate() {
    if (!FSM::instance) return;
    reveal(myAnimator);
    if (myButton) myButton->interactable = true;
}

void TOWN_Purchased_Party::ButtonPressed(int button) {
    if (myAudioSource) myAudioSource->play();
    // Stored before the controller call, so code reached from GenerateParty already sees the new
    // number. The number does not affect which call is made.
    buttonNumber = button;
    if (myController) myController->GenerateParty();
}

void TOWN_Purchased_Party::describe(engine::Describe<TOWN_Purchased_Party>& d) {
    d.field("myAnimator", &TOWN_Purchased_Party::myAnimator);
    d.field("myButton", &TOWN_Purchased_Party::myButton);
    d.field("myAudioSource", &TOWN_Purchased_Party::myAudioSource);
    d.field("myController", &TOWN_Purchased_Party::myController);
    d.field("buttonNumber", &TOWN_Purchased_Party::buttonNumber);
    d.op("ButtonPressed", &TOWN_Purchased_Party::ButtonPressed);
}
