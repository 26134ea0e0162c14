/*
 * Swaps a face between its two pairs of eye objects and starts or stops its particle effect, with
 * show collecting the names of unset eyes so that Sleep can report them together after the four
 * switches.
 */
#include "props/farm_animal_face.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"

void FARM_Animal_Face::show(engine::Ref<engine::GameObject>& eye, const char* field, bool visible,
                            std::string& missing) {
    if (engine::GameObject* o = eye.get()) {
        o->setActive(visible);
        return;
    }
    // The first name goes in alone and later ones after a comma: with leftOpen and rightClosed
    // unset the text becomes "leftOpen, rightClosed".
    missing += missing.empty() ? field : std::string(", ") + field;
}

void FARM_Animal_Face::Sleep(bool state) {
    // The effect is optional: when it is unset the eyes still change and nothing is logged.
    if (engine::ParticleSystem* pe = FarmAnimalPE.get()) {
        if (state) pe->play();
        else pe->stop();
    }
    std::string missing;
    show(leftOpen, "leftOpen", !state, missing);
    show(rightOpen, "rightOpen", !state, missing);
    show(leftClosed, "leftClosed", state, missing);
    show(rightClosed, "rightClosed", state, missing);
    if (!missing.empty())
        engine::log("Problem inside FARM_Animal_Face > Sleep: " + gameObject().path() + " has no " + missing +
                    " eye, those eyes stay as they are");
}

void FARM_Animal_Face::describe(engine::Describe<FARM_Animal_Face>& d) {
    d.field("leftOpen", &FARM_Animal_Face::leftOpen);
    d.field("rightOpen", &FARM_Animal_Face::rightOpen);
    d.field("leftClosed", &FARM_Animal_Face::leftClosed);
    d.field("rightClosed", &FARM_Animal_Face::rightClosed);
    d.field("FarmAnimalPE", &FARM_Animal_Face::FarmAnimalPE);
    d.op("Sleep", &FARM_Animal_Face::Sleep);
}
