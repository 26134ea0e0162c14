#pragma once
// Hats and accessories as the prop core sees them at pick-up and release.
// Declared here with only the fields and operations the prop uses; wearing
// them comes with their own work and is not built yet: until then the calls
// change nothing (a hat or accessory released over a head or face just falls).
#include "characters/env_bed.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

/// A hat (prop tagged "Hat").
class Prop_Hat : public engine::Component {
    DH_COMPONENT(Prop_Hat, engine::Component)
public:
    bool isOnWigStand = false;
    /// Turned sideways with a sleeping character; undone at pick-up.
    bool isRotated = false;
    ENV_Bed::bedDirection hatDirection = ENV_Bed::bedDirection::left;
    bool hideWigAccessory = false;

    void TuckDollEars(bool tuck);
    void HideWigAccessory(bool hide);
    /// At release over a recorded head: the hat decides whether it sits on it
    /// (`overHead`: still over it). Not built yet: does nothing.
    void CheckIfDollShouldWearHat(engine::GameObject* head, bool overHead);
    static void describe(engine::Describe<Prop_Hat>& d);
};

/// Glasses or a beard (prop tagged "Accessory").
class Prop_Accessory : public engine::Component {
    DH_COMPONENT(Prop_Accessory, engine::Component)
public:
    /// Turned sideways with a sleeping character; undone at pick-up.
    bool isRotated = false;
    ENV_Bed::bedDirection accessoryDirection = ENV_Bed::bedDirection::left;

    /// At release over a recorded face: the accessory decides whether it sits
    /// on it (`overFace`: still over it). Not built yet: does nothing.
    void CheckIfDollShouldWearAccessory(engine::GameObject* face, bool overFace);
    static void describe(engine::Describe<Prop_Accessory>& d);
};
