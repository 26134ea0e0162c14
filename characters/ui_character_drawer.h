#pragma once
// The character drawer's tabs and slots.
//
// The drawer shows a row of six slots; the slots are the same objects for every
// tab, and each slot keeps one entry per tab (seven entries: the seventh has no
// tab that shows it but is hidden and marked like the others). An entry names
// the character homed there on that tab, whether that character is stored in
// the drawer (occupied) and whether it stays put when tabs are switched
// (locked). Stored characters are children of their slot at local depth -35
// and local scale (0.8, 0.8, 0); the one of the shown tab stands 1.4 below the
// slot, the others 13 below it, out of view.
//
// Scene data (left to the content author, decided for the town pack): the first
// tab's object is named "Tab (1)" and starts with `isActiveTab` set; homes are
// spread over tabs 1 and 2; no entry is locked. The drawer's trigger tagged
// "CharacterDrawer" must reach down past the hidden row (13 below the slots):
// a stored character whose pick collider left it would be taken out of its
// slot by the character core.
#include "characters/doll_controller.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
} // namespace engine

class UI_CharacterDrawer_Slot : public engine::Component {
    DH_COMPONENT(UI_CharacterDrawer_Slot, engine::Component)
public:
    static constexpr int kEntries = 7;

    bool isOccupiedOnTab01 = false, isOccupiedOnTab02 = false, isOccupiedOnTab03 = false,
         isOccupiedOnTab04 = false, isOccupiedOnTab05 = false, isOccupiedOnTab06 = false,
         isOccupiedOnTab07 = false;
    bool isLockedOnTab01 = false, isLockedOnTab02 = false, isLockedOnTab03 = false, isLockedOnTab04 = false,
         isLockedOnTab05 = false, isLockedOnTab06 = false, isLockedOnTab07 = false; ///< scene
    engine::Ref<Doll_Controller> tab01Doll, tab02Doll, tab03Doll, tab04Doll, tab05Doll, tab06Doll,
        tab07Doll; ///< scene: the character homed here on that tab (may be empty)

    /// Switches the slot to tab n (1 to 6): marks which of its characters is
    /// shown, hides every stored unlocked character, then shows tab n's.
    void ChangeTab(int tabNumber);
    /// The tab-n character gets myCDSlotActive, those of the other five tabs lose it.
    void UpdateActiveSlots(int newTabNumber);
    /// Every stored, unlocked character of the seven entries goes to its hidden place.
    void ResetDollsInSlots();
    /// The occupied flag of that tab's entry (1 to 7) becomes x.
    void UpdateDollOccupancy(bool x, int thisDollsTabNumber);

    /// Entry n (1 to 7) of each family; null outside that range.
    bool* occupiedEntry(int tab);
    bool* lockedEntry(int tab);
    Doll_Controller* dollEntry(int tab);

    static void describe(engine::Describe<UI_CharacterDrawer_Slot>& d);
};

class UI_CharacterDrawer_Tab : public engine::Component {
    DH_COMPONENT(UI_CharacterDrawer_Tab, engine::Component)
public:
    /// Every enabled tab hides its panel when another is shown.
    static inline engine::RunEvent ChangeTabEvent;

    int tabNumber = 1;                                  ///< scene: 1 to 6
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< scene: order 0 when shown, -6 otherwise
    engine::Ref<engine::AudioSource> myAudioSource;     ///< scene: played when the tab is tapped
    engine::Asset<engine::Sprite> backgroundSprite;     ///< scene: the drawer background of this tab
    engine::Ref<engine::SpriteRenderer> backgroundSpriteRenderer; ///< scene: shared by all tabs
    bool isActiveTab = false;                           ///< scene value: the tab shown first
    engine::Ref<UI_CharacterDrawer_Slot> Slot01, Slot02, Slot03, Slot04, Slot05, Slot06; ///< scene

    /// A tap on the tab: the others hide, this one shows with its sound, the slots switch to it.
    void ShowPanel();
    /// Opening the drawer: tab 1 shows itself silently; any other tab only stops being active.
    void OpenCD();
    void HidePanel();
    void UpdateSlots();
    /// Plays the particle effect among the tab's children (a character flew in).
    void AnimateTab();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;

    static void describe(engine::Describe<UI_CharacterDrawer_Tab>& d);

private:
    void show(bool withSound);
    engine::Event::Id changeTabSubscription_ = 0;
};
