/*
 * Draws a character's torso for its pose and outfit, and passes outfit changes on to cape, fur
 * layer, arms and head. Two paths lead to the sprites: ChangeBodyOutfit applies a new catalogue
 * entry directly, while the first frame and DollHasBeenSeated go through showPose, which picks
 * outfit or plain fur by isWearingCostume. Both depend on isSitting, so it is set before anything
 * is drawn. Sleeves are redrawn through each arm's Doll_Sleeve, which takes the bend from its own
 * arm.
 */
#include "characters/doll_body.h"

#include "characters/doll_arm.h"
#include "characters/doll_controller.h"
#include "characters/doll_head.h"
#include "characters/outfit_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Null covers both an unset reference and an object without a Doll_Arm, so callers need one test.
Doll_Arm* armOf(const engine::Ref<engine::GameObject>& arm) { return arm ? arm->getComponent<Doll_Arm>() : nullptr; }

} // namespace

void Doll_Body::describe(engine::Describe<Doll_Body>& d) {
    d.field("isShowingFur", &Doll_Body::isShowingFur);
    d.field("isWearingCape", &Doll_Body::isWearingCape);
    d.field("isWearingCast", &Doll_Body::isWearingCast);
    d.field("isStandingOnFloor", &Doll_Body::isStandingOnFloor);
    d.field("floorYposition", &Doll_Body::floorYposition);
    d.field("isSitting", &Doll_Body::isSitting);
    d.field("isWearingCostume", &Doll_Body::isWearingCostume);
    d.field("mySpriteRenderer", &Doll_Body::mySpriteRenderer);
    d.field("myParticleSystem", &Doll_Body::myParticleSystem);
    d.field("myAudioSource", &Doll_Body::myAudioSource);
    d.field("myLeftArm", &Doll_Body::myLeftArm);
    d.field("myRightArm", &Doll_Body::myRightArm);
    d.field("myHead", &Doll_Body::myHead);
    d.field("myBodySpriteRenderer", &Doll_Body::myBodySpriteRenderer);
    d.field("bodyFurStanding", &Doll_Body::bodyFurStanding);
    d.field("bodyFurSitting", &Doll_Body::bodyFurSitting);
    d.field("myCapeSpriteRenderer", &Doll_Body::myCapeSpriteRenderer);
    d.field("currentOutfitIndex", &Doll_Body::currentOutfitIndex);
    d.op("DollHasBeenSeated", &Doll_Body::DollHasBeenSeated);
    d.op("ChangeBodyOutfit", &Doll_Body::ChangeBodyOutfit);
}

void Doll_Body::onFirstFrame() {
    if (const Doll_Controller* character = gameObject().getComponentInParent<Doll_Controller>()) {
        // The pose is read before wearFlagsOf runs, because that picks the sitting or standing fur
        // by it. Without a controller, the body's own values stand.
        isSitting = character->OnChair;
        // The character hands its outfit over on its own first frame too; reading it here
        // does not depend on which of the two runs first.
        currentOutfitIndex = character->currentCostume;
    }
    // The worn outfit's fur, cape and cast flags come from the catalogue from the start, so
    // the first pose change keeps the fur behind an outfit that shows it.
    if (isWearingCostume)
        if (const auto outfit = findOutfit(currentOutfitIndex, "Doll_Body on " + gameObject().path())) wearFlagsOf(*outfit);
    showPose();
}

void Doll_Body::wearFlagsOf(const OutfitEntry& outfit) {
    isShowingFur = outfit.showsFur;
    isWearingCape = outfit.hasCape;
    isWearingCast = outfit.isCast;
    // This works both ways: a cast hides the right arm, and the next outfit that is not a cast
    // brings it back.
    if (myRightArm) myRightArm->setActive(!isWearingCast);
    if (myCapeSpriteRenderer)
        myCapeSpriteRenderer->sprite = isWearingCape ? outfit.cape : engine::Asset<engine::Sprite>();
    if (myBodySpriteRenderer) {
        // An outfit that hides the fur only disables this renderer. Its sprite may then be of an
        // old pose, so it is chosen again whenever the fur is shown.
        myBodySpriteRenderer->setEnabled(isShowingFur);
        if (isShowingFur) myBodySpriteRenderer->sprite = isSitting ? bodyFurSitting : bodyFurStanding;
    }
}

void Doll_Body::DollHasBeenSeated(bool hasBeenSeated) {
    isSitting = hasBeenSeated;
    // Cleared for standing up as well as sitting down.
    isStandingOnFloor = false;
    // The fur layer behind an outfit has to follow the pose here, since showPose sets only the
    // main sprite and the arms.
    if (isWearingCostume && myBodySpriteRenderer) {
        myBodySpriteRenderer->setEnabled(isShowingFur);
        if (isShowingFur) myBodySpriteRenderer->sprite = isSitting ? bodyFurSitting : bodyFurStanding;
    }
    showPose();
}

void Doll_Body::ChangeBodyOutfit(int toCostumeIndex) {
    const std::optional<OutfitEntry> outfit = findOutfit(toCostumeIndex, "Doll_Body on " + gameObject().path());
    // An unknown index returns before the effects, so nothing plays and the old outfit stays on.
    if (!outfit) return;
    if (myParticleSystem) myParticleSystem->play();
    if (myAudioSource) myAudioSource->play();
    if (Doll_Head* head = myHead ? myHead->getComponent<Doll_Head>() : nullptr) head->JustEaten();

    wearFlagsOf(*outfit);
    // The outfit's sprite is set here and not through showPose, which would draw plain fur while
    // isWearingCostume is false.
    if (mySpriteRenderer) mySpriteRenderer->sprite = isSitting ? outfit->sitting : outfit->standing;
    currentOutfitIndex = toCostumeIndex;
    dressSleeves(toCostumeIndex);
}

void Doll_Body::showPose() {
    const std::string who = "Doll_Body on " + gameObject().path();
    if (!mySpriteRenderer) {
        engine::log(who + ": mySpriteRenderer is not set");
        return;
    }
    if (isWearingCostume) {
        const std::optional<OutfitEntry> outfit = findOutfit(currentOutfitIndex, who);
        // With no catalogue entry, the body and sleeves keep their last sprites.
        if (!outfit) return;
        mySpriteRenderer->sprite = isSitting ? outfit->sitting : outfit->standing;
        dressSleeves(currentOutfitIndex);
        return;
    }
    const engine::Asset<engine::Sprite>& fur = isSitting ? bodyFurSitting : bodyFurStanding;
    if (fur)
        mySpriteRenderer->sprite = fur;
    else
        engine::log(who + ": " + (isSitting ? "bodyFurSitting" : "bodyFurStanding") + " is not set");
    // The arms are redrawn even when the body's fur sprite was missing and only logged.
    showFurArms();
}

// Goes over pointers to the two references, and skips an arm that lacks its component or its
// sleeve.
void Doll_Body::dressSleeves(int outfit) {
    for (const auto* arm : {&myLeftArm, &myRightArm})
        if (Doll_Arm* a = armOf(*arm); a && a->mySleeve) a->mySleeve->ChangeArmOutfit(outfit);
}

// Redraws the fur of both arms in their current bend; the sleeves' sprites are not touched.
void Doll_Body::showFurArms() {
    for (const auto* arm : {&myLeftArm, &myRightArm})
        if (Doll_Arm* a = armOf(*arm)) a->RemoveArmOutfit();
}
