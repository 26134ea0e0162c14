/*
 * Runs a timer that serves its content once the bar is full. A press swaps the face for the radial
 * bar and starts Fill, which adds to currentAmount frame by frame, then serves and calls
 * TimerButtonPressed(false) to bring the face back. Subclasses differ just in the templates that
 * content() returns.
 */
#include "locations/timer_buttons.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/ui_image.h"

#include <algorithm>

namespace {
void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}
} // namespace

void HotelTimerButton::TimerButtonPressed(bool hasBeenPressed) {
    show(UnclickedButton, !hasBeenPressed);
    show(RadialTimer, hasBeenPressed);
    if (!hasBeenPressed) return;
    engine::usageEvent("timer_started", {{"button", typeInfo().name}});
    if (myAudioSource) myAudioSource->play();
    startSequence(Fill());
}

engine::Sequence HotelTimerButton::Fill() {
    if (speed <= 0.0f)
        engine::log(std::string("Problem inside ") + typeInfo().name + " > fill: speed must be above 0");
    // At speed 10 the bar takes 100 / 10 = 10 seconds. The last step may pass 100, hence the cap
    // on the image's fill. A speed of 0 or less skips the loop, which could otherwise never end.
    while (speed > 0.0f && currentAmount < 100.0f) {
        currentAmount += speed * engine::deltaTime();
        if (engine::GameObject* bar = LoadingBar.get())
            if (engine::UIImage* image = bar->getComponent<engine::UIImage>())
                image->fillAmount = std::min(currentAmount / 100.0f, 1.0f);
        timerRunning = true;
        co_await engine::nextFrame();
    }
    show(RadialTimer, false);
    ServeSandwiches();
    // Passing false returns before the sound and the sequence, so this does not start another
    // fill.
    TimerButtonPressed(false);
    engine::usageEvent("timer_served", {{"button", typeInfo().name}});
    // Without this reset the next press would find the bar full and serve at once.
    currentAmount = 0.0f;
    timerRunning = false;
}

void HotelTimerButton::ServeSandwiches() {
    // The null position leaves each template at its own place.
    for (const engine::TemplateRef* tpl : content())
        handOver(create(*tpl, nullptr, "ServeSandwiches"), "ServeSandwiches");
    if (myPE) myPE->play();
    if (mySE) mySE->play();
}

void HotelTimerButton::describe(engine::Describe<HotelTimerButton>& d) {
    using C = HotelTimerButton;
    d.field("UnclickedButton", &C::UnclickedButton);
    d.field("RadialTimer", &C::RadialTimer);
    d.field("LoadingBar", &C::LoadingBar);
    d.field("currentAmount", &C::currentAmount).range(0, 100);
    d.field("speed", &C::speed);
    d.field("timerRunning", &C::timerRunning);
    d.field("myAnimator", &C::myAnimator);
    d.field("myAudioSource", &C::myAudioSource);
    d.field("myPE", &C::myPE);
    d.op("TimerButtonPressed", &C::TimerButtonPressed);
    d.op("ServeSandwiches", &C::ServeSandwiches);
}

// Returns pointers into the list, not copies, so they hold only while Sandwiches is unchanged. An
// empty list serves nothing, though the effect and sound still play.
std::vector<const engine::TemplateRef*> HOTEL_Timer_Restaurant::content() {
    std::vector<const engine::TemplateRef*> all;
    for (const engine::TemplateRef& t : Sandwiches) all.push_back(&t);
    return all;
}

std::vector<const engine::TemplateRef*> HOTEL_Timer_Towels::content() {
    std::vector<const engine::TemplateRef*> all;
    for (const engine::TemplateRef& t : Towels) all.push_back(&t);
    return all;
}
