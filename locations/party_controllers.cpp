/*
 * Runs the party rooms: a press creates the party and records it in PERSISTENCE, and the first
 * frame of a later load rebuilds the room from that record. PartyController holds the common
 * sequence and asks its subclass for the parts through party(), flag(), christmas() and
 * afterParty(). The flags are handled as pointers to members, so one lookup by level serves both
 * writing and reading. TOWER_PartyController stands apart, with two parties that each have a fixed
 * flag.
 */
#include "locations/party_controllers.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/particles/particle_system.h"
#include "state/fsm.h"
#include "state/persistence.h"

namespace {

// An empty reference is skipped, so a scene may leave any of these objects unassigned.
void show(engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// Two checks are needed: the pointer is null for a controller without a Christmas sound, and the
// reference it points to may itself be empty.
void playSound(engine::Ref<engine::AudioSource>* sound) {
    if (sound && *sound) (*sound)->play();
}

void setFlag(bool PERSISTENCE::*flag) {
    if (PERSISTENCE* p = PERSISTENCE::instance.get(); p && flag) p->*flag = true;
}

// Gives false for a level without a flag and when there is no registry, so both cases count as a
// party not yet held.
bool flagSet(bool PERSISTENCE::*flag) {
    const PERSISTENCE* p = PERSISTENCE::instance.get();
    return p && flag && p->*flag;
}

template <class C> void registerIn(engine::Ref<engine::Component> FSM::*field, C& self) {
    if (FSM* fsm = FSM::instance.get()) fsm->*field = &self;
}

} // namespace

// ---- One party per level ----

void PartyController::onFirstFrame() {
    // This override replaces the base hook, which would not run without the explicit call.
    ContentGenerator::onFirstFrame();
    SetUpParties();
}

// Shared by the press and the later visit, so the Christmas sound also starts again when a
// decorated room loads.
void PartyController::festive() {
    playSound(xmasSound());
    if (engine::Ref<engine::GameObject>* r = radio()) show(*r, false);
}

// Does not test the flag, so each call creates the food again. Party holds pointers to the
// subclass's members, so the lists are not copied.
void PartyController::GenerateParty() {
    const int level = engine::activeSceneIndex();
    Party p = party();
    createEach(*p.food, "GenerateParty");
    show(*p.decorations, true);
    play(*p.effect);
    if (mySE) mySE->play();
    if (christmas(level)) festive();
    show(xmasButtonPaid, false);
    setFlag(flag(level));
    afterParty(false);
}

void PartyController::SetUpParties() {
    const int level = engine::activeSceneIndex();
    // A level whose flag() is null also leaves here, so its party does not come back on a later
    // load.
    if (!flagSet(flag(level))) return;
    show(xmasButtonPaid, false);
    show(*party().decorations, true);
    if (christmas(level)) festive();
    // Passing true lets the subclass restore its extras without the one-time effect.
    afterParty(true);
}

void PartyController::describe(engine::Describe<PartyController>& d) {
    d.field("xmasButtonPaid", &PartyController::xmasButtonPaid);
    d.op("GenerateParty", &PartyController::GenerateParty);
    d.op("SetUpParties", &PartyController::SetUpParties);
}

void TOWN_PartyController::onCreate() { registerIn(&FSM::TownPartyController, *this); }

// On level 4 this yields the member pointer for xmasPartyActivated01, which setFlag writes after a
// press and flagSet reads at the next load.
bool PERSISTENCE::*TOWN_PartyController::flag(int level) const {
    switch (level) {
    case 2: return &PERSISTENCE::restaurantBirthdayPartyActivated;
    case 4: return &PERSISTENCE::xmasPartyActivated01;
    case 5: return &PERSISTENCE::xmasPartyActivated02;
    default: return nullptr;
    }
}

void TOWN_PartyController::describe(engine::Describe<TOWN_PartyController>& d) {
    d.field("xmasFood", &TOWN_PartyController::xmasFood);
    d.field("xmasDecorations", &TOWN_PartyController::xmasDecorations);
    d.field("myPE02", &TOWN_PartyController::myPE02);
    d.field("myXmasSE", &TOWN_PartyController::myXmasSE);
    d.field("Radio", &TOWN_PartyController::Radio);
}

void ISLAND_PartyController::onCreate() { registerIn(&FSM::IslandPartyController, *this); }

bool PERSISTENCE::*ISLAND_PartyController::flag(int level) const {
    return level == 3 ? &PERSISTENCE::islandPartyActivated : nullptr;
}

// On a level other than 3 a press still opens the tub, but SetUpParties returns before this call
// because flag() is null.
void ISLAND_PartyController::afterParty(bool setUp) {
    if (!isHotTubParty) return;
    if (!setUp) play(hotTubPE);
    show(hotTubCover, false);
    show(hotTubSeats, true);
}

void ISLAND_PartyController::describe(engine::Describe<ISLAND_PartyController>& d) {
    d.field("partyFood", &ISLAND_PartyController::partyFood);
    d.field("partyDecorations", &ISLAND_PartyController::partyDecorations);
    d.field("myPE01", &ISLAND_PartyController::myPE01);
    d.field("isHotTubParty", &ISLAND_PartyController::isHotTubParty);
    d.field("hotTubPE", &ISLAND_PartyController::hotTubPE);
    d.field("hotTubCover", &ISLAND_PartyController::hotTubCover);
    d.field("hotTubSeats", &ISLAND_PartyController::hotTubSeats);
}

void FARM_PartyController::onCreate() { registerIn(&FSM::FarmPartyController, *this); }

// christmas() ignores the level, so a press on a level without a flag still gets the festive sound
// and hides the radio.
bool PERSISTENCE::*FARM_PartyController::flag(int level) const {
    switch (level) {
    case 3: return &PERSISTENCE::F03_XmasActivated;
    case 4: return &PERSISTENCE::F04_XmasActivated;
    default: return nullptr;
    }
}

void FARM_PartyController::describe(engine::Describe<FARM_PartyController>& d) {
    d.field("partyFood", &FARM_PartyController::partyFood);
    d.field("partyDecorations", &FARM_PartyController::partyDecorations);
    d.field("myPE01", &FARM_PartyController::myPE01);
    d.field("myXmasSE", &FARM_PartyController::myXmasSE);
    d.field("Radio", &FARM_PartyController::Radio);
}

// ---- Tower ----

void TOWER_PartyController::onFirstFrame() {
    ContentGenerator::onFirstFrame();
    SetUpParties();
}

// Hides its own button and leaves xmasButton alone, so the other party stays available.
void TOWER_PartyController::ConferenceRoomParty() {
    show(officeButton, false);
    createEach(partyFood, "ConferenceRoomParty");
    show(partyDecorations, true);
    play(myPE01);
    if (mySE) mySE->play();
    setFlag(&PERSISTENCE::officePartyActivated);
}

void TOWER_PartyController::XmasParty() {
    show(xmasButton, false);
    createEach(xmasFood, "XmasParty");
    show(xmasDecorations, true);
    play(myPE02);
    if (mySE) mySE->play();
    playSound(&myXmasSE);
    setFlag(&PERSISTENCE::xmasPartyActivated);
}

void TOWER_PartyController::SetUpParties() {
    // The two flags are tested independently, so a tower with both parties held gets both sets of
    // decorations back.
    if (flagSet(&PERSISTENCE::officePartyActivated)) {
        show(officeButton, false);
        show(partyDecorations, true);
    }
    if (flagSet(&PERSISTENCE::xmasPartyActivated)) {
        show(xmasButton, false);
        show(xmasDecorations, true);
        playSound(&myXmasSE);
    }
}

void TOWER_PartyController::describe(engine::Describe<TOWER_PartyController>& d) {
    using C = TOWER_PartyController;
    d.field("partyFood", &C::partyFood);
    d.field("partyDecorations", &C::partyDecorations);
    d.field("officeButton", &C::officeButton);
    d.field("myPE01", &C::myPE01);
    d.field("xmasFood", &C::xmasFood);
    d.field("xmasDecorations", &C::xmasDecorations);
    d.field("xmasButton", &C::xmasButton);
    d.field("myPE02", &C::myPE02);
    d.field("myXmasSE", &C::myXmasSE);
    d.op("ConferenceRoomParty", &C::ConferenceRoomParty);
    d.op("XmasParty", &C::XmasParty);
    d.op("SetUpParties", &C::SetUpParties);
}
