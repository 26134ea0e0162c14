#pragma once
// Doll_Face: a character's face (collider tagged "DollFace"): the glasses and
// beard it wears and the direction it sleeps in, which turns them sideways.
#include "characters/doll_controller.h"
#include "characters/env_bed.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

class Doll_Face : public engine::Component {
    DH_COMPONENT(Doll_Face, engine::Component)
public:
    Doll_Controller::species dollSpecies = Doll_Controller::species::cat; ///< copied from the character
    bool dollIsSleeping = false;
    ENV_Bed::bedDirection directionDollIsSleeping = ENV_Bed::bedDirection::left;
    std::string dollSortingGroup; ///< the character's current draw-layer name, written at each landing
    bool isWearingGlasses = false, isWearingBeard = false;          ///< scene, then accessories
    engine::Ref<engine::GameObject> glassesOnHead, beardOnHead;     ///< scene, then accessories

    /// Asleep or awake; worn glasses and beard lie sideways in the bed's direction while asleep.
    void SleepyTime(bool isAsleep, ENV_Bed::bedDirection bedOrientation);

    void onCreate() override;
    void onContactEnd(engine::Collider& other) override;
    static void describe(engine::Describe<Doll_Face>& d);
};
