/*
 * Shows one of six drawer tabs at a time over a row of slots that all tabs share. Showing a tab
 * raises the static ChangeTabEvent, on which the subscribed tabs hide themselves; the tab then
 * puts itself back in front and hands its number to its slots. Each slot marks the character of
 * that tab as active, hides its stored unlocked characters and reveals the stored one of the new
 * tab. Entries are numbered from 1 throughout, and out-of-range numbers are logged.
 */
#include "characters/ui_character_drawer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include <string>

namespace {

// A hidden tab stays enabled and only sorts further back, so it keeps its event subscription while
// out of sight.
constexpr int kShownOrder = 0;
constexpr int kHiddenOrder = -6;
constexpr int kTabs = 6; // entries 1 to 6 have a tab that shows them

} // namespace

// ---- Slot ----

void UI_CharacterDrawer_Slot::describe(engine::Describe<UI_CharacterDrawer_Slot>& d) {
    using S = UI_CharacterDrawer_Slot;
    d.field("isOccupiedOnTab01", &S::isOccupiedOnTab01);
    d.field("isOccupiedOnTab02", &S::isOccupiedOnTab02);
    d.field("isOccupiedOnTab03", &S::isOccupiedOnTab03);
    d.field("isOccupiedOnTab04", &S::isOccupiedOnTab04);
    d.field("isOccupiedOnTab05", &S::isOccupiedOnTab05);
    d.field("isOccupiedOnTab06", &S::isOccupiedOnTab06);
    d.field("isOccupiedOnTab07", &S::isOccupiedOnTab07);
    d.field("isLockedOnTab01", &S::isLockedOnTab01);
    d.field("isLockedOnTab02", &S::isLockedOnTab02);
    d.field("isLockedOnTab03", &S::isLockedOnTab03);
    d.field("isLockedOnTab04", &S::isLockedOnTab04);
    d.field("isLockedOnTab05", &S::isLockedOnTab05);
    d.field("isLockedOnTab06", &S::isLockedOnTab06);
    d.field("isLockedOnTab07", &S::isLockedOnTab07);
    d.field("tab01Doll", &S::tab01Doll);
    d.field("tab02Doll", &S::tab02Doll);
    d.field("tab03Doll", &S::tab03Doll);
    d.field("tab04Doll", &S::tab04Doll);
    d.field("tab05Doll", &S::tab05Doll);
    d.field("tab06Doll", &S::tab06Doll);
    d.field("tab07Doll", &S::tab07Doll);
    d.op("ChangeTab", &S::ChangeTab);
    d.op("UpdateActiveSlots", &S::UpdateActiveSlots);
    d.op("ResetDollsInSlots", &S::ResetDollsInSlots);
}

// Gathers the numbered fields into a table so that loops can reach them by tab: 3 gives
// entries[2], while 0 and 8 give null. The pointer leads to the slot's own field, so writing
// through it changes the slot.
bool* UI_CharacterDrawer_Slot::occupiedEntry(int tab) {
    bool* entries[kEntries] = {&isOccupiedOnTab01, &isOccupiedOnTab02, &isOccupiedOnTab03, &isOccupiedOnTab04,
                               &isOccupiedOnTab05, &isOccupiedOnTab06, &isOccupiedOnTab07};
    return tab >= 1 && tab <= kEntries ? entries[tab - 1] : nullptr;
}

bool* UI_CharacterDrawer_Slot::lockedEntry(int tab) {
    bool* entries[kEntries] = {&isLockedOnTab01, &isLockedOnTab02, &isLockedOnTab03, &isLockedOnTab04,
                               &isLockedOnTab05, &isLockedOnTab06, &isLockedOnTab07};
    return tab >= 1 && tab <= kEntries ? entries[tab - 1] : nullptr;
}

// Null means either a number outside 1 to 7 or an entry with no character, so callers test the
// result even for a valid tab.
Doll_Controller* UI_CharacterDrawer_Slot::dollEntry(int tab) {
    engine::Ref<Doll_Controller>* entries[kEntries] = {&tab01Doll, &tab02Doll, &tab03Doll, &tab04Doll,
                                                       &tab05Doll, &tab06Doll, &tab07Doll};
    return tab >= 1 && tab <= kEntries ? entries[tab - 1]->get() : nullptr;
}

void UI_CharacterDrawer_Slot::ChangeTab(int tabNumber) {
    UpdateActiveSlots(tabNumber);
    // Has to come before the reveal below: it also hides the new tab's own character when that one
    // is stored and unlocked.
    ResetDollsInSlots();
    // Tested only here, so a bad number still hides the stored unlocked characters and reveals
    // none.
    if (tabNumber < 1 || tabNumber > kTabs) {
        engine::log("Error in UI_CharacterDrawer_Slot");
        return;
    }
    // The range check above keeps occupiedEntry from returning null. The lock is not consulted, so
    // a locked character of this tab is told to show as well.
    if (*occupiedEntry(tabNumber))
        if (Doll_Controller* doll = dollEntry(tabNumber)) doll->DollHiddenInCD(false);
}

void UI_CharacterDrawer_Slot::UpdateActiveSlots(int newTabNumber) {
    if (newTabNumber < 1 || newTabNumber > kTabs) {
        engine::log("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateActiveSlots()");
        return;
    }
    // Marks characters whether or not they are stored. Entry 7 lies beyond kTabs and keeps its
    // mark.
    for (int tab = 1; tab <= kTabs; ++tab)
        if (Doll_Controller* doll = dollEntry(tab)) doll->myCDSlotActive = (tab == newTabNumber);
}

void UI_CharacterDrawer_Slot::ResetDollsInSlots() {
    for (int tab = 1; tab <= kEntries; ++tab)
        if (*occupiedEntry(tab) && !*lockedEntry(tab))
            if (Doll_Controller* doll = dollEntry(tab)) doll->DollHiddenInCD(true);
}

// Changes the flag alone; the character itself is not moved or hidden. Unlike ChangeTab, it
// accepts entry 7.
void UI_CharacterDrawer_Slot::UpdateDollOccupancy(bool x, int thisDollsTabNumber) {
    bool* entry = occupiedEntry(thisDollsTabNumber);
    if (!entry) {
        engine::log("ERROR INSIDE : UI_CharacterDrawer_Slot > UpdateDollOccupancy()");
        return;
    }
    *entry = x;
}

// ---- Tab ----

void UI_CharacterDrawer_Tab::describe(engine::Describe<UI_CharacterDrawer_Tab>& d) {
    using T = UI_CharacterDrawer_Tab;
    d.field("tabNumber", &T::tabNumber);
    d.field("mySpriteRenderer", &T::mySpriteRenderer);
    d.field("myAudioSource", &T::myAudioSource);
    d.field("backgroundSprite", &T::backgroundSprite);
    d.field("backgroundSpriteRenderer", &T::backgroundSpriteRenderer);
    d.field("isActiveTab", &T::isActiveTab);
    d.field("Slot01", &T::Slot01);
    d.field("Slot02", &T::Slot02);
    d.field("Slot03", &T::Slot03);
    d.field("Slot04", &T::Slot04);
    d.field("Slot05", &T::Slot05);
    d.field("Slot06", &T::Slot06);
    d.op("ShowPanel", &T::ShowPanel);
    d.op("OpenCD", &T::OpenCD);
    d.op("HidePanel", &T::HidePanel);
    d.op("UpdateSlots", &T::UpdateSlots);
    d.op("AnimateTab", &T::AnimateTab);
}

// Only reports: the tab goes on working, since the later methods skip references that are not set.
void UI_CharacterDrawer_Tab::onCreate() {
    // Content checks: a tab without these shows nothing or leaves slots on the old tab.
    const std::string where = "UI_CharacterDrawer_Tab on " + gameObject().path() + ": ";
    if (tabNumber < 1 || tabNumber > kTabs)
        engine::log(where + "tabNumber " + std::to_string(tabNumber) + " is not 1 to 6");
    if (!mySpriteRenderer) engine::log(where + "mySpriteRenderer is not set");
    // The loop below uses kTabs as the slot count too, so this list must keep at least that many
    // entries.
    const engine::Ref<UI_CharacterDrawer_Slot>* slots[] = {&Slot01, &Slot02, &Slot03, &Slot04, &Slot05, &Slot06};
    for (int i = 0; i < kTabs; ++i)
        if (!*slots[i]) engine::log(where + "Slot0" + std::to_string(i + 1) + " is not set");
}

void UI_CharacterDrawer_Tab::onEnable() {
    // The callback captures this tab, while the event is static and outlives it, so onDisable has
    // to remove the subscription.
    changeTabSubscription_ = ChangeTabEvent.subscribe([this] { HidePanel(); });
}

void UI_CharacterDrawer_Tab::onDisable() {
    ChangeTabEvent.unsubscribe(changeTabSubscription_);
    changeTabSubscription_ = 0;
}

void UI_CharacterDrawer_Tab::onFirstFrame() {
    if (isActiveTab) show(false);
}

void UI_CharacterDrawer_Tab::show(bool withSound) {
    // Reaches this tab's own subscription too, so HidePanel lowers its order and clears
    // isActiveTab. The lines below must therefore follow the event, or the tab would end up
    // hidden.
    ChangeTabEvent.raise();
    if (engine::SpriteRenderer* sprite = mySpriteRenderer.get()) sprite->sortingOrder = kShownOrder;
    if (engine::SpriteRenderer* background = backgroundSpriteRenderer.get()) background->sprite = backgroundSprite;
    if (withSound)
        if (engine::AudioSource* sound = myAudioSource.get()) sound->play();
    isActiveTab = true;
    UpdateSlots();
}

void UI_CharacterDrawer_Tab::ShowPanel() {
    show(true);
}

// Other tabs keep their sorting order here; it is the event raised by tab 1 that sends them back.
void UI_CharacterDrawer_Tab::OpenCD() {
    if (tabNumber == 1)
        show(false);
    else
        isActiveTab = false;
}

// Leaves the slots and the shared background alone, because the next tab shown overwrites both.
void UI_CharacterDrawer_Tab::HidePanel() {
    if (engine::SpriteRenderer* sprite = mySpriteRenderer.get()) sprite->sortingOrder = kHiddenOrder;
    isActiveTab = false;
}

void UI_CharacterDrawer_Tab::UpdateSlots() {
    for (const engine::Ref<UI_CharacterDrawer_Slot>* slot : {&Slot01, &Slot02, &Slot03, &Slot04, &Slot05, &Slot06})
        if (UI_CharacterDrawer_Slot* s = slot->get()) s->ChangeTab(tabNumber);
}

void UI_CharacterDrawer_Tab::AnimateTab() {
    if (auto* effect = gameObject().getComponentInChildren<engine::ParticleSystem>(true)) effect->play();
}
