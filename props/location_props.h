#pragma once
// Holiday and Halloween pieces a prop calls at pick-up and release. The
// holiday pieces are built in props/xmas_props.h, the Halloween candy and
// potion here; the farm animals' sleeping face is in props/farm_animal_face.h.
#include "engine/core/component.h"
#include "props/xmas_props.h"

#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"
#include "engine/core/types.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class CircleCollider2D;
class ParticleSystem;
class AudioSource;
} // namespace engine
class HALLOWEEN_TrickOrTreat;
class HALLOWEEN_CandyBowl;
class HALLOWEEN_CauldronController;

/// Halloween candy (kind flag isHalloweenCandy): a bag left by the
/// trick-or-treat house or a candy from a bowl (locations/halloween_mechanics.h).
/// First pick-up: a bowl candy counts itself out of its bowl and leaves a
/// fresh copy in its place while the bowl still holds candies; a bag starts
/// the house's cooldown. Either shows its sprite and becomes a persistent
/// prop. A bag picked up again bursts into its four treats, which fall; the
/// bag is deactivated one second later and leaves the prop list. A burst bag
/// picked up again in that second makes no more treats.
/// The bowl's replacement is a copy of the candy as it rested in the bowl
/// (same parent, place, size and draw layer, not held), not of the candy the
/// finger has just lifted.
class HALLOWEEN_Candy : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Candy, engine::Component)
public:
    DH_ENUM(CandySource, house = 0, bowl = 1)
    static constexpr float kBurstSeconds = 1.0f;

    CandySource thisCandyFrom = CandySource::house;
    bool uncollected = true;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<HALLOWEEN_TrickOrTreat> myHouse;
    engine::Ref<HALLOWEEN_CandyBowl> myBowl;
    engine::Ref<engine::CircleCollider2D> bowlCollider;
    std::vector<engine::TemplateRef> contentsOfBag; ///< four treats
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;
    engine::Vec3 Offset1{0}, Offset2{0}, Offset3{0}, Offset4{0};
    engine::Ref<engine::GameObject> newGift01, newGift02, newGift03, newGift04;

    void onCreate() override;
    void onFirstFrame() override;
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Candy>& d);

private:
    engine::Sequence Burst();
    void firstPickUp();
    /// The replacement a bowl candy leaves: a copy put back where this candy
    /// rested, as it was before the finger took it (not held, its own draw layer).
    void leaveReplacement();
    void rememberRestingPlace();

    bool bursting_ = false; ///< the bag has burst; later pick-ups make no more treats
    // Where a bowl candy waits, recorded on its first frame (pick-up changes all of it).
    engine::Ref<engine::GameObject> restParent_;
    engine::Vec3 restPosition_{0.0f}, restScale_{1.0f};
    engine::Quat restRotation_{1, 0, 0, 0};
    std::string restLayer_;
    int restOrder_ = 0;
    bool restRecorded_ = false;
};

/// A Halloween potion (kind flag isHalloweenPotion): its first pick-up ends
/// the cauldron's brewing and makes it a persistent prop.
class HALLOWEEN_Potion : public engine::Component {
    DH_COMPONENT(HALLOWEEN_Potion, engine::Component)
public:
    bool uncollected = true;
    engine::Ref<HALLOWEEN_CauldronController> myCauldron;
    void OnSelect();
    static void describe(engine::Describe<HALLOWEEN_Potion>& d);
};
