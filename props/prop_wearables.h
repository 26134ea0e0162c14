#pragma once
// Hats and accessories as the prop core sees them at pick-up. Declared here
// with only the fields and operations the pick-up uses; wearing them comes
// with their own work, until then the calls change nothing.
#include "characters/env_bed.h"
#include "engine/core/component.h"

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
    static void describe(engine::Describe<Prop_Hat>& d);
};

/// Glasses or a beard (prop tagged "Accessory").
class Prop_Accessory : public engine::Component {
    DH_COMPONENT(Prop_Accessory, engine::Component)
public:
    /// Turned sideways with a sleeping character; undone at pick-up.
    bool isRotated = false;
    ENV_Bed::bedDirection accessoryDirection = ENV_Bed::bedDirection::left;

    static void describe(engine::Describe<Prop_Accessory>& d);
};
