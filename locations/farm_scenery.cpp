/*
 * Animates farm decoration through small components that work independently of one another. The
 * pony face runs on a timed sequence, the mane reacts to physics contacts, and the windmill and
 * clouds advance on frame updates. Missing references are mostly logged and passed over, and the
 * per-frame components log theirs only once so the log is not flooded.
 */
#include "locations/farm_scenery.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_drink.h"

#include <algorithm>
#include <string>

namespace {

void problem(const char* type, const char* operation, const engine::GameObject& o, const std::string& what) {
    engine::log(std::string("Problem inside ") + type + " > " + operation + ": " + o.path() + " " + what);
}

} // namespace

// ---------------------------------------------------------------- pony face

void FARM_Animal_PonyFace::onEnable() {
    // Blink has to come first because it draws timeStep, which starts at 0 and is the first pause
    // the loop waits for.
    Blink();
    // The running check keeps a second loop from starting beside the first, which would double the
    // blinks.
    if (!loop_.running()) loop_ = startSequence(BlinkAgain());
}

// Switching the component off ends the loop too, not only deactivating its object.
void FARM_Animal_PonyFace::onDisable() { loop_.stop(); }

void FARM_Animal_PonyFace::Blink() {
    if (engine::Animator* animator = myAnimator.get()) animator->setTrigger("Blink");
    else problem("FARM_Animal_PonyFace", "Blink", gameObject(), "has no myAnimator, the face does not blink");
    // Delays of 3 and 7 pass and give pauses of 3 to 6 seconds. Delays of 5 and 5 leave nothing to
    // draw from, so the pause becomes 5; 0 and 4 start too low, so it becomes 1.
    if (minimumDelay < 1 || maximumDelay <= minimumDelay) {
        problem("FARM_Animal_PonyFace", "Blink", gameObject(),
                "has blink delays " + std::to_string(minimumDelay) + " to " + std::to_string(maximumDelay) +
                    ": they must start at 1 second or more and maximumDelay must be above minimumDelay");
        timeStep = std::max(minimumDelay, 1);
    } else {
        timeStep = engine::randomRange(minimumDelay, maximumDelay);
    }
}

engine::Sequence FARM_Animal_PonyFace::BlinkAgain() {
    for (;;) {
        // The pause is read anew on each round, so a Blink called from outside changes the next
        // wait but not the one already under way.
        co_await engine::waitSeconds(static_cast<float>(timeStep));
        Blink();
    }
}

void FARM_Animal_PonyFace::describe(engine::Describe<FARM_Animal_PonyFace>& d) {
    d.field("myAnimator", &FARM_Animal_PonyFace::myAnimator);
    d.field("minimumDelay", &FARM_Animal_PonyFace::minimumDelay);
    d.field("maximumDelay", &FARM_Animal_PonyFace::maximumDelay);
    d.field("timeStep", &FARM_Animal_PonyFace::timeStep);
    d.op("Blink", &FARM_Animal_PonyFace::Blink);
}

// ---------------------------------------------------------------- pony hair

void FARM_Pony_Hair::onContactBegin(engine::Collider& other) {
    if (!other.gameObject().compareTag("Bottle")) return;
    // A pony in a finger is only carried past the bottle.
    if (mySortingGroup && mySortingGroup->sortingLayerName == "Selected") return;
    // The collider may sit on a child of the bottle, hence the search through its parents.
    const Prop_Bottle* bottle = other.gameObject().getComponentInParent<Prop_Bottle>();
    if (!bottle || !bottle->isHairDye) return;
    if (myAudioSource) myAudioSource->play();
    if (myParticleSystem) myParticleSystem->play();
    // The colour is replaced, not mixed, so the last dye to touch the mane wins. Sound and
    // particles have already played even when there is no mane to tint.
    if (engine::SpriteRenderer* mane = mySpriteRenderer.get()) mane->color = bottle->liquidColor;
    else problem("FARM_Pony_Hair", "onContactBegin", gameObject(), "has no mySpriteRenderer, no mane to dye");
}

void FARM_Pony_Hair::describe(engine::Describe<FARM_Pony_Hair>& d) {
    d.field("mySpriteRenderer", &FARM_Pony_Hair::mySpriteRenderer);
    d.field("myAudioSource", &FARM_Pony_Hair::myAudioSource);
    d.field("myParticleSystem", &FARM_Pony_Hair::myParticleSystem);
    d.field("mySortingGroup", &FARM_Pony_Hair::mySortingGroup);
}

// ---------------------------------------------------------------- windmill

void FARM_Windmill::onFirstFrame() {
    // Overwrites whatever the scene data gave these two fields, so changing them there has no
    // effect after the first frame.
    m_Speed = 20.0f;
    m_WorldSpace = true;
    turn(60.0f);
}

void FARM_Windmill::onUpdate() { turn(m_Speed * engine::time().deltaTime); }

void FARM_Windmill::turn(float degrees) {
    engine::GameObject* sails = Sails.get();
    if (!sails) {
        if (!warned_) problem("FARM_Windmill", "Update", gameObject(), "has no Sails, nothing turns");
        warned_ = true;
        return;
    }
    // The side of the multiplication picks the axis: a turn applied on the left is about the
    // world's z, one on the right about the sails' own z.
    if (m_WorldSpace) sails->setRotation(engine::rotationZ(degrees) * sails->rotation());
    else sails->setLocalRotation(sails->localRotation() * engine::rotationZ(degrees));
}

void FARM_Windmill::describe(engine::Describe<FARM_Windmill>& d) {
    d.field("Sails", &FARM_Windmill::Sails);
    d.field("m_Speed", &FARM_Windmill::m_Speed);
    d.field("m_WorldSpace", &FARM_Windmill::m_WorldSpace);
}

// ---------------------------------------------------------------- clouds

void FARM_Clouds::onUpdate() {
    for (engine::Ref<engine::GameObject>& ref : clouds) {
        engine::GameObject* cloud = ref.get();
        if (!cloud) {
            if (!warned_) problem("FARM_Clouds", "Update", gameObject(), "has an unset entry in clouds, passed over");
            warned_ = true;
            continue;
        }
        const engine::Vec3 p = cloud->position();
        // The test uses the position before the step, so a cloud can overshoot by one step: at
        // 24.998 it moves to 25.003 and goes back to leftBorder on the next frame. Moving an
        // unrotated cloud keeps its z, while the jump back sets it to 0.
        if (p.x < rightBorder) cloud->setPosition(p + cloud->rotation() * engine::Vec3(m_Speed, 0.0f, 0.0f));
        else cloud->setPosition({leftBorder, p.y, 0.0f});
    }
}

void FARM_Clouds::describe(engine::Describe<FARM_Clouds>& d) {
    d.field("clouds", &FARM_Clouds::clouds);
    d.field("leftBorder", &FARM_Clouds::leftBorder);
    d.field("rightBorder", &FARM_Clouds::rightBorder);
    d.field("m_Speed", &FARM_Clouds::m_Speed);
}
