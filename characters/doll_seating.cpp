// Doll_Controller operations of seats, beds and cars: sitting down on a chair
// or car seat, being tucked into a bed and getting up again, the clean-up when
// the fixture has gone with its location, and putting a sleeper back into its
// bed after a scene load.
//
// Decisions of our own:
// - The bed table searches by dollID (RemoveDollFromBed, ResetDollInBed) only
//   match rows that read occupied. An empty row holds sleeper 0, so comparing
//   numbers alone would make the character whose dollID is 0 (the town has
//   one) find the first empty row instead of its own, and a bed it left behind
//   would read occupied for the rest of the run.
// - A tuck-in glide cut short (the character's object deactivated by a scene
//   change within its 0.2 s) still switches the pick collider back on, so the
//   character can be picked up again.
// - WakeDollUp does nothing for a character that is not asleep, so a caller
//   cannot turn an upright character on its side.
#include "characters/bed_table.h"
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "characters/env_bed.h"
#include "characters/env_seat.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "state/doll_persistence.h"
#include "state/persistence.h"

#include <algorithm>

namespace {

constexpr const char* kPutToBedProblem = "Problem inside Doll_Controller > PutDollToBed";
constexpr float kSeatedZ = -10.0f;
constexpr float kTuckInSeconds = 0.2f;

/// The first occupied bed-table row whose sleeper is `dollID`; 0 for none.
int occupiedRowOf(PERSISTENCE& registry, int dollID) {
    for (int n = 1; n <= bed_table::kRows; ++n) {
        bed_table::Row row = bed_table::row(registry, n);
        if (*row.occupied && *row.sleeper == dollID) return n;
    }
    return 0;
}

/// Lying rotation about the view axis: head to the right is a quarter turn clockwise.
float lyingAngle(ENV_Bed::bedDirection direction) {
    return direction == ENV_Bed::bedDirection::right ? -90.0f : 90.0f;
}

void setActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

/// Switches a collider back on when the glide that switched it off ends, however it ends.
struct ColliderBackOn {
    engine::Ref<engine::Collider> collider;
    ~ColliderBackOn() {
        if (collider) collider->setEnabled(true);
    }
};

} // namespace

// ---- Seats ----

void Doll_Controller::CheckIfDollIsSeated(bool overChairCollider, engine::GameObject* chairTransform) {
    if (!chairTransform || isPushingTrolley) return;
    ENV_Seat* seat = chairTransform->getComponent<ENV_Seat>();
    if (!seat) {
        engine::log("Doll_Controller on " + gameObject().path() + ": the chair " + chairTransform->path() +
                    " has no ENV_Seat");
        return;
    }
    const bool seatRecordsMe = seat->dollInChair.get() == dollsArse.get();
    if (!overChairCollider) {
        if (seat->dollInChair && seatRecordsMe) {
            seat->isOccupied = false;
            seat->dollInChair = nullptr;
        }
        return;
    }
    // A seat that still records this character reads occupied until its anchor leaves; sit again.
    if (seat->isOccupied && !seatRecordsMe) return;

    setKinematic(true);
    if (myRigidbody2D) myRigidbody2D->velocity = engine::Vec2(0.0f);
    const std::string layer = seat->CustomLayer ? seat->CustomLayerName : std::string("Furniture");
    if (mySortingGroup) mySortingGroup->sortingLayerName = layer;
    gameObject().setPosition(engine::Vec3(seat->seatPosition.x, seat->seatPosition.y, kSeatedZ));
    seat->isOccupied = true;
    seat->dollInChair = dollsArse;
    if (myBody) myBody->DollHasBeenSeated(true);
    if (!overCharacterDrawer && myDollPersistence) {
        myDollPersistence->lastPosition = gameObject().position();
        myDollPersistence->lastSortingLayer = layer;
    }
}

void Doll_Controller::RemoveDollFromCar() {
    inCar = false;
    OnChair = false;
    carSeatNumber = 0;
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    for (int n = 1; n <= bed_table::kCarSeats; ++n) {
        int* seat = bed_table::carSeat(*registry, n);
        if (*seat == dollID) {
            *seat = 0;
            return;
        }
    }
}

// ---- Beds ----

void Doll_Controller::CheckIfDollIsSleeping(bool overBedCollider, engine::GameObject* bedTransform) {
    if (!bedTransform) return;
    ENV_Bed* bed = bedTransform->getComponent<ENV_Bed>();
    if (!bed) {
        engine::log("Doll_Controller on " + gameObject().path() + ": the bed " + bedTransform->path() +
                    " has no ENV_Bed");
        return;
    }
    if (overBedCollider) {
        // Unlike a seat, a bed that reads occupied takes nobody, not even the one it records.
        if (!bed->isOccupied) PutDollToBed(true, bedTransform);
        return;
    }
    if (bed->dollInBed && bed->dollInBed.get() == dollsArse.get()) {
        bed->isOccupied = false;
        bed->dollInBed = nullptr;
    }
}

void Doll_Controller::PutDollToBed(bool putToBed, engine::GameObject* bedTransform) {
    ENV_Bed* bed = bedTransform ? bedTransform->getComponent<ENV_Bed>() : nullptr;
    if (!putToBed) {
        if (bed) bed->DisconnectDollFromBed();
        WakeDollUp();
        return;
    }
    if (!bed) return;
    PERSISTENCE* registry = PERSISTENCE::instance.get();

    // The bed slept in before gives up its row.
    if (myBedNumber > bed_table::kRows)
        engine::log(kPutToBedProblem);
    else if (myBedNumber > 0 && registry)
        bed_table::clearRow(*registry, myBedNumber);

    setKinematic(true);
    if (myRigidbody2D) myRigidbody2D->velocity = engine::Vec2(0.0f);
    myOrderInLayer = bed->OrderInBed;
    if (mySortingGroup) {
        mySortingGroup->sortingLayerName = "HiddenDoll";
        mySortingGroup->sortingOrder = bed->OrderInBed;
    }
    const engine::Vec3 target(bed->bedPosition.x, bed->bedPosition.y, kSeatedZ);

    bed->isOccupied = true;
    bed->dollInBed = dollsArse;
    bed->ConnectDollWithBed(dollID);
    myBedNumber = bed->bedNumber;
    bed_table::Row row = registry ? bed_table::row(*registry, bed->bedNumber) : bed_table::Row{};
    if (row) {
        *row.sleeper = dollID;
        *row.occupied = true;
    } else if (registry) {
        engine::log(kPutToBedProblem);
    }

    newBlanketColour = bed->thisBlanketColour;
    newBedDirection = bed->thisBedDirection;
    startSequence(MoveAndRotateDoll(gameObject().position(), target, kTuckInSeconds, lyingAngle(newBedDirection)));
}

engine::Sequence Doll_Controller::MoveAndRotateDoll(engine::Vec3 source, engine::Vec3 target, float overTime,
                                                    float targetRotation) {
    const double start = engine::time().time;
    // From upright, whatever the current rotation, to lying.
    const engine::Quat from = engine::rotationZ(0.0f);
    const engine::Quat to = engine::rotationZ(targetRotation);
    ColliderBackOn colliderBackOn{myCollider2D};
    if (myCollider2D) myCollider2D->setEnabled(false);
    // However the glide ends (a scene change can cut it short), it is over.
    struct TuckInEnds {
        bool& flag;
        ~TuckInEnds() { flag = false; }
    } tuckInEnds{tuckingIn_};
    tuckingIn_ = true;
    while (engine::time().time < start + overTime) {
        const float t = std::clamp(static_cast<float>((engine::time().time - start) / overTime), 0.0f, 1.0f);
        gameObject().setPosition(source + (target - source) * t);
        gameObject().setRotation(glm::normalize(from * (1.0f - t) + to * t));
        co_await engine::nextFrame();
    }
    gameObject().setPosition(target);
    gameObject().setRotation(to);
    FallAsleep();
    if (myCollider2D) myCollider2D->setEnabled(true);
    if (!overCharacterDrawer && myDollPersistence) {
        myDollPersistence->lastPosition = gameObject().position();
        myDollPersistence->lastSortingLayer = mySortingGroup ? mySortingGroup->sortingLayerName : std::string();
    }
}

void Doll_Controller::FallAsleep() {
    engine::SpriteRenderer* blanket = myBlanket ? myBlanket->getComponent<engine::SpriteRenderer>() : nullptr;
    engine::Asset<engine::Sprite>* sprite = nullptr;
    switch (newBlanketColour) {
    case ENV_Bed::blanketColour::red: sprite = &redBlanket; break;
    case ENV_Bed::blanketColour::purple: sprite = &purpleBlanket; break;
    case ENV_Bed::blanketColour::yellow: sprite = &yellowBlanket; break;
    case ENV_Bed::blanketColour::blue: sprite = &blueBlanket; break;
    case ENV_Bed::blanketColour::pink: sprite = &pinkBlanket; break;
    case ENV_Bed::blanketColour::green: sprite = &greenBlanket; break;
    case ENV_Bed::blanketColour::lilac: sprite = &lilacBlanket; break;
    }
    if (sprite) {
        setActiveIfSet(myBlanket, true);
        if (blanket) blanket->sprite = *sprite;
    }
    if (blanket) blanket->flipY = newBedDirection == ENV_Bed::bedDirection::right;

    if (myBody) myBody->gameObject().setActive(false);
    setActiveIfSet(myLeftArm, false);
    setActiveIfSet(myRightArm, false);
    if (myHead) myHead->CloseEyes(true);
    dollIsSleeping = true;
    if (myFace) myFace->SleepyTime(true, newBedDirection);
    if (myHead) myHead->SleepyTime(true, newBedDirection);
}

void Doll_Controller::WakeDollUp() {
    if (!dollIsSleeping) return;
    // Relative to the lying rotation, which this undoes.
    const float back = newBedDirection == ENV_Bed::bedDirection::right ? 90.0f : -90.0f;
    gameObject().setRotation(engine::rotationZ(back) * gameObject().rotation());
    setActiveIfSet(myBlanket, false);
    if (myBody) myBody->gameObject().setActive(true);
    setActiveIfSet(myLeftArm, true);
    if (!(myBody && myBody->isWearingCast)) setActiveIfSet(myRightArm, true);
    if (myHead) myHead->CloseEyes(false);
    dollIsSleeping = false;
    if (myFace) myFace->SleepyTime(false, newBedDirection);
    if (myHead) myHead->SleepyTime(false, newBedDirection);
}

void Doll_Controller::RemoveDollFromBed() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    if (int n = occupiedRowOf(*registry, dollID)) bed_table::clearRow(*registry, n);
}

void Doll_Controller::leaveBedRecord() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    const int n = occupiedRowOf(*registry, dollID);
    if (!n) return;
    engine::GameObject* bedObject = bed_table::row(*registry, n).bed->get();
    ENV_Bed* bed = bedObject ? bedObject->getComponent<ENV_Bed>() : nullptr;
    if (bed && bed->bedNumber == n && bed->dollInBed.get() == dollsArse.get())
        bed->DisconnectDollFromBed();
    else
        bed_table::clearRow(*registry, n);
    BedTransform = nullptr;
}

bool Doll_Controller::hasBedRecord() const {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    return registry && occupiedRowOf(*registry, dollID) != 0;
}

void Doll_Controller::ResetDollInBed() {
    setKinematic(true);
    if (myRigidbody2D) myRigidbody2D->velocity = engine::Vec2(0.0f);
    if (mySortingGroup) mySortingGroup->sortingLayerName = "HiddenDoll";
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) {
        if (int n = occupiedRowOf(*registry, dollID)) {
            engine::GameObject* bedObject = bed_table::row(*registry, n).bed->get();
            if (const ENV_Bed* bed = bedObject ? bedObject->getComponent<ENV_Bed>() : nullptr) {
                myOrderInLayer = bed->OrderInBed;
                if (mySortingGroup) mySortingGroup->sortingOrder = bed->OrderInBed;
            }
        }
    }
    gameObject().setRotation(engine::rotationZ(lyingAngle(newBedDirection)));
    FallAsleep();
}
