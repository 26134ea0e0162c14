// Paper sheets and rolls, shampoo and perfume.
#include "characters/doll_head.h"
#include "engine/core/game.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "environment/env_paper_holders.h"
#include "props/prop_controller.h"
#include "props/prop_food.h"
#include "state/persistence.h"

#include <cmath>

namespace {

// Enables just the first sprite renderer found on the object or below it; further ones keep their
// state, and an object without one is left as it is.
void showFirstSprite(engine::GameObject& o) {
    if (auto* sprite = o.getComponentInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(true);
}

// Gives null when there is no registry, the slot's entry is unset or the object lacks the holder
// component, so callers must test the result.
ENV_ToiletRollHolder* registryHolder(ENV_ToiletRollHolder::toiletRollHolder slot) {
    PERSISTENCE* r = PERSISTENCE::instance.get();
    if (!r) return nullptr;
    using H = ENV_ToiletRollHolder::toiletRollHolder;
    engine::GameObject* holder = nullptr;
    switch (slot) {
    case H::upstairsLeft: holder = r->toiletRollHolderUpstairsLeft.get(); break;
    case H::upstairsRight: holder = r->toiletRollHolderUpstairsRight.get(); break;
    case H::downstairsLeft: holder = r->toiletRollHolderDownstairsLeft.get(); break;
    case H::downstairsRight: holder = r->toiletRollHolderDownstairsRight.get(); break;
    }
    return holder ? holder->getComponent<ENV_ToiletRollHolder>() : nullptr;
}

/// The object that stands for the whole prop: its Prop_Controller's.
engine::GameObject& propRoot(engine::GameObject& part) {
    if (auto* controller = part.getComponentInParent<Prop_Controller>()) return controller->gameObject();
    return part;
}

} // namespace

// ---------------------------------------------------------------- sheets

void Prop_ToiletPaper::onEnable() {
    // The callback captures a Ref instead of the raw pointer, so if it runs after the sheet is
    // gone it finds null and does nothing.
    engine::Ref<Prop_ToiletPaper> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (Prop_ToiletPaper* sheet = self.get()) sheet->OnLevelFinishedLoading();
    });
}

void Prop_ToiletPaper::onDisable() {
    // Goes through the nullable current(), since a sheet can be disabled when there is no game
    // left to unsubscribe from.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

// Overwrites the old holder even with null, so a holder from the previous level is not kept;
// OnSelect then looks again.
void Prop_ToiletPaper::OnLevelFinishedLoading() { myToiletRollHolder = registryHolder(positionOfHolder); }

void Prop_ToiletPaper::OnSelect() {
    if (!inHolder) return;
    if (!myToiletRollHolder) myToiletRollHolder = registryHolder(positionOfHolder);
    ENV_ToiletRollHolder* holder = myToiletRollHolder.get();
    // With no holder or an empty one, inHolder stays true, so a later select can still dispense
    // this sheet once the holder is refilled.
    if (!holder || holder->empty) return;
    holder->DispenseSheetOfToiletPaper();
    showFirstSprite(gameObject());
    // Ends the sheet's link to the holder: further selects return at the top, so one sheet is
    // dispensed no more than once.
    inHolder = false;
}

void Prop_ToiletPaper::describe(engine::Describe<Prop_ToiletPaper>& d) {
    d.field("inHolder", &Prop_ToiletPaper::inHolder);
    d.field("myToiletRollHolder", &Prop_ToiletPaper::myToiletRollHolder);
    d.field("positionOfHolder", &Prop_ToiletPaper::positionOfHolder);
    d.op("OnSelect", &Prop_ToiletPaper::OnSelect);
    d.op("OnLevelFinishedLoading", &Prop_ToiletPaper::OnLevelFinishedLoading);
}

void Prop_KitchenPaper_Sheet::OnSelect() {
    if (!inHolder) return;
    // Unlike toilet paper, which picks among four registry slots, a kitchen sheet uses the single
    // shared holder instance.
    if (!myKitchenRollHolder) myKitchenRollHolder = ENV_KitchenRollHolder::instance;
    ENV_KitchenRollHolder* holder = myKitchenRollHolder.get();
    if (!holder || holder->empty) return;
    holder->DispenseSheetOfToiletPaper();
    showFirstSprite(gameObject());
    inHolder = false;
}

void Prop_KitchenPaper_Sheet::describe(engine::Describe<Prop_KitchenPaper_Sheet>& d) {
    d.field("inHolder", &Prop_KitchenPaper_Sheet::inHolder);
    d.field("myKitchenRollHolder", &Prop_KitchenPaper_Sheet::myKitchenRollHolder);
    d.op("OnSelect", &Prop_KitchenPaper_Sheet::OnSelect);
}

// ---------------------------------------------------------------- rolls

void Prop_KitchenPaper_Roll::OverHolder(bool overHolderBool, engine::Collider& otherCollider, bool holderIsEmpty) {
    // The holder is recorded on every call, also when the roll leaves it; the flag alone decides
    // whether a release uses it. Over a holder that still has paper, true && false gives false and
    // the roll stays loose.
    rollHolderReference = &otherCollider.gameObject();
    isOverEmptyKitchenRollHolder = overHolderBool && holderIsEmpty;
}

// Reached from Prop_Controller::HandOffChecks on release, after no paw took the roll. The roll is
// not placed in the holder: the whole prop is deactivated and the holder refills itself. If no
// holder component is found at or above the recorded object, nothing changes.
void Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder() {
    if (!isOverEmptyKitchenRollHolder) return;
    engine::GameObject* holderObject = rollHolderReference.get();
    ENV_KitchenRollHolder* holder = holderObject ? holderObject->getComponentInParent<ENV_KitchenRollHolder>() : nullptr;
    if (!holder) return;
    isOverEmptyKitchenRollHolder = false;
    propRoot(gameObject()).setActive(false);
    holder->ReplaceKitchenRoll();
}

void Prop_KitchenPaper_Roll::describe(engine::Describe<Prop_KitchenPaper_Roll>& d) {
    d.field("isOverEmptyKitchenRollHolder", &Prop_KitchenPaper_Roll::isOverEmptyKitchenRollHolder);
    d.field("rollHolderReference", &Prop_KitchenPaper_Roll::rollHolderReference);
    d.op("CheckIfRollSHouldGoInHolder", &Prop_KitchenPaper_Roll::CheckIfRollSHouldGoInHolder);
}

// ---------------------------------------------------------------- toiletries

void Prop_Toiletry::onCreate() {
    // Sets the count by type, replacing what the field held; a toilet paper roll keeps its own
    // value.
    if (thisToiletry == toiletryType::Perfume) numberOfUses = 2;
    else if (thisToiletry == toiletryType::Shampoo) numberOfUses = 3;
    if (!myPropController) myPropController = gameObject().getComponentInParent<Prop_Controller>();
}

void Prop_Toiletry::OverHolder(bool overHolderBool, engine::Collider& otherCollider, bool holderIsEmpty) {
    rollHolderReference = &otherCollider.gameObject();
    isOverEmptyToiletRollHolder = overHolderBool && holderIsEmpty;
}

// Same exchange as for the kitchen roll. The flag is cleared before the refill, so a second call
// does nothing until OverHolder sets it again.
void Prop_Toiletry::CheckIfRollSHouldGoInHolder() {
    if (!isOverEmptyToiletRollHolder) return;
    engine::GameObject* holderObject = rollHolderReference.get();
    ENV_ToiletRollHolder* holder = holderObject ? holderObject->getComponentInParent<ENV_ToiletRollHolder>() : nullptr;
    if (!holder) return;
    isOverEmptyToiletRollHolder = false;
    propRoot(gameObject()).setActive(false);
    holder->ReplaceToiletRoll();
}

// True sprays and spends a use; false, as sent on release, stops the scent and lays a used-up
// bottle down. With 2 uses, two sprays bring the count to 0, a third does nothing, and the next
// release tips the bottle over.
void Prop_Toiletry::SprayPerfume(bool sprayScent) {
    engine::ParticleSystem* scent = myParticleSystem.get();
    if (sprayScent) {
        // A use is spent only when there is a particle system to play.
        if (scent && numberOfUses > 0) {
            scent->play();
            --numberOfUses;
        }
        return;
    }
    if (scent) scent->stop();
    lieDownWhenUsedUp();
}

void Prop_Toiletry::lieDownWhenUsedUp() {
    // isEmpty also guards the turn below, which is added to the current rotation: without it a
    // second call would take the bottle from 90 to 180 degrees.
    if (numberOfUses > 0 || isEmpty) return;
    isEmpty = true;
    engine::GameObject& prop = propRoot(gameObject());
    prop.setLocalRotation(prop.localRotation() * engine::rotationZ(90.0f));
}

void Prop_Toiletry::onUpdate() {
    // The prop core stands every dropped prop upright; a used-up bottle goes back on its side.
    if (!isEmpty) return;
    Prop_Controller* controller = myPropController.get();
    // Left alone while dragged or in a paw, where the controller decides the rotation.
    if (!controller || controller->isSelected || controller->isChildedToDoll) return;
    engine::GameObject& prop = controller->gameObject();
    // The remainder folds whole turns away, so 90, 450 and -270 all give 0 and count as lying,
    // while an upright 0 gives -90 and is corrected. The tolerance avoids rewriting the rotation
    // every frame over rounding.
    if (std::abs(std::remainder(prop.localEulerAngles().z - 90.0f, 360.0f)) > 0.01f)
        prop.setLocalRotation(engine::rotationZ(90.0f));
}

void Prop_Toiletry::onContactBegin(engine::Collider& other) {
    if (thisToiletry != toiletryType::Shampoo || !other.compareTag("DollHead")) return;
    Doll_Head* head = other.gameObject().getComponent<Doll_Head>();
    Prop_Controller* controller = myPropController.get();
    // Only a bottle the player is holding washes hair, so one that falls past a head spends
    // nothing. Each new contact costs one use: 3 uses give three washes.
    if (!head || !controller || !controller->isSelected || numberOfUses <= 0) return;
    head->WashHair();
    --numberOfUses;
}

void Prop_Toiletry::onContactEnd(engine::Collider&) {
    // Leaving any collider, not just a head, lays an emptied bottle down. Rolls are excluded
    // because a count of 0 would otherwise tip them over too.
    if (thisToiletry == toiletryType::ToiletPaperRoll) return;
    lieDownWhenUsedUp();
}

void Prop_Toiletry::describe(engine::Describe<Prop_Toiletry>& d) {
    using T = Prop_Toiletry;
    d.field("thisToiletry", &T::thisToiletry);
    d.field("numberOfUses", &T::numberOfUses);
    d.field("isOverEmptyToiletRollHolder", &T::isOverEmptyToiletRollHolder);
    d.field("myPropController", &T::myPropController);
    d.field("myParticleSystem", &T::myParticleSystem);
    d.field("rollHolderReference", &T::rollHolderReference);
    d.field("isEmpty", &T::isEmpty);
    d.op("SprayPerfume", &T::SprayPerfume);
    d.op("CheckIfRollSHouldGoInHolder", &T::CheckIfRollSHouldGoInHolder);
}
