#pragma once
// Doll_Persistence: one per character, on the character's own object. The
// character core records here where the character was last put down in its
// level and in which draw layer, unless it was put into the character drawer.
//
// After every scene load PERSIST_DOLLS calls NINJAkitty on each character.
// With L the level that loaded and V the character's level:
// - in the drawer: restored to its spot when V is L and the player did not put
//   it there itself (isInCD), parked again when it belongs elsewhere;
// - standing in the scene: put back at its spot in its own level, parked in
//   its drawer slot in any other of levels 1 to 4, always parked in level 5;
// - riding a car: placed in the matching car seat of the level the car
//   arrives in, or parked; on a staircase or the escalator: carried to the
//   matching floor of the new level (levels 2 and 3) or parked (1 and 4).
// Other levels (the map, 6 and up) leave every character where it is, and a
// character held by a finger during the load stays in that finger.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

#include <string>

class Doll_Controller;

class Doll_Persistence : public engine::Component {
    DH_COMPONENT(Doll_Persistence, engine::Component)
public:
    engine::Ref<Doll_Controller> MyDoll;         ///< the character on this object, found when created
    int dollIsOnLevel = 0;                       ///< the character's level as seen at the last scene load
    engine::Vec3 lastPosition{0.0f, 0.0f, 0.0f}; ///< where the character was last put down in its level
    std::string lastSortingLayer;                ///< the draw layer it had there

    void onCreate() override;
    /// The scene-load rules above, for this character in the level now active.
    void NINJAkitty();

    static void describe(engine::Describe<Doll_Persistence>& d);

private:
    void restoreFromDrawer(int level);
    void putBack();
    void arriveInCar(int level);
    void rideStaircase(int level);
};
