#pragma once
// Doll_Body: a character's torso, its standing or sitting pose and the outfit
// it wears from the registry's outfit catalogue (outfit_catalogue.h).
//
// The body object carries a collider tagged "DollBody". mySpriteRenderer is
// the main body sprite (the outfit, or the plain fur when no outfit is worn);
// myBodySpriteRenderer is the fur body drawn behind an outfit, which fur
// colour changes tint; myCapeSpriteRenderer draws an outfit's cape.
//
// Outfits and the isWearingCostume flag: an outfit change does not set the
// flag. A body whose scene data leaves it false shows a newly put-on outfit
// only until its next pose change, which shows the plain fur again; the
// shipped characters all set it, so they always show an outfit. A character
// that starts on a chair without an outfit shows bodyFurSitting and keeps the
// plain fur on later pose changes.
//
// On its first frame a body wearing an outfit also takes that outfit's fur,
// cape and cast flags from the catalogue (an outfit change would set them), so
// the fur behind a shipped outfit does not vanish at the first pick-up.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

struct OutfitEntry;

class Doll_Body : public engine::Component {
    DH_COMPONENT(Doll_Body, engine::Component)
public:
    bool isShowingFur = false;      ///< the fur body sprite shows behind the current outfit
    bool isWearingCape = false;     ///< the current outfit has a cape
    bool isWearingCast = false;     ///< the current outfit is a cast: the right arm is hidden
    bool isStandingOnFloor = false; ///< written true by a landing, false by a pose change
    float floorYposition = 0;       ///< y of the floor the character last landed on
    bool isSitting = false;         ///< sitting pose
    bool isWearingCostume = false;  ///< scene: an outfit is shown instead of the plain fur
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;   ///< scene: the main body sprite
    engine::Ref<engine::ParticleSystem> myParticleSystem;   ///< scene: played when the outfit changes
    engine::Ref<engine::AudioSource> myAudioSource;         ///< scene: played when the outfit changes
    engine::Ref<engine::GameObject> myLeftArm, myRightArm;  ///< scene: the arm objects (with Doll_Arm)
    engine::Ref<engine::GameObject> myHead;                 ///< scene: the head object (with Doll_Head)
    /// scene: the fur body behind an outfit, also tinted by fur colour changes
    engine::Ref<engine::SpriteRenderer> myBodySpriteRenderer;
    engine::Asset<engine::Sprite> bodyFurStanding, bodyFurSitting; ///< scene: the plain fur body per pose
    engine::Ref<engine::SpriteRenderer> myCapeSpriteRenderer;      ///< scene: the cape
    int currentOutfitIndex = 0; ///< the outfit worn; set from Doll_Controller.currentCostume on the first frame

    /// Sitting (true) or standing (false) pose, with the outfit or fur of that pose.
    void DollHasBeenSeated(bool hasBeenSeated);
    /// Puts on outfit `toCostumeIndex` of the catalogue (sparkles, sound, a happy face).
    void ChangeBodyOutfit(int toCostumeIndex);

    void onFirstFrame() override;
    static void describe(engine::Describe<Doll_Body>& d);

private:
    void wearFlagsOf(const OutfitEntry& outfit);
    void showPose();
    void dressSleeves(int outfit);
    void showFurArms();
};
