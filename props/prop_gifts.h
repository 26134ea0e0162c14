#pragma once
// Props that open on a tap: presents, shopping bags and suitcases, plus the
// growing plant and the empty Prop_Parent marker. The tap dispatcher calls
// TriggerPresent, RemoveItemsFromBag and TriggerSuitcase when a tappable part
// of the present, bag or suitcase is tapped (the part's Tap_Controller finds
// the component on itself or an ancestor).
//
// Choices beyond the game's rules:
// - The prop a present lets out falls from the present (at z -2, in front of
//   the parcel) to a floor and records the active level as its level, like
//   every prop a parcel creates.
// - A present whose PERSIST_PROPS.PresentProps list is empty (or missing)
//   logs a line, opens and lets nothing out.
// - A present opens once: taps after it has opened change nothing.
// - AddItemToBag is callable from the scene data with a template name; a
//   name the pack does not hold logs a line and stores nothing.
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/type_info.h"
#include "engine/render/sprite.h"
#include "props/recent_picks.h"

#include <string>

namespace engine {
class AudioSource;
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

/// On a child two levels below the present's root; draws from PERSIST_PROPS.PresentProps.
class Prop_Present : public engine::Component {
    DH_COMPONENT(Prop_Present, engine::Component)
public:
    engine::Ref<engine::GameObject> presentButton;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;   ///< its own box collider when unset
    engine::Ref<engine::AudioSource> mySE;
    engine::Ref<engine::ParticleSystem> myPE, myPEsparkles;
    engine::Ref<engine::GameObject> newPresent;
    int nextPresent = 0;
    RecentPicks LastFivePresents; ///< this present's own history

    void TriggerPresent();
    void onCreate() override;
    static void describe(engine::Describe<Prop_Present>& d);

private:
    engine::Sequence RemovePresent();
    bool opened_ = false;
};

/// A bag holding up to five templates, which it lets out on a tap.
class Prop_ShoppingBag : public engine::Component {
    DH_COMPONENT(Prop_ShoppingBag, engine::Component)
public:
    int itemCount = 0;
    engine::TemplateRef item01, item02, item03, item04, item05;

    /// Copies of the set items at the bag (not re-parented, not listed); then the bag goes.
    void RemoveItemsFromBag();
    void AddItemToBag(const engine::TemplateRef& newProp);
    /// The scene data's form: the template by its pack name.
    void AddItemToBagNamed(const std::string& templateName);

    static void describe(engine::Describe<Prop_ShoppingBag>& d);
};

/// Opens and closes on each tap, showing or hiding its inside and its container.
class Prop_Suitcase : public engine::Component {
    DH_COMPONENT(Prop_Suitcase, engine::Component)
public:
    engine::Asset<engine::Sprite> openSuitcaseSprite, closedSuitcaseSprite;
    engine::Ref<engine::GameObject> SuitcaseBack;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Ref<engine::BoxCollider2D> myBoxCollider2D;   ///< its own box collider when unset
    engine::Ref<engine::GameObject> ContainerGO;
    engine::Ref<engine::AudioSource> mySE;
    bool isOpen = false;

    void TriggerSuitcase();
    void onCreate() override;
    static void describe(engine::Describe<Prop_Suitcase>& d);
};

/// Grows a step on each Grow (leaves, more leaves, in flower), then starts again bare.
class Prop_GrowingPlant : public engine::Component {
    DH_COMPONENT(Prop_GrowingPlant, engine::Component)
public:
    int currentState = 0;
    engine::Asset<engine::Sprite> firstLeaves, secondLeaves, fullyGrown;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Ref<engine::ParticleSystem> myPE;

    void Grow();
    void onCreate() override;
    static void describe(engine::Describe<Prop_GrowingPlant>& d);
};

/// A marker with no fields and no behaviour.
class Prop_Parent : public engine::Component {
    DH_COMPONENT(Prop_Parent, engine::Component)
public:
    static void describe(engine::Describe<Prop_Parent>&) {}
};
