// Costumes: swapping outfits with a character (see prop_costume.h).
#include "props/prop_costume.h"

#include "characters/doll_body.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_containers.h"
#include "props/prop_controller.h"
#include "state/persistence.h"

#include <string>
#include <vector>

namespace {

// The box sizes are width then height: a loose or held costume is a low strip, while one in a
// garment bag is as wide but taller than it is wide.
constexpr engine::Vec2 kLooseSize{1.4f, 0.7f};
constexpr engine::Vec2 kGarmentBagSize{1.4f, 2.6f};
/// How far to the right of the character the outfit it took off lands.
constexpr float kBesideCharacter = 2.0f;

/// Entry `index` of one of the registry's outfit lists, or null (logged) when it has none.
template <class T>
const T* outfitEntry(const std::vector<T>& list, int index, const char* listName, const engine::GameObject& who) {
    // The result points into the registry's own vector, so use it at once and don't keep it across
    // anything that may resize the list.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
    engine::log("Prop_Costume on " + who.path() + ": PERSISTENCE." + listName + " has no outfit " +
                std::to_string(index));
    return nullptr;
}

// Callers must handle null: without a registry the look stays as it was, while the rest of a swap,
// such as the new index and the move, still goes ahead.
PERSISTENCE* registry(const engine::GameObject& who) {
    PERSISTENCE* r = PERSISTENCE::instance.get();
    if (!r) engine::log("Prop_Costume on " + who.path() + ": no PERSISTENCE registry to take outfits from");
    return r;
}

} // namespace

// The box collider is taken from this object every time, whereas the other references are looked
// up only when still unset, so a reference assigned in the editor wins.
void Prop_Costume::onCreate() {
    engine::GameObject& self = gameObject();
    MyBoxCollider2D = self.getComponent<engine::BoxCollider2D>();
    if (!mySpriteRenderer) mySpriteRenderer = self.getComponent<engine::SpriteRenderer>();
    if (!myRigidbody2D) myRigidbody2D = self.getComponent<engine::Rigidbody2D>();
    if (!myPropController) myPropController = self.getComponent<Prop_Controller>();
    if (!myPropStack) myPropStack = self.getComponentInChildren<Prop_Stackable>(true);
}

// A costume in a garment bag keeps the sprite it was set up with; only its collider grows.
void Prop_Costume::onFirstFrame() {
    if (inGarmentBag) {
        if (MyBoxCollider2D) MyBoxCollider2D->size = kGarmentBagSize;
        return;
    }
    showFolded();
    if (MyBoxCollider2D) MyBoxCollider2D->size = kLooseSize;
}

// With something stacked on it the costume keeps its current sprite, but the collider is still set
// to the loose size. That is how a costume taken out of a garment bag loses the tall box.
void Prop_Costume::OnTouchBegan() {
    if (!myPropStack || !myPropStack->hasStackedProp) {
        if (PERSISTENCE* r = registry(gameObject()))
            if (const auto* sprite = outfitEntry(r->unfoldedOutfitList, costumeOutfitIndex, "unfoldedOutfitList",
                                                 gameObject());
                sprite && mySpriteRenderer) {
                mySpriteRenderer->sprite = *sprite;
                // showCrumpled leaves its tint on the renderer, so the colour is reset together
                // with the sprite.
                mySpriteRenderer->color = engine::Color{};
            }
    }
    if (MyBoxCollider2D) MyBoxCollider2D->size = kLooseSize;
}

// Swaps outfits when released over a body. With the prop showing outfit 3 and 5 recorded from the
// body at contact, the body is given 3 and the prop becomes 5. The old outfit comes from
// dollOutfitIndex because the body has already been told to change by then.
void Prop_Costume::OnTouchEnded() {
    auto* body = touchingADoll && colliderOnDoll ? colliderOnDoll->gameObject().getComponent<Doll_Body>() : nullptr;
    if (touchingADoll && body) {
        body->ChangeBodyOutfit(costumeOutfitIndex);
        // Both values must be copied before ChangeCostumeProp, which ends in DropCostumeProp and
        // places the prop by them.
        dollIsStanding = body->isStandingOnFloor;
        dollFloorY = body->floorYposition;
        ChangeCostumeProp(dollOutfitIndex);
        return;
    }
    // Not released over a body: the prop returns to whichever loose look it had before it was
    // picked up.
    if (isFolded) showFolded();
    else showCrumpled();
}

void Prop_Costume::ChangeCostumeProp(int indexOfCostumeToSwitchTo) {
    // Set first, since both looks below pick their list entry by this index.
    costumeOutfitIndex = indexOfCostumeToSwitchTo;
    if (costumeCrumples) {
        // Nothing here sets the flag back, so later releases away from a body show the crumpled
        // look again.
        isFolded = false;
        if (PERSISTENCE* r = registry(gameObject()))
            if (const auto* colour = outfitEntry(r->crumpledOutfitColors, costumeOutfitIndex, "crumpledOutfitColors",
                                                 gameObject())) {
                crumpledOutfitColor = *colour;
                // The list entry supplies only the hue; its own alpha can't make the sprite
                // see-through.
                crumpledOutfitColor.a = 1.0f;
            }
        showCrumpled();
    } else {
        showFolded();
    }
    DropCostumeProp();
}

// The step is counted from the prop's own x, which at a swap overlaps the body. A prop released at
// x 3 over a character whose floor is at -1.5 lands at x 5, y -1.5, with z unchanged. If the
// character isn't standing, the prop stays where it was let go.
void Prop_Costume::DropCostumeProp() {
    if (!dollIsStanding) return;
    engine::GameObject& self = gameObject();
    const engine::Vec3 at = self.position();
    self.setPosition({at.x + kBesideCharacter, dollFloorY, at.z});
}

void Prop_Costume::showFolded() {
    PERSISTENCE* r = registry(gameObject());
    if (!r || !mySpriteRenderer) return;
    if (const auto* sprite = outfitEntry(r->foldedOutfitList, costumeOutfitIndex, "foldedOutfitList", gameObject())) {
        mySpriteRenderer->sprite = *sprite;
        mySpriteRenderer->color = engine::Color{};
    }
}

// All outfits share one crumpled sprite, so only the tint tells them apart.
void Prop_Costume::showCrumpled() {
    PERSISTENCE* r = registry(gameObject());
    if (!r || !mySpriteRenderer) return;
    mySpriteRenderer->sprite = r->crumpledOutfitSprite;
    mySpriteRenderer->color = crumpledOutfitColor;
}

// The latest body touched replaces the one recorded before, and its outfit is read now, ahead of
// any swap.
void Prop_Costume::onContactBegin(engine::Collider& other) {
    if (!other.compareTag("DollBody")) return;
    auto* body = other.gameObject().getComponent<Doll_Body>();
    if (!body) return;
    touchingADoll = true;
    dollOutfitIndex = body->currentOutfitIndex;
    colliderOnDoll = &other;
}

// colliderOnDoll stays set after the body is left, so touchingADoll is what decides whether a
// release swaps.
void Prop_Costume::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("DollBody")) return;
    // Only the body it last recorded: leaving a neighbour's body while over another keeps the swap.
    if (colliderOnDoll && colliderOnDoll.get() != &other) return;
    touchingADoll = false;
}

// MyBoxCollider2D is not described, as onCreate always finds it again.
void Prop_Costume::describe(engine::Describe<Prop_Costume>& d) {
    d.field("inGarmentBag", &Prop_Costume::inGarmentBag);
    d.field("costumeCrumples", &Prop_Costume::costumeCrumples);
    d.field("costumeOutfitIndex", &Prop_Costume::costumeOutfitIndex);
    d.field("touchingADoll", &Prop_Costume::touchingADoll);
    d.field("isStacked", &Prop_Costume::isStacked);
    d.field("isFolded", &Prop_Costume::isFolded);
    d.field("mySpriteRenderer", &Prop_Costume::mySpriteRenderer);
    d.field("myRigidbody2D", &Prop_Costume::myRigidbody2D);
    d.field("myPropController", &Prop_Costume::myPropController);
    d.field("myPropStack", &Prop_Costume::myPropStack);
    d.field("dollOutfitIndex", &Prop_Costume::dollOutfitIndex);
    d.field("dollIsStanding", &Prop_Costume::dollIsStanding);
    d.field("dollFloorY", &Prop_Costume::dollFloorY);
    d.field("colliderOnDoll", &Prop_Costume::colliderOnDoll);
    d.field("crumpledOutfitColor", &Prop_Costume::crumpledOutfitColor);
    d.op("OnTouchBegan", &Prop_Costume::OnTouchBegan);
    d.op("OnTouchEnded", &Prop_Costume::OnTouchEnded);
    d.op("ChangeCostumeProp", &Prop_Costume::ChangeCostumeProp);
    d.op("DropCostumeProp", &Prop_Costume::DropCostumeProp);
}
