#pragma once
// Doll_Controller: the root component of every character. It is picked up and
// let go by the drag controller, lands on floors with the draw layer, draw
// order and depth of its floor number, keeps the most recently placed
// character drawn in front, records the triggers it overlaps (chairs, beds,
// the character drawer, masks, screen edges) and changes fur and face colours.
//
// Depth: a settled character on floor N with draw order k stands at
// z = -(N + 10) - k/100 (see floor_numbers.h); while dragged it stands at
// z = -3. The scheme holds for draw orders 0 to 99.
//
// Expected tree (scene data): the root carries this component, a
// Rigidbody2D, an AudioSource, a pick collider on physics layer 12
// (LayerDoll) and optionally Doll_Persistence; the root or a child carries the
// SortingGroup; children carry Doll_Body (collider tagged "DollBody"),
// Doll_Head, Doll_Face, the two arm objects with their colliders, the feet
// object with Doll_Foot and a trigger collider, the prop-mask and doll-mask
// colliders and the Sparkles particle effect.
#include "characters/env_bed.h"
#include "characters/env_floor_collider.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"
#include "state/doll_data.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class CapsuleCollider2D;
class Collider;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
} // namespace engine
class Doll_Body;
class Doll_Face;
class Doll_Head;
class Doll_Persistence;
class UI_CharacterDrawer_Slot;
class UI_CharacterDrawer_Tab;

class Doll_Controller : public engine::Component {
    DH_COMPONENT(Doll_Controller, engine::Component)
public:
    /// `cat` and `BunnyAdult` are adults, `kitten` and `BunnyChild` children.
    DH_ENUM(species, cat = 0, kitten = 1, BunnyAdult = 2, BunnyChild = 3)
    using FloorCollidesWith = ENV_FloorCollider::FloorCollidesWith;

    /// Raised while a held character touches a screen-edge trigger; the camera pans.
    static inline engine::RunEvent MoveCameraLeft;
    static inline engine::RunEvent MoveCameraRight;
    /// Raised by a character taking the top draw order; every other enabled character steps back.
    static inline engine::RunEvent OnDollSortingGroupIncrement;

    // Fields, in their declared order. "scene" marks values the scene data supplies.
    bool isOnEscalator = false;   ///< landed on the escalator (57); cleared at pick-up
    int nextDollColour = 0;       ///< index into PERSISTENCE.furColours of the last laser colour
    engine::Color dollColour;     ///< scene: the natural head colour
    bool isOnStaircase = false;   ///< landed on a staircase or the escalator; cleared at pick-up
    bool isOverFloorMask = false; ///< overlapping an ENV_FloorMask
    bool isShopDoll = false;      ///< scene: does not belong to the character drawer
    bool isPushingTrolley = false;
    int dollID = 0;                  ///< scene: index in PERSIST_DOLLS.allDolls
    int currentLevel = 0;            ///< level the character was last released on (not over the drawer)
    int currentCostume = 0;          ///< scene: outfit index handed to the body at start
    DollData dollSavedState;         ///< saved-state record (not scene data)
    species thisDoll = species::cat; ///< scene
    bool isSelected = false;         ///< being dragged
    engine::Ref<engine::GameObject> myCharacterDrawerTab;  ///< scene
    engine::Ref<engine::GameObject> myCharacterDrawerSlot; ///< scene
    bool overCharacterDrawer = false;
    bool myCDSlotActive = false;
    engine::Ref<UI_CharacterDrawer_Slot> myCDSlot_Component; ///< from myCharacterDrawerSlot at creation
    engine::Ref<UI_CharacterDrawer_Tab> myCDTab_Component;   ///< from myCharacterDrawerTab at creation
    bool isInCD = false;                                     ///< released over the drawer
    bool scalesWhenSelected = true;
    float scaleTo = 1.3f;
    engine::Vec3 newScale{1.0f, 1.0f, 1.0f};           ///< last scale applied at pick-up
    engine::Vec3 OriginalScale{1.0f, 1.0f, 1.0f};      ///< scene: scale restored at release
    engine::Ref<engine::Rigidbody2D> myRigidbody2D;    ///< scene
    engine::Ref<engine::GameObject> myLeftArm;         ///< scene
    engine::Ref<engine::GameObject> myRightArm;        ///< scene
    engine::Ref<engine::GameObject> myFeet;            ///< scene
    engine::Ref<engine::GameObject> dollsArse;         ///< scene: the seat anchor chairs and beds record
    engine::Ref<Doll_Body> myBody;                     ///< found among the children at creation
    engine::Ref<Doll_Head> myHead;                     ///< scene
    engine::Ref<Doll_Face> myFace;                     ///< scene
    engine::Ref<engine::SortingGroup> mySortingGroup;  ///< found among the children at creation
    engine::Ref<engine::Collider> myCollider2D;        ///< scene
    engine::Ref<Doll_Persistence> myDollPersistence;   ///< on the same object, may be absent
    engine::Ref<engine::ParticleSystem> Sparkles;      ///< scene: played on a fur colour change
    engine::Ref<engine::CapsuleCollider2D> myPropMask; ///< scene: tag "PropMask"
    engine::Ref<engine::BoxCollider2D> myDollMask;     ///< scene: enabled only while pushing a trolley
    engine::Ref<engine::AudioSource> myAudioSource;    ///< on the same object
    bool collidingWithFloor = false;                   ///< the feet are inside a floor collider
    int FloorLayer = 0;                                ///< floor number reported by the feet
    FloorCollidesWith FloorCollisionEnum = FloorCollidesWith::Both;
    int myOrderInLayer = 0;                     ///< draw order, mirrors the draw group
    engine::Vec3 floorVector{0.0f, 0.0f, 0.0f}; ///< that floor collider's object position
    bool boolFlag = false; ///< true only while this character raises OnDollSortingGroupIncrement
    bool OnChair = false;
    engine::Ref<engine::GameObject> ChairTransform;
    bool inCar = false;
    int carSeatNumber = 0;
    bool OnBed = false;
    engine::Ref<engine::GameObject> BedTransform;
    int myBedNumber = 0;
    engine::Ref<engine::GameObject> myBlanket;
    bool dollIsSleeping = false;
    ENV_Bed::blanketColour newBlanketColour = ENV_Bed::blanketColour::red;
    ENV_Bed::bedDirection newBedDirection = ENV_Bed::bedDirection::left;
    engine::Asset<engine::Sprite> redBlanket, purpleBlanket, yellowBlanket, blueBlanket, pinkBlanket,
        greenBlanket, lilacBlanket; ///< scene
    bool holdingPropInRightPaw = false;
    bool holdingPropInLeftPaw = false;
    bool unpurchasedPropInRightPaw = false; ///< the prop in that paw is shop stock ("Unpurchased")
    bool unpurchasedPropInLeftPaw = false;
    engine::Ref<engine::ParticleSystem> rightHandUnpurchased; ///< scene
    engine::Ref<engine::ParticleSystem> leftHandUnpurchased;  ///< scene
    engine::Ref<engine::BoxCollider2D> CameraCollider; ///< the camera's collider, handed out after each load
    bool overMask = false;                             ///< overlapping a trigger tagged "DollMask"

    // Pick-up, release, landing and draw order.
    void OnTouchBegan();
    void OnTouchEnded();
    /// A finger held the character when its level went away; the next level's
    /// drag controller knows nothing of that finger, so its lift would never
    /// come. The hold ends here: over the drawer the character is stored as a
    /// drop there would; otherwise it stands again, at its own size, where it
    /// was last put down on a floor (a chair or bed it was held over went with
    /// the old level). The scene-load rules then park it or put it back. Does
    /// nothing to a character no finger holds.
    void LetGoAtSceneChange();
    void SetFloorLayer(FloorCollidesWith CollisionMask);
    void AdjustDollOrderInLayer();
    void ReducePositionInOrderInLayer();

    // Colours.
    void ChangeFurColour(engine::Color newColour);
    void ChangeFaceColour(engine::Color newColour);
    void ChangeFaceColourBack();

    /// Glides from source to target over `overTime` seconds of game time,
    /// scaling from 1 towards `targetScale` when `scaleDoll`.
    engine::Sequence MoveDoll(engine::Vec3 source, engine::Vec3 target, float overTime, bool scaleDoll,
                              float targetScale);

    // Seats, beds and cars (built with that subsystem; no behaviour yet).
    void CheckIfDollIsSeated(bool overChairCollider, engine::GameObject* chairTransform);
    void CheckIfDollIsSleeping(bool overBedCollider, engine::GameObject* bedTransform);
    void PutDollToBed(bool putToBed, engine::GameObject* bedTransform);
    void RemoveDollFromBed();
    void RemoveDollFromCar();
    void ResetDollInBed();
    /// A row of the bed table names this character as its sleeper.
    bool hasBedRecord() const;
    /// The tuck-in glide: from `source` to `target` over `overTime` seconds of game time,
    /// turning from upright to `targetRotation` degrees about the view axis; then asleep.
    engine::Sequence MoveAndRotateDoll(engine::Vec3 source, engine::Vec3 target, float overTime,
                                       float targetRotation);
    /// Getting up without leaving the bed's record: rotated back upright, blanket
    /// hidden, body and arms shown, eyes open, no longer asleep. Used by getting
    /// up and by parking a sleeper in the drawer at a scene change.
    void WakeDollUp();
    // The character drawer (built with the drawer; no behaviour yet).
    engine::Sequence ReturnDollToCD();
    engine::Sequence PushDollOutOfCD();
    void DollHiddenInCD(bool hideDoll);
    void DollInCDOnSceneChange();
    void UpdateDollOccupancyCD();
    /// The pushing pose on or off: feet, prop mask, doll mask, arm colliders and
    /// the draw layer seven floors forward or back (characters/doll_trolley.cpp).
    void PushTrolley(bool trolleyBeingPushed);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactStay(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<Doll_Controller>& d);

  private:
    /// The chair or bed is going away (with its level) while it records this character.
    bool keepsSeatOf(const engine::GameObject& chair) const;
    bool keepsBedOf(const engine::GameObject& bed) const;
    void setKinematic(bool kinematic);
    void setZ(float z);
    /// Blanket of the bed's colour shown, body and arms hidden, eyes closed, asleep.
    void FallAsleep();
    /// Takes the character's bed record out of the bed table and off the bed of the
    /// current level, if that bed is here; used when it leaves the drawer by finger.
    void leaveBedRecord();
    engine::Event::Id sortingSubscription_ = 0;
    /// The tuck-in glide is running: the bed, not a floor under the feet, places the character.
    bool tuckingIn_ = false;
};
