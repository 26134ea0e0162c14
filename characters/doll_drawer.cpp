// Doll_Controller operations of the character drawer: storing a released
// character in its home slot (gliding there when its tab is shown, flying to
// its tab and hiding otherwise), pushing a refused one back out, placing a
// stored one at its shown or hidden spot, and parking one at a scene change.
//
// Decisions beyond the bare glide rules, so that nothing dropped in the drawer
// is lost:
// - A character picked up again while it glides home is left to the finger:
//   the glide stops and nothing is stored; its next release decides afresh.
// - On arrival the character is made kinematic and put in "CharacterDrawer"
//   again, because a floor its feet crossed on the way (the house's ground
//   floor reaches into the top of the drawer) may have landed it there or let
//   it fall.
// - A character released straight above its target arrives at once, but its
//   entry is marked occupied one frame later: the release marks the entry free
//   right after starting the glide, and must not undo the arrival.
// - A pushed-out character then lands on the floor under it instead of
//   hanging where the push left it.
// - A sleeper parked at a scene change wakes (WakeDollUp) but keeps its row in
//   the bed table: the bed is not told, so coming back to its level can put it
//   back to bed.
// - A character without a home (no slot or tab component) logs a line; released
//   over the drawer it is pushed back out.
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <string>

namespace {

constexpr float kGlideSpeed = 20.0f; // world units per second, along x only
constexpr float kShownDrop = 1.4f;   // below the slot: the shown place
constexpr float kHiddenDrop = 13.0f; // below the slot: out of view
constexpr float kStoredZ = -35.0f;
constexpr float kStoredScale = 0.8f;
constexpr float kPushTime = 0.2f;
constexpr float kPushedOutY = -5.0f;
constexpr float kPushedOutTrolleyY = -4.5f;
constexpr const char* kDrawerLayer = "CharacterDrawer";
constexpr const char* kFirstTabName = "Tab (1)";

// Depth is not scaled: what a character wears stands 2 nearer than its head.
const engine::Vec3 kStoredLocalScale(kStoredScale, kStoredScale, 1.0f);

void holdStill(Doll_Controller& doll) {
    if (engine::Rigidbody2D* body = doll.myRigidbody2D.get()) {
        body->bodyType = engine::BodyType::Kinematic;
        body->velocity = engine::Vec2(0.0f);
    }
}

void putInDrawerLayer(Doll_Controller& doll) {
    if (doll.mySortingGroup) doll.mySortingGroup->sortingLayerName = kDrawerLayer;
}

bool hasHome(Doll_Controller& doll, const char* operation) {
    if (doll.myCDSlot_Component && doll.myCDTab_Component && doll.myCharacterDrawerSlot) return true;
    engine::log(std::string("Doll_Controller on ") + doll.gameObject().path() + " > " + operation +
                ": no drawer home (myCharacterDrawerSlot and myCharacterDrawerTab must name a "
                "UI_CharacterDrawer_Slot and a UI_CharacterDrawer_Tab)");
    return false;
}

void setCameraCollider(Doll_Controller& doll, bool on) {
    if (engine::BoxCollider2D* collider = doll.CameraCollider.get()) collider->setEnabled(on);
}

} // namespace

engine::Sequence Doll_Controller::ReturnDollToCD() {
    if (!hasHome(*this, "ReturnDollToCD")) {
        co_await startSequence(PushDollOutOfCD());
        co_return;
    }
    UI_CharacterDrawer_Slot* slot = myCDSlot_Component.get();
    UI_CharacterDrawer_Tab* tab = myCDTab_Component.get();
    engine::GameObject& self = gameObject();

    holdStill(*this);
    putInDrawerLayer(*this);

    // The shown tab's character glides to its place under the slot; any other
    // flies to its tab and is stored out of view.
    const bool shown = myCDSlotActive;
    const engine::Vec3 from = self.position();
    const engine::Vec3 slotPos = slot->gameObject().position();
    const engine::Vec3 target =
        shown ? engine::Vec3(slotPos.x, slotPos.y - kShownDrop, kStoredZ) : tab->gameObject().position();
    const float duration = std::fabs(target.x - from.x) / kGlideSpeed;

    if (shown) setCameraCollider(*this, false);
    engine::SequenceHandle glide = startSequence(MoveDoll(from, target, duration, true, kStoredScale));
    const bool waited = glide.running();
    while (glide.running()) {
        if (isSelected) {
            glide.stop();
            break;
        }
        co_await engine::nextFrame();
    }
    if (shown) setCameraCollider(*this, true);
    if (isSelected) co_return; // picked up on the way: the finger has it now

    // Anything its feet met on the way does not take it out of the drawer.
    holdStill(*this);
    putInDrawerLayer(*this);
    if (shown) {
        self.setParent(&slot->gameObject(), true);
        self.setLocalPosition(engine::Vec3(0.0f, -kShownDrop, kStoredZ));
    } else {
        tab->AnimateTab();
        self.setParent(&slot->gameObject(), true);
        self.setLocalScale(kStoredLocalScale);
        DollHiddenInCD(true);
    }
    self.setLocalScale(kStoredLocalScale);
    // Stored is in the drawer, even if the drawer panned away from the glide
    // on the way (a child of its slot no longer hears the area's contacts).
    overCharacterDrawer = true;

    if (!waited) co_await engine::nextFrame(); // after the release has marked the entry free
    if (isSelected) co_return;
    slot->UpdateDollOccupancy(true, tab->tabNumber);
}

engine::Sequence Doll_Controller::PushDollOutOfCD() {
    const engine::Vec3 from = gameObject().position();
    const engine::Vec3 target(from.x, isPushingTrolley ? kPushedOutTrolleyY : kPushedOutY, 0.0f);
    engine::SequenceHandle push = startSequence(MoveDoll(from, target, kPushTime, false, 1.0f));
    while (push.running()) {
        if (isSelected) {
            push.stop();
            co_return;
        }
        co_await engine::nextFrame();
    }
    // Land on the floor under it, as any drop does.
    if (isSelected || !myRigidbody2D || myRigidbody2D->bodyType != engine::BodyType::Kinematic) co_return;
    if (collidingWithFloor)
        SetFloorLayer(FloorCollisionEnum);
    else
        myRigidbody2D->bodyType = engine::BodyType::Dynamic;
}

void Doll_Controller::DollHiddenInCD(bool hideDoll) {
    engine::GameObject* slot = myCharacterDrawerSlot.get();
    if (!slot) {
        engine::log("Doll_Controller on " + gameObject().path() + " > DollHiddenInCD: myCharacterDrawerSlot is not set");
        return;
    }
    const engine::Vec3 s = slot->position();
    gameObject().setPosition(engine::Vec3(s.x, s.y - (hideDoll ? kHiddenDrop : kShownDrop), kStoredZ));
}

void Doll_Controller::DollInCDOnSceneChange() {
    if (!hasHome(*this, "DollInCDOnSceneChange")) return;
    overCharacterDrawer = true;
    collidingWithFloor = false;
    holdStill(*this);
    putInDrawerLayer(*this);
    // Opening the drawer shows the first tab, so only its characters stand in view.
    DollHiddenInCD(!myCharacterDrawerTab || myCharacterDrawerTab->name() != kFirstTabName);
    gameObject().setParent(&myCDSlot_Component->gameObject(), true);
    gameObject().setLocalScale(kStoredLocalScale);
    myCDSlot_Component->UpdateDollOccupancy(true, myCDTab_Component->tabNumber);
    if (myBody) myBody->DollHasBeenSeated(false);
    if (dollIsSleeping) WakeDollUp();
}

void Doll_Controller::UpdateDollOccupancyCD() {
    if (!hasHome(*this, "UpdateDollOccupancyCD")) return;
    myCDSlot_Component->UpdateDollOccupancy(false, myCDTab_Component->tabNumber);
}
