#include "characters/doll_controller.h"

#include "characters/doll_body.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "characters/env_floor_mask.h"
#include "characters/env_seat.h"
#include "characters/floor_numbers.h"
#include "characters/halloween_laser_beam.h"
#include "characters/ui_character_drawer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/character_drawer.h"
#include "state/doll_persistence.h"
#include "state/fsm.h"
#include "state/persistence.h"
#include "state/singleton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStandHeight = 0.9f;        // above the floor's reference point
constexpr float kTrolleyStandHeight = 2.6f; // while pushing a trolley
// Does two jobs: OnTouchBegan puts the character in this layer, and onContactStay tests for it
// before asking the camera to pan.
constexpr const char* kSelectedLayer = "Selected";

// Sound and particle handles are optional, so an unset one is skipped and callers need no check of
// their own.
void playIfSet(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}
void playIfSet(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->play();
}

void tintObject(const engine::Ref<engine::GameObject>& object, engine::Color c) {
    if (!object) return;
    // An arm may carry several sprites on the same object, so each is coloured; the old colour is
    // replaced, not blended.
    for (auto* sprite : object->getComponents<engine::SpriteRenderer>())
        sprite->color = c;
}

} // namespace

void Doll_Controller::describe(engine::Describe<Doll_Controller>& d) {
    using C = Doll_Controller;
    // The strings are the keys that tie outside data to members, so renaming one needs the same
    // change wherever that name is used. Handles that onCreate looks up are listed too, but the
    // lookup overwrites whatever was supplied for them.
    d.field("isOnEscalator", &C::isOnEscalator);
    d.field("nextDollColour", &C::nextDollColour);
    d.field("dollColour", &C::dollColour);
    d.field("isOnStaircase", &C::isOnStaircase);
    d.field("isOverFloorMask", &C::isOverFloorMask);
    d.field("isShopDoll", &C::isShopDoll);
    d.field("isPushingTrolley", &C::isPushingTrolley);
    d.field("dollID", &C::dollID);
    d.field("currentLevel", &C::currentLevel);
    d.field("currentCostume", &C::currentCostume);
    // dollSavedState is a record the character keeps up to date, not scene data.
    d.field("thisDoll", &C::thisDoll);
    d.field("isSelected", &C::isSelected);
    d.field("myCharacterDrawerTab", &C::myCharacterDrawerTab);
    d.field("myCharacterDrawerSlot", &C::myCharacterDrawerSlot);
    d.field("overCharacterDrawer", &C::overCharacterDrawer);
    d.field("myCDSlotActive", &C::myCDSlotActive);
    d.field("myCDSlot_Component", &C::myCDSlot_Component);
    d.field("myCDTab_Component", &C::myCDTab_Component);
    d.field("isInCD", &C::isInCD);
    d.field("scalesWhenSelected", &C::scalesWhenSelected);
    d.field("scaleTo", &C::scaleTo);
    d.field("newScale", &C::newScale);
    d.field("OriginalScale", &C::OriginalScale);
    d.field("myRigidbody2D", &C::myRigidbody2D);
    d.field("myLeftArm", &C::myLeftArm);
    d.field("myRightArm", &C::myRightArm);
    d.field("myFeet", &C::myFeet);
    d.field("dollsArse", &C::dollsArse);
    d.field("myBody", &C::myBody);
    d.field("myHead", &C::myHead);
    d.field("myFace", &C::myFace);
    d.field("mySortingGroup", &C::mySortingGroup);
    d.field("myCollider2D", &C::myCollider2D);
    d.field("myDollPersistence", &C::myDollPersistence);
    d.field("Sparkles", &C::Sparkles);
    d.field("myPropMask", &C::myPropMask);
    d.field("myDollMask", &C::myDollMask);
    d.field("myAudioSource", &C::myAudioSource);
    d.field("collidingWithFloor", &C::collidingWithFloor);
    d.field("FloorLayer", &C::FloorLayer);
    d.field("FloorCollisionEnum", &C::FloorCollisionEnum);
    d.field("myOrderInLayer", &C::myOrderInLayer);
    d.field("floorVector", &C::floorVector);
    d.field("boolFlag", &C::boolFlag);
    d.field("OnChair", &C::OnChair);
    d.field("ChairTransform", &C::ChairTransform);
    d.field("inCar", &C::inCar);
    d.field("carSeatNumber", &C::carSeatNumber);
    d.field("OnBed", &C::OnBed);
    d.field("BedTransform", &C::BedTransform);
    d.field("myBedNumber", &C::myBedNumber);
    d.field("myBlanket", &C::myBlanket);
    d.field("dollIsSleeping", &C::dollIsSleeping);
    d.field("newBlanketColour", &C::newBlanketColour);
    d.field("newBedDirection", &C::newBedDirection);
    d.field("redBlanket", &C::redBlanket);
    d.field("purpleBlanket", &C::purpleBlanket);
    d.field("yellowBlanket", &C::yellowBlanket);
    d.field("blueBlanket", &C::blueBlanket);
    d.field("pinkBlanket", &C::pinkBlanket);
    d.field("greenBlanket", &C::greenBlanket);
    d.field("lilacBlanket", &C::lilacBlanket);
    d.field("holdingPropInRightPaw", &C::holdingPropInRightPaw);
    d.field("holdingPropInLeftPaw", &C::holdingPropInLeftPaw);
    d.field("unpurchasedPropInRightPaw", &C::unpurchasedPropInRightPaw);
    d.field("unpurchasedPropInLeftPaw", &C::unpurchasedPropInLeftPaw);
    d.field("rightHandUnpurchased", &C::rightHandUnpurchased);
    d.field("leftHandUnpurchased", &C::leftHandUnpurchased);
    d.field("CameraCollider", &C::CameraCollider);
    d.field("overMask", &C::overMask);

    // The operations offered by name take either no argument or a single bool. Those needing a
    // colour, an object or a floor enum, and the sequences, are left to direct C++ calls.
    d.op("OnTouchBegan", &C::OnTouchBegan);
    d.op("OnTouchEnded", &C::OnTouchEnded);
    d.op("AdjustDollOrderInLayer", &C::AdjustDollOrderInLayer);
    d.op("ReducePositionInOrderInLayer", &C::ReducePositionInOrderInLayer);
    d.op("ChangeFaceColourBack", &C::ChangeFaceColourBack);
    d.op("RemoveDollFromBed", &C::RemoveDollFromBed);
    d.op("RemoveDollFromCar", &C::RemoveDollFromCar);
    d.op("ResetDollInBed", &C::ResetDollInBed);
    d.op("DollHiddenInCD", &C::DollHiddenInCD);
    d.op("DollInCDOnSceneChange", &C::DollInCDOnSceneChange);
    d.op("UpdateDollOccupancyCD", &C::UpdateDollOccupancyCD);
    d.op("PushTrolley", &C::PushTrolley);
}

// ---- Life cycle ----

void Doll_Controller::onCreate() {
    engine::GameObject& self = gameObject();
    if (!isShopDoll) {
        myCDSlot_Component =
            myCharacterDrawerSlot ? myCharacterDrawerSlot->getComponent<UI_CharacterDrawer_Slot>() : nullptr;
        myCDTab_Component =
            myCharacterDrawerTab ? myCharacterDrawerTab->getComponent<UI_CharacterDrawer_Tab>() : nullptr;
    }
    // Hidden parts count: a character the scene data puts to bed starts with its body hidden.
    myBody = self.getComponentInChildren<Doll_Body>(true);
    mySortingGroup = self.getComponentInChildren<engine::SortingGroup>(true);
    // A copy that a reload of the first scene brings, and that goes at once with
    // its list, is no character of the run: it must not move the draw orders on.
    if (!dollhouse::isDiscardedCopy(self)) ++FSM::dollCount;
    myAudioSource = self.getComponent<engine::AudioSource>();
    myDollPersistence = self.getComponent<Doll_Persistence>();

    // Content checks: a character without these cannot draw or move as a character.
    if (!mySortingGroup)
        engine::log("Doll_Controller on " + self.path() + ": no SortingGroup among its children");
    if (!myRigidbody2D) engine::log("Doll_Controller on " + self.path() + ": myRigidbody2D is not set");
    if (!isShopDoll && (!myCDSlot_Component || !myCDTab_Component))
        engine::log("Doll_Controller on " + self.path() +
                    ": myCharacterDrawerSlot and myCharacterDrawerTab must name its drawer slot and tab "
                    "(UI_CharacterDrawer_Slot, UI_CharacterDrawer_Tab) unless isShopDoll");
}

void Doll_Controller::onEnable() {
    // The callback captures this object, so the subscription must not outlive it; onDisable ends
    // it, and a disabled character keeps its draw order while others land.
    sortingSubscription_ = OnDollSortingGroupIncrement.subscribe([this] { ReducePositionInOrderInLayer(); });
}

void Doll_Controller::onDisable() {
    OnDollSortingGroupIncrement.unsubscribe(sortingSubscription_);
    sortingSubscription_ = 0;
}

void Doll_Controller::onFirstFrame() {
    if (myBody) myBody->currentOutfitIndex = currentCostume;
    // Makes the same call as a release, so a character whose scene data starts it with OnBed set
    // takes the bed path without being touched.
    CheckIfDollIsSleeping(OnBed, BedTransform.get());
}

// ---- Helpers ----

void Doll_Controller::setKinematic(bool kinematic) {
    // Kinematic holds the character where it is put, and dynamic lets it fall. Without a body the
    // call does nothing.
    if (!myRigidbody2D) return;
    myRigidbody2D->bodyType = kinematic ? engine::BodyType::Kinematic : engine::BodyType::Dynamic;
}

void Doll_Controller::setZ(float z) {
    // Copies the whole position first so that x and y survive; only the depth changes.
    engine::Vec3 p = gameObject().position();
    p.z = z;
    gameObject().setPosition(p);
}

// ---- Pick-up and release ----

void Doll_Controller::OnTouchBegan() {
    isOnStaircase = false;
    isOnEscalator = false;
    playIfSet(myAudioSource);
    isSelected = true;
    if (scalesWhenSelected) {
        newScale = engine::Vec3(scaleTo, scaleTo, 1.0f);
        gameObject().setLocalScale(newScale);
    }
    if (myRigidbody2D) {
        setKinematic(true);
        myRigidbody2D->velocity = engine::Vec2(0.0f);
    }
    if (mySortingGroup) mySortingGroup->sortingLayerName = kSelectedLayer;
    if (myBody) myBody->DollHasBeenSeated(false);
    // A top-level character moves freely under the finger; it stays persistent.
    gameObject().setParent(nullptr, true);
    if (dollIsSleeping && BedTransform) PutDollToBed(false, BedTransform.get());
    // Out of the drawer by finger: a bed it was parked from is not its any more.
    if (overCharacterDrawer) {
        if (OnBed) leaveBedRecord();
        OnBed = false;
    }
}

void Doll_Controller::OnTouchEnded() {
    playIfSet(myAudioSource);
    // Must come before the SetFloorLayer call below, which returns at once for a selected
    // character and would leave it unlanded.
    isSelected = false;
    // A quick flick lets go in the frame the finger got there, before any
    // physics step saw the character over the drawer.
    if (!overCharacterDrawer && isOverCharacterDrawerArea(engine::Vec2(gameObject().position())))
        overCharacterDrawer = true;
    if (overCharacterDrawer) {
        isInCD = true;
    } else {
        currentLevel = engine::activeSceneIndex();
        isInCD = false;
        // A flag whose object is gone cannot be acted on, so the bed or car state is dropped
        // before the seat and bed checks below receive it.
        if (OnBed && !BedTransform) RemoveDollFromBed();
        if (inCar && !ChairTransform) RemoveDollFromCar();
    }
    gameObject().setLocalScale(OriginalScale);
    if (!collidingWithFloor) setKinematic(false); // falls until the feet meet a floor
    // With no floor at the feet this changes nothing for an ordinary floor kind, and the fall
    // started above goes on. With a floor, it decides whether the character settles, falls or
    // stays.
    SetFloorLayer(FloorCollisionEnum);
    CheckIfDollIsSeated(OnChair, ChairTransform.get());
    CheckIfDollIsSleeping(OnBed, BedTransform.get());
    if (overCharacterDrawer) {
        // Shop stock cannot leave its shop in the drawer, nor can a trolley.
        bool refused =
            isPushingTrolley || isShopDoll || unpurchasedPropInLeftPaw || unpurchasedPropInRightPaw;
        if (refused) {
            startSequence(PushDollOutOfCD());
            // Only shop stock in a paw plays an effect, and both play when both paws hold some. A
            // refusal for a trolley or a shop character shows just the push.
            if (unpurchasedPropInLeftPaw) playIfSet(leftHandUnpurchased);
            if (unpurchasedPropInRightPaw) playIfSet(rightHandUnpurchased);
        } else {
            startSequence(ReturnDollToCD());
        }
    }
    // Runs for every release, over the drawer or not, and marks the entry free. It has to follow
    // the sequence start above, because storing the character marks the entry occupied later, on
    // arrival.
    if (!isShopDoll && myCDSlot_Component && myCDTab_Component)
        myCDSlot_Component->UpdateDollOccupancy(false, myCDTab_Component->tabNumber);
}

void Doll_Controller::LetGoAtSceneChange() {
    if (!isSelected) return;
    isSelected = false;
    engine::GameObject& self = gameObject();
    setKinematic(true);
    if (myRigidbody2D) myRigidbody2D->velocity = engine::Vec2(0.0f);
    self.setLocalScale(OriginalScale);
    if (inCar) RemoveDollFromCar();
    OnChair = false;
    ChairTransform = nullptr;
    OnBed = false;
    BedTransform = nullptr;
    if (overCharacterDrawer && !isShopDoll && myCDSlot_Component && myCDTab_Component) {
        isInCD = true;
        DollInCDOnSceneChange();
        return;
    }
    overCharacterDrawer = false;
    // The last floor it stood on; a seat or bed spot only when it never stood on one.
    Doll_Persistence* persistence = myDollPersistence.get();
    engine::Vec3 spot = persistence ? persistence->lastPosition : self.position();
    std::string layer = persistence ? persistence->lastSortingLayer : std::string();
    if (!dollSavedState.sortingLayerName.empty()) {
        spot = dollSavedState.position;
        layer = dollSavedState.sortingLayerName;
    }
    self.setPosition(spot);
    if (mySortingGroup && !layer.empty()) mySortingGroup->sortingLayerName = layer;
    if (persistence) {
        persistence->lastPosition = spot;
        persistence->lastSortingLayer = layer;
    }
}

// ---- Landing ----

void Doll_Controller::SetFloorLayer(FloorCollidesWith CollisionMask) {
    if (isSelected) return;
    // A bed places its sleeper: feet that meet a floor marker on the bed, while
    // tucked in or asleep, must not land her in that floor's layer and order.
    if (tuckingIn_ || (dollIsSleeping && OnBed)) return;
    if (CollisionMask == FloorCollidesWith::Prop) {
        setKinematic(false); // falls through a floor meant for props only
        return;
    }
    engine::GameObject& self = gameObject();
    const engine::Vec3 before = self.position();
    if (!collidingWithFloor) return;
    if (overMask) {
        setKinematic(false);
        return;
    }

    float usedY = before.y;
    const floors::DollLanding rule =
        floors::dollLanding(FloorLayer, isPushingTrolley, isOverFloorMask, engine::activeSceneIndex());
    switch (rule.kind) {
    case floors::LandingKind::Settle: {
        setKinematic(true);
        if (myRigidbody2D) myRigidbody2D->velocity = engine::Vec2(0.0f);
        AdjustDollOrderInLayer();
        if (mySortingGroup && !rule.layer.empty()) mySortingGroup->sortingLayerName = std::string(rule.layer);
        const float z = self.position().z;
        usedY = floorVector.y + (isPushingTrolley ? kTrolleyStandHeight : kStandHeight);
        // The fraction of z carries the draw order set just above.
        self.setPosition(engine::Vec3(before.x, usedY, static_cast<float>(rule.band) + (z - std::ceil(z))));
        if (rule.setsStaircase) isOnStaircase = true;
        if (rule.setsEscalator) isOnEscalator = true;
        break;
    }
    case floors::LandingKind::Fall:
        setKinematic(false);
        break;
    case floors::LandingKind::Stay:
        break;
    case floors::LandingKind::Error:
        engine::log("Doll_Controller Switch error !!");
        break;
    }

    // Bookkeeping, whatever the landing did.
    const std::string layer = mySortingGroup ? mySortingGroup->sortingLayerName : std::string();
    if (myBody) {
        myBody->isStandingOnFloor = true;
        myBody->floorYposition = usedY;
    }
    if (myHead) myHead->dollSortingGroup = layer;
    if (myFace) myFace->dollSortingGroup = layer;
    dollSavedState.position = self.position();
    dollSavedState.sortingLayerName = layer;
    dollSavedState.myOrderInLayer = myOrderInLayer;
    if (!overCharacterDrawer && myDollPersistence) {
        myDollPersistence->lastPosition = self.position();
        myDollPersistence->lastSortingLayer = layer;
    }
}

// ---- Draw order ----

void Doll_Controller::AdjustDollOrderInLayer() {
    // The newest lander takes the highest number. With three characters at 3, 2 and 1, landing the
    // last one gives it 3, and the event moves the others to 2 and 1.
    myOrderInLayer = FSM::dollCount;
    if (mySortingGroup) mySortingGroup->sortingOrder = myOrderInLayer;
    dollSavedState.myOrderInLayer = myOrderInLayer;
    // Order 12 turns z = -3 into -3.12. From -15.12 the floor is -16 and the result -16.12; the
    // shifted whole part does not matter to SetFloorLayer, which keeps only the fraction.
    setZ(std::floor(gameObject().position().z) - static_cast<float>(myOrderInLayer) / 100.0f);
    // This character listens to its own event too. The flag makes its handler return, otherwise it
    // would give up one place of the order it has just taken.
    boolFlag = true;
    OnDollSortingGroupIncrement.raise();
    boolFlag = false;
}

void Doll_Controller::ReducePositionInOrderInLayer() {
    if (boolFlag || dollIsSleeping) return;
    if (myOrderInLayer > 0) {
        --myOrderInLayer;
        if (mySortingGroup) mySortingGroup->sortingOrder = myOrderInLayer;
        dollSavedState.myOrderInLayer = myOrderInLayer;
    }
    const float z = gameObject().position().z;
    const float bandTop = static_cast<float>(-FloorLayer - 10);
    // Never past the top, which a hundredth added to a depth a rounding below it would pass.
    if (z < bandTop) setZ(std::min(z + 0.01f, bandTop));
}

// ---- Contacts ----

bool Doll_Controller::keepsSeatOf(const engine::GameObject& chair) const {
    if (!chair.destroyRequested() || !dollsArse) return false;
    const ENV_Seat* seat = chair.getComponent<ENV_Seat>();
    return seat && seat->dollInChair.get() == dollsArse.get();
}

bool Doll_Controller::keepsBedOf(const engine::GameObject& bedObject) const {
    if (!bedObject.destroyRequested() || !dollsArse) return false;
    const ENV_Bed* bed = bedObject.getComponent<ENV_Bed>();
    return bed && bed->dollInBed.get() == dollsArse.get();
}

void Doll_Controller::onContactBegin(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.getComponent<ENV_FloorMask>()) isOverFloorMask = true;
    if (o.compareTag("Chair")) {
        // Seated on a chair that went with its level, and brought by a scene load
        // onto this one (a passenger arriving in the car, a sitter put back): it
        // sits here now, so this seat records it and reads taken.
        const bool arrives = !isSelected && OnChair && !ChairTransform;
        OnChair = true;
        ChairTransform = &o;
        const ENV_Seat* seat = o.getComponent<ENV_Seat>();
        inCar = seat && seat->isCarSeat;
        carSeatNumber = seat ? seat->carSeatNumber : 0;
        if (arrives) CheckIfDollIsSeated(true, &o);
    } else if (o.compareTag("Bed")) {
        OnBed = true;
        BedTransform = &o;
    } else if (o.compareTag("CharacterDrawer")) {
        // A character parked in a drawer slot only counts as over the drawer while held.
        if (!gameObject().parent() || isSelected) overCharacterDrawer = true;
    }
    if (o.compareTag("DollMask")) overMask = true;
    if (o.compareTag("HalloweenLaser")) {
        const HALLOWEEN_LaserBeam* laser = o.getComponent<HALLOWEEN_LaserBeam>();
        if (!laser) return;
        nextDollColour = laser->NextColour;
        PERSISTENCE* registry = PERSISTENCE::instance.get();
        if (!registry || nextDollColour < 0 ||
            nextDollColour >= static_cast<int>(registry->furColours.size())) {
            engine::log("Doll_Controller on " + gameObject().path() + ": laser colour " +
                        std::to_string(nextDollColour) + " is not in PERSISTENCE.furColours");
            return;
        }
        ChangeFurColour(registry->furColours[static_cast<size_t>(nextDollColour)]);
    }
}

void Doll_Controller::onContactStay(engine::Collider& other) {
    // The draw layer is the test here, not isSelected. OnTouchBegan sets it and it lasts until
    // another layer is assigned, for example by a landing; a character without a SortingGroup
    // never pans the camera.
    if (!mySortingGroup || mySortingGroup->sortingLayerName != kSelectedLayer) return;
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("RightEdge"))
        MoveCameraRight.raise();
    else if (o.compareTag("LeftEdge"))
        MoveCameraLeft.raise();
}

void Doll_Controller::onContactEnd(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.getComponent<ENV_FloorMask>()) isOverFloorMask = false;
    // Only leaving the recorded chair or bed counts: sliding from one chair
    // onto the next must not forget the one the character is over now. A seat
    // or bed that goes away with its level under a seated passenger or a
    // sleeper is not left: the scene-load rules read the car seat and the bed.
    if (o.compareTag("Chair") && (!ChairTransform || ChairTransform.get() == &o) && !keepsSeatOf(o)) {
        OnChair = false;
        inCar = false;
        carSeatNumber = 0;
    }
    if (o.compareTag("Bed")) {
        if ((!BedTransform || BedTransform.get() == &o) && !keepsBedOf(o)) OnBed = false;
    } else if (o.compareTag("CharacterDrawer")) {
        if (gameObject().activeInHierarchy()) {
            overCharacterDrawer = false;
            gameObject().setParent(nullptr, true);
        }
    }
    if (o.compareTag("DollMask")) overMask = false;
}

// ---- Colours ----

void Doll_Controller::ChangeFurColour(engine::Color c) {
    // Head, arms and body are tinted separately, and a missing part is passed over without
    // stopping the rest.
    if (myHead && myHead->mySpriteRenderer) myHead->mySpriteRenderer->color = c;
    tintObject(myLeftArm, c);
    tintObject(myRightArm, c);
    if (myBody && myBody->myBodySpriteRenderer) myBody->myBodySpriteRenderer->color = c;
    playIfSet(Sparkles);
}

void Doll_Controller::ChangeFaceColour(engine::Color c) {
    // Touches the head sprite alone and does not write dollColour, which is what lets
    // ChangeFaceColourBack restore the natural colour.
    if (myHead && myHead->mySpriteRenderer) myHead->mySpriteRenderer->color = c;
}

void Doll_Controller::ChangeFaceColourBack() {
    ChangeFaceColour(dollColour);
}

// ---- Glide ----

engine::Sequence Doll_Controller::MoveDoll(engine::Vec3 source, engine::Vec3 target, float overTime,
                                           bool scaleDoll, float targetScale) {
    const double start = engine::time().time;
    const engine::Vec3 endScale(targetScale, targetScale, 1.0f); // depth unscaled, see kStoredLocalScale
    while (engine::time().time < start + overTime) {
        const float t = std::clamp(static_cast<float>((engine::time().time - start) / overTime), 0.0f, 1.0f);
        gameObject().setPosition(source + (target - source) * t);
        if (scaleDoll) gameObject().setLocalScale(engine::Vec3(1.0f) + (endScale - engine::Vec3(1.0f)) * t);
        co_await engine::nextFrame();
    }
    gameObject().setPosition(target);
}
