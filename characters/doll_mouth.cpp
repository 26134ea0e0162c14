/*
 * Connects food and drink touching the mouth with the effects of consuming them. Contact only
 * tells the prop that it is over the mouth, handing over the mouth's own collider; the eating
 * methods are separate calls that play the effects and switch the face sprite.
 */
#include "characters/doll_mouth.h"

#include "characters/doll_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_drink.h"
#include "props/prop_food.h"

void Doll_Mouth::describe(engine::Describe<Doll_Mouth>& d) {
    d.field("myParticleSystem", &Doll_Mouth::myParticleSystem);
    d.field("myCollider", &Doll_Mouth::myCollider);
    d.field("myAudioSource", &Doll_Mouth::myAudioSource);
    d.field("mySpriteRenderer", &Doll_Mouth::mySpriteRenderer);
    d.field("healthyFace", &Doll_Mouth::healthyFace);
    d.field("sickFace", &Doll_Mouth::sickFace);
    d.op("EatSomething", &Doll_Mouth::EatSomething);
    d.op("EatMedication", &Doll_Mouth::EatMedication);
    d.op("GetSick", &Doll_Mouth::GetSick);
}

void Doll_Mouth::onFirstFrame() {
    // Replaces whatever the field held before. If this object has no sprite renderer, the sick and
    // healthy faces are skipped while particles and sound still play.
    mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void Doll_Mouth::EatSomething() {
    if (myParticleSystem) myParticleSystem->play();
    if (myAudioSource) myAudioSource->play();
}

void Doll_Mouth::EatMedication() {
    EatSomething();
    if (mySpriteRenderer) mySpriteRenderer->sprite = healthyFace;
    // The colour is reset even when the mouth has no sprite renderer. GetSick has no matching
    // step: it changes the mouth sprite alone.
    if (Doll_Controller* character = gameObject().getComponentInParent<Doll_Controller>())
        character->ChangeFaceColourBack();
}

void Doll_Mouth::GetSick() {
    if (mySpriteRenderer) mySpriteRenderer->sprite = sickFace;
}

void Doll_Mouth::onContactBegin(engine::Collider& other) {
    engine::Collider* mine = myCollider.get();
    if (!mine) return;
    if (other.compareTag("Food")) {
        // The tag is read from the collider, but the prop component may sit on a child of its
        // object.
        if (auto* food = other.gameObject().getComponentInChildren<Prop_Food>()) food->OverMouth(true, *mine);
    } else if (other.compareTag("Drink")) {
        if (auto* drink = other.gameObject().getComponentInChildren<Prop_Drink>()) drink->OverMouth(*mine);
    }
}

void Doll_Mouth::onContactEnd(engine::Collider& other) {
    engine::Collider* mine = myCollider.get();
    // Food that is inactive when contact ends, for instance because it was switched off over the
    // mouth, isn't told that it left. Drinks get no message on leaving.
    if (!mine || !other.compareTag("Food") || !other.gameObject().activeInHierarchy()) return;
    if (auto* food = other.gameObject().getComponentInChildren<Prop_Food>()) food->OverMouth(false, *mine);
}
