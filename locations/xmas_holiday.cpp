/*
 * Drives timed buttons and what they produce. A press starts Fill(), which raises the bar frame by
 * frame and then calls the button's complete(), which asks the oven for a dish or the tree for a
 * place. Control also flows back: the oven brings its button's face back through CloseOvenDoor(),
 * and the tree's controller refreshes its button when the count changes. Both sides of the tree
 * share allBoxesUsed, which CheckBoxAvailable() derives from boxCounter. The dinner table has no
 * timer: ServeDinner() shows covers, and UncoverDish() swaps a cover for its dish.
 */
#include "locations/xmas_holiday.h"

#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "props/parcel_release.h"
#include "props/prop_controller.h"
#include "props/xmas_props.h"
#include "state/persist_props.h"

#include <algorithm>
#include <string>

namespace {

// An unset reference is skipped, so a scene object may lack some of these effects.
template <class T> void play(engine::Ref<T>& ref) {
    if (T* t = ref.get()) t->play();
}
template <class T> void enable(engine::Ref<T>& ref, bool on) {
    if (T* t = ref.get()) t->setEnabled(on);
}

} // namespace

// ---------------------------------------------------------------- gift tree

engine::GameObject* XMAS_Controller::ReturnNextAvailableGiftBox() {
    if (allBoxesUsed) return nullptr;
    const std::size_t places = std::min<std::size_t>(BoxList.size(), kChosenPlaces);
    for (std::size_t i = 0; i < places; ++i) {
        engine::GameObject* place = BoxList[i].get();
        XMAS_Present* present = place ? place->getComponent<XMAS_Present>() : nullptr;
        if (present && present->isAvailable) {
            NextAvailableBox = place;
            // The place is counted here, before the caller has shown anything on it; isAvailable
            // itself is not changed in this method.
            CheckBoxAvailable(true);
            return place;
        }
    }
    // Reached when the count says there is room but no place in range is available. Gives the
    // place handed out last, without counting it again, or null if there was none.
    return NextAvailableBox.get();
}

// True takes a place and false gives one back; each call moves the count by one, so the calls must
// pair up. The flag is worked out before the button is refreshed, because UpdateScreen() reads it.
void XMAS_Controller::CheckBoxAvailable(bool addBox) {
    boxCounter += addBox ? 1 : -1;
    // A list of 35 places gives a limit of 29, a list of 10 gives 10. An empty list gives 0, so
    // the first place counted already marks the tree full.
    const int places = static_cast<int>(std::min<std::size_t>(BoxList.size(), kChosenPlaces));
    allBoxesUsed = boxCounter >= places;
    if (XMAS_PresentButton_Free* button = TimerButton.get()) button->UpdateScreen();
}

// Stores only the result of the draw; no gift is created here. The history belongs to the run, so
// it is shared by the controllers of all levels.
void XMAS_Controller::SelectNextGift() {
    nextPresent = LastFiveGifts->draw(static_cast<int>(PresentList.size()), "XMAS_Controller");
}

void XMAS_Controller::describe(engine::Describe<XMAS_Controller>& d) {
    d.field("BoxList", &XMAS_Controller::BoxList);
    d.field("boxCounter", &XMAS_Controller::boxCounter);
    d.field("allBoxesUsed", &XMAS_Controller::allBoxesUsed);
    d.field("NextAvailableBox", &XMAS_Controller::NextAvailableBox);
    d.field("TimerButton", &XMAS_Controller::TimerButton);
    d.field("PresentList", &XMAS_Controller::PresentList);
    d.field("nextPresent", &XMAS_Controller::nextPresent);
    d.op("CheckBoxAvailable", &XMAS_Controller::CheckBoxAvailable);
    d.op("SelectNextGift", &XMAS_Controller::SelectNextGift);
}

// ---------------------------------------------------------------- oven

void XMAS_Oven::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!myAudioSource) myAudioSource = gameObject().getComponent<engine::AudioSource>();
    // Worked out once: an oven at (3, 2, 5) with FoodOffset (0.5, -0.25) puts dishes at (3.5,
    // 1.75, 5). Moving the oven or changing FoodOffset later does not move that spot.
    const engine::Vec3 p = gameObject().position();
    CloneOffset = {p.x + FoodOffset.x, p.y + FoodOffset.y, p.z};
}

void XMAS_Oven::ReturnNextDish() {
    // A dish counts as inside only while it exists, is active and still has inOven set. Once one
    // of these fails, the oven is free for the next bake.
    const bool dishInside = [&] {
        auto* dish = nextDish ? nextDish->getComponent<XMAS_Dinner_Dish>() : nullptr;
        return dish && dish->inOven && nextDish->activeInHierarchy();
    }();
    // The range tests come before the list is indexed, so a negative or too large counter never
    // reaches DishList.
    if (dishInside || dishCounter < 0 || dishCounter >= static_cast<int>(DishList.size()) ||
        !DishList[static_cast<std::size_t>(dishCounter)]) {
        engine::log("Problem inside XMAS_Oven > ReturnNextDish: '" + gameObject().name() + "' " +
                    (dishInside ? std::string("still has a dish inside")
                                : "has no dish template in DishList at " + std::to_string(dishCounter)));
        // Leaves the door, the counter and the hidden button face as they are; the face comes back
        // when CloseOvenDoor() is called for the dish inside.
        if (dishInside) return;
        // A missing template is passed over, so the next bake tries the next dish.
        if (dishCounter >= 0 && dishCounter < static_cast<int>(DishList.size()))
            dishCounter = dishCounter >= kLastDishIndex ? 0 : dishCounter + 1;
        else
            dishCounter = 0;
        // Nothing will be taken out after a failed bake, so the door is closed here to bring the
        // button's face back.
        CloseOvenDoor();
        return;
    }
    OpenDoor(true);
    const engine::TemplateRef& tpl = DishList[static_cast<std::size_t>(dishCounter)];
    engine::GameObject* dish = engine::instantiate(*tpl.target, CloneOffset, engine::Quat(1, 0, 0, 0));
    nextDish = dish;
    if (dish) {
        if (auto* d = dish->getComponent<XMAS_Dinner_Dish>()) {
            // Links the dish to this oven and sets the flag that the dishInside test reads on the
            // next bake.
            d->myOven = this;
            d->inOven = true;
        }
        if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) dish->setParent(&list->gameObject(), true);
        parcels::listProp(dish);
        if (auto* prop = dish->getComponent<Prop_Controller>()) prop->propIsOnLevel = engine::activeSceneIndex();
    }
    // Wraps after index 8, not at the list's end. With nine dishes the counter goes 7, 8, 0. With
    // five it goes from 4 to 5, and the next call finds no dish there, bakes nothing and starts
    // over at 0.
    dishCounter = dishCounter >= kLastDishIndex ? 0 : dishCounter + 1;
}

// Passing false only swaps the face and the dial; it does not touch the bar or timerRunning, which
// the button's complete() has already reset.
void XMAS_Oven::CloseOvenDoor() {
    OpenDoor(false);
    if (XMAS_OvenButton_Free* button = TimerButton.get()) button->TimerButtonPressed(false);
}

// The current state is not compared, so closing a door that is already closed plays closeClip
// again.
void XMAS_Oven::OpenDoor(bool doorIsToBeOpened) {
    doorOpen = doorIsToBeOpened;
    if (engine::SpriteRenderer* s = mySpriteRenderer.get()) s->sprite = doorIsToBeOpened ? openDoor : closedDoor;
    if (engine::AudioSource* a = myAudioSource.get()) {
        a->clip = doorIsToBeOpened ? openClip : closeClip;
        a->play();
    }
}

void XMAS_Oven::describe(engine::Describe<XMAS_Oven>& d) {
    d.field("doorOpen", &XMAS_Oven::doorOpen);
    d.field("openDoor", &XMAS_Oven::openDoor);
    d.field("closedDoor", &XMAS_Oven::closedDoor);
    d.field("openClip", &XMAS_Oven::openClip);
    d.field("closeClip", &XMAS_Oven::closeClip);
    d.field("mySpriteRenderer", &XMAS_Oven::mySpriteRenderer);
    d.field("myAudioSource", &XMAS_Oven::myAudioSource);
    d.field("FoodOffset", &XMAS_Oven::FoodOffset);
    d.field("CloneOffset", &XMAS_Oven::CloneOffset);
    d.field("TimerButton", &XMAS_Oven::TimerButton);
    d.field("DishList", &XMAS_Oven::DishList);
    d.field("dishCounter", &XMAS_Oven::dishCounter);
    d.field("nextDish", &XMAS_Oven::nextDish);
    d.op("ReturnNextDish", &XMAS_Oven::ReturnNextDish);
    d.op("CloseOvenDoor", &XMAS_Oven::CloseOvenDoor);
    d.op("OpenDoor", &XMAS_Oven::OpenDoor);
}

// ---------------------------------------------------------------- dinner table

void XMAS_Dinner_CoveredDish::RevealDishCover(bool showDish) {
    // Sprite and collider switch together, so a hidden cover takes no taps.
    enable(mySpriteRenderer, showDish);
    enable(myBoxCollider2D, showDish);
    if (showDish) {
        if (engine::Animator* a = myAnimator.get()) a->setTrigger("true");
        play(GiftBoxParticleSystemPoof);
        play(GiftBoxParticleSystemSparkle);
        play(AudioSourceSparkle);
    } else {
        if (engine::ParticleSystem* p = GiftBoxParticleSystemSparkle.get()) p->stop();
        play(AudioSourcePoof);
    }
}

// The cover goes first, then the dish is released at the cover's position. newDish is overwritten
// even when the release gives nothing, so it does not keep pointing at an earlier dish.
void XMAS_Dinner_CoveredDish::UncoverDish() {
    RevealDishCover(false);
    engine::GameObject* dish = parcels::release(thisDish, gameObject().position(), nullptr, false,
                                                "XMAS_Dinner_CoveredDish");
    newDish = dish;
    if (dish)
        if (auto* d = dish->getComponent<XMAS_Dinner_Dish>()) d->UncoverDishOnTable();
}

void XMAS_Dinner_CoveredDish::describe(engine::Describe<XMAS_Dinner_CoveredDish>& d) {
    d.field("myXMASDinnerController", &XMAS_Dinner_CoveredDish::myXMASDinnerController);
    d.field("mySpriteRenderer", &XMAS_Dinner_CoveredDish::mySpriteRenderer);
    d.field("myBoxCollider2D", &XMAS_Dinner_CoveredDish::myBoxCollider2D);
    d.field("myAnimator", &XMAS_Dinner_CoveredDish::myAnimator);
    d.field("GiftBoxParticleSystemPoof", &XMAS_Dinner_CoveredDish::GiftBoxParticleSystemPoof);
    d.field("GiftBoxParticleSystemSparkle", &XMAS_Dinner_CoveredDish::GiftBoxParticleSystemSparkle);
    d.field("AudioSourceSparkle", &XMAS_Dinner_CoveredDish::AudioSourceSparkle);
    d.field("AudioSourcePoof", &XMAS_Dinner_CoveredDish::AudioSourcePoof);
    d.field("thisDish", &XMAS_Dinner_CoveredDish::thisDish);
    d.field("newDish", &XMAS_Dinner_CoveredDish::newDish);
    d.op("RevealDishCover", &XMAS_Dinner_CoveredDish::RevealDishCover);
    d.op("UncoverDish", &XMAS_Dinner_CoveredDish::UncoverDish);
}

// Picks three covers by nextGroup and reveals them. A missing cover is skipped and the course
// still counts as served.
void XMAS_DinnerController::ServeDinner() {
    engine::Ref<XMAS_Dinner_CoveredDish>* course[3];
    switch (nextGroup) {
    case 1:
        course[0] = &Fish, course[1] = &Greens, course[2] = &Cake;
        break;
    case 2:
        course[0] = &Ham, course[1] = &Carrots, course[2] = &Pudding;
        break;
    case 3:
        course[0] = &Turkey, course[1] = &Potatoes, course[2] = &Sauce;
        break;
    // Any other group returns before the unfilled course array is read, and nextGroup stays as it
    // is.
    default:
        return;
    }
    for (engine::Ref<XMAS_Dinner_CoveredDish>* cover : course)
        if (XMAS_Dinner_CoveredDish* c = cover->get()) c->RevealDishCover(true);
    nextGroup = nextGroup == 3 ? 1 : nextGroup + 1;
}

void XMAS_DinnerController::describe(engine::Describe<XMAS_DinnerController>& d) {
    d.field("nextGroup", &XMAS_DinnerController::nextGroup);
    d.field("Fish", &XMAS_DinnerController::Fish);
    d.field("Greens", &XMAS_DinnerController::Greens);
    d.field("Cake", &XMAS_DinnerController::Cake);
    d.field("Ham", &XMAS_DinnerController::Ham);
    d.field("Carrots", &XMAS_DinnerController::Carrots);
    d.field("Pudding", &XMAS_DinnerController::Pudding);
    d.field("Turkey", &XMAS_DinnerController::Turkey);
    d.field("Potatoes", &XMAS_DinnerController::Potatoes);
    d.field("Sauce", &XMAS_DinnerController::Sauce);
    d.op("ServeDinner", &XMAS_DinnerController::ServeDinner);
}

// ---------------------------------------------------------------- splash

void XMAS_Splash::onFirstFrame() { startSequence(Wait()); }

// Suspends for durationOfScene seconds without blocking the frame loop, then loads scene 1.
engine::Sequence XMAS_Splash::Wait() {
    co_await engine::waitSeconds(durationOfScene);
    engine::loadScene(1);
}

void XMAS_Splash::describe(engine::Describe<XMAS_Splash>& d) {
    d.field("durationOfScene", &XMAS_Splash::durationOfScene);
}

// ---------------------------------------------------------------- timer-first buttons

void XMAS_TimerButton::show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

void XMAS_TimerButton::TimerButtonPressed(bool hasBeenPressed) {
    // Only a press is refused while the bar fills; a call with false still goes through, and it
    // does not stop the fill.
    if (hasBeenPressed && timerRunning) return;
    show(UnclickedButton, !hasBeenPressed);
    show(RadialTimer, hasBeenPressed);
    if (!hasBeenPressed) return;
    engine::usageEvent("timer_button_pressed", {{"button", typeInfo().name}});
    if (engine::AudioSource* a = myAudioSource.get()) a->play();
    // Set before the sequence starts, so a second press cannot start another fill.
    timerRunning = true;
    startSequence(Fill());
}

// Continues from the current amount instead of starting at 0. At speed 20 an empty bar takes 100 /
// 20 = 5 seconds; a bar left at 100 skips the loop and completes at once.
engine::Sequence XMAS_TimerButton::Fill() {
    if (speed <= 0.0f)
        engine::log(std::string("Problem inside ") + typeInfo().name + " > fill: speed must be above 0");
    // A speed of 0 or less also ends the loop, so the button completes without waiting instead of
    // filling forever.
    while (speed > 0.0f && currentAmount < 100.0f) {
        currentAmount += speed * engine::deltaTime();
        // A missing bar image only skips the drawing; the timing goes on. The last step can pass
        // 100, for example 100.3, so the picture is capped at 1.
        if (engine::GameObject* image = LoadingBar.get())
            if (engine::UIImage* picture = image->getComponent<engine::UIImage>())
                picture->fillAmount = std::min(currentAmount / 100.0f, 1.0f);
        timerRunning = true;
        co_await engine::nextFrame();
    }
    complete();
}

void XMAS_TimerButton::describe(engine::Describe<XMAS_TimerButton>& d) {
    d.field("UnclickedButton", &XMAS_TimerButton::UnclickedButton);
    d.field("RadialTimer", &XMAS_TimerButton::RadialTimer);
    d.field("LoadingBar", &XMAS_TimerButton::LoadingBar);
    d.field("currentAmount", &XMAS_TimerButton::currentAmount).range(0, 100);
    d.field("speed", &XMAS_TimerButton::speed);
    d.field("timerRunning", &XMAS_TimerButton::timerRunning);
    d.field("myAnimator", &XMAS_TimerButton::myAnimator);
    d.field("myAudioSource", &XMAS_TimerButton::myAudioSource);
    d.op("TimerButtonPressed", &XMAS_TimerButton::TimerButtonPressed);
    d.op("ButtonPressed", &XMAS_TimerButton::ButtonPressed);
}

// Hides the dial but leaves the face hidden. The bar and timerRunning are reset before the oven is
// asked, because a failed bake brings the face back from inside ReturnNextDish() and the button
// must then accept a press.
void XMAS_OvenButton_Free::complete() {
    show(RadialTimer, false);
    currentAmount = 0.0f;
    timerRunning = false;
    if (XMAS_Oven* oven = myXMASOven.get()) oven->ReturnNextDish();
    else engine::log("Problem inside XMAS_OvenButton_Free > fill: myXMASOven is unset");
    engine::usageEvent("oven_dish_baked", {{"level", engine::activeSceneIndex()}});
}

void XMAS_OvenButton_Free::describe(engine::Describe<XMAS_OvenButton_Free>& d) {
    d.field("myXMASOven", &XMAS_OvenButton_Free::myXMASOven);
}

// Hides the button from the start when the controller is already marked full.
void XMAS_PresentButton_Free::onCreate() { UpdateScreen(); }

// A missing controller counts as a tree with room. "Hide" is sent on each call while the tree is
// full, but "Reveal" only after a hide, so a button that was never hidden gets no trigger.
void XMAS_PresentButton_Free::UpdateScreen() {
    XMAS_Controller* controller = myXMASController.get();
    engine::Animator* animator = myAnimator.get();
    if (controller && controller->allBoxesUsed) {
        if (animator) animator->setTrigger("Hide");
        buttonIsHidden = true;
    } else if (buttonIsHidden) {
        if (animator) animator->setTrigger("Reveal");
        buttonIsHidden = false;
    }
}

void XMAS_PresentButton_Free::complete() {
    // Unlike the oven button, the face returns at once, since no later step has to finish first.
    TimerButtonPressed(false);
    XMAS_Controller* controller = myXMASController.get();
    if (!controller) {
        engine::log("Problem inside XMAS_PresentButton_Free > fill: myXMASController is unset");
        currentAmount = 0.0f;
        timerRunning = false;
        return;
    }
    // The bar is left full: a full tree makes no box, and the next press completes at once.
    if (controller->allBoxesUsed) {
        timerRunning = false;
        return;
    }
    // Taking the place also counts it and, through the controller's TimerButton, may already hide
    // this button when it was the last one.
    if (engine::GameObject* place = controller->ReturnNextAvailableGiftBox())
        if (auto* present = place->getComponent<XMAS_Present>()) present->RevealGiftBox(true);
    engine::usageEvent("gift_box_revealed", {{"level", engine::activeSceneIndex()}});
    currentAmount = 0.0f;
    timerRunning = false;
    // Refreshes this button even when the controller's TimerButton is unset.
    UpdateScreen();
}

void XMAS_PresentButton_Free::describe(engine::Describe<XMAS_PresentButton_Free>& d) {
    d.field("myXMASController", &XMAS_PresentButton_Free::myXMASController);
    d.field("buttonIsHidden", &XMAS_PresentButton_Free::buttonIsHidden);
    d.op("UpdateScreen", &XMAS_PresentButton_Free::UpdateScreen);
}
