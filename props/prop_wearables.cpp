// Hats and accessories put on heads and faces (see prop_wearables.h).
#include "props/prop_wearables.h"

#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "props/prop_drink.h"

namespace {

using Species = Doll_Controller::species;
using Direction = ENV_Bed::bedDirection;

/// The height a worn hat or accessory lifts above the head's pivot (hats only).
constexpr float kHatLift = 0.35f;

// Stops physics from pulling a worn item off. The body known to the prop's controller is
// preferred, with one on the object itself as fallback. The velocity is cleared as well, since a
// kinematic body keeps moving at whatever speed it has.
void makeKinematic(engine::GameObject& o) {
    auto* prop = o.getComponent<Prop_Controller>();
    engine::Rigidbody2D* body = prop && prop->myRigidbody2D ? prop->myRigidbody2D.get() : nullptr;
    if (!body) body = o.getComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->bodyType = engine::BodyType::Kinematic;
    body->velocity = {0.0f, 0.0f};
}

/// The draw layer the head or face recorded, or while it has none the character's own.
std::string characterLayer(const std::string& recorded, const engine::GameObject& part) {
    if (!recorded.empty()) return recorded;
    if (auto* character = part.getComponentInParent<Doll_Controller>())
        if (character->mySortingGroup) return character->mySortingGroup->sortingLayerName;
    if (auto* group = part.getComponentInParent<engine::SortingGroup>()) return group->sortingLayerName;
    // An empty result means no layer was found; takeLayer then leaves the prop on the layer it
    // has.
    return {};
}

void takeLayer(engine::GameObject& prop, const std::string& layer) {
    auto* group = prop.getComponent<engine::SortingGroup>();
    if (group && !layer.empty()) group->sortingLayerName = layer;
}

// The scene-load rules leave a prop with this flag alone, so a worn item travels with its
// character instead of being hidden in place.
void markChilded(engine::GameObject& o) {
    if (auto* prop = o.getComponent<Prop_Controller>()) prop->isChildedToDoll = true;
}

/// Back under the props root (or the top of the scene without one), where it stands.
void detach(engine::GameObject& o) {
    auto* prop = o.getComponent<Prop_Controller>();
    // Only the parent changes here; the body type and the isChildedToDoll flag stay as they were.
    o.setParent(prop && prop->Props ? prop->Props.get() : nullptr, true);
}

/// Upright in the world, then turned to lie like a sleeper facing `direction`.
void turnForSleep(engine::GameObject& o, Direction direction) {
    // Clearing the world rotation first removes any tilt from the carry or from the lying head.
    // The final world angle is therefore exactly a quarter turn, and repeated calls do not add up.
    // A direction other than right turns by +90 degrees.
    o.setRotation(engine::Quat(1, 0, 0, 0));
    const float degrees = direction == Direction::right ? -90.0f : 90.0f;
    o.setLocalRotation(o.localRotation() * engine::rotationZ(degrees));
}

bool isKitty(Species s) { return s == Species::cat || s == Species::kitten; }
// Keeps values outside 0 to 3 away from the species switch in PositionHeadwear, which has no
// default case.
bool isKnownSpecies(Species s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) <= 3; }

} // namespace

// ---------------------------------------------------------------- hats

void Prop_Hat::onCreate() {
    engine::GameObject& self = gameObject();
    if (!mySpriteRenderer) mySpriteRenderer = self.getComponent<engine::SpriteRenderer>();
    if (!mySortingGroup) mySortingGroup = self.getComponent<engine::SortingGroup>();
}

// Puts the hat on when overHead is true and takes it off otherwise. An object without a Doll_Head
// changes nothing. The head and its sleeping direction are stored before the work starts, because
// TuckDollEars and PositionHeadwear read them from the hat.
void Prop_Hat::CheckIfDollShouldWearHat(engine::GameObject* headObject, bool overHead) {
    Doll_Head* head = headObject ? headObject->getComponent<Doll_Head>() : nullptr;
    if (!head) return;
    engine::GameObject& self = gameObject();
    thisDollsHead = head;
    if (head->isWigStand) isOnWigStand = true;
    hatDirection = head->directionDollIsSleeping;

    if (!overHead) {
        detach(self);
        thisDollsHead.reset();
        return;
    }
    // One hat per head: a second one falls like any prop.
    if (head->isWearingHat && head->hatOnHead && head->hatOnHead.get() != &self) return;
    // A wig stand hidden in another level (shrunk to nothing) takes nothing.
    if (headObject->lossyScale().x == 0.0f || headObject->lossyScale().y == 0.0f) return;

    // From here on the hat is accepted. The checks above return before anything physical changes,
    // so a refused hat keeps its body, layer and parent.
    makeKinematic(self);
    takeLayer(self, characterLayer(head->dollSortingGroup, *headObject));
    // Parenting has to come before PositionHeadwear, which takes both its anchor point and its
    // Doll_Head from the parent.
    self.setParent(headObject, true);
    if (!isHeadband) TuckDollEars(true);
    if (hideWigAccessory) HideWigAccessory(true);
    PositionHeadwear();
    // This record is what makes the head refuse a second hat. The same hat dropped again passes
    // that check and is simply placed anew.
    head->isWearingHat = true;
    head->hatOnHead = &self;
    markChilded(self);
}

// Places the hat from scratch each time, working from the parent's world position rather than from
// where the hat is now, so it can be called repeatedly. The steps build on one another: scale
// reset, species placement, sleeping turn, then the wig stand.
void Prop_Hat::PositionHeadwear() {
    engine::GameObject& self = gameObject();
    engine::GameObject* parent = self.parent();
    Doll_Head* head = parent ? parent->getComponent<Doll_Head>() : nullptr;
    // The parent's own head wins; the remembered one serves when the parent carries no Doll_Head.
    if (!head) head = thisDollsHead.get();
    if (!parent || !head) {
        engine::log("Prop_Hat on " + self.path() + ": PositionHeadwear needs a parent head");
        return;
    }
    const engine::Vec3 h = parent->position();
    const float z = h.z - 2.0f;
    self.setLocalScale({1.0f, 1.0f, 1.0f});

    const Species species = head->dollSpecies;
    // For an unknown species the hat stays where it is at scale 1, but the sleeping turn and the
    // wig stand placement below still run.
    if (!isKnownSpecies(species)) {
        engine::log("Wear the hat");
    } else {
        const engine::Vec2 o = isKitty(species) ? hatOffsetKitty : hatOffsetBunny;
        const engine::Vec2 w = isKitty(species) ? wigOffsetKitty : wigOffsetBunny;
        // Hats and wigs have separate scales: a hat on a kitten gets 0.8, while a wig there gets
        // wigScaleKitten.
        float scale = 1.0f, wigScale = wigScaleKitty;
        switch (species) {
        case Species::cat: scale = 1.0f; wigScale = wigScaleKitty; break;
        case Species::kitten: scale = 0.8f; wigScale = wigScaleKitten; break;
        case Species::BunnyAdult: scale = 0.8f; wigScale = wigScaleBunny; break;
        case Species::BunnyChild: scale = 0.7f; wigScale = wigScaleBunnyChild; break;
        }
        engine::Vec3 at;
        if (!head->dollIsSleeping) {
            // The wig offset is used only for an upright head; the sleeping branches work from the
            // hat offset.
            const engine::Vec2 off = isWig ? w : o;
            at = {h.x + off.x, h.y + kHatLift + off.y, z};
        } else if (hatDirection == Direction::right) {
            // The upright offset turned a quarter clockwise: (x, y) becomes (y, -x), and the lift
            // moves to the x axis. With an offset of (0.1, 0.2), an upright hat sits 0.1 right of
            // the pivot and 0.55 above it; here it sits 0.55 right and 0.1 below.
            at = {h.x + kHatLift + o.y, h.y - o.x, z};
        } else {
            at = {h.x - kHatLift - o.y, h.y, z};
        }
        self.setPosition(at);
        self.setLocalScale({scale, scale, scale});
        // Replaces the hat scale just set; the two are not multiplied.
        if (isWig) self.setLocalScale({wigScale, wigScale, wigScale});
    }

    if (head->dollIsSleeping) {
        turnForSleep(self, hatDirection);
        isRotated = true;
    }
    // Comes last because the stand's offset and scale must override whatever the species branch
    // chose.
    if (isOnWigStand) {
        self.setPosition({h.x + wigOffsetWigStand.x, h.y + kHatLift + wigOffsetWigStand.y, z});
        self.setLocalScale({wigScaleWigStand, wigScaleWigStand, wigScaleWigStand});
    }
}

// Works through thisDollsHead, so ears must be released before CheckIfDollShouldWearHat is called
// with overHead false, which forgets the head; after that this call does nothing.
void Prop_Hat::TuckDollEars(bool tuckThem) {
    Doll_Head* head = thisDollsHead.get();
    if (!head) return;
    // While another hat is recorded on the head, the ears belong to that one and this hat may not
    // change them.
    if (head->isWearingHat && head->hatOnHead && head->hatOnHead.get() != &gameObject()) return;
    head->HideEars(tuckThem, isWig);
}

void Prop_Hat::HideWigAccessory(bool hide) {
    if (wigAccessory) wigAccessory->setEnabled(!hide);
}

// Dyes a wig touched by a hair dye bottle. Both the tag and the bottle's isHairDye flag are
// required, so other bottles have no effect.
void Prop_Hat::onContactBegin(engine::Collider& other) {
    if (!isWig || !other.compareTag("Bottle")) return;
    // A wig on the "Selected" layer takes no dye; the contact is dropped, not kept for later.
    if (mySortingGroup && mySortingGroup->sortingLayerName == "Selected") return;
    // The bottle's component sits on the tagged object or one of its parents.
    const Prop_Bottle* bottle = other.gameObject().getComponentInParent<Prop_Bottle>();
    if (!bottle || !bottle->isHairDye) return;
    if (myAudioSource) myAudioSource->play();
    if (myParticleSystem) myParticleSystem->play();
    // The colour is replaced rather than mixed, so the last dye touched wins. It changes even when
    // the wig has no sound or particle effect.
    if (mySpriteRenderer) mySpriteRenderer->color = bottle->liquidColor;
}

// Each string is a name of its own: renaming a member in code does not rename what is registered
// here.
void Prop_Hat::describe(engine::Describe<Prop_Hat>& d) {
    d.field("isHeadband", &Prop_Hat::isHeadband);
    d.field("isWig", &Prop_Hat::isWig);
    d.field("isOnWigStand", &Prop_Hat::isOnWigStand);
    d.field("hatOffsetKitty", &Prop_Hat::hatOffsetKitty);
    d.field("hatOffsetBunny", &Prop_Hat::hatOffsetBunny);
    d.field("wigOffsetKitty", &Prop_Hat::wigOffsetKitty);
    d.field("wigOffsetBunny", &Prop_Hat::wigOffsetBunny);
    d.field("wigScaleKitty", &Prop_Hat::wigScaleKitty);
    d.field("wigScaleKitten", &Prop_Hat::wigScaleKitten);
    d.field("wigScaleBunny", &Prop_Hat::wigScaleBunny);
    d.field("wigScaleBunnyChild", &Prop_Hat::wigScaleBunnyChild);
    d.field("wigOffsetWigStand", &Prop_Hat::wigOffsetWigStand);
    d.field("wigScaleWigStand", &Prop_Hat::wigScaleWigStand);
    d.field("hideWigAccessory", &Prop_Hat::hideWigAccessory);
    d.field("wigAccessory", &Prop_Hat::wigAccessory);
    d.field("mySpriteRenderer", &Prop_Hat::mySpriteRenderer);
    d.field("myAudioSource", &Prop_Hat::myAudioSource);
    d.field("myParticleSystem", &Prop_Hat::myParticleSystem);
    d.field("mySortingGroup", &Prop_Hat::mySortingGroup);
    d.field("thisDollsHead", &Prop_Hat::thisDollsHead);
    d.field("isRotated", &Prop_Hat::isRotated);
    d.field("hatDirection", &Prop_Hat::hatDirection);
    d.op("PositionHeadwear", &Prop_Hat::PositionHeadwear);
    d.op("TuckDollEars", &Prop_Hat::TuckDollEars);
    d.op("HideWigAccessory", &Prop_Hat::HideWigAccessory);
}

// ---------------------------------------------------------------- accessories

void Prop_Accessory::CheckIfDollShouldWearAccessory(engine::GameObject* faceObject, bool overFace) {
    Doll_Face* face = faceObject ? faceObject->getComponent<Doll_Face>() : nullptr;
    if (!face) return;
    engine::GameObject& self = gameObject();
    // Despite its name, this holds a Doll_Face. It is set before the slots are checked, so a
    // refused accessory remembers the face too.
    thisDollsHead = face;
    accessoryDirection = face->directionDollIsSleeping;

    if (!overFace) {
        detach(self);
        thisDollsHead.reset();
        return;
    }
    // Glasses and beard have separate slots, so a face can wear one of each. Recognising its own
    // slot lets an accessory already worn be placed again, while a second of the same kind is
    // refused.
    const bool isItsGlasses = face->glassesOnHead.get() == &self;
    const bool isItsBeard = face->beardOnHead.get() == &self;
    switch (thisAccessoryType) {
    case kindOfAccessory::glasses:
        if (isItsGlasses || !face->isWearingGlasses) putOn(*face);
        break;
    case kindOfAccessory::beard:
        if (isItsBeard || !face->isWearingBeard) putOn(*face);
        break;
    default:
        // Another type is accepted only if the face already lists this very object in one of its
        // slots.
        if (isItsGlasses || isItsBeard) putOn(*face);
        break;
    }
}

void Prop_Accessory::putOn(Doll_Face& face) {
    engine::GameObject& self = gameObject();
    makeKinematic(self);
    takeLayer(self, characterLayer(face.dollSortingGroup, face.gameObject()));
    // The parent must be the face before PositionAccessory runs, since the position is measured
    // from the parent.
    self.setParent(&face.gameObject(), true);
    PositionAccessory();
    // Filling the slot is what makes the face turn away the next accessory of this kind. Other
    // types leave both slots unchanged.
    if (thisAccessoryType == kindOfAccessory::beard) {
        face.isWearingBeard = true;
        face.beardOnHead = &self;
    } else if (thisAccessoryType == kindOfAccessory::glasses) {
        face.isWearingGlasses = true;
        face.glassesOnHead = &self;
    }
    markChilded(self);
}

// Like the hat's placement, this starts from the parent's world position each time, so repeated
// calls do not drift.
void Prop_Accessory::PositionAccessory() {
    engine::GameObject& self = gameObject();
    engine::GameObject* parent = self.parent();
    Doll_Face* face = parent ? parent->getComponent<Doll_Face>() : nullptr;
    if (!face) face = thisDollsHead.get();
    if (!parent || !face) {
        engine::log("Prop_Accessory on " + self.path() + ": PositionAccessory needs a parent face");
        return;
    }
    // The face placed the accessory from its own data before the accessory knew it.
    if (!thisDollsHead) thisDollsHead = face;
    const engine::Vec3 f = parent->position();
    const float z = f.z - 2.0f;
    self.setLocalScale({1.0f, 1.0f, 1.0f});

    const Species species = face->dollSpecies;
    const bool asleep = face->dollIsSleeping;
    // Read again from the face, because this method can run without CheckIfDollShouldWearAccessory
    // having stored the direction first.
    if (face->dollIsSleeping) accessoryDirection = face->directionDollIsSleeping;
    const bool right = accessoryDirection == Direction::right;
    const bool glasses = thisAccessoryType == kindOfAccessory::glasses;
    // Another type is logged and left in place at scale 1. An unknown species is left the same
    // way, but without a log entry.
    if (!glasses && thisAccessoryType != kindOfAccessory::beard) {
        engine::log("Error inside Prop_Accessory > PositionAccessory()");
    } else if (isKnownSpecies(species)) {
        const bool kitty = isKitty(species);
        const bool young = species == Species::kitten || species == Species::BunnyChild;
        const engine::Vec2 g = kitty ? glassesOffset : glassesOffsetBunny;
        const engine::Vec2 b = kitty ? beardOffset : beardOffsetBunny;
        const float scale = young ? 0.8f : 1.0f;
        engine::Vec3 at;
        // The offset turns with the face. With (0.1, 0.2), glasses sit 0.1 right and 0.2 up when
        // awake, 0.2 right and 0.1 down when lying to the right, and 0.2 left and 0.1 up the other
        // way.
        if (glasses) {
            if (!asleep) at = {f.x + g.x, f.y + g.y, z};
            else if (right) at = {f.x + g.y, f.y - g.x, z};
            else at = {f.x - g.y, f.y + g.x, z};
        } else if (!young) {
            if (!asleep) at = {f.x + b.x, f.y + b.y, z};
            else if (right) at = {f.x + b.y, f.y - b.x, z};
            else at = {f.x - b.y, f.y, z};
        } else {
            // A young face uses only the beard's x offset. With b.x at 0.1 the beard sits 0.1
            // right of the pivot when awake, 0.1 below it when lying to the right, and 0.1 above
            // it otherwise.
            if (!asleep) at = {f.x + b.x, f.y, z};
            else if (right) at = {f.x, f.y - b.x, z};
            else at = {f.x, f.y + b.x, z};
        }
        // The position is in world units, while the scale is relative to the face, so a scaled
        // face scales its accessory too.
        self.setPosition(at);
        self.setLocalScale({scale, scale, scale});
    }

    // Turning leaves the position just set unchanged. It also happens for a type or species that
    // was not placed above.
    if (asleep) {
        turnForSleep(self, accessoryDirection);
        isRotated = true;
    }
}

void Prop_Accessory::describe(engine::Describe<Prop_Accessory>& d) {
    d.field("thisAccessoryType", &Prop_Accessory::thisAccessoryType);
    d.field("glassesOffset", &Prop_Accessory::glassesOffset);
    d.field("beardOffset", &Prop_Accessory::beardOffset);
    d.field("glassesOffsetBunny", &Prop_Accessory::glassesOffsetBunny);
    d.field("beardOffsetBunny", &Prop_Accessory::beardOffsetBunny);
    d.field("isRotated", &Prop_Accessory::isRotated);
    d.field("accessoryDirection", &Prop_Accessory::accessoryDirection);
    d.field("thisDollsHead", &Prop_Accessory::thisDollsHead);
    d.op("PositionAccessory", &Prop_Accessory::PositionAccessory);
}
