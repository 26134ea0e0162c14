#include "state/doll_persistence.h"

#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "state/persistence.h"
#include "state/scene_levels.h"

#include <optional>

namespace {


/// The character's own resting size; a smaller character (a baby) keeps its
/// size. Not flat in depth: hats, wigs and glasses stand 2 nearer than the
/// head by their depth under it, which a depth scale of 0 would cancel.
engine::Vec3 putBackScale(const Doll_Controller& doll) {
    return doll.OriginalScale;
}

void setLayer(Doll_Controller& doll, const std::string& layer) {
    // An empty name leaves the current layer alone, which covers a character whose
    // lastSortingLayer was never recorded.
    if (doll.mySortingGroup && !layer.empty()) doll.mySortingGroup->sortingLayerName = layer;
}

/// A seat position from the registry: its x and y, at depth 0.
void moveToSeat(Doll_Controller& doll, const engine::Vec2& seat) {
    doll.gameObject().setPosition(engine::Vec3(seat.x, seat.y, 0.0f));
}

/// The registry's car seat a passenger of `seat` (1 to 8) takes in `level`,
/// for a character restored from the drawer while riding a car.
std::optional<engine::Vec2> restoredSeat(const PERSISTENCE& r, int level, int seat) {
    // Each seat number counts in one level only: seat 7 gives carSeatLocation07 in level 2 and no
    // value in level 1, where the caller then skips the move.
    switch (level) {
    case 1:
        if (seat == 1) return r.carSeatLocation01;
        if (seat == 2) return r.carSeatLocation02;
        if (seat == 5) return r.carSeatLocation05;
        if (seat == 6) return r.carSeatLocation06;
        break;
    case 2:
        if (seat == 7) return r.carSeatLocation07;
        if (seat == 8) return r.carSeatLocation08;
        break;
    case 3:
        if (seat == 3) return r.carSeatLocation03;
        if (seat == 4) return r.carSeatLocation04;
        break;
    }
    return std::nullopt;
}

/// Parks the character in its drawer slot. Characters without a home there
/// (shop characters) stay where they are.
void park(Doll_Controller& doll) {
    // The slot is checked here so that callers can park a character without testing for one.
    if (doll.isShopDoll || !doll.myCDSlot_Component) return;
    doll.DollInCDOnSceneChange();
}

} // namespace

void Doll_Persistence::onCreate() {
    // A reference that is already set is kept; the lookup only fills an empty one.
    if (!MyDoll) MyDoll = gameObject().getComponent<Doll_Controller>();
}

void Doll_Persistence::NINJAkitty() {
    Doll_Controller* doll = MyDoll.get();
    if (!doll) return;
    // The finger's lift belongs to a drag controller that went with the old level.
    doll->LetGoAtSceneChange();
    const int level = engine::activeSceneIndex();
    if (doll->isPushingTrolley) doll->PushTrolley(false);
    dollIsOnLevel = doll->currentLevel;
    const int recorded = dollIsOnLevel;

    if (doll->overCharacterDrawer) {
        if (dollhouse::isSortedLevel(level)) {
            if (recorded == level && !doll->isInCD)
                restoreFromDrawer(level);
            else if (dollhouse::belongsToOtherLevel(level, recorded))
                park(*doll);
        } else if (level == dollhouse::kLevelWithoutVisitors) {
            park(*doll);
        }
    } else if (!doll->isOnStaircase && !doll->inCar) {
        if (dollhouse::isSortedLevel(level)) {
            if (recorded == level)
                putBack();
            else if (dollhouse::belongsToOtherLevel(level, recorded))
                park(*doll);
        } else if (level == dollhouse::kLevelWithoutVisitors) {
            park(*doll);
        }
    } else if (doll->inCar) {
        arriveInCar(level);
    } else {
        rideStaircase(level);
    }
}

void Doll_Persistence::restoreFromDrawer(int level) {
    Doll_Controller& doll = *MyDoll;
    engine::GameObject& self = doll.gameObject();
    self.setParent(nullptr, true);
    self.setPosition(lastPosition);
    setLayer(doll, lastSortingLayer);
    self.setLocalScale(putBackScale(doll));
    doll.overCharacterDrawer = false;
    if (doll.OnChair && doll.myBody) doll.myBody->DollHasBeenSeated(true);
    // A sleeper parked from her bed goes back to sleep in it, in whichever
    // level the bed stands: the bed table still holds her, and the level's bed
    // reads that table, so character, bed and table agree.
    if (doll.OnBed) {
        if (doll.hasBedRecord()) {
            doll.ResetDollInBed();
            setLayer(doll, "HiddenDoll");
        } else {
            doll.OnBed = false;
        }
    }
    if (doll.inCar && level != 4) {
        if (PERSISTENCE* registry = PERSISTENCE::instance.get())
            if (auto seat = restoredSeat(*registry, level, doll.carSeatNumber)) moveToSeat(doll, *seat);
        doll.currentLevel = level;
        dollIsOnLevel = level;
    }
    doll.UpdateDollOccupancyCD();
}

void Doll_Persistence::putBack() {
    Doll_Controller& doll = *MyDoll;
    doll.gameObject().setPosition(lastPosition);
    doll.gameObject().setLocalScale(putBackScale(doll));
    setLayer(doll, lastSortingLayer);
}

void Doll_Persistence::arriveInCar(int level) {
    Doll_Controller& doll = *MyDoll;
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    const int seat = doll.carSeatNumber;
    // Does nothing on a failed match or without a registry, leaving the position as it was.
    auto seatIf = [&](bool match, const engine::Vec2& where) {
        if (match && registry) moveToSeat(doll, where);
    };
    switch (level) {
    case 1: {
        // Without a camera controller the car counts as red, so seats 1 to 4 are the ones matched.
        const paintColour colour =
            Camera_Controller::instance ? Camera_Controller::instance->CarColour : paintColour::red;
        // Seats share places in odd and even pairs, unlike in restoredSeat: in a red car seats 1
        // and 3 both go to carSeatLocation01, and in a yellow one seats 6 and 8 both go to
        // carSeatLocation06.
        if (registry && colour == paintColour::red) {
            seatIf(seat == 1 || seat == 3, registry->carSeatLocation01);
            seatIf(seat == 2 || seat == 4, registry->carSeatLocation02);
        } else if (registry && colour == paintColour::yellow) {
            seatIf(seat == 5 || seat == 7, registry->carSeatLocation05);
            seatIf(seat == 6 || seat == 8, registry->carSeatLocation06);
        }
        doll.currentLevel = 1;
        dollIsOnLevel = 1;
        break;
    }
    case 2:
        if (seat >= 1 && seat <= 4) {
            park(doll);
        } else if (registry) {
            seatIf(seat == 5 || seat == 7, registry->carSeatLocation07);
            seatIf(seat == 6 || seat == 8, registry->carSeatLocation08);
        }
        break;
    case 3:
        if (seat >= 5 && seat <= 8) {
            park(doll);
        } else if (registry) {
            seatIf(seat == 1 || seat == 3, registry->carSeatLocation03);
            seatIf(seat == 2 || seat == 4, registry->carSeatLocation04);
        }
        break;
    // Reached for every level other than 1 to 3, since NINJAkitty calls this without checking the
    // level first.
    default:
        park(doll);
    }
}

void Doll_Persistence::rideStaircase(int level) {
    Doll_Controller& doll = *MyDoll;
    dollIsOnLevel = level;
    // A character on a plain staircase skips this step and keeps its position and layer in levels
    // 2 and 3.
    if (doll.isOnEscalator && (level == 2 || level == 3)) {
        const engine::Vec3 p = doll.gameObject().position();
        const bool up = level == 2;
        // The two shifts are opposites, so a ride up and back cancels out in x and y: (10, 2)
        // becomes (15, 5.78) in level 2, and the same shift taken off in level 3 gives (10, 2)
        // again. Depth is set outright to -23 rather than shifted.
        doll.gameObject().setPosition(up ? engine::Vec3(p.x + 5.0f, p.y + 3.78f, -23.0f)
                                         : engine::Vec3(p.x - 5.0f, p.y - 3.78f, -23.0f));
        setLayer(doll, up ? "Floor03" : "Floor23");
    }
    if (level == 1 || level == 4) park(doll);
}

// The quoted names are separate from the members, so renaming a member does not change the name it
// is registered under.
void Doll_Persistence::describe(engine::Describe<Doll_Persistence>& d) {
    d.field("MyDoll", &Doll_Persistence::MyDoll);
    d.field("dollIsOnLevel", &Doll_Persistence::dollIsOnLevel);
    d.field("lastPosition", &Doll_Persistence::lastPosition);
    d.field("lastSortingLayer", &Doll_Persistence::lastSortingLayer);
    d.op("NINJAkitty", &Doll_Persistence::NINJAkitty);
}
