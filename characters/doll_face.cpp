/*
 * Keeps a face's worn glasses and beard in step with the character's sleep. At creation the
 * species is copied from the parent character, then accessories already set in the fields are told
 * to position themselves. Falling asleep or waking passes the rotation on to both. When a worn
 * accessory's collider leaves the face, its flag and reference are cleared together, so later
 * sleep changes no longer reach it.
 */
#include "characters/doll_face.h"

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "props/prop_wearables.h"

#include <utility>

void Doll_Face::describe(engine::Describe<Doll_Face>& d) {
    d.field("dollSpecies", &Doll_Face::dollSpecies);
    d.field("dollIsSleeping", &Doll_Face::dollIsSleeping);
    d.field("directionDollIsSleeping", &Doll_Face::directionDollIsSleeping);
    d.field("dollSortingGroup", &Doll_Face::dollSortingGroup);
    d.field("isWearingGlasses", &Doll_Face::isWearingGlasses);
    d.field("isWearingBeard", &Doll_Face::isWearingBeard);
    d.field("glassesOnHead", &Doll_Face::glassesOnHead);
    d.field("beardOnHead", &Doll_Face::beardOnHead);
}

void Doll_Face::onCreate() {
    if (const Doll_Controller* character = gameObject().getComponentInParent<Doll_Controller>())
        dollSpecies = character->thisDoll;
    // Accessories the scene data puts on the face place themselves (by name, so the
    // accessory side decides how).
    if (isWearingGlasses && glassesOnHead) engine::callOperation(*glassesOnHead, "PositionAccessory");
    if (isWearingBeard && beardOnHead) engine::callOperation(*beardOnHead, "PositionAccessory");
}

// The bed direction matters only when falling asleep. Waking with any bedOrientation clears the
// rotation but leaves the last direction stored, both here and on the accessories.
void Doll_Face::SleepyTime(bool isAsleep, ENV_Bed::bedDirection bedOrientation) {
    dollIsSleeping = isAsleep;
    const std::pair<bool, const engine::Ref<engine::GameObject>*> worn[] = {{isWearingGlasses, &glassesOnHead},
                                                                            {isWearingBeard, &beardOnHead}};
    for (const auto& [isWorn, prop] : worn) {
        // A set flag with an empty reference, or an object without Prop_Accessory, counts as
        // nothing worn, and the other accessory is still handled.
        Prop_Accessory* accessory = isWorn && *prop ? (*prop)->getComponent<Prop_Accessory>() : nullptr;
        if (!accessory) continue;
        accessory->isRotated = isAsleep;
        if (isAsleep) accessory->accessoryDirection = bedOrientation;
    }
    if (isAsleep) directionDollIsSleeping = bedOrientation;
}

void Doll_Face::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("Accessory")) return;
    engine::GameObject* o = &other.gameObject();
    // Compared by object identity, so another accessory brushing past the face doesn't take off
    // the worn one.
    if (glassesOnHead && o == glassesOnHead.get()) {
        isWearingGlasses = false;
        glassesOnHead = nullptr;
    } else if (beardOnHead && o == beardOnHead.get()) {
        isWearingBeard = false;
        beardOnHead = nullptr;
    }
}
