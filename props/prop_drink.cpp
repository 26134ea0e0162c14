/*
 * Moves liquid from bottles into glasses and from glasses into characters. When a bottle touches a
 * glass, the glass passes its fill state and collider to the bottle, which tips, gives up one unit
 * and calls back to fill the glass with its colour. When the contact ends, the glass has the
 * bottle turned upright. Drinking triggers an animation and can recolour the character or make it
 * sick, while hiding the liquid is a separate step. Pouring and drinking both depend on the prop
 * being held, which is read from the sorting layer of its draw group.
 */
#include "props/prop_drink.h"

#include "characters/doll_controller.h"
#include "characters/doll_head.h"
#include "characters/doll_mouth.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/usage_events.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>

namespace {

// A missing group counts as not held, so such a prop neither pours nor gets drunk.
bool isHeld(const engine::SortingGroup* group) { return group && group->sortingLayerName == "Selected"; }

engine::Color opaque(engine::Color c) {
    c.a = 1.0f;
    return c;
}

} // namespace

// ---------------------------------------------------------------- drinks

void Prop_Drink::onCreate() {
    engine::GameObject& self = gameObject();
    if (!mySortingGroup) mySortingGroup = self.getComponentInParent<engine::SortingGroup>();
    if (!myCollider) myCollider = self.getComponentInParent<engine::Collider>();
    // Brings the liquid sprite in line with the starting fill state; a takeaway cup has its
    // renderer left alone.
    if (!isTakeawayCup) UpdateDrinkPropAppearance(glassIsFull, liquidColor);
}

// When emptying, the colour argument is ignored and liquidColor keeps the last liquid. The fill
// state is stored even if there is no renderer to show it.
void Prop_Drink::UpdateDrinkPropAppearance(bool isGlassFull, engine::Color liquidInBottleColor) {
    glassIsFull = isGlassFull;
    engine::SpriteRenderer* liquid = mySpriteRenderer.get();
    if (!isGlassFull) {
        if (liquid) liquid->setEnabled(false);
        return;
    }
    liquidColor = liquidInBottleColor;
    if (liquid) {
        liquid->setEnabled(true);
        liquid->color = liquidInBottleColor;
    }
}

void Prop_Drink::OverMouth(engine::Collider& otherCollider) {
    engine::GameObject& mouth = otherCollider.gameObject();
    // Recorded before the checks below, so it is set even when nothing is drunk.
    dollReference = &mouth;
    if (!isHeld(mySortingGroup.get()) || otherCollider.compareTag("Owl")) return;
    Doll_Head* head = mouth.getComponentInParent<Doll_Head>();
    // A takeaway cup never runs out: it returns before the fill check and before any potion or
    // pathogen effect.
    if (isTakeawayCup) {
        if (engine::Animator* a = myAnimator.get()) a->setTrigger("DRINK");
        if (head) head->JustEaten();
        return;
    }
    if (!glassIsFull) return;
    if (engine::Animator* a = myAnimator.get()) a->setTrigger("DRINK");
    // Cleared at once so that another mouth contact can't drink the same glass twice. The liquid
    // sprite stays visible until UpdateDrinkPropAppearance is called with false, as DrinkFromProp
    // does.
    glassIsFull = false;
    if (head) head->JustEaten();
    Doll_Controller* character = mouth.getComponentInParent<Doll_Controller>();
    if (isPotion && character) character->ChangeFurColour(opaque(potionColor));
    // Independent of isPotion: a drink with both flags changes fur and face, each in potionColor.
    if (isPathogen) {
        if (character) character->ChangeFaceColour(opaque(potionColor));
        if (auto* m = mouth.getComponent<Doll_Mouth>()) m->GetSick();
    }
}

// Passes the glass's own collider rather than the bottle's, because OverGlass searches from it for
// the drink to fill.
void Prop_Drink::onContactBegin(engine::Collider& other) {
    if (!pours() || !other.compareTag("Bottle") || !myCollider) return;
    if (auto* bottle = other.gameObject().getComponentInChildren<Prop_Bottle>()) bottle->OverGlass(glassIsFull, *myCollider);
}

// Runs whether or not anything was poured; a bottle that is already upright just turns to where it
// is.
void Prop_Drink::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("Bottle")) return;
    if (auto* bottle = other.gameObject().getComponentInChildren<Prop_Bottle>()) bottle->TiltTo(0.5f, 0.0f);
}

void Prop_Drink::describe(engine::Describe<Prop_Drink>& d) {
    using D = Prop_Drink;
    d.field("isTakeawayCup", &D::isTakeawayCup);
    d.field("isPotion", &D::isPotion);
    d.field("isPathogen", &D::isPathogen);
    d.field("potionColor", &D::potionColor);
    d.field("mySpriteRenderer", &D::mySpriteRenderer);
    d.field("mySortingGroup", &D::mySortingGroup);
    d.field("myAnimator", &D::myAnimator);
    d.field("myCollider", &D::myCollider);
    d.field("glassIsFull", &D::glassIsFull);
    d.field("liquidColor", &D::liquidColor);
    d.field("dollReference", &D::dollReference);
}

// Hides the liquid left on show by OverMouth.
void Prop_DrinkController::DrinkFromProp() {
    if (Prop_Drink* drink = myDrink.get()) drink->UpdateDrinkPropAppearance(false, drink->liquidColor);
}

void Prop_DrinkController::describe(engine::Describe<Prop_DrinkController>& d) {
    d.field("myDrink", &Prop_DrinkController::myDrink);
    d.op("DrinkFromProp", &Prop_DrinkController::DrinkFromProp);
}

// ---------------------------------------------------------------- bottles

void Prop_Bottle::onCreate() {
    if (!mySortingGroup) mySortingGroup = gameObject().getComponentInParent<engine::SortingGroup>();
    // Also reports bottle_empty for a bottle created with no units.
    updateAppearance();
}

void Prop_Bottle::updateAppearance() {
    engine::SpriteRenderer* contents = contentsSpriteRenderer.get();
    // Both places that take a unit return early at zero, so using up the last unit reports this
    // once.
    if (unitsInBottle == 0) engine::usageEvent("bottle_empty", {{"bottle", gameObject().name()}});
    if (!contents) return;
    // Only 2 and 1 have a picture; any other count hides the contents.
    if (unitsInBottle == 2 || unitsInBottle == 1) {
        contents->setEnabled(true);
        contents->sprite = unitsInBottle == 2 ? FullBottleImage : HalfBottleImage;
    } else {
        contents->setEnabled(false);
    }
}

// Pours one unit into an empty glass. A held bottle with 2 units tips to 45 degrees, drops to 1,
// shows the half image and fills the glass; a full glass or an empty bottle changes nothing but
// glassReference.
void Prop_Bottle::OverGlass(bool isGlassFull, engine::Collider& otherCollider) {
    if (!isHeld(mySortingGroup.get())) return;
    glassReference = &otherCollider.gameObject();
    if (unitsInBottle <= 0 || isGlassFull) return;
    if (engine::AudioSource* audio = myAudioSource.get()) audio->play();
    TiltTo(0.5f, 45.0f);
    --unitsInBottle;
    updateAppearance();
    engine::GameObject& glass = otherCollider.gameObject();
    // The drink may sit on the collider's object, below it or above it, since a Prop_Drink can
    // itself take its collider from a parent.
    Prop_Drink* drink = glass.getComponent<Prop_Drink>();
    if (!drink) drink = glass.getComponentInChildren<Prop_Drink>();
    if (!drink) drink = glass.getComponentInParent<Prop_Drink>();
    if (drink) drink->UpdateDrinkPropAppearance(true, liquidColor);
}

// The running tilt is stopped first, otherwise two sequences would write the rotation in the same
// frames. The new one starts from the angle reached so far.
void Prop_Bottle::TiltTo(float overTime, float targetRotation) {
    tilt_.stop();
    tilt_ = startSequence(RotateBottle(overTime, targetRotation));
}

engine::Sequence Prop_Bottle::RotateBottle(float overTime, float targetRotation) {
    engine::GameObject& self = gameObject();
    const double start = engine::time().time;
    // From 315 to a target of 0 the difference is -315, whose remainder by 360 is 45, so the
    // bottle turns on through 45 degrees instead of back through 315. Halfway through it stands at
    // 337.5.
    const float from = self.localEulerAngles().z;
    // Along the shorter way round.
    const float turn = std::remainder(targetRotation - from, 360.0f);
    while (engine::time().time < start + overTime) {
        const float t = static_cast<float>((engine::time().time - start) / overTime);
        self.setLocalRotation(engine::rotationZ(from + turn * t));
        co_await engine::nextFrame();
    }
    // Inside the loop t stays below 1, so this sets the exact end angle. With overTime at 0 the
    // loop is skipped, avoiding the division, and the bottle snaps here.
    self.setLocalRotation(engine::rotationZ(targetRotation));
}

void Prop_Bottle::LayBottleOnSide() {
    if (unitsInBottle > 0) return;
    engine::GameObject& self = gameObject();
    // Turns a quarter clockwise relative to the current rotation, not to a fixed angle.
    self.setLocalRotation(self.localRotation() * engine::rotationZ(-90.0f));
}

void Prop_Bottle::StopPouring() { TiltTo(0.5f, 0.0f); }

// Uses up a unit without a glass, sound or tilt.
void Prop_Bottle::RemoveUnitFromBottle() {
    if (unitsInBottle <= 0) return;
    --unitsInBottle;
    updateAppearance();
}

void Prop_Bottle::describe(engine::Describe<Prop_Bottle>& d) {
    using B = Prop_Bottle;
    d.field("isHairDye", &B::isHairDye);
    d.field("unitsInBottle", &B::unitsInBottle);
    d.field("liquidColor", &B::liquidColor);
    d.field("glassReference", &B::glassReference);
    d.field("contentsSpriteRenderer", &B::contentsSpriteRenderer);
    d.field("mySortingGroup", &B::mySortingGroup);
    d.field("myAnimator", &B::myAnimator);
    d.field("myAudioSource", &B::myAudioSource);
    d.field("HalfBottleImage", &B::HalfBottleImage);
    d.field("FullBottleImage", &B::FullBottleImage);
    d.op("LayBottleOnSide", &B::LayBottleOnSide);
    d.op("StopPouring", &B::StopPouring);
    d.op("RemoveUnitFromBottle", &B::RemoveUnitFromBottle);
}
