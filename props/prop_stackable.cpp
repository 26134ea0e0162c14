// Prop_Stackable: props the scene data stacks on one another come apart when
// the upper one is picked up.
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"

namespace {
// Accepts null, so a reference whose object is gone can be passed straight in.
Prop_Stackable* stackableOf(engine::GameObject* o) { return o ? o->getComponentInParent<Prop_Stackable>() : nullptr; }
} // namespace

void Prop_Stackable::onCreate() {
    engine::GameObject& self = gameObject();
    if (auto* pc = self.getComponentInParent<Prop_Controller>()) myPropController = pc;
    if (auto* group = self.getComponentInParent<engine::SortingGroup>()) mySortingGroup = group;
    // A stack written without naming the prop underneath: the prop this one's root sits in.
    if (isStacked && !otherPropGO && myPropController) {
        engine::GameObject* root = &myPropController->gameObject();
        // The search starts above the root, because starting at the root itself would find this
        // prop's own controller again.
        if (engine::GameObject* up = root->parent())
            if (auto* below = up->getComponentInParent<Prop_Controller>())
                if (auto* s = below->gameObject().getComponentInChildren<Prop_Stackable>(true))
                    otherPropGO = &s->gameObject();
    }
}

void Prop_Stackable::onContactBegin(engine::Collider& other) {
    if (isStacked || !canStackOnOtherProps) return;
    Prop_Stackable* target = stackableOf(&other.gameObject());
    // A prop carries one other at a time: a target with hasStackedProp set is turned away.
    if (!target || target == this || !target->canBeStackedOn || target->hasStackedProp) return;
    // Its own prop's colliders do not count.
    if (target->myPropController && target->myPropController == myPropController) return;
    // Contact only notes a candidate; isStacked and the target's hasStackedProp are not set here.
    overProp = true;
    // This is the touched collider's own object, which may be a child of the stackable one.
    // onContactEnd compares against the same object, and stackableOf climbs from it to the
    // component.
    otherPropGO = &other.gameObject();
}

void Prop_Stackable::onContactEnd(engine::Collider& other) {
    if (!otherPropGO || &other.gameObject() != otherPropGO.get()) return;
    // The partner is forgotten only while this prop is selected; a contact that ends at another
    // time keeps the link.
    if (!myPropController || !myPropController->isSelected) return;
    overProp = false;
    if (auto* target = stackableOf(otherPropGO.get())) target->hasStackedProp = false;
    otherPropGO.reset();
    if (auto* group = mySortingGroup.get()) group->setEnabled(true);
}

void Prop_Stackable::UnStackProp() {
    if (!isStacked || !otherPropGO) return;
    // Frees the prop below; while its flag is set, onContactBegin refuses it as a target for
    // others.
    if (auto* below = stackableOf(otherPropGO.get())) below->hasStackedProp = false;
    // The pick-up then puts the root under the props root.
    if (myPropController) myPropController->gameObject().setParent(nullptr, true);
    // otherPropGO stays set on purpose of the next step: when the colliders part during the carry,
    // onContactEnd still recognises the partner and clears it.
    isStacked = false;
    if (auto* group = mySortingGroup.get()) group->setEnabled(true);
}

void Prop_Stackable::describe(engine::Describe<Prop_Stackable>& d) {
    d.field("canBeStackedOn", &Prop_Stackable::canBeStackedOn);
    d.field("canStackOnOtherProps", &Prop_Stackable::canStackOnOtherProps);
    d.field("overProp", &Prop_Stackable::overProp);
    d.field("isStacked", &Prop_Stackable::isStacked);
    d.field("hasStackedProp", &Prop_Stackable::hasStackedProp);
    d.field("otherPropGO", &Prop_Stackable::otherPropGO);
    d.field("myPropController", &Prop_Stackable::myPropController);
    d.field("mySortingGroup", &Prop_Stackable::mySortingGroup);
    d.op("UnStackProp", &Prop_Stackable::UnStackProp);
}
