#pragma once
// Prop_Controller: the root component of every draggable item ("prop"). The
// drag controller picks it up (OnTouchBegan), moves it with the finger and
// lets it go (OnTouchEnded); the prop decides how it looks while held, what
// the drop means, and, when its foot meets a floor, which draw layer, draw
// order and depth it takes so that the side-on scene stays layered.
//
// Depth: a prop held by a finger stands at z = -3 (the drag controller puts it
// there); a prop at rest on floor N with draw order k stands at
// z = -(N + 10) - k/100 while the prop count is below 100 (beyond that the
// fraction of count/100 is kept, see SetFloorLayer). A step back stops at the
// band's top, -(N + 10), so however many props were made and landed before,
// a prop at rest stays in its own floor's band.
//
// Draw order: a landing prop takes FSM.propCount as its draw order and every
// other enabled prop steps back one order (never below 0) and 0.01 nearer its
// band's top, so the prop placed last is drawn in front. The orders step back
// through a landing clock and are worked out when read, and only the props
// still below their band's top have their depth written (prop_draw_order.h),
// so a landing costs the same among ten props or twenty thousand; the static
// event OnPropSortingGroupIncrement is still raised for anyone else listening.
//
// Other code that moves a loose prop lying at rest should do it through the
// prop's own operations (or pick it up), since the renumbering remembers which
// resting props have reached the top of their band. Code that changes a
// prop's FloorLayer tells the list (floorLayerChanged), since a prop at the
// top of one floor's band may lie below the next one's.
//
// Expected tree (scene data): the root carries this component, a Rigidbody2D
// (kinematic), a BoxCollider2D trigger on physics layer 17 (LayerProp) and
// an AudioSource, and the SortingGroup (on the root, so that the pick
// collider's object ranks as drawn when a finger's query sorts its hits); a
// child carries Prop_Foot with its own trigger BoxCollider2D on a layer that
// meets the floor layers 9 and 10 and that the finger's point query does not
// pick.
//
// Choices beyond the game's rules: picking a prop up stops its landing bounce
// (the bounce would pull it back from the finger); a held prop pushes the
// camera once per physics step however many of its colliders touch the edge;
// a prop over the open character drawer does not land on a floor (its drop
// glides it to the drawer's top row at y -7, inside the trigger of a ground
// floor that reaches under the ground line, which would take it back out).
//
// Hand-offs (prop_handoffs.cpp): while held, the prop's trigger records the
// tagged areas it is over (paws, bins, toilets, heads, faces, containers,
// plates, machines); held or not it counts characters, prop masks, closed
// cupboard doors and the character drawer, which keep it from landing. A
// release tries, in this order, bin, toilet, plate, container and machine,
// then (unless it was over a machine) head, face or paw, then the drawer, and
// otherwise falls. Choices: a receiver is only offered a prop that is still
// loose (active and under Props), so a binned prop is not also put in a paw
// and a prop a plate took is not pulled into a container; a refusal leaves it
// loose for the next. A paw "takes part" (which skips the paper-roll and
// perfume calls) only when the prop ended up in it. A costume without its
// Prop_Costume counts as not stacked. A held character, for the draw layer a
// paw gives its prop, is one whose arm group or root draw group is in
// "Selected". The audio source and particle effect of a bin or toilet are
// those on the tagged object or among its children, failing that on its
// nearest parent that has one (so a bin's mouth can use the bin's own sound).
#include "characters/env_floor_collider.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/step_back_order.h"
#include "engine/core/types.h"
#include "engine/render/sprite.h"
#include "props/prop_data.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
class SpriteRenderer;
} // namespace engine
class Doll_Controller;
class FARM_Animal_Face;
class PropDrawOrder;

class Prop_Controller : public engine::Component {
    DH_COMPONENT(Prop_Controller, engine::Component)
public:
    using FloorCollidesWith = ENV_FloorCollider::FloorCollidesWith;
    DH_ENUM(farmAnimal, pony = 0, chicken = 1, barn = 2)

    static constexpr int LayerPropFloor = 9;
    static constexpr int LayerFloor = 10;
    static constexpr int LayerProp = 17;
    /// The draw layer of a prop between its release and its landing.
    static constexpr std::string_view kFallingLayer = "Floor27";

    /// Raised once per physics step while a held prop touches a "LeftEdge" / "RightEdge" trigger.
    static inline engine::RunEvent MoveCameraLeft;
    static inline engine::RunEvent MoveCameraRight;
    /// Raised by a prop taking the front-most draw order. The props themselves are
    /// renumbered through PropDrawOrder before it is raised.
    static inline engine::RunEvent OnPropSortingGroupIncrement;

    // ---- Fields ("editor": scene data) ----
    // The ones a renumbering reads and writes come first and together, so that
    // a walk over the rising props touches as little memory per prop as it
    // can; the rest follow in the game's declaration order (which describe() keeps),
    // except that lone flags sit in the runs of flags nearby, so the prop packs tight.
    /// Current draw order; reads and writes as an int, steps back with the game's landings.
    engine::StepBackOrder myOrderInLayer;
    int FloorLayer = 0;                               ///< floor number of the floor last entered (-3 to 36)
    bool boolFlag = false;                            ///< true only while this prop raises the renumbering
    bool onPlate = false;                             ///< placed on a plate
    bool inContainer = false;                         ///< placed in a container
    engine::Ref<engine::SortingGroup> mySortingGroup; ///< found among the children when created

private:
    /// A loose prop whose depth has reached its band's top on floor zSettledFloor_
    /// moves no further with renumberings, so the walk skips its transform until
    /// the prop is handled, moved by its own operations or changes floor.
    bool zAtBandTop_ = false;
    int zSettledFloor_ = 0;
    std::uint64_t positionStamp_ = 0;
    engine::Vec3 cachedPosition_{0.0f};

public:
    engine::Vec3 rotationWhenSelected{0.0f};          ///< editor: Euler degrees while held
    int propIsOnLevel = 0;                            ///< level the prop belongs to; set at every pick-up
    /// Parent of loose props: the PERSIST_PROPS object from the first frame on,
    /// except in level 5, where the scene data's value stays.
    engine::Ref<engine::GameObject> Props;
    engine::Ref<engine::GameObject> presentSlot;      ///< holiday present slot under the tree
    bool presentReceivedFromSanta = false;
    bool isChildedToDoll = false;                     ///< parented to a character (paw, head, face)
    // Kind flags (editor): each set flag calls the matching kind component at pick-up.
    bool isInStocking = false, isCandy = false, isToiletPaper = false, isKitchenPaper = false, isTray = false,
         isportion = false, isDish = false, isSliceOfPizza = false, isHalloweenCandy = false,
         isHalloweenPotion = false, isFoodTray = false;
    bool isInteractable = false;                      ///< editor: carries a Prop_InteractiveButton child
    bool propRotates = false;                         ///< editor: take rotationWhenSelected at pick-up
    bool isFarmAnimal = false;                        ///< editor
    engine::Ref<engine::AudioSource> myAudioSource;   ///< on the same object; played at pick-up and drop
    PropData propSavedState;                          ///< saved-state record (not scene data)
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< editor: the main sprite
    engine::Ref<engine::Rigidbody2D> myRigidbody2D;   ///< editor; the root's own body when unset
    engine::Ref<engine::ParticleSystem> myParticleSystem; ///< the frying pan's effect, found at pick-up
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;   ///< its own box collider, found when created
    farmAnimal farmAnimalType = farmAnimal::pony;     ///< editor
    engine::Ref<FARM_Animal_Face> AnimalFace;         ///< editor
    engine::Ref<engine::AudioSource> AnimalSound;     ///< editor: played at pick-up of a farm animal
    float scaleFrom = 1.0f;                           ///< resting scale (x and y)
    float scaleTo = 1.1f;                             ///< held scale (x and y)
    float moveUpBy = -1.0f;                           ///< vertical finger offset
    /// (0, moveUpBy, z when created): the drag controller places the prop at the
    /// finger minus this, so by default it hangs 1 world unit above the finger.
    engine::Vec3 moveUpByVector{0.0f};
    engine::Vec3 newScale{1.0f};                      ///< (scaleTo, scaleTo, 1), applied while held
    engine::Vec3 OriginalScale{1.0f};                 ///< (scaleFrom, scaleFrom, 1), restored at every drop
    engine::Vec2 originalSize{1.0f, 1.0f};            ///< the box collider's size when created
    engine::Vec2 originalOffset{0.0f, 0.0f};          ///< and its offset
    bool ExpandWhenSelected = false;                  ///< editor: two-state sprite prop
    bool ExpandWhileHeld = false;                     ///< editor
    engine::Asset<engine::Sprite> ExpandedStateSprite;   ///< editor
    engine::Asset<engine::Sprite> CompressedStateSprite; ///< editor
    float xPosInPaw = -0.5f;
    float yPosInPaw = 0.0f;
    engine::Vec3 heldPropOffsetVector{0.0f};          ///< (xPosInPaw, yPosInPaw, z when created): local position in a paw
    float floorOffset = 0.0f;                         ///< editor: pivot height above the floor line
    bool isSelected = false;                          ///< between pick-up and drop
    bool collidingWithFloor = false;                  ///< the foot overlaps a floor collider
    engine::Vec3 floorVector{0.0f};                   ///< position of the floor collider last entered
    FloorCollidesWith FloorCollisionEnum = FloorCollidesWith::Both;
    // Hand-off flags and the objects they recorded; the contacts that keep them
    // come with the hand-off rules. The core reads overDoll, cupboardCount,
    // overCD, onPlate, inContainer and inMachine.
    bool overLeftPaw = false, overRightPaw = false, overOpenBin = false, overDollHead = false, overDoll = false,
         overPlate = false;
    bool hasBeenReleased = false;                     ///< set at drop; cleared by the landing, which then bounces
    int cupboardCount = 0;
    bool overCD = false, overDollFace = false, overContainer = false, overMachine = false, inMachine = false,
         overToilet = false;
    bool farmAnimalIsSleeping = false;                ///< its foot entered a "SleepArea" floor
    bool scalesWhenSelected = true;
    engine::Ref<engine::GameObject> leftPaw, rightPaw, bin, dollHead, doll, dollFace, container, plate, machine,
        toilet;
    engine::Ref<engine::GameObject> myFoot;           ///< the Prop_Foot's object, found when created

    // ---- Operations ----
    void OnTouchBegan();
    void OnTouchEnded();
    /// Lands the prop on the floor its foot overlaps, if it may (floors for
    /// characters only are ignored).
    void SetFloorLayer(FloorCollidesWith CollisionMask);
    /// Gives this prop the front-most draw order and shifts all others back by one.
    void AdjustPropOrderInLayer();
    /// One step back: order - 1 (not below 0) and, below its band's top, 0.01 nearer it.
    void ReducePositionInOrderInLayer();
    /// Tells the draw-order list that FloorLayer was written (see the top of this file).
    void floorLayerChanged();
    /// The landing bounce: 0.1 up in 0.1 s, back down in 0.1 s.
    engine::Sequence BounceProp();
    /// Moves the prop linearly from source to target in overTime seconds of game
    /// time, scaling it from (1, 1, 1) to (targetScale, targetScale, 0) when scaleProp.
    engine::Sequence MoveProp(engine::Vec3 source, engine::Vec3 target, float overTime, bool scaleProp,
                              float targetScale);
    /// Drop over the character drawer: a 0.2 s glide down to y = -7; the prop stays kinematic there.
    engine::Sequence OnDroppedOverCD();
    /// The scene-load rules for this prop (see props/prop_scene_load.cpp): shown
    /// in its own level, hidden in place in the others, carried along by its holder.
    void SAMURAIkitty();
    /// A finger held the prop when its level went away. The next level's drag
    /// controller knows nothing of that finger, so its lift would never come:
    /// the hold ends here as a plain drop (no hand-off, since what it was held
    /// over went with the old level) in the level it was picked up in, and the
    /// prop is hidden in place unless `level` is that level. It falls and lands
    /// when its level is shown again. Does nothing to a prop no finger holds.
    void LetGoAtSceneChange(int level);

    // Hand-offs at release; each re-checks its own flag and recorded object.
    /// Over an open bin: the prop is deactivated and the bin plays its sound and effect.
    void ThrowPropInBin();
    /// Over a toilet: the prop is deactivated, marked disabled, and the toilet plays its sound and effect.
    void ThrowPropInToilet();
    void AddFoodToPlate();
    void AddPropToContainer();
    void AddPropToMachine();
    /// Puts the prop into the paw `newParent` (an object on physics layer 15
    /// with a Doll_Arm); a prop that may not be held, or a paw already holding
    /// one, lets it fall from where it was released in "Floor20".
    void ChildPropToPaw(engine::GameObject* newParent);
    static constexpr int LayerPaw = 15;
    /// The draw layer for a floor number; empty for numbers outside -3..36.
    static std::string_view floorDrawLayer(int floorNumber);

    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onDisable() override;
    void onFixedStep() override;
    void onContactBegin(engine::Collider& other) override;
    void onContactStay(engine::Collider& other) override;
    void onContactEnd(engine::Collider& other) override;

    static void describe(engine::Describe<Prop_Controller>& d);

private:
    friend class PropDrawOrder;

    /// The depth half of a step back.
    void stepDepth();
    /// zAtBandTop_ no longer holds: the prop's depth may rise with the next landings.
    void mayRiseAgain();
    bool parentIsProps() const;
    void setDrawLayer(std::string_view layer);
    /// Scale zero, collider off, body out of the simulation; position and parent kept.
    void hideInPlace();
    /// The hand-off checks of a drop (bin, toilet, plate, container, machine,
    /// head, face, paws, rolls and perfume).
    void HandOffChecks();
    /// Left paw first, then right; true when the prop ended up in a paw.
    bool PawRule();
    /// Still loose: active and under Props, so a receiver may take it.
    bool isLoose() const;
    void heldContactBegins(engine::GameObject& other);
    void looseContactEnds(engine::GameObject& other);
    /// World position, through a cache that holds while the transform stamp is unchanged.
    engine::Vec3 worldPosition();
    void setWorldZ(float z);

    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    engine::SequenceHandle motion_;      ///< the running bounce, stopped at pick-up
    engine::SequenceHandle moveStep_;    ///< the bounce's current MoveProp
    PropDrawOrder* drawOrder_ = nullptr;    ///< the game's list, while enabled
    std::uint32_t drawOrderSlot_ = kNoSlot; ///< index in it
    std::uint32_t risingSlot_ = kNoSlot;    ///< index among the props that may still rise
    int restFloor_ = 0;
    bool restsOnFloor_ = false;          ///< landed on floor restFloor_ and not picked up since
    bool inDrawer_ = false;              ///< let go into the open drawer and not picked up since
    engine::Ref<engine::SortingGroup> followedGroup_; ///< the group whose order follows ours, while listed
    std::uint64_t fixedSteps_ = 0;       ///< counts physics steps, so edge pushes happen once per step
    std::uint64_t leftEdgeStep_ = 0, rightEdgeStep_ = 0;
    /// The other colliders touched, once for each of the prop's colliders (its
    /// own, its foot's, a button's) touching it: every one of them reports to
    /// this component, and a contact counts once, when the first begins and
    /// when the last ends. Nearly every contact is made by one collider of the
    /// prop, so a handle per contact is all most props keep.
    std::vector<engine::Handle> touching_;
    /// +1 or -1 for `other`; true when that was its first begin or last end.
    bool countTouch(const engine::Collider& other, int change);
    /// overDoll, unless the character it was set by is in a finger: a character
    /// carried past a falling prop does not keep it from landing (one carried low
    /// with the drawer open would take it under every floor).
    bool keptOffByCharacter() const;
    engine::Ref<Doll_Controller> keptOffBy_; ///< the character that last set overDoll
};
