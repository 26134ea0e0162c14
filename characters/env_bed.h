#pragma once
// ENV_Bed: the fixture on beds. Its object carries the bed's trigger collider,
// tagged "Bed"; a character let go over a free bed is tucked in on
// `bedPosition` under a blanket of the bed's colour, lying a quarter turn to
// the bed's direction (Doll_Controller::PutDollToBed does the tucking).
//
// The bed keeps its sleeper in row `bedNumber` of the registry's bed table,
// which outlives the location: when a location is loaded again its beds
// rebuild `isOccupied` and `dollInBed` from their rows, and the sleepers are
// put back by the cross-scene persistence (Doll_Controller::ResetDollInBed).
// Bed numbers run 1 to 9 and must be unique among the beds that can be
// loaded together. The bed records its sleeper by the character's seat anchor
// (`Doll_Controller.dollsArse`), so the anchor must meet the bed's physics
// layer and stay inside its trigger while the sleeper glides in and lies there.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

class ENV_Bed : public engine::Component {
    DH_COMPONENT(ENV_Bed, engine::Component)
public:
    DH_ENUM(blanketColour, red = 0, purple = 1, yellow = 2, blue = 3, pink = 4, green = 5, lilac = 6)
    DH_ENUM(bedDirection, left = 0, right = 1)

    int bedNumber = 0;                         ///< scene: 1 to 9, the bed's row in the bed table
    bool isOccupied = false;                   ///< someone sleeps here
    engine::Vec2 bedPosition{0.0f, 0.0f};      ///< scene: world position of the sleeper
    engine::Ref<engine::GameObject> dollInBed; ///< the sleeper's seat anchor
    int OrderInBed = 0;                        ///< scene: draw order of the sleeper
    blanketColour thisBlanketColour = blanketColour::red; ///< scene
    bedDirection thisBedDirection = bedDirection::left;   ///< scene: the sleeper's head points this way

    /// Row `bedNumber` gets sleeper `dollNumber` and reads occupied.
    void ConnectDollWithBed(int dollNumber);
    /// Free: not occupied, no sleeper recorded, row `bedNumber` emptied.
    void DisconnectDollFromBed();
    /// Records the seat anchor of character `dollNumber` of PERSIST_DOLLS.allDolls as the sleeper.
    void ReconnectDollWithBed(int dollNumber);
    /// After a scene load: occupancy and sleeper from row `bedNumber`.
    void OnLevelFinishedLoading();

    void onEnable() override;
    void onDisable() override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<ENV_Bed>& d);

private:
    engine::Event::Id sceneLoaded_ = 0;
};
