/*
 * Bends and straightens a character's arm together with its sleeve, and keeps the arm's and the
 * character's record of what the paw holds. UpdateHoldingStatus writes the character's flags for
 * this side, and onEnable reads them back to restore the pose. Pose changes run through BendArm,
 * which has the sleeve redraw itself and then redraws the fur. The sleeve reads armIsBent from the
 * arm and writes currentOutfitIndex back to it.
 */
#include "characters/doll_arm.h"

#include "characters/doll_controller.h"
#include "characters/outfit_catalogue.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "state/persistence.h"

void Doll_Arm::describe(engine::Describe<Doll_Arm>& d) {
    d.field("mySortingGroup", &Doll_Arm::mySortingGroup);
    d.field("thisArm", &Doll_Arm::thisArm);
    d.field("armIsBent", &Doll_Arm::armIsBent);
    d.field("currentlyHoldingProp", &Doll_Arm::currentlyHoldingProp);
    d.field("isPropUnpurchased", &Doll_Arm::isPropUnpurchased);
    d.field("mySpriteRenderer", &Doll_Arm::mySpriteRenderer);
    d.field("mySleeve", &Doll_Arm::mySleeve);
    d.field("myDollController", &Doll_Arm::myDollController);
    d.field("straightArmFur", &Doll_Arm::straightArmFur);
    d.field("bentArmFur", &Doll_Arm::bentArmFur);
    d.field("currentOutfitIndex", &Doll_Arm::currentOutfitIndex);
    d.field("itemBeingHeld", &Doll_Arm::itemBeingHeld);
    d.op("UpdateHoldingStatus", &Doll_Arm::UpdateHoldingStatus);
    d.op("BendArm", &Doll_Arm::BendArm);
    d.op("RemoveArmOutfit", &Doll_Arm::RemoveArmOutfit);
}

void Doll_Arm::onCreate() {
    myDollController = gameObject().getComponentInParent<Doll_Controller>();
    // References already set are kept; the search only fills empty ones.
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (!mySleeve) mySleeve = gameObject().getComponentInChildren<Doll_Sleeve>(true);
}

void Doll_Arm::onEnable() {
    // A character shown again after a scene change keeps the arms it held props in bent.
    if (!PERSISTENCE::instance) return;
    if (!myDollController) {
        engine::log("Doll_Arm on " + gameObject().path() + ": no Doll_Controller among its parents");
        return;
    }
    // Only the pose is restored here; currentlyHoldingProp and itemBeingHeld keep their values.
    BendArm(thisArm == side::left ? myDollController->holdingPropInLeftPaw
                                  : myDollController->holdingPropInRightPaw);
}

void Doll_Arm::BendArm(bool hasBeenBent) {
    // The pose is stored first because both the sleeve and RemoveArmOutfit choose their sprite by
    // it. Passing the current index to the sleeve changes its pose but not its outfit.
    armIsBent = hasBeenBent;
    if (mySleeve) mySleeve->ChangeArmOutfit(currentOutfitIndex);
    RemoveArmOutfit();
}

void Doll_Arm::RemoveArmOutfit() {
    const engine::Asset<engine::Sprite>& fur = armIsBent ? bentArmFur : straightArmFur;
    // With a renderer or sprite lacking, the arm keeps its last picture. If both are lacking, the
    // message names the renderer.
    if (!mySpriteRenderer || !fur) {
        engine::log("Doll_Arm on " + gameObject().path() + ": " +
                    (mySpriteRenderer ? (armIsBent ? "bentArmFur" : "straightArmFur") : "mySpriteRenderer") +
                    " is not set");
        return;
    }
    mySpriteRenderer->sprite = fur;
}

void Doll_Arm::UpdateHoldingStatus(bool isHoldingProp) {
    // The arm's own flag is set before the controller check, so it changes even when there is no
    // character to tell.
    currentlyHoldingProp = isHoldingProp;
    if (!myDollController) {
        engine::log("Doll_Arm on " + gameObject().path() + ": no Doll_Controller among its parents");
        return;
    }
    Doll_Controller& c = *myDollController;
    // These are references into the controller, so the assignments below change the character's
    // flags for this paw.
    bool& holding = thisArm == side::left ? c.holdingPropInLeftPaw : c.holdingPropInRightPaw;
    bool& unpurchased = thisArm == side::left ? c.unpurchasedPropInLeftPaw : c.unpurchasedPropInRightPaw;
    if (isHoldingProp) {
        holding = true;
        // isPropUnpurchased has to be set before this call. A call with true can raise the
        // character's flag but does not lower it; that takes a call with false.
        if (isPropUnpurchased) unpurchased = true;
    } else {
        holding = false;
        unpurchased = false;
    }
}

void Doll_Arm::onContactEnd(engine::Collider& other) {
    if (other.compareTag("Costume") || other.compareTag("Trolley")) return;
    // While a prop is held, only the end of contact with that very prop counts. An empty paw goes
    // on to the reset whichever other object leaves.
    if (&other.gameObject() != itemBeingHeld.get() && currentlyHoldingProp) return;
    // The character's own holding flags are UpdateHoldingStatus's business.
    BendArm(false);
    currentlyHoldingProp = false;
    isPropUnpurchased = false;
    itemBeingHeld = nullptr;
}

// ---- Sleeve ----

void Doll_Sleeve::describe(engine::Describe<Doll_Sleeve>& d) {
    d.field("myArm", &Doll_Sleeve::myArm);
    d.field("mySpriteRenderer", &Doll_Sleeve::mySpriteRenderer);
    d.op("ChangeArmOutfit", &Doll_Sleeve::ChangeArmOutfit);
}

void Doll_Sleeve::onCreate() {
    if (!myArm) myArm = gameObject().getComponentInParent<Doll_Arm>();
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void Doll_Sleeve::ChangeArmOutfit(int toCostumeIndex) {
    // Repeating this is harmless, since onCreate fills only references that are still empty.
    onCreate(); // the arm may ask before this sleeve was created
    // Without a registry there is no catalogue to dress from; the body reports that once,
    // the arms would repeat it at every contact (and while the game shuts down).
    if (!PERSISTENCE::instance) return;
    const std::string who = "Doll_Sleeve on " + gameObject().path();
    if (!myArm || !mySpriteRenderer) {
        engine::log(who + ": " + (myArm ? "mySpriteRenderer" : "myArm") + " is not set");
        return;
    }
    const std::optional<OutfitEntry> outfit = findOutfit(toCostumeIndex, who);
    // An unknown index leaves both the sleeve's sprite and the arm's recorded outfit unchanged, so
    // the two stay in step.
    if (!outfit) return;
    mySpriteRenderer->sprite = myArm->armIsBent ? outfit->bentArm : outfit->straightArm;
    myArm->currentOutfitIndex = toCostumeIndex;
}
