#pragma once
// Hats (with headbands and wigs) and accessories (glasses and beards): props a
// character wears. Released over a head (hat) or a face (accessory) they are
// parented to it, made kinematic, drawn in the character's draw layer and
// placed from per-species offsets, turned sideways when the character lies
// asleep in bed. The head and face keep the bookkeeping (Doll_Head, Doll_Face);
// the prop core undoes the sleep turn at pick-up (Prop_Controller).
//
// Placement on a head at H (the head's world position), z = H.z - 2:
//   awake            hat (H.x + O.x, H.y + 0.35 + O.y), wig the same with W
//   asleep, right    (H.x + 0.35 + O.y, H.y - O.x), turned -90 degrees
//   asleep, left     (H.x - 0.35 - O.y, H.y),       turned +90 degrees
// O / W are hatOffsetKitty / wigOffsetKitty for cats and kittens and the Bunny
// ones for bunnies; the scale is 1, 0.8 (kitten, adult bunny) or 0.7 (child
// bunny), a wig's own wigScale* replacing it. On a wig stand the hat takes
// wigOffsetWigStand (plus the 0.35 lift) and wigScaleWigStand instead.
//
// Choices beyond the game's rules:
// - A wig with hideWigAccessory hides its decoration when it is put on (the
//   prop core shows it again at pick-up).
// - A hat or accessory let go after leaving the head or face it was recorded
//   for goes back under the props root (not the scene's top), so it falls,
//   lands and stays with the run like any other prop.
// - The draw layer a worn hat or accessory takes is the one the head or face
//   recorded at the character's last landing; a character that has not landed
//   yet (one placed on a chair by the scene) lends its own draw group's layer.
// - TuckDollEars leaves a head alone that wears a different hat, so lifting a
//   second hat that was refused there does not show the first hat's ears.
// - A head drawn at zero size (a wig stand hidden while its level is not
//   shown) takes no hat: the hat falls like any prop.
// - A wig is dyed by a hair-dye bottle (Prop_Bottle) on the tagged object or
//   one of its parents.
#include "characters/env_bed.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
} // namespace engine
class Doll_Face;
class Doll_Head;

/// A hat, headband or wig (prop tagged "Hat").
class Prop_Hat : public engine::Component {
    DH_COMPONENT(Prop_Hat, engine::Component)
public:
    bool isHeadband = false;   ///< editor: leaves the ears out
    bool isWig = false;        ///< editor: wig offsets and scales, can be dyed
    bool isOnWigStand = false; ///< put on a wig stand; cleared at pick-up from a head
    engine::Vec2 hatOffsetKitty{0.0f}, hatOffsetBunny{0.0f}; ///< editor
    engine::Vec2 wigOffsetKitty{0.0f}, wigOffsetBunny{0.0f}; ///< editor
    float wigScaleKitty = 1.0f, wigScaleKitten = 0.8f, wigScaleBunny = 0.8f, wigScaleBunnyChild = 0.7f; ///< editor
    engine::Vec2 wigOffsetWigStand{0.0f}; ///< editor
    float wigScaleWigStand = 1.0f;        ///< editor
    bool hideWigAccessory = false;        ///< editor: the decoration hides while worn
    engine::Ref<engine::SpriteRenderer> wigAccessory;      ///< editor: that decoration
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;  ///< editor; the root's own when unset
    engine::Ref<engine::AudioSource> myAudioSource;        ///< editor: dye sound
    engine::Ref<engine::ParticleSystem> myParticleSystem;  ///< editor: dye effect
    engine::Ref<engine::SortingGroup> mySortingGroup;      ///< editor; the root's own when unset
    engine::Ref<Doll_Head> thisDollsHead;                  ///< the head it was last put on
    /// Turned sideways with a sleeping character; undone at pick-up.
    bool isRotated = false;
    ENV_Bed::bedDirection hatDirection = ENV_Bed::bedDirection::left;

    /// At release over a recorded head: sits on it when `overHead` and the head
    /// wears no other hat; otherwise back to the props root, forgetting the head.
    void CheckIfDollShouldWearHat(engine::GameObject* head, bool overHead);
    /// Places and scales the hat on its parent head (see the table above).
    void PositionHeadwear();
    /// Hides (true) or shows the recorded head's ears.
    void TuckDollEars(bool tuckThem);
    /// Hides (true) or shows the wig's decoration.
    void HideWigAccessory(bool hide);

    void onCreate() override;
    void onContactBegin(engine::Collider& other) override;
    static void describe(engine::Describe<Prop_Hat>& d);
};

/// Glasses or a beard (prop tagged "Accessory").
///
/// Placement on a face at F, z = F.z - 2, no lift; scale 1 for cats and adult
/// bunnies, 0.8 for kittens and child bunnies:
///   awake          glasses (F.x + G.x, F.y + G.y); beard (F.x + B.x, F.y + B.y),
///                  a kitten's or child bunny's beard (F.x + B.x, F.y)
///   asleep, right  glasses (F.x + G.y, F.y - G.x); beard (F.x + B.y, F.y - B.x),
///                  young ones (F.x, F.y - B.x); turned -90 degrees
///   asleep, left   glasses (F.x - G.y, F.y + G.x); beard (F.x - B.y, F.y),
///                  young ones (F.x, F.y + B.x); turned +90 degrees
/// G and B are glassesOffset / beardOffset for cats and kittens and the Bunny
/// ones for bunnies.
class Prop_Accessory : public engine::Component {
    DH_COMPONENT(Prop_Accessory, engine::Component)
public:
    DH_ENUM(kindOfAccessory, glasses = 0, beard = 1)

    kindOfAccessory thisAccessoryType = kindOfAccessory::glasses; ///< editor
    engine::Vec2 glassesOffset{0.0f}, beardOffset{0.0f};           ///< editor: cats and kittens
    engine::Vec2 glassesOffsetBunny{0.0f}, beardOffsetBunny{0.0f}; ///< editor: bunnies
    /// Turned sideways with a sleeping character; undone at pick-up.
    bool isRotated = false;
    ENV_Bed::bedDirection accessoryDirection = ENV_Bed::bedDirection::left;
    engine::Ref<Doll_Face> thisDollsHead; ///< the face it was last put on

    /// At release over a recorded face: sits on it when `overFace` and the face
    /// wears no other accessory of this kind (the one it wears is placed again);
    /// otherwise back to the props root, forgetting the face.
    void CheckIfDollShouldWearAccessory(engine::GameObject* face, bool overFace);
    /// Places and scales the accessory on its parent face (see above).
    void PositionAccessory();
    static void describe(engine::Describe<Prop_Accessory>& d);

private:
    void putOn(Doll_Face& face);
};
