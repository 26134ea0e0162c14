/*
 * Keeps a character placed across loads of levels 1 and 2. While enabled, a slot listens for
 * sceneLoaded, and its handler compares the character's level with the active one, testing the
 * drawer first, then the staircase, then plain standing. lastPosition links the loads: creation
 * and park() write it, and a return to the character's own level reads it.
 */
#include "state/persist_doll_slots.h"

#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/render/sprite_renderer.h"
#include "state/singleton.h"

namespace {

/// Where a staircase rider is carried: along x by `dx`, to height `y`.
struct StairShift {
    int floor;
    // Subtracted on entering level 1 and added on entering level 2, so a round trip ends at the
    // same x.
    float dx;
    float yInLevel1, yInLevel2;
};
constexpr StairShift kStairShifts[] = {
    {56, 9.05f, -1.53f, -2.34f},
    {55, 8.42f, -0.39f, -1.86f},
    {54, 7.82f, 0.56f, -1.34f},
};

} // namespace

void PERSIST_Doll::onCreate() {
    lastPosition = gameObject().position();
    // The result is not used here; the load handler asks isInstance() instead.
    claimInstance();
}

void PERSIST_Doll::onEnable() {
    // The handler holds a Ref, not a bare pointer, so a call after the slot is gone finds null.
    engine::Ref<PERSIST_Doll> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (PERSIST_Doll* slot = self.get()) slot->OnLevelFinishedLoading();
    });
}

void PERSIST_Doll::onDisable() {
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void PERSIST_Doll::park() {
    Doll_Controller& doll = *MyDoll;
    // Read before the drawer call, which moves the character.
    lastPosition = doll.gameObject().position();
    if (!doll.isShopDoll && doll.myCDSlot_Component) doll.DollInCDOnSceneChange();
}

void PERSIST_Doll::OnLevelFinishedLoading() {
    if (!isInstance()) return;
    Doll_Controller* doll = MyDoll.get();
    if (!doll) return;
    // The finger's lift belongs to a drag controller that went with the old level.
    doll->LetGoAtSceneChange();
    const int level = engine::activeSceneIndex();
    const int recorded = doll->currentLevel;
    // With a recorded or active level other than 1 or 2, both flags are false and nobody is
    // restored or parked.
    const bool ownLevel = (level == 1 && recorded == 1) || (level == 2 && recorded == 2);
    const bool otherLevel = (level == 1 && recorded == 2) || (level == 2 && recorded == 1);
    engine::GameObject& self = doll->gameObject();

    if (doll->overCharacterDrawer) {
        if (ownLevel && !doll->isInCD) {
            // Detached before the scale is set, because a local scale would be multiplied by the
            // parent's.
            self.setParent(nullptr, true);
            self.setPosition(lastPosition);
            self.setLocalScale(doll->OriginalScale);
            doll->overCharacterDrawer = false;
            if (doll->OnChair && doll->myBody) doll->myBody->DollHasBeenSeated(true);
            // A sleeper goes back to sleep in her bed in either level, so that she,
            // the bed and the bed table agree; one the table no longer holds stands.
            if (doll->OnBed && doll->hasBedRecord()) {
                doll->ResetDollInBed();
                if (doll->mySortingGroup) doll->mySortingGroup->sortingLayerName = "HiddenDoll";
            } else {
                doll->OnBed = false;
            }
        } else if (otherLevel) {
            park();
        }
    } else if (doll->isOnStaircase) {
        dollIsOnLevel = level;
        if (level != 1 && level != 2) return;
        // On floor 56 at x 10, loading level 2 gives x 19.05, y -2.34; loading level 1 next gives
        // x 10, y -1.53. A floor outside the table leaves the rider unmoved.
        for (const StairShift& shift : kStairShifts) {
            if (shift.floor != doll->FloorLayer) continue;
            const engine::Vec3 p = self.position();
            self.setPosition(level == 1 ? engine::Vec3(p.x - shift.dx, shift.yInLevel1, -3.0f)
                                        : engine::Vec3(p.x + shift.dx, shift.yInLevel2, -3.0f));
        }
    } else if (ownLevel) {
        self.setPosition(lastPosition);
        self.setLocalScale(doll->OriginalScale);
    } else if (otherLevel) {
        park();
    }
}

void PERSIST_Doll::describe(engine::Describe<PERSIST_Doll>& d) {
    d.field("dollIsOnLevel", &PERSIST_Doll::dollIsOnLevel);
    d.field("lastPosition", &PERSIST_Doll::lastPosition);
    d.field("MyDoll", &PERSIST_Doll::MyDoll);
    d.op("OnLevelFinishedLoading", &PERSIST_Doll::OnLevelFinishedLoading);
}

// Written out per slot because each class has its own static instance, which the shared base
// cannot name.
#define DH_PERSIST_DOLL_SLOT_CLAIM(Name)                                                             \
    bool Name::claimInstance() { return dollhouse::claimSingleton(*this, instance); }
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_01)
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_02)
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_03)
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_04)
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_05)
DH_PERSIST_DOLL_SLOT_CLAIM(PERSIST_Doll_06)
