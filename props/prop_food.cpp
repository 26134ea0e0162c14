// Food, pizza slices, candies and frying pans. Paper and toiletries are in
// prop_paper.cpp, drinks and bottles in prop_drink.cpp.
#include "props/prop_food.h"

#include "characters/doll_arm.h"
#include "characters/doll_head.h"
#include "characters/doll_mouth.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/core/usage_events.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "environment/machine_kitchen_hob.h"
#include "props/prop_controller.h"
#include "props/prop_pizza_box.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <algorithm>

namespace {

// Looks the prop up by address first, so registering the same object twice leaves one entry. With
// no registry alive the call does nothing.
void addToAllProps(engine::GameObject& prop) {
    PERSIST_PROPS* list = PERSIST_PROPS::instance.get();
    if (!list) return;
    const bool listed = std::any_of(list->allProps.begin(), list->allProps.end(),
                                    [&](const engine::Ref<engine::GameObject>& p) { return p.get() == &prop; });
    if (!listed) list->allProps.emplace_back(&prop);
}

// Enables just the first sprite renderer the search returns; further ones on the object keep their
// state.
void showFirstSprite(engine::GameObject& o) {
    if (auto* sprite = o.getComponentInChildren<engine::SpriteRenderer>(true)) sprite->setEnabled(true);
}

} // namespace

// ---------------------------------------------------------------- eating

void Prop_Food::onCreate() {
    if (!myPropController) myPropController = gameObject().getComponentInParent<Prop_Controller>();
}

// The mouth object is stored on leaving as well as on entering, so a set dollReference does not
// mean the food is over a mouth. OnTouchEnded goes by isOverMouth for that.
void Prop_Food::OverMouth(bool overMouthBool, engine::Collider& otherCollider) {
    dollReference = &otherCollider.gameObject();
    isOverMouth = overMouthBool;
}

// Eats only if the last report from a mouth was an entry. The flag is cleared before anything else
// happens, the prop is then freed from a paw and hidden, and the mouth and head react last.
void Prop_Food::OnTouchEnded() {
    if (!isOverMouth) return;
    engine::GameObject* mouthObject = dollReference.get();
    isOverMouth = false;
    engine::GameObject* prop = nullptr;
    // Without a controller, prop can end up null when the food has no parent or no grandparent.
    // The event then carries the food's own name and nothing is hidden, but the mouth still
    // reacts.
    if (Prop_Controller* controller = myPropController.get()) prop = &controller->gameObject();
    else if (engine::GameObject* parent = gameObject().parent()) prop = parent->parent();
    engine::usageEvent("food_eaten", {{"prop", prop ? prop->name() : gameObject().name()}, {"medication", isMedication}});
    if (prop) {
        // Let go over a paw and the mouth at once: the paw took it first, and is free again.
        engine::GameObject* holder = prop->parent();
        // The paw is released before the prop is hidden; otherwise it would go on counting as
        // holding an object that is no longer active.
        if (holder && holder->compareTag("DollArm")) {
            if (auto* arm = holder->getComponent<Doll_Arm>()) arm->UpdateHoldingStatus(false);
            if (Prop_Controller* controller = myPropController.get()) {
                controller->isChildedToDoll = false;
                if (controller->Props) prop->setParent(controller->Props.get(), true);
            }
        }
        prop->setActive(false);
    }
    // The mouth may be gone by now. The food is already hidden at this point, so only the reaction
    // is skipped.
    if (!mouthObject) return;
    if (auto* mouth = mouthObject->getComponent<Doll_Mouth>()) {
        if (isMedication) mouth->EatMedication();
        else mouth->EatSomething();
    }
    // Looked up from the mouth object upwards and independently of Doll_Mouth, so the head is told
    // even if the mouth component is absent.
    if (auto* head = mouthObject->getComponentInParent<Doll_Head>()) head->JustEaten();
}

void Prop_Food::describe(engine::Describe<Prop_Food>& d) {
    d.field("isMedication", &Prop_Food::isMedication);
    d.field("isOverMouth", &Prop_Food::isOverMouth);
    d.field("myPropController", &Prop_Food::myPropController);
    d.field("dollReference", &Prop_Food::dollReference);
    d.op("OnTouchEnded", &Prop_Food::OnTouchEnded);
}

// ---------------------------------------------------------------- pizza slices

void Prop_Food_PizzaSlice::onCreate() {
    if (!PizzaBox) PizzaBox = gameObject().getComponentInParent<Prop_PizzaBox_Open>();
    if (!myBoxCollider2D) myBoxCollider2D = gameObject().getComponent<engine::BoxCollider2D>();
}

// The callback holds a Ref and checks it on each call, so an event that arrives after the slice is
// gone does nothing. The returned id is kept for onDisable to unsubscribe with.
void Prop_Food_PizzaSlice::onEnable() {
    engine::Ref<Prop_Food_PizzaSlice> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (Prop_Food_PizzaSlice* slice = self.get()) slice->OnLevelFinishedLoading();
    });
}

void Prop_Food_PizzaSlice::onDisable() {
    // The game object itself may no longer exist when the slice is disabled, and then there is
    // nothing to unsubscribe from.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

// The collider ends up enabled even if it was off before the scene load.
void Prop_Food_PizzaSlice::OnLevelFinishedLoading() {
    engine::BoxCollider2D* collider = myBoxCollider2D.get();
    if (!collider) return;
    collider->setEnabled(false);
    collider->setEnabled(true);
}

// Runs once per slice, guarded by inPizzaBox. The first half takes a serving from the box and
// leaves a copy if more remain; the second half marks this slice as taken. A slice with no box, or
// with an empty one, skips the first half but is still registered, shown and released.
void Prop_Food_PizzaSlice::SelectPortion() {
    if (!inPizzaBox) return;
    engine::GameObject& self = gameObject();
    if (!PizzaBox) PizzaBox = self.getComponentInParent<Prop_PizzaBox_Open>();
    if (Prop_PizzaBox_Open* box = PizzaBox.get(); box && box->numberOfServings > 0) {
        box->RemovePortion();
        // The count is read again after RemovePortion, so if that call brings it from 1 to 0 no
        // copy is left behind.
        if (box->numberOfServings > 0) {
            // The copy is made while this slice still counts as in the box.
            engine::GameObject& root = myPropController() ? myPropController()->gameObject() : self;
            // The whole prop root is copied, not just the slice object, so the copy brings its own
            // controller. It keeps inPizzaBox true and can therefore be selected in its turn.
            if (engine::GameObject* copy = engine::game().instantiate(root, &box->gameObject())) {
                copy->setLocalPosition({0.0f, 0.0f, 0.0f});
                if (auto* controller = copy->getComponent<Prop_Controller>()) controller->cupboardCount = 0;
                clonedPortion = copy;
            }
        }
    }
    // Only the slice being taken is registered here; the copy waiting in the box gets its entry
    // when it is selected itself.
    if (Prop_Controller* controller = myPropController()) addToAllProps(controller->gameObject());
    else addToAllProps(self);
    showFirstSprite(self);
    inPizzaBox = false;
    if (Prop_Controller* controller = myPropController()) controller->boolFlag = false;
}

// Works from the stored PizzaBox reference, because a slice that has been moved out of the box can
// no longer find it among its parents.
void Prop_Food_PizzaSlice::CheckIfLastPortion() {
    if (Prop_PizzaBox_Open* box = PizzaBox.get()) box->CheckIfPizzaIsFinished();
}

// Searched afresh on each call and may be null; SelectPortion then treats the slice's own object
// as the prop.
Prop_Controller* Prop_Food_PizzaSlice::myPropController() const {
    return gameObject().getComponentInParent<Prop_Controller>();
}

void Prop_Food_PizzaSlice::describe(engine::Describe<Prop_Food_PizzaSlice>& d) {
    d.field("PizzaBox", &Prop_Food_PizzaSlice::PizzaBox);
    d.field("inPizzaBox", &Prop_Food_PizzaSlice::inPizzaBox);
    d.field("clonedPortion", &Prop_Food_PizzaSlice::clonedPortion);
    d.field("myBoxCollider2D", &Prop_Food_PizzaSlice::myBoxCollider2D);
    d.op("SelectPortion", &Prop_Food_PizzaSlice::SelectPortion);
    d.op("CheckIfLastPortion", &Prop_Food_PizzaSlice::CheckIfLastPortion);
}

// ---------------------------------------------------------------- candies

void Prop_Candy::onCreate() {
    spawnLocation = gameObject().position();
    oneUse = true;
}

// Only the first call has an effect. The copy is made before this candy's sprite, oneUse and unit
// collider are changed, so it starts out as an untaken candy that can leave a copy of its own.
void Prop_Candy::OnSelect() {
    if (!oneUse) return;
    engine::GameObject& self = gameObject();
    Prop_Controller* controller = self.getComponentInParent<Prop_Controller>();
    engine::GameObject& prop = controller ? controller->gameObject() : self;
    engine::GameObject* parent = nullptr;
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) parent = registry->PropsParent.get();
    // The copy appears where the prop is at this moment, not at spawnLocation, so the call has to
    // come before the candy is dragged away. Without a registry parent it joins the candy's
    // present parent.
    engine::GameObject* copy = engine::instantiate(prop, prop.position(), prop.rotation(), parent ? parent : prop.parent());
    if (copy) {
        if (auto* group = copy->getComponentInChildren<engine::SortingGroup>(true)) group->sortingLayerName = "Props";
        if (auto* copied = copy->getComponent<Prop_Controller>()) {
            copied->propIsOnLevel = engine::activeSceneIndex();
            // A fresh candy at rest, not a second one held by the finger.
            copied->isSelected = false;
            // Without a controller there is no recorded size, and the copy keeps the scale the
            // candy has now.
            if (controller) copy->setLocalScale(controller->OriginalScale);
        }
        addToAllProps(*copy);
        newCandy = copy;
    }
    showFirstSprite(self);
    oneUse = false;
    if (hasInUnitCollider)
        if (engine::Collider* unit = inUnitCollider.get()) unit->setEnabled(false);
}

void Prop_Candy::describe(engine::Describe<Prop_Candy>& d) {
    d.field("oneUse", &Prop_Candy::oneUse);
    d.field("hasInUnitCollider", &Prop_Candy::hasInUnitCollider);
    d.field("inUnitCollider", &Prop_Candy::inUnitCollider);
    d.field("spawnLocation", &Prop_Candy::spawnLocation);
    d.field("newCandy", &Prop_Candy::newCandy);
    d.op("OnSelect", &Prop_Candy::OnSelect);
}

// ---------------------------------------------------------------- frying pan

void Prop_FryingPan::onCreate() {
    if (!myParticleSystem) myParticleSystem = gameObject().getComponentInChildren<engine::ParticleSystem>(true);
    if (!mySortingGroup) mySortingGroup = gameObject().getComponentInChildren<engine::SortingGroup>(true);
}

// Both events share one handler, since ActivateBurners reads the state from the pan's own hob
// instead of relying on which event was raised.
void Prop_FryingPan::onEnable() {
    engine::Ref<Prop_FryingPan> self(this);
    auto hear = [self] {
        if (Prop_FryingPan* pan = self.get()) pan->ActivateBurners();
    };
    onBurners_ = Machine_Kitchen_Hob::OnActivateBurners.subscribe(hear);
    offBurners_ = Machine_Kitchen_Hob::OnDeactivateBurners.subscribe(hear);
}

// The events belong to the hob class and not to one hob, so without this a disabled pan would go
// on reacting to them.
void Prop_FryingPan::onDisable() {
    Machine_Kitchen_Hob::OnActivateBurners.unsubscribe(onBurners_);
    Machine_Kitchen_Hob::OnDeactivateBurners.unsubscribe(offBurners_);
    onBurners_ = offBurners_ = 0;
}

// If the pan stands on a lit hob and another hob is switched off, myHob is still on and the sizzle
// keeps playing. With no hob under the pan, hobIsOn keeps its value, which is false after
// onContactEnd, so the sizzle is stopped. The hob must have updated isOn before it raises the
// event.
void Prop_FryingPan::ActivateBurners() {
    if (Machine_Kitchen_Hob* hob = myHob.get()) hobIsOn = hob->isOn;
    if (engine::ParticleSystem* sizzle = myParticleSystem.get()) {
        if (hobIsOn) sizzle->play();
        else sizzle->stop();
    }
}

void Prop_FryingPan::onContactBegin(engine::Collider& other) {
    if (!other.compareTag("Hob")) return;
    // The tagged collider may sit below the hob component or above it, so parents are tried first
    // and then children. If neither has one, the pan counts as over a hob that is off.
    Machine_Kitchen_Hob* hob = other.gameObject().getComponentInParent<Machine_Kitchen_Hob>();
    if (!hob) hob = other.gameObject().getComponentInChildren<Machine_Kitchen_Hob>();
    isOverHob = true;
    myHob = hob;
    hobIsOn = hob && hob->isOn;
    if (hobIsOn)
        if (engine::ParticleSystem* sizzle = myParticleSystem.get()) sizzle->play();
}

void Prop_FryingPan::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("Hob")) return;
    isOverHob = false;
    hobIsOn = false;
    if (engine::ParticleSystem* sizzle = myParticleSystem.get()) sizzle->stop();
    // With the reference cleared, a later burner event cannot set hobIsOn back to true for a pan
    // that has left.
    myHob.reset();
}

void Prop_FryingPan::describe(engine::Describe<Prop_FryingPan>& d) {
    d.field("isOverHob", &Prop_FryingPan::isOverHob);
    d.field("hobIsOn", &Prop_FryingPan::hobIsOn);
    d.field("myParticleSystem", &Prop_FryingPan::myParticleSystem);
    d.field("mySortingGroup", &Prop_FryingPan::mySortingGroup);
    d.field("myHob", &Prop_FryingPan::myHob);
    d.op("ActivateBurners", &Prop_FryingPan::ActivateBurners);
}
