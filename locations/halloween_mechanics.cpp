/*
 * Runs the timed reactions of the haunted house: a press starts a coroutine or a one-shot action
 * that creates props, switches objects and plays effects. Makers pass themselves to what they
 * create, and a later collected call ends the waiting state. The house and the laser share one bar
 * routine, which works directly on their own amount and running fields, so the caller must reset
 * both afterwards. The cauldron and the beam share one random draw that avoids recent results,
 * each with its own history.
 */
#include "locations/halloween_mechanics.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "locations/halloween_buttons.h"
#include "props/location_props.h"
#include "props/recent_picks.h"
#include "props/xmas_props.h"
#include "characters/halloween_laser_beam.h"
#include "state/persistence.h"

#include <algorithm>

namespace {

// This and the helpers below skip an unset reference silently, so a scene may leave out a lamp,
// sound or effect without stopping the sequence that uses it.
void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}
void play(engine::Ref<engine::ParticleSystem>& e) {
    if (engine::ParticleSystem* p = e.get()) p->play();
}
void stop(engine::Ref<engine::ParticleSystem>& e) {
    if (engine::ParticleSystem* p = e.get()) p->stop();
}
void play(engine::Ref<engine::AudioSource>& s) {
    if (engine::AudioSource* a = s.get()) a->play();
}
void stop(engine::Ref<engine::AudioSource>& s) {
    if (engine::AudioSource* a = s.get()) a->stop();
}
void tint(engine::Ref<engine::SpriteRenderer>& r, engine::Color c) {
    if (engine::SpriteRenderer* s = r.get()) s->color = c;
}

/// One bar: `amount` grows by `speed` per second to 100, drawn on `image`.
engine::Sequence fillBar(const char* owner, float& amount, float& speed, bool& running,
                         engine::Ref<engine::GameObject>& image) {
    // The log is the sole effect of a speed of 0 or below: the loop is skipped, so the awaiting
    // caller goes straight on to its clean-up.
    if (speed <= 0.0f) engine::log(std::string("Problem inside ") + owner + " > fill: speed must be above 0");
    // Filling starts from whatever amount holds, and both amount and speed are references read
    // afresh each frame. From 0 at speed 5 the bar takes 100 / 5 = 20 seconds, at speed 10 it
    // takes 10.
    while (speed > 0.0f && amount < 100.0f) {
        // The last step may pass 100, for example 99.9 plus 0.2, which is why the drawn fraction
        // is capped at 1.
        amount += speed * engine::deltaTime();
        if (engine::GameObject* o = image.get())
            if (engine::UIImage* picture = o->getComponent<engine::UIImage>())
                picture->fillAmount = std::min(amount / 100.0f, 1.0f);
        // Set on each frame but not cleared here; the caller does that once it has hidden the bar.
        running = true;
        co_await engine::nextFrame();
    }
}

} // namespace

// With three history entries, five items bar 3 of the indexes 0 to 3 and leave one free; four
// items bar 2 of 0 to 2. Starting entries of 1000 match no index in such lists, so they bar
// nothing.
int halloweenRecentPick(int count, std::vector<int>& history) {
    // Only the newest count - 2 entries bar, so a short list always has a free index.
    const int barred = std::min(static_cast<int>(history.size()), count - 2);
    return drawRecentPick(count, history, barred);
}

// ---- The trick-or-treat house ----

void HALLOWEEN_TrickOrTreat::TrickOrTreat() {
    // ringing_ covers the two seconds before the bag exists, bagOnStep the time after it.
    if (ringing_ || bagOnStep) return;
    startSequence(Doorbell());
}

engine::Sequence HALLOWEEN_TrickOrTreat::Doorbell() {
    ringing_ = true;
    play(doorbellSound);
    if (engine::UIButton* b = myButton.get()) b->interactable = false;
    co_await engine::waitSeconds(kRingSeconds);
    // No wait lies between this and setting bagOnStep, so the two guards meet without a gap when a
    // bag is made.
    ringing_ = false;
    play(childrenSound);
    // Hiding the door object is what opens the house; Cooldown shows it again.
    show(FrontDoor, false);
    play(myPE);
    const engine::GameObject* at = candyPosition.get();
    if (!at) {
        problem("TrickOrTreat", "candyPosition is not set, no candy bag left");
        co_return;
    }
    // The position is copied so that its address can be passed to create.
    const engine::Vec3 position = at->position();
    engine::GameObject* bag = create(candy, &position, "TrickOrTreat");
    if (!bag) co_return;
    bagOnStep = bag;
    if (HALLOWEEN_Candy* c = bag->getComponentInChildren<HALLOWEEN_Candy>(true)) c->myHouse = this;
}

void HALLOWEEN_TrickOrTreat::CandyCollected() { startSequence(Cooldown()); }
// Takes the same path as CandyCollected, so either call frees the step and starts the cooldown.
void HALLOWEEN_TrickOrTreat::HideButton() { startSequence(Cooldown()); }

engine::Sequence HALLOWEEN_TrickOrTreat::Cooldown() {
    // From here the button's interactable flag, off since the ring, holds presses back until the
    // wait below ends.
    bagOnStep = nullptr;
    tint(leftWindow, lightsOff);
    tint(rightWindow, lightsOff);
    show(FrontDoor, true);
    show(UnclickedButton, false);
    show(RadialTimer, true);
    // Not awaited, so the dial runs beside the 20-second wait. At the default speed of 5 both last
    // about 20 seconds; another speed changes the dial but not when the button works again.
    startSequence(Fill());
    co_await engine::waitSeconds(kCooldownSeconds);
    if (engine::UIButton* b = myButton.get()) b->interactable = true;
    tint(leftWindow, lightsOn);
    tint(rightWindow, lightsOn);
}

engine::Sequence HALLOWEEN_TrickOrTreat::Fill() {
    // Awaited, so the dial stays visible until the bar is full and only then gives way to the
    // unclicked button.
    co_await startSequence(fillBar("HALLOWEEN_TrickOrTreat", currentAmount, speed, timerRunning, LoadingBar));
    show(RadialTimer, false);
    show(UnclickedButton, true);
    // Without this reset the next Fill would find 100 and end at once.
    currentAmount = 0.0f;
    timerRunning = false;
}

// The strings are the names under which fields and operations are registered, separate from the
// C++ identifiers. The run-time guards ringing_ and bagOnStep are left out.
void HALLOWEEN_TrickOrTreat::describe(engine::Describe<HALLOWEEN_TrickOrTreat>& d) {
    using H = HALLOWEEN_TrickOrTreat;
    d.field("myButton", &H::myButton);
    d.field("doorbellSound", &H::doorbellSound);
    d.field("childrenSound", &H::childrenSound);
    d.field("myAudioSource", &H::myAudioSource);
    d.field("myPE", &H::myPE);
    d.field("candyPosition", &H::candyPosition);
    d.field("candy", &H::candy);
    d.field("FrontDoor", &H::FrontDoor);
    d.field("leftWindow", &H::leftWindow);
    d.field("rightWindow", &H::rightWindow);
    d.field("lightsOn", &H::lightsOn);
    d.field("lightsOff", &H::lightsOff);
    d.field("UnclickedButton", &H::UnclickedButton);
    d.field("RadialTimer", &H::RadialTimer);
    d.field("LoadingBar", &H::LoadingBar);
    d.field("currentAmount", &H::currentAmount).range(0, 100);
    d.field("speed", &H::speed);
    d.field("timerRunning", &H::timerRunning);
    d.op("TrickOrTreat", &H::TrickOrTreat);
    d.op("CandyCollected", &H::CandyCollected);
    d.op("HideButton", &H::HideButton);
}

// ---- The candy bowl ----

void HALLOWEEN_CandyBowl::onCreate() { candiesInBowl = candiesInBowlWhenFull; }

// onCreate sets the count to the full number, so with 3 candies the first two calls return early
// and the third changes the picture.
void HALLOWEEN_CandyBowl::CandyCollected() {
    --candiesInBowl;
    if (candiesInBowl > 0) return;
    // An assigned renderer wins; otherwise the one on the bowl's own object is used.
    engine::SpriteRenderer* r = mySpriteRenderer ? mySpriteRenderer.get() : gameObject().getComponent<engine::SpriteRenderer>();
    if (r && emptyBowlImage) r->sprite = emptyBowlImage;
}

void HALLOWEEN_CandyBowl::describe(engine::Describe<HALLOWEEN_CandyBowl>& d) {
    d.field("candiesInBowlWhenFull", &HALLOWEEN_CandyBowl::candiesInBowlWhenFull);
    d.field("candiesInBowl", &HALLOWEEN_CandyBowl::candiesInBowl);
    d.field("mySpriteRenderer", &HALLOWEEN_CandyBowl::mySpriteRenderer);
    d.field("emptyBowlImage", &HALLOWEEN_CandyBowl::emptyBowlImage);
    d.op("CandyCollected", &HALLOWEEN_CandyBowl::CandyCollected);
}

// ---- The cauldron ----

void HALLOWEEN_CauldronController::GeneratePotion() {
    // Cleared before the checks, so a failed brew cannot leave the previous potion standing as its
    // result.
    newPotion = nullptr;
    const int count = static_cast<int>(PotionList.size());
    if (count == 0) {
        problem("GeneratePotion", "PotionList is empty, nothing brewed");
        return;
    }
    // Checked before the draw, so a missing location does not use up an entry of the history.
    const engine::GameObject* at = PotionLocation.get();
    if (!at) {
        problem("GeneratePotion", "PotionLocation is not set, nothing brewed");
        return;
    }
    // Five is three remembered picks, one free index and the last index, which the draw leaves
    // out. The flag limits the message to one per controller.
    if (count < 5 && !warnedShort_) {
        warnedShort_ = true;
        problem("GeneratePotion", "PotionList holds " + std::to_string(count) + " potions, fewer than 5: picks may repeat");
    }
    NextPotion = halloweenRecentPick(count, LastThreePotions);
    const engine::Vec3 position = at->position();
    engine::GameObject* potion = create(PotionList[static_cast<std::size_t>(NextPotion)], &position, "GeneratePotion");
    if (!potion) return;
    newPotion = potion;
    // The potion needs its maker to report back to; without the component it still appears and the
    // effects still play.
    if (HALLOWEEN_Potion* p = potion->getComponentInChildren<HALLOWEEN_Potion>(true))
        p->myCauldron = this;
    else
        problem("GeneratePotion", potion->name() + " carries no HALLOWEEN_Potion: taking it will not end the brewing");
    // Reached once a potion exists, so a failed brew stays silent.
    play(myPE01);
    play(mySE);
    play(PECircles);
    play(PEMagicBubbles);
    play(PEGlow);
}

// Ends the three effects that accompany a waiting potion; myPE01 and mySE from the brew are not
// touched. The button is told last.
void HALLOWEEN_CauldronController::PotionCollected() {
    stop(PECircles);
    stop(PEMagicBubbles);
    stop(PEGlow);
    if (HALLOWEEN_Purchased_Cauldron* b = CauldronPaidButton.get()) b->HideButton(false);
}

void HALLOWEEN_CauldronController::describe(engine::Describe<HALLOWEEN_CauldronController>& d) {
    using C = HALLOWEEN_CauldronController;
    d.field("PotionList", &C::PotionList);
    d.field("PotionLocation", &C::PotionLocation);
    d.field("NextPotion", &C::NextPotion);
    d.field("newPotion", &C::newPotion);
    d.field("LastThreePotions", &C::LastThreePotions);
    d.field("myPE01", &C::myPE01);
    d.field("PECircles", &C::PECircles);
    d.field("PEMagicBubbles", &C::PEMagicBubbles);
    d.field("PEGlow", &C::PEGlow);
    d.field("CauldronPaidButton", &C::CauldronPaidButton);
    d.op("GeneratePotion", &C::GeneratePotion);
    d.op("PotionCollected", &C::PotionCollected);
}

// ---- The colour laser ----

void HALLOWEEN_LaserController::GenerateLaserBeam() {
    // timerRunning spans the whole of Shine, so a press during the set-up or the bar is ignored.
    if (timerRunning) return;
    startSequence(Shine());
}

engine::Sequence HALLOWEEN_LaserController::Shine() {
    // fillBar would set this too, but not until its first frame and not at all when speed is 0 or
    // below.
    timerRunning = true;
    // The colour is drawn before the beam is shown, so a character it meets reads this shining's colour.
    if (engine::GameObject* light = LaserLight.get()) {
        if (HALLOWEEN_LaserBeam* beam = light->getComponentInChildren<HALLOWEEN_LaserBeam>(true))
            beam->SelectNextColour();
        else
            problem("GenerateLaserBeam", "LaserLight carries no HALLOWEEN_LaserBeam: the beam gives no colour");
    } else {
        // The rest goes on without a beam: effects, sounds and the bar still run their course.
        problem("GenerateLaserBeam", "LaserLight is not set, no beam shines");
    }
    show(LaserLight, true);
    play(myPE01);
    play(mySE);
    play(PEStars);
    play(SEAlien);
    show(RadialTimer, true);
    // The bar is the laser's clock: at speed 10 the beam stays on for about 10 seconds, and a
    // changed speed changes the shining itself.
    co_await startSequence(fillBar("HALLOWEEN_LaserController", currentAmount, speed, timerRunning, LoadingBar));
    show(RadialTimer, false);
    // Emptied before the flag is released, so the next shining starts its bar from 0.
    currentAmount = 0.0f;
    timerRunning = false;
    show(LaserLight, false);
    stop(PEStars);
    stop(SEAlien);
}

void HALLOWEEN_LaserController::describe(engine::Describe<HALLOWEEN_LaserController>& d) {
    using L = HALLOWEEN_LaserController;
    d.field("LaserLight", &L::LaserLight);
    d.field("myPE01", &L::myPE01);
    d.field("PEStars", &L::PEStars);
    d.field("SEAlien", &L::SEAlien);
    d.field("RadialTimer", &L::RadialTimer);
    d.field("LoadingBar", &L::LoadingBar);
    d.field("currentAmount", &L::currentAmount).range(0, 100);
    d.field("speed", &L::speed);
    d.field("timerRunning", &L::timerRunning);
    d.op("GenerateLaserBeam", &L::GenerateLaserBeam);
}

// ---- The dinner table ----

void HALLOWEEN_DinnerController::ServeDinnerTable01() {
    // A template that yields no dish costs just that dish; the loop goes on with the next.
    for (const engine::TemplateRef& tpl : foodOnTable) {
        engine::GameObject* dish = create(tpl, nullptr, "ServeDinnerTable01");
        handOver(dish, "ServeDinnerTable01");
        if (!dish) continue;
        if (XMAS_Dinner_Dish* d = dish->getComponentInChildren<XMAS_Dinner_Dish>(true))
            d->UncoverDishOnTable();
        else
            problem("ServeDinnerTable01", dish->name() + " carries no XMAS_Dinner_Dish");
    }
    // Played once per serving, after the whole list, however many dishes came out.
    play(myPE);
    play(mySE);
}

void HALLOWEEN_DinnerController::describe(engine::Describe<HALLOWEEN_DinnerController>& d) {
    d.field("foodOnTable", &HALLOWEEN_DinnerController::foodOnTable);
    d.field("myPE", &HALLOWEEN_DinnerController::myPE);
    d.op("ServeDinnerTable01", &HALLOWEEN_DinnerController::ServeDinnerTable01);
}

// ---- The beam's colour ----

void HALLOWEEN_LaserBeam::SelectNextColour() {
    const PERSISTENCE* registry = PERSISTENCE::instance.get();
    // A missing registry counts as an empty list, so the return below also guards the later use of
    // registry.
    const int count = registry ? static_cast<int>(registry->furColours.size()) : 0;
    if (count == 0) {
        engine::log("Problem inside HALLOWEEN_LaserBeam > SelectNextColour: no fur colours in PERSISTENCE.furColours");
        return;
    }
    // Two entries are remembered, so four colours suffice: indexes 0 to 2, two barred, one free.
    // With three colours just the newest entry bars.
    NextColour = halloweenRecentPick(count, LastTwoColours);
    // The beam shows the colour it gives, at the beam sprite's own transparency.
    if (engine::SpriteRenderer* r = gameObject().getComponent<engine::SpriteRenderer>()) {
        const engine::Color c = registry->furColours[static_cast<std::size_t>(NextColour)];
        r->color = engine::Color{c.r, c.g, c.b, r->color.a};
    }
}
