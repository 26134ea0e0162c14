/*
 * Moves each fixture one step along its cycle per tap. In the lane, the plant and the looper the
 * state stands for the picture now showing, and the switch sets the following picture and stores
 * its number. The number counter works the other way: its state is the index of the picture the
 * next tap will show. The scales have no pictures and turn their state straight into an angle.
 */
#include "environment/env_cycles.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "environment/fixture_helpers.h"

using namespace fixtures;

// State 0 is full pins, 1 a spare and 2 a strike, so taps from 0 give spare, strike, full pins.
// The default branch serves 0 and stray values alike: a state of 7 shows the spare and goes on
// from 1.
void ENV_BowlingLane::GoBowling() {
    switch (currentState) {
    case 1:
        setSprite(mySpriteRenderer, Strike);
        play(myAudioSource);
        currentState = 2;
        break;
    case 2:
        setSprite(mySpriteRenderer, FullPins);
        currentState = 0;
        break;
    default:
        setSprite(mySpriteRenderer, Spare);
        play(myAudioSource);
        currentState = 1;
        break;
    }
}

void ENV_BowlingLane::describe(engine::Describe<ENV_BowlingLane>& d) {
    d.field("currentState", &ENV_BowlingLane::currentState);
    d.field("FullPins", &ENV_BowlingLane::FullPins);
    d.field("Spare", &ENV_BowlingLane::Spare);
    d.field("Strike", &ENV_BowlingLane::Strike);
    d.field("mySpriteRenderer", &ENV_BowlingLane::mySpriteRenderer);
    d.field("myAudioSource", &ENV_BowlingLane::myAudioSource);
    d.op("GoBowling", &ENV_BowlingLane::GoBowling);
}

void ENV_GrowingPlant::Grow() {
    switch (currentState) {
    case 1:
        setSprite(mySpriteRenderer, secondLeaves);
        currentState = 2;
        break;
    case 2:
        // Only the step to the full-grown picture starts the effect, and no other step here
        // switches it off.
        playEffect(myPE, true);
        setSprite(mySpriteRenderer, fullyGrown);
        currentState = 0;
        break;
    default:
        setSprite(mySpriteRenderer, firstLeaves);
        currentState = 1;
        break;
    }
    // Placed after the switch so that the step back to the first leaves sounds too, unlike the
    // silent reset of the bowling lane.
    play(myAudioSource);
}

void ENV_GrowingPlant::describe(engine::Describe<ENV_GrowingPlant>& d) {
    d.field("currentState", &ENV_GrowingPlant::currentState);
    d.field("firstLeaves", &ENV_GrowingPlant::firstLeaves);
    d.field("secondLeaves", &ENV_GrowingPlant::secondLeaves);
    d.field("fullyGrown", &ENV_GrowingPlant::fullyGrown);
    d.field("mySpriteRenderer", &ENV_GrowingPlant::mySpriteRenderer);
    d.field("myAudioSource", &ENV_GrowingPlant::myAudioSource);
    d.field("myPE", &ENV_GrowingPlant::myPE);
    d.op("Grow", &ENV_GrowingPlant::Grow);
}

void ENV_Looper::LoopSpriteSwap() {
    switch (currentSprite) {
    case 2:
        setSprite(mySpriteRenderer, sprite03);
        currentSprite = 3;
        break;
    case 3:
        setSprite(mySpriteRenderer, sprite01);
        currentSprite = 1;
        break;
    // Taken from state 1, and from a stray value as if the first picture were showing.
    default:
        setSprite(mySpriteRenderer, sprite02);
        currentSprite = 2;
        break;
    }
    if (hasSoundEffect) play(myAudioSource);
}

void ENV_Looper::describe(engine::Describe<ENV_Looper>& d) {
    d.field("currentSprite", &ENV_Looper::currentSprite);
    d.field("sprite01", &ENV_Looper::sprite01);
    d.field("sprite02", &ENV_Looper::sprite02);
    d.field("sprite03", &ENV_Looper::sprite03);
    d.field("mySpriteRenderer", &ENV_Looper::mySpriteRenderer);
    d.field("myAudioSource", &ENV_Looper::myAudioSource);
    d.field("hasSoundEffect", &ENV_Looper::hasSoundEffect);
    d.op("LoopSpriteSwap", &ENV_Looper::LoopSpriteSwap);
}

void ENV_LuggageScales::WeighLuggage() {
    // The range test handles the wrap and stray values together: 0, 1, 2, 3 and back to 0, while
    // -5 or 9 also gives 0.
    weightValue = weightValue >= 0 && weightValue < 3 ? weightValue + 1 : 0;
    // The angle is computed from the state and not added to the present rotation, so no error
    // builds up: state 3 gives -270 degrees and state 0 gives 0. Any local x or y rotation is set
    // to 0 as well.
    gameObject().setLocalEulerAngles({0.0f, 0.0f, -90.0f * static_cast<float>(weightValue)});
    play(mySE);
}

void ENV_LuggageScales::describe(engine::Describe<ENV_LuggageScales>& d) {
    d.field("weightValue", &ENV_LuggageScales::weightValue);
    d.field("mySE", &ENV_LuggageScales::mySE);
    d.op("WeighLuggage", &ENV_LuggageScales::WeighLuggage);
}

void ENV_NumberCounter::onCreate() {
    if (numberImages.size() != kNumbers)
        engine::log("ENV_NumberCounter on " + gameObject().path() + ": numberImages holds " +
                    std::to_string(numberImages.size()) + " pictures, 6 expected");
}

void ENV_NumberCounter::UpdateCounter() {
    // Counter is used as an index below, so a value outside 0 to 5 is brought back to 0 first.
    if (Counter < 0 || Counter >= kNumbers) Counter = 0;
    // With a list of only four pictures, indexes 4 and 5 leave the old picture up, yet the count
    // and the sound go on.
    if (static_cast<size_t>(Counter) < numberImages.size())
        setSprite(MySpriteRenderer, numberImages[Counter]);
    // Moves on after the picture is set, so a Counter of 0 shows numberImages[0] and becomes 1. At
    // 5 the sum 6 is above 5 and it wraps to 0.
    Counter = Counter + 1 > kNumbers - 1 ? 0 : Counter + 1;
    play(myAudioSource);
}

void ENV_NumberCounter::describe(engine::Describe<ENV_NumberCounter>& d) {
    d.field("Counter", &ENV_NumberCounter::Counter);
    d.field("numberImages", &ENV_NumberCounter::numberImages);
    d.field("MySpriteRenderer", &ENV_NumberCounter::MySpriteRenderer);
    d.field("myAudioSource", &ENV_NumberCounter::myAudioSource);
    d.op("UpdateCounter", &ENV_NumberCounter::UpdateCounter);
}
