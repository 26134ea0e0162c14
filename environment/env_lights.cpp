/*
 * Toggles that flip a stored state and push the new value to a renderer or game object, some with
 * a sound. The pictures are written only inside these toggles and nothing aligns them at load, so
 * the scene data must start with pictures that match the stored state.
 */
#include "environment/env_lights.h"

#include "engine/core/log.h"
#include "environment/fixture_helpers.h"

using fixtures::play;
using fixtures::show;

void ENV_Lamp::FlipLampState() {
    lampOn = !lampOn;
    // Switches only the renderer; the state above has already changed, even when no renderer is
    // set.
    if (auto* light = lightSpriteRenderer.get()) light->setEnabled(lampOn);
    play(myAudioSource);
}

void ENV_Lamp::describe(engine::Describe<ENV_Lamp>& d) {
    d.field("lampOn", &ENV_Lamp::lampOn);
    d.field("lightSpriteRenderer", &ENV_Lamp::lightSpriteRenderer);
    d.field("myAudioSource", &ENV_Lamp::myAudioSource);
    d.op("FlipLampState", &ENV_Lamp::FlipLampState);
}

void ENV_XmasTree::SwitchOnXmasLights() {
    lightsOn = !lightsOn;
    show(Lights, lightsOn);
    play(myAudioSource);
}

void ENV_XmasTree::describe(engine::Describe<ENV_XmasTree>& d) {
    d.field("lightsOn", &ENV_XmasTree::lightsOn);
    d.field("Lights", &ENV_XmasTree::Lights);
    d.field("myAudioSource", &ENV_XmasTree::myAudioSource);
    d.op("SwitchOnXmasLights", &ENV_XmasTree::SwitchOnXmasLights);
}

void ENV_Fireplace::ActivateFlame() {
    isOn = !isOn;
    if (auto* flames = mySpriteRenderer.get()) flames->setEnabled(isOn);
}

void ENV_Fireplace::describe(engine::Describe<ENV_Fireplace>& d) {
    d.field("isOn", &ENV_Fireplace::isOn);
    d.field("mySpriteRenderer", &ENV_Fireplace::mySpriteRenderer);
    d.op("ActivateFlame", &ENV_Fireplace::ActivateFlame);
}

void ENV_Walternate::Walternate() {
    // Played before the branch, so both colour changes share it.
    play(mySE);
    // Red is the default, so the first call normally goes green. Each branch sets both objects
    // outright instead of flipping them, so a scene that starts with both or neither shown is
    // consistent after one call.
    if (currentColour == LightColour::red) {
        show(RedLightGO, false);
        show(GreenLightGO, true);
        engine::log("go green");
        currentColour = LightColour::green;
    } else {
        show(RedLightGO, true);
        show(GreenLightGO, false);
        engine::log("go red");
        currentColour = LightColour::red;
    }
}

void ENV_Walternate::describe(engine::Describe<ENV_Walternate>& d) {
    d.field("currentColour", &ENV_Walternate::currentColour);
    d.field("RedLightGO", &ENV_Walternate::RedLightGO);
    d.field("GreenLightGO", &ENV_Walternate::GreenLightGO);
    d.field("mySE", &ENV_Walternate::mySE);
    d.op("Walternate", &ENV_Walternate::Walternate);
}
