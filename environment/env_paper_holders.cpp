/*
 * Hands out paper props from wall holders and small pools. For a toilet roll, the count moves
 * between the holder and its registry slot: onCreate reads it, and each later change is written
 * back through UpdateSheetsRemaining. Both kinds of holder make sheets through makeSheet and then
 * give the sheet a pointer to its holder. Contacts only tell a roll that it is over a holder;
 * refilling is a separate call. The kitchen holder keeps its count in itself and adjusts its
 * visibility after each scene load.
 */
#include "environment/env_paper_holders.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_controller.h"
#include "props/prop_food.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "state/singleton.h"

#include <algorithm>

namespace {

// Used by both refill methods. The kitchen holder's starting count of 10 is written separately in
// its class.
constexpr int kSheetsOnANewRoll = 10;

/// A sheet made from `tpl` at `at`, kept for the run like every other prop.
engine::GameObject* makeSheet(const engine::TemplateRef& tpl, engine::Vec3 at, const std::string& owner) {
    if (!tpl) {
        engine::log("Problem inside " + owner + ": no sheet template");
        return nullptr;
    }
    engine::GameObject* parent = nullptr;
    // The registry's parent comes first, and the prop list's own object is the fallback. With
    // neither, the sheet is still made, with a null parent.
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) parent = registry->PropsParent.get();
    if (!parent)
        if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) parent = &list->gameObject();
    engine::GameObject* sheet = engine::instantiate(*tpl.target, at, engine::Quat(1, 0, 0, 0), parent);
    if (!sheet) return nullptr;
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) list->allProps.emplace_back(sheet);
    // Looks only on the sheet's own object, so a template with its Prop_Controller on a child gets
    // no level recorded.
    if (auto* prop = sheet->getComponent<Prop_Controller>()) prop->propIsOnLevel = engine::activeSceneIndex();
    return sheet;
}

/// The registry's count and holder reference for a slot; null when the slot is not one of the four.
struct Slot {
    // Points straight into the registry, so writing through it changes the stored count. Both
    // pointers are set together or both are null, so testing sheets is enough.
    int* sheets = nullptr;
    engine::Ref<engine::GameObject>* holder = nullptr;
};
Slot slotOf(PERSISTENCE& r, ENV_ToiletRollHolder::toiletRollHolder which) {
    using H = ENV_ToiletRollHolder::toiletRollHolder;
    switch (which) {
    case H::upstairsLeft: return {&r.sheetsLeftUpstairs01, &r.toiletRollHolderUpstairsLeft};
    case H::upstairsRight: return {&r.sheetsLeftUpstairs02, &r.toiletRollHolderUpstairsRight};
    case H::downstairsLeft: return {&r.sheetsLeftDownstairs01, &r.toiletRollHolderDownstairsLeft};
    case H::downstairsRight: return {&r.sheetsLeftDownstairs02, &r.toiletRollHolderDownstairsRight};
    }
    // Reached when the value is none of the enumerators, which an enum filled from data can hold.
    return {};
}

void showPicture(engine::SpriteRenderer* renderer, const engine::Asset<engine::Sprite>& picture) {
    if (renderer) renderer->sprite = picture;
}

} // namespace

// ---------------------------------------------------------------- toilet roll

void ENV_ToiletRollHolder::onCreate() {
    myCircleCollider2D = gameObject().getComponent<engine::CircleCollider2D>();
    // A renderer assigned in the scene data wins over the one on this object.
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) {
        Slot slot = slotOf(*registry, thisToiletRollHolder);
        // The registry's count replaces the one from scene data, and the slot's holder reference
        // moves to this object, so the holder created last owns the slot.
        if (slot.sheets) {
            sheetsRemaining = *slot.sheets;
            *slot.holder = &gameObject();
        }
    }
    // Must follow the registry read, or the scene's own count would decide. No sheet is hung at
    // creation.
    if (sheetsRemaining <= 0) becomeEmpty();
}

// Sets only the flag and the picture; the count and its registry copy are the caller's job.
void ENV_ToiletRollHolder::becomeEmpty() {
    empty = true;
    showPicture(mySpriteRenderer.get(), emptyRoll);
}

void ENV_ToiletRollHolder::UpdateSheetsRemaining() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    if (Slot slot = slotOf(*registry, thisToiletRollHolder); slot.sheets) *slot.sheets = sheetsRemaining;
}

void ENV_ToiletRollHolder::hangSheet() {
    engine::GameObject* sheet = makeSheet(mySheetOfToiletPaper, gameObject().position(), "ENV_ToiletRollHolder");
    if (!sheet) return;
    // These links tie the sheet to this holder. A template without Prop_ToiletPaper still yields a
    // registered prop, but one that knows no holder.
    if (auto* paper = sheet->getComponentInChildren<Prop_ToiletPaper>(true)) {
        paper->myToiletRollHolder = this;
        paper->positionOfHolder = thisToiletRollHolder;
        paper->inHolder = true;
    }
}

// The count includes the hanging sheet. A new roll holds 10 with one hanging; taking it leaves 9
// and hangs the next, and taking the tenth leaves 0 and hangs nothing.
void ENV_ToiletRollHolder::DispenseSheetOfToiletPaper() {
    --sheetsRemaining;
    // Stored before the empty check, so a count of 0 reaches the registry too and a holder created
    // later starts empty.
    UpdateSheetsRemaining();
    engine::log(" Just dispensed sheet ... " + std::to_string(sheetsRemaining) + " sheets left");
    if (sheetsRemaining <= 0) {
        becomeEmpty();
        return;
    }
    hangSheet();
}

void ENV_ToiletRollHolder::ReplaceToiletRoll() {
    empty = false;
    // Sets the count instead of adding to it, so leftover sheets are not carried over. Nothing
    // here checks that the holder was empty.
    sheetsRemaining = kSheetsOnANewRoll;
    UpdateSheetsRemaining();
    showPicture(mySpriteRenderer.get(), fullRoll);
    hangSheet();
}

void ENV_ToiletRollHolder::onContactBegin(engine::Collider& other) {
    // The collider is dereferenced below, so a holder without one reports nothing.
    if (!other.compareTag("ToiletRoll") || !myCollider) return;
    // Passes the empty flag as it is at this moment; a later change is not reported until another
    // contact event.
    if (auto* roll = other.gameObject().getComponentInChildren<Prop_Toiletry>()) roll->OverHolder(true, *myCollider, empty);
}

void ENV_ToiletRollHolder::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("ToiletRoll") || !myCollider) return;
    if (auto* roll = other.gameObject().getComponentInChildren<Prop_Toiletry>()) roll->OverHolder(false, *myCollider, empty);
}

void ENV_ToiletRollHolder::describe(engine::Describe<ENV_ToiletRollHolder>& d) {
    using H = ENV_ToiletRollHolder;
    d.field("thisToiletRollHolder", &H::thisToiletRollHolder);
    d.field("sheetsRemaining", &H::sheetsRemaining);
    d.field("empty", &H::empty);
    d.field("emptyRoll", &H::emptyRoll);
    d.field("fullRoll", &H::fullRoll);
    d.field("mySpriteRenderer", &H::mySpriteRenderer);
    d.field("myCollider", &H::myCollider);
    d.field("mySheetOfToiletPaper", &H::mySheetOfToiletPaper);
    d.field("myCircleCollider2D", &H::myCircleCollider2D);
    d.op("DispenseSheetOfToiletPaper", &H::DispenseSheetOfToiletPaper);
    d.op("ReplaceToiletRoll", &H::ReplaceToiletRoll);
    d.op("UpdateSheetsRemaining", &H::UpdateSheetsRemaining);
}

// ---------------------------------------------------------------- kitchen roll

void ENV_KitchenRollHolder::onCreate() {
    myCircleCollider2D = gameObject().getComponent<engine::CircleCollider2D>();
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
    dollhouse::claimSingleton(*this, instance);
}

void ENV_KitchenRollHolder::onEnable() {
    // The callback holds a Ref instead of a raw this, so a call that comes after the holder is
    // destroyed finds null and does nothing.
    engine::Ref<ENV_KitchenRollHolder> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (ENV_KitchenRollHolder* holder = self.get()) holder->OnLevelFinishedLoading();
    });
}

void ENV_KitchenRollHolder::onDisable() {
    // The game object may already be gone during shutdown, so it is looked up through a pointer
    // that can be null.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void ENV_KitchenRollHolder::OnLevelFinishedLoading() {
    // Only the holder registered as the singleton reacts to scene loads.
    if (instance.get() != this) return;
    if (holderIsOnLevel != 1 && holderIsOnLevel != 2) return;
    const bool shown = engine::activeSceneIndex() == holderIsOnLevel;
    // Hides by zero scale and a disabled collider, leaving the object active and its sceneLoaded
    // subscription in place so that it can show itself again. With holderIsOnLevel 1, scene 1
    // gives scale 1 and scene 3 gives 0. A different scale set in the scene data is overwritten.
    gameObject().setLocalScale(engine::Vec3(shown ? 1.0f : 0.0f));
    if (myCircleCollider2D) myCircleCollider2D->setEnabled(shown);
}

void ENV_KitchenRollHolder::hangSheet() {
    engine::GameObject* sheet = makeSheet(mySheetOfKitchenPaper, gameObject().position(), "ENV_KitchenRollHolder");
    if (!sheet) return;
    if (auto* paper = sheet->getComponentInChildren<Prop_KitchenPaper_Sheet>(true)) {
        paper->myKitchenRollHolder = this;
        paper->inHolder = true;
    }
}

void ENV_KitchenRollHolder::DispenseSheetOfToiletPaper() {
    --sheetsRemaining;
    hangSheet();
    if (sheetsRemaining <= 0) {
        empty = true;
        showPicture(mySpriteRenderer.get(), emptyRoll);
    }
}

// Unlike the toilet-roll version there is no registry write, as this count lives only in the
// component.
void ENV_KitchenRollHolder::ReplaceKitchenRoll() {
    empty = false;
    sheetsRemaining = kSheetsOnANewRoll;
    showPicture(mySpriteRenderer.get(), fullRoll);
    hangSheet();
}

void ENV_KitchenRollHolder::onContactBegin(engine::Collider& other) {
    if (!other.compareTag("KitchenRoll") || !myCollider) return;
    if (auto* roll = other.gameObject().getComponentInChildren<Prop_KitchenPaper_Roll>())
        roll->OverHolder(true, *myCollider, empty);
}

void ENV_KitchenRollHolder::onContactEnd(engine::Collider& other) {
    if (!other.compareTag("KitchenRoll") || !myCollider) return;
    if (auto* roll = other.gameObject().getComponentInChildren<Prop_KitchenPaper_Roll>())
        roll->OverHolder(false, *myCollider, empty);
}

void ENV_KitchenRollHolder::describe(engine::Describe<ENV_KitchenRollHolder>& d) {
    using H = ENV_KitchenRollHolder;
    d.field("sheetsRemaining", &H::sheetsRemaining);
    d.field("empty", &H::empty);
    d.field("emptyRoll", &H::emptyRoll);
    d.field("fullRoll", &H::fullRoll);
    d.field("mySpriteRenderer", &H::mySpriteRenderer);
    d.field("myCollider", &H::myCollider);
    d.field("mySheetOfKitchenPaper", &H::mySheetOfKitchenPaper);
    d.field("holderIsOnLevel", &H::holderIsOnLevel);
    d.field("myCircleCollider2D", &H::myCircleCollider2D);
    d.op("DispenseSheetOfToiletPaper", &H::DispenseSheetOfToiletPaper);
    d.op("ReplaceKitchenRoll", &H::ReplaceKitchenRoll);
}

// ---------------------------------------------------------------- pools

void ENV_ToiletPaperPool::onCreate() {
    // Set again here so that a copy made by OnSelect, whose source has already cleared the flag,
    // starts out usable.
    oneUse = true;
    spawnLocation = gameObject().position();
}

void ENV_ToiletPaperPool::OnSelect() {
    if (!oneUse) return;
    // Cleared before copying, so further calls on this object make no more copies.
    oneUse = false;
    engine::GameObject& self = gameObject();
    engine::instantiate(self, self.position(), self.rotation(), self.parent());
    // Works on this object's children, not the copy's, and stops at the first child that has a
    // sprite renderer on or below it.
    for (engine::GameObject* child : self.children())
        if (auto* sprite = child->getComponentInChildren<engine::SpriteRenderer>(true)) {
            sprite->setEnabled(true);
            break;
        }
}

void ENV_ToiletPaperPool::describe(engine::Describe<ENV_ToiletPaperPool>& d) {
    d.field("oneUse", &ENV_ToiletPaperPool::oneUse);
    d.field("spawnLocation", &ENV_ToiletPaperPool::spawnLocation);
    d.op("OnSelect", &ENV_ToiletPaperPool::OnSelect);
}

void TEMP_ToiletPaperPool::DispenseSheet() {
    // Keeps the array index below within 0 to 5, whatever value the registered field was given.
    if (leftInPool < 1 || leftInPool > 6) return;
    engine::Ref<engine::GameObject>* sheets[] = {&Sheet01, &Sheet02, &Sheet03, &Sheet04, &Sheet05, &Sheet06};
    engine::GameObject* sheet = sheets[leftInPool - 1]->get();
    // Counted down before the null check, so an unset sheet uses up its turn instead of blocking
    // the rest. If Sheet06 is unset, the count drops from 6 to 5 and the log adds 1 to name sheet
    // 6.
    --leftInPool;
    if (!sheet) {
        engine::log("Problem inside TEMP_ToiletPaperPool > DispenseSheet: sheet " + std::to_string(leftInPool + 1) +
                    " of " + gameObject().path() + " is not set");
        return;
    }
    sheet->setActive(true);
    sheet->setPosition(gameObject().position());
    auto* prop = sheet->getComponent<Prop_Controller>();
    // True only for the last sheet, Sheet01. Its body is the one the prop refers to, or else the
    // one found on the sheet's object.
    if (leftInPool == 0)
        if (auto* body = prop && prop->myRigidbody2D ? prop->myRigidbody2D.get() : sheet->getComponent<engine::Rigidbody2D>())
            body->bodyType = engine::BodyType::Dynamic;
    // Comes last, when the sheet is already active, at the pool's position and, for the last one,
    // dynamic.
    if (prop) prop->OnTouchEnded();
}

void TEMP_ToiletPaperPool::describe(engine::Describe<TEMP_ToiletPaperPool>& d) {
    using T = TEMP_ToiletPaperPool;
    d.field("leftInPool", &T::leftInPool);
    d.field("Sheet01", &T::Sheet01);
    d.field("Sheet02", &T::Sheet02);
    d.field("Sheet03", &T::Sheet03);
    d.field("Sheet04", &T::Sheet04);
    d.field("Sheet05", &T::Sheet05);
    d.field("Sheet06", &T::Sheet06);
    d.op("DispenseSheet", &T::DispenseSheet);
}
