#include "props/prop_controller.h"

#include "characters/doll_arm.h"
#include "characters/doll_head.h"
#include "characters/floor_numbers.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "input/character_drawer.h"
#include "props/farm_animal_face.h"
#include "props/location_props.h"
#include "props/prop_containers.h"
#include "props/prop_draw_order.h"
#include "props/prop_food.h"
#include "props/prop_foot.h"
#include "props/prop_interactive_button.h"
#include "props/prop_parcels.h"
#include "props/prop_wearables.h"
#include "props/shop_trolley.h"
#include "state/fsm.h"
#include "state/persist_props.h"
#include "state/singleton.h"

#include <algorithm>
#include <cmath>

namespace {

// The result may be null, and callers test it, since a prop carries just the kind components it
// needs. The object itself is searched too: the SortingGroup expected on the root is found through
// this.
template <class T> T* inChildren(const engine::GameObject& o) { return o.getComponentInChildren<T>(true); }

// Velocity is cleared along with the type change, so that speed gained in a fall is not left in
// the body when the prop is caught or lands.
void makeKinematic(engine::Rigidbody2D* body) {
    if (!body) return;
    body->bodyType = engine::BodyType::Kinematic;
    body->velocity = {0.0f, 0.0f};
}

/// Turns the object about the view axis, on top of its current rotation.
void turnAboutViewAxis(engine::GameObject& o, float degrees) {
    // Multiplying on the right adds the turn to the present rotation instead of replacing it, so a
    // turn of 90 followed by one of -90 cancels out.
    o.setLocalRotation(o.localRotation() * engine::rotationZ(degrees));
}

} // namespace

// ---------------------------------------------------------------- life cycle

void Prop_Controller::onCreate() {
    engine::GameObject& self = gameObject();
    if (auto* foot = inChildren<Prop_Foot>(self)) myFoot = &foot->gameObject();
    myBoxCollider2D = self.getComponent<engine::BoxCollider2D>();
    if (auto* group = inChildren<engine::SortingGroup>(self)) mySortingGroup = group;
    if (!myRigidbody2D) myRigidbody2D = self.getComponent<engine::Rigidbody2D>();

    OriginalScale = {scaleFrom, scaleFrom, 1.0f};
    if (myBoxCollider2D) {
        originalSize = myBoxCollider2D->size;
        originalOffset = myBoxCollider2D->offset;
    }
    const float z = self.position().z;
    heldPropOffsetVector = {xPosInPaw, yPosInPaw, z};
    moveUpByVector = {0.0f, moveUpBy, z};

    leftPaw.reset();
    rightPaw.reset();
    bin.reset();
    machine.reset();
    dollFace.reset();
    container.reset();
    doll.reset();
    // A hat created on a head keeps its head.
    if (!isChildedToDoll) dollHead.reset();

    // A copy that a reload of the first scene brings, and that goes at once with
    // its list, is no prop of the run: it must not move the draw orders on.
    if (!dollhouse::isDiscardedCopy(self)) ++FSM::propCount;
    myAudioSource = self.getComponent<engine::AudioSource>();
    // The props root is taken again on the first frame; taking it here as well covers a level
    // that loads straight after the map, before any frame: its scene load already re-parents
    // trolleys under the root.
    if (propIsOnLevel != 5 && PERSIST_PROPS::instance) Props = &PERSIST_PROPS::instance->gameObject();
}

void Prop_Controller::onFirstFrame() {
    if (propIsOnLevel == 5) return;
    // With no PERSIST_PROPS instance, Props becomes empty. parentIsProps() compares plain
    // pointers, so a prop without a parent then still counts as loose and can land.
    if (PERSIST_PROPS::instance) Props = &PERSIST_PROPS::instance->gameObject();
    else Props.reset();
}

// The band mark is dropped because the prop may have been moved, and has missed renumberings,
// while disabled. drawOrder_ may be null, in which case the prop is simply not renumbered by the
// walk.
void Prop_Controller::onEnable() {
    zAtBandTop_ = false;
    drawOrder_ = PropDrawOrder::of(*this);
    if (drawOrder_) drawOrder_->add(*this);
}
// The list holds plain pointers to props, so a prop must leave it here, before it can go away; the
// null drawOrder_ also keeps a landing while disabled from starting a walk.
void Prop_Controller::onDisable() {
    if (drawOrder_) drawOrder_->remove(*this);
    drawOrder_ = nullptr;
    // An inactive prop hears no ends; its contacts begin afresh when it is active again.
    if (!gameObject().activeInHierarchy()) touching_.clear();
}
// The count is a stamp for onContactStay, which compares it with the step of the last camera push.
void Prop_Controller::onFixedStep() { ++fixedSteps_; }

// ---------------------------------------------------------------- pick-up

void Prop_Controller::OnTouchBegan() {
    engine::GameObject& self = gameObject();
    // A bounce still running would pull the prop away from the finger.
    motion_.stop();
    restsOnFloor_ = false;
    inDrawer_ = false;
    mayRiseAgain();
    moveStep_.stop();

    if (isInteractable)
        if (auto* button = inChildren<Prop_InteractiveButton>(self)) button->ShowButton();
    if (propRotates) self.setEulerAngles(rotationWhenSelected);

    if (isDish)
        if (auto* dish = inChildren<XMAS_Dinner_Dish>(self)) dish->RemoveDishFromOven();
    if (isportion)
        if (auto* serving = inChildren<XMAS_Dinner_Serving>(self)) serving->SelectPortion();
    if (isSliceOfPizza)
        if (auto* slice = inChildren<Prop_Food_PizzaSlice>(self)) slice->SelectPortion();

    isSelected = true;
    if (myAudioSource) myAudioSource->play();
    if (isFarmAnimal && AnimalSound) AnimalSound->play();

    if (presentSlot && !presentReceivedFromSanta) {
        if (auto* present = presentSlot->getComponent<XMAS_Present>()) present->RemoveGiftFromTree();
        presentReceivedFromSanta = true;
        presentSlot.reset();
    }

    isChildedToDoll = false;
    if (!isInteractable && myBoxCollider2D) {
        myBoxCollider2D->size = originalSize;
        myBoxCollider2D->offset = originalOffset;
    }

    if (mySortingGroup) {
        mySortingGroup->setEnabled(true);
        mySortingGroup->sortingLayerName = "Selected";
    }
    if (scalesWhenSelected) {
        newScale = {scaleTo, scaleTo, 1.0f};
        self.setLocalScale(newScale);
    }
    if (ExpandWhenSelected && mySpriteRenderer) mySpriteRenderer->sprite = ExpandedStateSprite;
    if (auto* stackable = inChildren<Prop_Stackable>(self)) stackable->UnStackProp();

    // Leave whatever held it.
    engine::GameObject* parent = self.parent();
    if (parent && parent != Props.get() && parent->compareTag("DollArm"))
        if (auto* arm = parent->getComponent<Doll_Arm>()) arm->UpdateHoldingStatus(false);
    // The receivers are found as the release found them: on the recorded object or its parents.
    if (onPlate && plate) {
        onPlate = false;
        if (auto* p = plate->getComponentInParent<XMAS_Plate>()) p->RemoveFoodProp(&self);
    }
    if (inContainer && container)
        if (auto* c = container->getComponentInParent<Prop_Container>()) c->RemoveProp(&self);
    if (inMachine && machine)
        if (auto* m = machine->getComponentInParent<MACHINE_Container>()) m->RemoveProp(&self);

    if (self.compareTag("Hat")) {
        auto* hat = inChildren<Prop_Hat>(self);
        if (hat && dollHead) {
            hat->TuckDollEars(false);
            hat->isOnWigStand = false;
        }
        if (hat) {
            if (hat->isRotated) {
                turnAboutViewAxis(self, hat->hatDirection == ENV_Bed::bedDirection::left ? -90.0f : 90.0f);
                hat->isRotated = false;
            } else if (hat->hideWigAccessory) {
                hat->HideWigAccessory(false);
            }
        }
    }

    if (inChildren<Prop_FryingPan>(self)) {
        myParticleSystem = inChildren<engine::ParticleSystem>(self);
        if (myParticleSystem) {
            myParticleSystem->sortingLayerName = "Selected";
            myParticleSystem->sortingOrder = (mySortingGroup ? mySortingGroup->sortingOrder : 0) + 1;
        }
    }

    makeKinematic(myRigidbody2D.get());
    self.setParent(Props.get(), true);
    propIsOnLevel = engine::activeSceneIndex();

    if (self.compareTag("Accessory"))
        if (auto* accessory = inChildren<Prop_Accessory>(self); accessory && accessory->isRotated) {
            turnAboutViewAxis(self, accessory->accessoryDirection == ENV_Bed::bedDirection::left ? -90.0f : 90.0f);
            accessory->isRotated = false;
        }
    if (self.compareTag("Perfume"))
        if (auto* toiletry = inChildren<Prop_Toiletry>(self)) toiletry->SprayPerfume(true);
    if (self.compareTag("Trolley")) {
        if (auto* trolley = inChildren<Shop_Trolley>(self)) trolley->UpdateAppearance();
        engine::log("detach from doll");
    }

    if (isCandy)
        if (auto* k = inChildren<Prop_Candy>(self)) k->OnSelect();
    if (isHalloweenCandy)
        if (auto* k = inChildren<HALLOWEEN_Candy>(self)) k->OnSelect();
    if (isHalloweenPotion)
        if (auto* k = inChildren<HALLOWEEN_Potion>(self)) k->OnSelect();
    if (isTray)
        if (auto* k = inChildren<Prop_Tray>(self)) k->OnSelect();
    if (isToiletPaper)
        if (auto* k = inChildren<Prop_ToiletPaper>(self)) k->OnSelect();
    if (isKitchenPaper)
        if (auto* k = inChildren<Prop_KitchenPaper_Sheet>(self)) k->OnSelect();
    if (isInStocking)
        if (auto* k = inChildren<XMAS_Stocking>(self)) k->OnSelect();
    if (isportion)
        if (auto* k = inChildren<XMAS_Dinner_Serving>(self)) k->CheckIfLastPortion();
    if (isSliceOfPizza)
        if (auto* k = inChildren<Prop_Food_PizzaSlice>(self)) k->CheckIfLastPortion();

    if (self.compareTag("DeliveryBox")) {
        if (auto* k = inChildren<Prop_DeliveryBox>(self)) k->OnSelect();
    } else if (self.compareTag("PizzaBox")) {
        if (auto* k = inChildren<Prop_PizzaBox_Closed>(self)) k->OnSelect();
    } else if (self.compareTag("GroceryBag")) {
        if (auto* k = inChildren<Prop_GroceryBag>(self)) k->OnSelect();
        else if (auto* s = inChildren<Prop_GroceryBag_SCHOOL>(self)) s->OnSelect();
    }

    if (isFarmAnimal && farmAnimalType == farmAnimal::barn && AnimalFace) AnimalFace->Sleep(false);
}

// ---------------------------------------------------------------- drop

void Prop_Controller::OnTouchEnded() {
    engine::GameObject& self = gameObject();
    isSelected = false;
    // A quick flick lets go in the frame the finger got there, before any
    // physics step saw the prop over the drawer.
    if (!overCD) overCD = isOverCharacterDrawerArea(engine::Vec2(self.position()));
    if (myAudioSource) myAudioSource->play();
    hasBeenReleased = true;
    mayRiseAgain();

    setDrawLayer(kFallingLayer);
    self.setLocalScale(OriginalScale);
    if (!isInteractable && myBoxCollider2D) {
        myBoxCollider2D->size = originalSize;
        myBoxCollider2D->offset = originalOffset;
    }
    if (myParticleSystem && inChildren<Prop_FryingPan>(self)) {
        myParticleSystem->sortingLayerName = "Props";
        myParticleSystem->sortingOrder = (mySortingGroup ? mySortingGroup->sortingOrder : 0) + 1;
    }

    HandOffChecks();
    // Binned or flushed away: nothing left to draw, land or renumber.
    if (!self.activeSelf()) return;

    if (ExpandWhenSelected && mySpriteRenderer) {
        engine::GameObject* parent = self.parent();
        if (parentIsProps()) mySpriteRenderer->sprite = CompressedStateSprite;
        else if (parent && parent->getComponent<Doll_Head>()) mySpriteRenderer->sprite = ExpandedStateSprite;
        else mySpriteRenderer->sprite = ExpandWhileHeld ? ExpandedStateSprite : CompressedStateSprite;
    }

    if (overCD && !isChildedToDoll) {
        inDrawer_ = true;
        startSequence(OnDroppedOverCD());
    }
    if (self.compareTag("Trolley") && !overCD) {
        engine::log("Trolley call from ontouchended ");
        if (auto* trolley = inChildren<Shop_Trolley>(self)) trolley->CheckIfTrolleyBeingHeld();
    }

    // Falls until its foot meets a floor.
    if (parentIsProps() && !overCD && !inMachine && myRigidbody2D)
        myRigidbody2D->bodyType = engine::BodyType::Dynamic;

    // Lands at once when the foot already overlaps a floor.
    SetFloorLayer(FloorCollisionEnum);

    if (!isChildedToDoll) self.setRotation(engine::Quat(1, 0, 0, 0));
    if (isInteractable)
        if (auto* button = inChildren<Prop_InteractiveButton>(self)) button->HideButton(!isChildedToDoll);
}

// ---------------------------------------------------------------- landing

std::string_view Prop_Controller::floorDrawLayer(int n) {
    // Floors from -3 to 0 are named here; any other number, including -4 and below, goes to
    // floorLayerName. SetFloorLayer reads an empty result as "no such floor".
    switch (n) {
    case -3: return "HiddenShelves03";
    case -2: return "HiddenShelves02";
    case -1: return "Shelves00";
    case 0: return "Shelves";
    default: return floors::floorLayerName(n);
    }
}

void Prop_Controller::SetFloorLayer(FloorCollidesWith CollisionMask) {
    if (isSelected) return;
    // Floors meant for characters only are ignored.
    if (CollisionMask != FloorCollidesWith::Both && CollisionMask != FloorCollidesWith::Prop) return;
    // Props in paws, containers, machines and on plates never land.
    if (!parentIsProps()) return;
    // A prop waiting in the open character drawer stays there for its character: a ground
    // floor's trigger reaches below the ground line, past the drawer's top row at y -7.
    if (overCD && Camera_Controller::instance && Camera_Controller::instance->drawerIsOpen) return;
    // Over a character or a closed cupboard the prop keeps falling to a floor below.
    if (!collidingWithFloor || keptOffByCharacter() || cupboardCount != 0) return;
    // Let go into the open drawer: it lies there, in front of the floor its foot
    // may reach into, until a finger takes it out.
    if (inDrawer_) return;
    // Already at rest on this floor: its foot meeting the floor again (the
    // landing bounce lifts it out and back, a level shows it again) is no new
    // landing, which would give it a new order and step every other prop back.
    if (restsOnFloor_ && !hasBeenReleased && restFloor_ == FloorLayer && myRigidbody2D &&
        myRigidbody2D->bodyType == engine::BodyType::Kinematic)
        return;

    makeKinematic(myRigidbody2D.get());
    AdjustPropOrderInLayer();

    engine::GameObject& self = gameObject();
    std::string_view layer = floorDrawLayer(FloorLayer);
    if (layer.empty()) {
        engine::log("Prop_Controller Switch error !!");
    } else {
        setDrawLayer(layer);
        restsOnFloor_ = true;
        restFloor_ = FloorLayer;
        // AdjustPropOrderInLayer left z = an integer - propCount/100; keep that fraction in the floor's band.
        engine::Vec3 p = worldPosition();
        p.y = floorVector.y + floorOffset;
        p.z = p.z - std::ceil(p.z) - static_cast<float>(FloorLayer) - 10.0f;
        self.setPosition(p);
        mayRiseAgain();
        if (FloorLayer == -2 && isFarmAnimal && farmAnimalType == farmAnimal::barn && farmAnimalIsSleeping &&
            AnimalFace)
            AnimalFace->Sleep(true);
    }
    if (hasBeenReleased) {
        motion_ = startSequence(BounceProp());
        hasBeenReleased = false;
    }
    propSavedState.position = self.position();
}

// ---------------------------------------------------------------- draw order

void Prop_Controller::AdjustPropOrderInLayer() {
    // The others step back first (one tick of the landing clock, which moves
    // every listed order at once); this prop's order is written after it, so it
    // is the one that does not step.
    boolFlag = true;
    if (drawOrder_) drawOrder_->stepAllBack();
    myOrderInLayer = FSM::propCount;
    if (mySortingGroup) {
        mySortingGroup->sortingOrder.follow(myOrderInLayer);
        mySortingGroup->sortingOrder = static_cast<int>(myOrderInLayer);
    }
    engine::Vec3 p = worldPosition();
    setWorldZ(std::floor(p.z) - static_cast<float>(myOrderInLayer) / 100.0f);

    OnPropSortingGroupIncrement.raise();
    boolFlag = false;
}

// The depth half of a step back, shared by the operation and the walk over the
// rising props; kept inline so that the walk stays a tight loop.
inline void Prop_Controller::stepDepth() {
    // Worn or held by a character, its depth is the character's: a hat stands 2 nearer than the head.
    if (inContainer || onPlate || isChildedToDoll) return;
    if (zAtBandTop_ && zSettledFloor_ == FloorLayer) return;
    const float z = worldPosition().z;
    const float bandTop = -10.0f - static_cast<float>(FloorLayer);
    if (z < bandTop) {
        // Never past the top: a hundredth added to a depth a rounding below the
        // top would put the prop in the band of the floor above.
        setWorldZ(std::min(z + 0.01f, bandTop));
    } else if (parentIsProps()) {
        zAtBandTop_ = true;
        zSettledFloor_ = FloorLayer;
    }
}

void Prop_Controller::ReducePositionInOrderInLayer() {
    if (boolFlag) return;
    // One step of this prop alone: its order and its group's, then its depth.
    const int order = myOrderInLayer;
    if (order > 0) {
        myOrderInLayer = order - 1;
        if (mySortingGroup) {
            mySortingGroup->sortingOrder.follow(myOrderInLayer);
            mySortingGroup->sortingOrder = order - 1;
        }
    }
    stepDepth();
}

void Prop_Controller::floorLayerChanged() {
    if (drawOrder_) drawOrder_->mayRise(*this);
}

void Prop_Controller::mayRiseAgain() {
    zAtBandTop_ = false;
    if (drawOrder_) drawOrder_->mayRise(*this);
}

void PropDrawOrder::stepAllBack() {
    ++clock_.ticks;
    // Only the props that may still rise are visited; one seen at the top of its
    // band leaves the list until it moves, lands or changes floor again.
    for (size_t i = 0; i < rising_.size();) {
        Prop_Controller* p = rising_[i];
        if (!p->boolFlag) {
            p->stepDepth();
            if (p->zAtBandTop_ && p->zSettledFloor_ == p->FloorLayer) {
                dropRising(i);
                continue;
            }
        }
        ++i;
    }
}

// ---------------------------------------------------------------- motion

engine::Sequence Prop_Controller::BounceProp() {
    // Read once, so both halves share one resting point and the prop comes back exactly to its
    // landing height, whatever the frame times.
    const engine::Vec3 rest = gameObject().position();
    const engine::Vec3 up{rest.x, rest.y + 0.1f, rest.z};
    // Stored in a member, not a local, so that OnTouchBegan can stop the half that is under way.
    moveStep_ = startSequence(MoveProp(gameObject().position(), up, 0.1f, false, 0.0f));
    co_await moveStep_;
    moveStep_ = startSequence(MoveProp(gameObject().position(), rest, 0.1f, false, 0.0f));
    co_await moveStep_;
}

engine::Sequence Prop_Controller::MoveProp(engine::Vec3 source, engine::Vec3 target, float overTime, bool scaleProp,
                                           float targetScale) {
    engine::GameObject& self = gameObject();
    const double start = engine::time().time;
    const engine::Vec3 endScale{targetScale, targetScale, 0.0f};
    while (engine::time().time < start + overTime) {
        const float t = static_cast<float>((engine::time().time - start) / overTime);
        self.setPosition(source + (target - source) * t);
        mayRiseAgain();
        if (scaleProp) self.setLocalScale(engine::Vec3(1.0f) + (endScale - engine::Vec3(1.0f)) * t);
        co_await engine::nextFrame();
    }
    self.setPosition(target);
    mayRiseAgain();
}

// ---------------------------------------------------------------- contacts

// The hand-off contacts (onContactBegin, onContactEnd) are in prop_handoffs.cpp.
void Prop_Controller::onContactStay(engine::Collider& other) {
    // Only a held prop pushes the camera.
    if (!mySortingGroup || mySortingGroup->sortingLayerName != "Selected") return;
    engine::GameObject& o = other.gameObject();
    // Every collider of the prop reports here; push once per physics step.
    if (o.compareTag("RightEdge") && rightEdgeStep_ != fixedSteps_) {
        // Noting the step makes further colliders touching the same edge in this step do nothing.
        // Each side has its own stamp, so one edge does not silence the other.
        rightEdgeStep_ = fixedSteps_;
        MoveCameraRight.raise();
    } else if (o.compareTag("LeftEdge") && leftEdgeStep_ != fixedSteps_) {
        leftEdgeStep_ = fixedSteps_;
        MoveCameraLeft.raise();
    }
}

// ---------------------------------------------------------------- helpers

bool Prop_Controller::parentIsProps() const { return gameObject().parent() == Props.get(); }

// Without a sorting group this does nothing, so callers need no check of their own.
void Prop_Controller::setDrawLayer(std::string_view layer) {
    if (mySortingGroup) mySortingGroup->sortingLayerName = std::string(layer);
}

engine::Vec3 Prop_Controller::worldPosition() {
    const engine::GameObject& self = gameObject();
    // The world position is worked out again only after the transform stamp has changed, which
    // spares the renumbering walk most of that work.
    if (self.transformStamp() != positionStamp_) {
        cachedPosition_ = self.position();
        positionStamp_ = self.transformStamp();
    }
    return cachedPosition_;
}

namespace {
// The last parent whose inverse transform setWorldZ worked out.
struct ParentInverse {
    engine::Handle parent;
    std::uint64_t stamp = 0;
    glm::mat4 inverse{1.0f};
    bool invertible = true;
};
engine::PerRun<ParentInverse> parentInverse;
} // namespace

void Prop_Controller::setWorldZ(float z) {
    engine::GameObject& self = gameObject();
    engine::Vec3 p = worldPosition();
    p.z = z;
    if (engine::GameObject* parent = self.parent()) {
        // Most props share one parent: its inverse is worked out once per change of that parent
        // (kept per run, so a run set aside and resumed never reads another run's parent).
        ParentInverse& cache = *parentInverse;
        if (parent->handle() != cache.parent || parent->transformStamp() != cache.stamp) {
            const glm::mat4& toWorld = parent->localToWorld();
            cache.invertible = glm::determinant(toWorld) != 0.0f;
            if (cache.invertible) cache.inverse = glm::inverse(toWorld);
            cache.parent = parent->handle();
            cache.stamp = parent->transformStamp();
        }
        const bool invertible = cache.invertible;
        const glm::mat4& inverse = cache.inverse;
        if (!invertible) {
            // A prop in the paw of a character scaled flat (z scale 0, as characters are):
            // undone level by level, the flat axis staying where the parent puts it.
            self.setLocalPosition(parent->inverseTransformPoint(p));
            p = self.position();
        } else {
            self.setLocalPosition(engine::Vec3(inverse * glm::vec4(p, 1.0f)));
        }
    } else {
        self.setLocalPosition(p);
    }
    cachedPosition_ = p;
    positionStamp_ = self.transformStamp();
    mayRiseAgain();
}

// Pairs names with members for the engine. The private bookkeeping, such as the band mark and the
// position cache, is left out, as it is rebuilt while the prop runs.
void Prop_Controller::describe(engine::Describe<Prop_Controller>& d) {
    d.field("propRotates", &Prop_Controller::propRotates);
    d.field("rotationWhenSelected", &Prop_Controller::rotationWhenSelected);
    d.field("propIsOnLevel", &Prop_Controller::propIsOnLevel);
    d.field("Props", &Prop_Controller::Props);
    d.field("presentSlot", &Prop_Controller::presentSlot);
    d.field("presentReceivedFromSanta", &Prop_Controller::presentReceivedFromSanta);
    d.field("isChildedToDoll", &Prop_Controller::isChildedToDoll);
    d.field("isInStocking", &Prop_Controller::isInStocking);
    d.field("isCandy", &Prop_Controller::isCandy);
    d.field("isToiletPaper", &Prop_Controller::isToiletPaper);
    d.field("isKitchenPaper", &Prop_Controller::isKitchenPaper);
    d.field("isTray", &Prop_Controller::isTray);
    d.field("isportion", &Prop_Controller::isportion);
    d.field("isDish", &Prop_Controller::isDish);
    d.field("isSliceOfPizza", &Prop_Controller::isSliceOfPizza);
    d.field("isHalloweenCandy", &Prop_Controller::isHalloweenCandy);
    d.field("isHalloweenPotion", &Prop_Controller::isHalloweenPotion);
    d.field("isFoodTray", &Prop_Controller::isFoodTray);
    d.field("isInteractable", &Prop_Controller::isInteractable);
    d.field("myAudioSource", &Prop_Controller::myAudioSource);
    d.field("mySpriteRenderer", &Prop_Controller::mySpriteRenderer);
    d.field("myRigidbody2D", &Prop_Controller::myRigidbody2D);
    d.field("mySortingGroup", &Prop_Controller::mySortingGroup);
    d.field("myParticleSystem", &Prop_Controller::myParticleSystem);
    d.field("myBoxCollider2D", &Prop_Controller::myBoxCollider2D);
    d.field("isFarmAnimal", &Prop_Controller::isFarmAnimal);
    d.field("farmAnimalType", &Prop_Controller::farmAnimalType);
    d.field("AnimalFace", &Prop_Controller::AnimalFace);
    d.field("AnimalSound", &Prop_Controller::AnimalSound);
    d.field("farmAnimalIsSleeping", &Prop_Controller::farmAnimalIsSleeping);
    d.field("scalesWhenSelected", &Prop_Controller::scalesWhenSelected);
    d.field("scaleFrom", &Prop_Controller::scaleFrom);
    d.field("scaleTo", &Prop_Controller::scaleTo);
    d.field("moveUpBy", &Prop_Controller::moveUpBy);
    d.field("moveUpByVector", &Prop_Controller::moveUpByVector);
    d.field("newScale", &Prop_Controller::newScale);
    d.field("OriginalScale", &Prop_Controller::OriginalScale);
    d.field("originalSize", &Prop_Controller::originalSize);
    d.field("originalOffset", &Prop_Controller::originalOffset);
    d.field("ExpandWhenSelected", &Prop_Controller::ExpandWhenSelected);
    d.field("ExpandWhileHeld", &Prop_Controller::ExpandWhileHeld);
    d.field("ExpandedStateSprite", &Prop_Controller::ExpandedStateSprite);
    d.field("CompressedStateSprite", &Prop_Controller::CompressedStateSprite);
    d.field("xPosInPaw", &Prop_Controller::xPosInPaw);
    d.field("yPosInPaw", &Prop_Controller::yPosInPaw);
    d.field("heldPropOffsetVector", &Prop_Controller::heldPropOffsetVector);
    d.field("floorOffset", &Prop_Controller::floorOffset);
    d.field("isSelected", &Prop_Controller::isSelected);
    d.field("collidingWithFloor", &Prop_Controller::collidingWithFloor);
    d.field("floorVector", &Prop_Controller::floorVector);
    d.field("FloorLayer", &Prop_Controller::FloorLayer);
    d.field("FloorCollisionEnum", &Prop_Controller::FloorCollisionEnum);
    d.field("myOrderInLayer", &Prop_Controller::myOrderInLayer);
    d.field("boolFlag", &Prop_Controller::boolFlag);
    d.field("overLeftPaw", &Prop_Controller::overLeftPaw);
    d.field("overRightPaw", &Prop_Controller::overRightPaw);
    d.field("overOpenBin", &Prop_Controller::overOpenBin);
    d.field("overDollHead", &Prop_Controller::overDollHead);
    d.field("overDoll", &Prop_Controller::overDoll);
    d.field("overPlate", &Prop_Controller::overPlate);
    d.field("onPlate", &Prop_Controller::onPlate);
    d.field("cupboardCount", &Prop_Controller::cupboardCount);
    d.field("overCD", &Prop_Controller::overCD);
    d.field("overDollFace", &Prop_Controller::overDollFace);
    d.field("overContainer", &Prop_Controller::overContainer);
    d.field("inContainer", &Prop_Controller::inContainer);
    d.field("overMachine", &Prop_Controller::overMachine);
    d.field("inMachine", &Prop_Controller::inMachine);
    d.field("overToilet", &Prop_Controller::overToilet);
    d.field("leftPaw", &Prop_Controller::leftPaw);
    d.field("rightPaw", &Prop_Controller::rightPaw);
    d.field("bin", &Prop_Controller::bin);
    d.field("dollHead", &Prop_Controller::dollHead);
    d.field("doll", &Prop_Controller::doll);
    d.field("dollFace", &Prop_Controller::dollFace);
    d.field("container", &Prop_Controller::container);
    d.field("plate", &Prop_Controller::plate);
    d.field("machine", &Prop_Controller::machine);
    d.field("toilet", &Prop_Controller::toilet);
    d.field("hasBeenReleased", &Prop_Controller::hasBeenReleased);
    d.field("myFoot", &Prop_Controller::myFoot);
    // The operations registered here take no arguments; SetFloorLayer and ChildPropToPaw, which
    // need one, are reached from code only.
    d.op("OnTouchBegan", &Prop_Controller::OnTouchBegan);
    d.op("OnTouchEnded", &Prop_Controller::OnTouchEnded);
    d.op("AdjustPropOrderInLayer", &Prop_Controller::AdjustPropOrderInLayer);
    d.op("ReducePositionInOrderInLayer", &Prop_Controller::ReducePositionInOrderInLayer);
    d.op("ThrowPropInBin", &Prop_Controller::ThrowPropInBin);
    d.op("ThrowPropInToilet", &Prop_Controller::ThrowPropInToilet);
    d.op("AddFoodToPlate", &Prop_Controller::AddFoodToPlate);
    d.op("AddPropToContainer", &Prop_Controller::AddPropToContainer);
    d.op("AddPropToMachine", &Prop_Controller::AddPropToMachine);
}
