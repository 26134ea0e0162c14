#pragma once
// Parcels delivered at the front door: a delivery box, a closed pizza box and
// grocery bags. The prop core calls OnSelect at every pick-up (tags
// "DeliveryBox", "PizzaBox", "GroceryBag"). The first touch collects the
// parcel from the delivery person (the door's "HidePostman" trigger, the
// parcel's large door-side collider off, its sprite shown); the next opens it:
// effect and sound, the new props created at the parcel (z -2) under the
// props root, listed in PERSIST_PROPS.allProps and falling to a floor, the
// parcel's sprite hidden, and one second later the parcel switched off.
//
// Choices beyond the game's rules:
// - A parcel with no `propsParent` in its scene data (a copy of a template,
//   which cannot name scene objects) takes PERSISTENCE.PropsParent.
// - Likewise a delivery box with no `frontDoorAnimator` (the school door's
//   copy) tells the door the registry publishes, so the delivery person goes.
// - Every prop a parcel creates records the active level as its level, so it
//   is shown in that level and hidden in the others, like any dropped prop.
// - A parcel is listed in allProps only once, however often it is collected.
// - A parcel once opened ignores further touches (the second before it goes).
// - The parcel component may sit on a child of the parcel prop: what it lists,
//   opens at and switches off is the prop (its nearest Prop_Controller).
// - A parcel placed in a level by the scene data rather than brought to the
//   door can start with `isCollected` set, so its first touch opens it.
// - Usage events "ParcelCollected" and "ParcelOpened" carry the parcel kind.
//
// The draws of the delivery box and the grocery bags avoid the last five
// picks of their kind (one history per class for the whole run, see
// recent_picks.h); their stock lists should hold at least seven templates.
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"
#include "engine/core/types.h"
#include "props/recent_picks.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

/// Tag "DeliveryBox": opens into one prop drawn from PresentList.
class Prop_DeliveryBox : public engine::Component {
    DH_COMPONENT(Prop_DeliveryBox, engine::Component)
public:
    static inline engine::PerRun<RecentPicks> LastFiveGifts;

    engine::Ref<engine::GameObject> propsParent;        ///< editor
    engine::Ref<engine::BoxCollider2D> LargeCollider;   ///< editor
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Ref<engine::Animator> frontDoorAnimator;    ///< editor
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;
    bool isCollected = false;
    engine::Ref<engine::GameObject> newGift;
    std::vector<engine::TemplateRef> PresentList;       ///< editor
    int nextPresent = 0;

    void OnSelect();
    void onCreate() override;
    static void describe(engine::Describe<Prop_DeliveryBox>& d);

private:
    engine::Sequence RemoveBox();
    bool opened_ = false; ///< touches while it goes away change nothing
};

/// Tag "PizzaBox": opens once into the open pizza box template.
class Prop_PizzaBox_Closed : public engine::Component {
    DH_COMPONENT(Prop_PizzaBox_Closed, engine::Component)
public:
    engine::Ref<engine::GameObject> propsParent; ///< PERSISTENCE.PropsParent from the first frame
    engine::Ref<engine::BoxCollider2D> LargeCollider;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;
    engine::TemplateRef openPizzaBox; ///< editor
    bool isCollected = false;
    bool isOpened = false;
    engine::Ref<engine::GameObject> newGift;

    void OnSelect();
    void onCreate() override;
    void onFirstFrame() override;
    static void describe(engine::Describe<Prop_PizzaBox_Closed>& d);

private:
    engine::Sequence RemoveBox();
};

/// Tag "GroceryBag": opens into four props drawn from GroceryList, spread 1 unit wide.
class Prop_GroceryBag : public engine::Component {
    DH_COMPONENT(Prop_GroceryBag, engine::Component)
public:
    static inline engine::PerRun<RecentPicks> LastFiveGifts;

    engine::Ref<engine::GameObject> propsParent; ///< PERSISTENCE.PropsParent from the first frame
    engine::Ref<engine::BoxCollider2D> LargeCollider;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;
    bool isCollected = false;
    std::vector<engine::TemplateRef> contentsOfBag; ///< the four templates of the next opening
    std::vector<engine::TemplateRef> GroceryList;   ///< editor
    int nextPresent = 0;
    engine::Vec3 Offset1{0.0f}, Offset2{0.0f}, Offset3{0.0f}, Offset4{0.0f};
    engine::Ref<engine::GameObject> newGift01, newGift02, newGift03, newGift04;

    void OnSelect();
    void onCreate() override;
    void onFirstFrame() override;
    static void describe(engine::Describe<Prop_GroceryBag>& d);

private:
    engine::Sequence RemoveBag();
    bool opened_ = false; ///< touches while it goes away change nothing
};

/// Tag "GroceryBag", the school's variant: draws its contents only when
/// `randomiseContents` is set, otherwise opens into the four of its scene data.
class Prop_GroceryBag_SCHOOL : public engine::Component {
    DH_COMPONENT(Prop_GroceryBag_SCHOOL, engine::Component)
public:
    static inline engine::PerRun<RecentPicks> LastFiveGifts;

    engine::Ref<engine::GameObject> propsParent;
    engine::Ref<engine::BoxCollider2D> LargeCollider;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::ParticleSystem> myPE;
    engine::Ref<engine::AudioSource> mySE;
    bool isCollected = false;
    bool randomiseContents = false; ///< editor
    std::vector<engine::TemplateRef> contentsOfBag; ///< editor when not randomised
    std::vector<engine::TemplateRef> GroceryList;   ///< editor
    int nextPresent = 0;
    engine::Vec3 Offset1{0.0f}, Offset2{0.0f}, Offset3{0.0f}, Offset4{0.0f};
    engine::Ref<engine::GameObject> newGift01, newGift02, newGift03, newGift04;

    void OnSelect();
    void onCreate() override;
    void onFirstFrame() override;
    static void describe(engine::Describe<Prop_GroceryBag_SCHOOL>& d);

private:
    engine::Sequence RemoveBag();
    bool opened_ = false; ///< touches while it goes away change nothing
};
