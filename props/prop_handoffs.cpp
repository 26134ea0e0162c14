// Prop hand-offs: what a prop's trigger records while it moves (paws, bins,
// toilets, heads, faces, containers, plates, machines, characters, prop masks,
// closed cupboard doors, the character drawer) and what a release does with it.
// The choices made beyond the game's rules are listed in prop_controller.h.
#include "props/prop_controller.h"

#include "characters/doll_arm.h"
#include "characters/doll_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_doors.h"
#include "props/location_props.h"
#include "props/prop_containers.h"
#include "props/prop_costume.h"
#include "props/prop_food.h"
#include "props/prop_wearables.h"

#include <algorithm>

namespace {

template <class T> T* inChildren(const engine::GameObject& o) { return o.getComponentInChildren<T>(true); }

/// The sound or effect of a fixture: on the tagged object, among its
/// children, or on its nearest parent (a bin's mouth uses the bin's own).
template <class T> T* fixturePart(const engine::GameObject& o) {
    if (T* t = inChildren<T>(o)) return t;
    return o.parent() ? o.parent()->getComponentInParent<T>() : nullptr;
}

void playFixture(const engine::GameObject& fixture) {
    if (auto* sound = fixturePart<engine::AudioSource>(fixture)) sound->play();
    if (auto* effect = fixturePart<engine::ParticleSystem>(fixture)) effect->play();
}

bool isLeft(const Doll_Arm& arm) { return arm.thisArm == Doll_Arm::side::left; }

/// A cupboard or closet door counts while it is shut (a tagged area without its door counts as shut).
bool doorShut(const ENV_Door* door) { return !door || !door->doorOpen; }
bool doorShut(const ENV_DoubleDoor* door) { return !door || !door->doorOpen; }

bool drawsSelected(const engine::SortingGroup* group) { return group && group->sortingLayerName == "Selected"; }

} // namespace

// ---------------------------------------------------------------- contacts

bool Prop_Controller::countTouch(const engine::Collider& other, int change) {
    const engine::Handle h = other.handle();
    const auto it = std::find(touching_.begin(), touching_.end(), h);
    if (change > 0) {
        const bool first = it == touching_.end();
        touching_.push_back(h);
        return first;
    }
    if (it == touching_.end()) return false; // an end whose begin this prop never heard (it was inactive)
    *it = touching_.back();
    touching_.pop_back();
    // A prop leaving a heap gives back what the heap made it keep.
    if (touching_.size() * 4 <= touching_.capacity()) touching_.shrink_to_fit();
    return std::find(touching_.begin(), touching_.end(), h) == touching_.end();
}

void Prop_Controller::onContactBegin(engine::Collider& other) {
    if (!countTouch(other, +1)) return;
    engine::GameObject& o = other.gameObject();
    if (isSelected) heldContactBegins(o);

    // Held or not: what keeps a falling prop from landing, and the drawer.
    if (o.compareTag("PropMask")) {
        overDoll = true;
        keptOffBy_ = o.getComponentInParent<Doll_Controller>();
    } else if (o.compareTag("Doll")) {
        if (hasBeenReleased)
            if (auto* character = o.getComponentInParent<Doll_Controller>(); character && !character->OnChair) {
                overDoll = true;
                doll = &character->gameObject();
                keptOffBy_ = character;
            }
    } else if (o.compareTag("CupboardDoor")) {
        // The door's trigger may sit on a child of the door.
        if (doorShut(o.getComponentInParent<ENV_Door>())) ++cupboardCount;
    } else if (o.compareTag("ClosetDoor")) {
        if (doorShut(o.getComponentInParent<ENV_DoubleDoor>())) ++cupboardCount;
    } else if (o.compareTag("CharacterDrawer")) {
        overCD = true;
    }
}

void Prop_Controller::heldContactBegins(engine::GameObject& o) {
    if (o.compareTag("DollArm")) {
        auto* arm = o.getComponent<Doll_Arm>();
        if (!arm || gameObject().compareTag("Trolley") || arm->currentlyHoldingProp || !parentIsProps() || overPlate)
            return;
        if (isLeft(*arm)) {
            overLeftPaw = true;
            leftPaw = &o;
        } else {
            overRightPaw = true;
            rightPaw = &o;
        }
    } else if (o.compareTag("Bin")) {
        overOpenBin = true;
        bin = &o;
    } else if (o.compareTag("Toilet")) {
        overToilet = true;
        toilet = &o;
    } else if (o.compareTag("DollHead")) {
        overDollHead = true;
        dollHead = &o;
    } else if (o.compareTag("DollFace")) {
        overDollFace = true;
        dollFace = &o;
    } else if (o.compareTag("Container")) {
        overContainer = true;
        container = &o;
    } else if (o.compareTag("Plate")) {
        overPlate = true;
        plate = &o;
    } else if (o.compareTag("Machine")) {
        overMachine = true;
        machine = &o;
    }
}

void Prop_Controller::onContactEnd(engine::Collider& other) {
    if (!countTouch(other, -1)) return;
    engine::GameObject& o = other.gameObject();
    // A prop in a paw, a container or on a head keeps its flags while its holder moves.
    if (parentIsProps()) looseContactEnds(o);

    if (o.compareTag("Doll") || o.compareTag("PropMask")) {
        overDoll = false;
    } else if (o.compareTag("CupboardDoor") || o.compareTag("ClosetDoor")) {
        // Whether or not the door is open now: a door opened while the prop was behind it still leaves.
        if (cupboardCount > 0) --cupboardCount;
    } else if (o.compareTag("CharacterDrawer")) {
        overCD = false;
    }
    // A falling prop that a character or a shut door kept from landing lands
    // as soon as nothing keeps it off while its foot is still in a floor.
    // Otherwise a prop let go over a character standing on the lowest floor
    // would fall through the ground for good.
    const bool falling = hasBeenReleased && !isSelected && myRigidbody2D &&
                         myRigidbody2D->bodyType == engine::BodyType::Dynamic;
    if (falling && collidingWithFloor && !keptOffByCharacter() && cupboardCount == 0) SetFloorLayer(FloorCollisionEnum);
}

bool Prop_Controller::keptOffByCharacter() const {
    if (!overDoll) return false;
    const Doll_Controller* character = keptOffBy_.get();
    return !(character && character->isSelected);
}

void Prop_Controller::looseContactEnds(engine::GameObject& o) {
    // The recorded bin, toilet, container, plate and machine are kept; only the flags drop.
    if (&o == leftPaw.get()) {
        overLeftPaw = false;
    } else if (&o == rightPaw.get()) {
        overRightPaw = false;
    } else if (o.compareTag("Bin")) {
        overOpenBin = false;
    } else if (o.compareTag("Toilet")) {
        overToilet = false;
    } else if (&o == dollHead.get()) {
        overDollHead = false;
        if (gameObject().compareTag("Hat")) {
            gameObject().setParent(Props.get(), true);
            dollHead.reset();
        }
    } else if (&o == dollFace.get()) {
        overDollFace = false;
        if (gameObject().compareTag("Accessory")) {
            gameObject().setParent(Props.get(), true);
            dollFace.reset();
        }
    } else if (o.compareTag("Container")) {
        overContainer = false;
    } else if (o.compareTag("Plate")) {
        overPlate = false;
    } else if (o.compareTag("Machine")) {
        overMachine = false;
    }
}

// ---------------------------------------------------------------- the drop

bool Prop_Controller::isLoose() const { return gameObject().activeSelf() && parentIsProps(); }

void Prop_Controller::HandOffChecks() {
    engine::GameObject& self = gameObject();
    // Each receiver that applies is tried in turn while the prop is still loose:
    // one that refuses leaves it to the next.
    if (overOpenBin && bin) ThrowPropInBin();
    if (overToilet && self.compareTag("ToiletPaper") && isLoose()) ThrowPropInToilet();
    if (overPlate && plate && isLoose()) AddFoodToPlate();
    if (overContainer && container && isLoose()) AddPropToContainer();
    if (overMachine && machine) {
        // Over a machine a prop never goes to a paw, a head or a face.
        if (isLoose()) AddPropToMachine();
        return;
    }
    if (!isLoose()) return;

    if (self.compareTag("Hat"))
        if (auto* hat = inChildren<Prop_Hat>(self)) {
            if (dollHead) {
                hat->CheckIfDollShouldWearHat(dollHead.get(), overDollHead);
            } else {
                PawRule();
                if (hat->hideWigAccessory) hat->HideWigAccessory(true);
            }
            return;
        }
    if (self.compareTag("Accessory"))
        if (auto* accessory = inChildren<Prop_Accessory>(self)) {
            if (dollFace) accessory->CheckIfDollShouldWearAccessory(dollFace.get(), overDollFace);
            else PawRule();
            return;
        }
    if (PawRule()) return;
    if (self.compareTag("ToiletRoll")) {
        if (auto* roll = inChildren<Prop_Toiletry>(self)) roll->CheckIfRollSHouldGoInHolder();
    } else if (self.compareTag("KitchenRoll")) {
        if (auto* roll = inChildren<Prop_KitchenPaper_Roll>(self)) roll->CheckIfRollSHouldGoInHolder();
    } else if (self.compareTag("Perfume")) {
        if (auto* perfume = inChildren<Prop_Toiletry>(self)) perfume->SprayPerfume(false);
    }
}

bool Prop_Controller::PawRule() {
    if (overLeftPaw && leftPaw) ChildPropToPaw(leftPaw.get());
    else if (overRightPaw && rightPaw) ChildPropToPaw(rightPaw.get());
    else return false;
    return isChildedToDoll;
}

void Prop_Controller::ThrowPropInBin() {
    if (!overOpenBin || !bin) return;
    gameObject().setActive(false);
    playFixture(*bin);
}

void Prop_Controller::ThrowPropInToilet() {
    if (!overToilet || !toilet) return;
    gameObject().setActive(false);
    propSavedState.isDisabled = true;
    playFixture(*toilet);
}

void Prop_Controller::AddFoodToPlate() {
    if (!overPlate || !plate) return;
    if (auto* p = plate->getComponentInParent<XMAS_Plate>()) p->AddFoodProp(&gameObject());
}

void Prop_Controller::AddPropToContainer() {
    if (!overContainer || !container) return;
    if (auto* c = container->getComponentInParent<Prop_Container>()) c->AddProp(&gameObject());
}

void Prop_Controller::AddPropToMachine() {
    if (!overMachine || !machine) return;
    if (auto* m = machine->getComponentInParent<MACHINE_Container>()) m->AddProp(&gameObject());
}

void Prop_Controller::ChildPropToPaw(engine::GameObject* newParent) {
    if (!newParent || newParent->layer() != LayerPaw) return;
    engine::GameObject& self = gameObject();
    auto* arm = newParent->getComponent<Doll_Arm>();

    bool mayBeHeld = !self.compareTag("CannotBeHeld");
    if (self.compareTag("Costume")) {
        auto* costume = inChildren<Prop_Costume>(self);
        mayBeHeld = mayBeHeld && costume && costume->isStacked;
    }
    if (!mayBeHeld || !arm || arm->currentlyHoldingProp) {
        // It falls from where it was let go.
        if (myRigidbody2D) myRigidbody2D->bodyType = engine::BodyType::Dynamic;
        setDrawLayer("Floor20");
        return;
    }

    self.setParent(newParent, true);
    self.setLocalPosition(heldPropOffsetVector);

    engine::GameObject* armGroup = newParent->parent();
    engine::GameObject* root = armGroup ? armGroup->parent() : nullptr;
    auto* character = root ? root->getComponent<Doll_Controller>() : nullptr;
    propSavedState.isBeingHeld = true;
    if (character) propSavedState.dollBeingHeldBy = character->dollID;

    isChildedToDoll = true;
    if (self.compareTag("Unpurchased")) arm->isPropUnpurchased = true; // shop stock

    if (isLeft(*arm)) {
        overRightPaw = false;
    } else {
        overLeftPaw = false;
        // Turned round about the vertical axis, so that it faces the other way in the right paw.
        self.setEulerAngles({rotationWhenSelected.x, rotationWhenSelected.y + 180.0f, rotationWhenSelected.z});
    }

    arm->UpdateHoldingStatus(true);
    arm->itemBeingHeld = &self;
    arm->BendArm(true);

    // A character being dragged draws in "Selected"; its paw's prop goes with it.
    const bool characterHeld = drawsSelected(armGroup ? armGroup->getComponent<engine::SortingGroup>() : nullptr) ||
                               (character && drawsSelected(character->mySortingGroup.get()));
    setDrawLayer(characterHeld ? "Selected" : "Characters");

    if (character && character->isInCD) self.setLocalScale({0.8f, 0.8f, 0.8f});
}

// Let go over the character drawer: the prop glides down into it and stays kinematic there.
engine::Sequence Prop_Controller::OnDroppedOverCD() {
    const engine::Vec3 from = gameObject().position();
    startSequence(MoveProp(from, {from.x, -7.0f, 0.0f}, 0.2f, false, 0.0f));
    co_await engine::waitSeconds(0.2f);
}
