#pragma once
// Holiday, Halloween and farm pieces a prop calls at pick-up, release and
// landing. The holiday pieces are built in props/xmas_props.h; the others are
// declared here with only those calls, and their behaviour comes with the
// location mechanics: until then the calls change nothing.
#include "engine/core/component.h"
#include "props/xmas_props.h"

namespace engine {
class GameObject;
}

/// Halloween candy (kind flag isHalloweenCandy).
class HALLOWEEN_Candy : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Candy, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Candy>& d);
};

/// A Halloween potion (kind flag isHalloweenPotion).
class HALLOWEEN_Potion : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Potion, engine::Component)
public:
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Potion>& d);
};
