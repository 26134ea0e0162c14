#pragma once
// Party controllers: a press decorates a room for good. GenerateParty
// creates every party food template at its own place (handed to the
// persistent prop list), shows the decorations, plays the party effect and
// mySE, for the Christmas parties also myXmasSE with the room's Radio hidden,
// hides the party button and sets the active level's flag in PERSISTENCE.
// On every later visit SetUpParties (first frame) shows the decorated room
// again from the flag, without food or effects; the food persists as props.
//
//   TOWN:   level 2 restaurantBirthdayPartyActivated (no music), level 4
//           xmasPartyActivated01, level 5 xmasPartyActivated02 (Christmas);
//           any other level creates the party but sets no flag.
//   ISLAND: level 3 islandPartyActivated; a hot-tub party also plays
//           hotTubPE, hides hotTubCover and shows hotTubSeats.
//   FARM:   level 3 F03_XmasActivated, level 4 F04_XmasActivated; always Christmas.
//   TOWER:  ConferenceRoomParty (officePartyActivated) and XmasParty
//           (xmasPartyActivated), whatever the level.
//
// TOWN, ISLAND and FARM register in the FSM when created (TownPartyController,
// IslandPartyController, FarmPartyController). Without a registry nothing is
// recorded and the room is undecorated at the next load.
#include "locations/content_generator.h"

#include <vector>

class PERSISTENCE;

/// The single-party shape of TOWN, ISLAND and FARM.
class PartyController : public ContentGenerator {
    DH_COMPONENT(PartyController, ContentGenerator)
  public:
    engine::Ref<engine::GameObject> xmasButtonPaid; ///< the party button, hidden once held

    void GenerateParty();
    void SetUpParties();
    void onFirstFrame() override;
    static void describe(engine::Describe<PartyController>& d);

  protected:
    struct Party {
        std::vector<engine::TemplateRef>* food;
        engine::Ref<engine::GameObject>* decorations;
        engine::Ref<engine::ParticleSystem>* effect;
    };
    virtual Party party() = 0;
    /// The flag of `level`, or null for a level without one.
    virtual bool PERSISTENCE::*flag(int level) const = 0;
    /// Whether the party of `level` is a Christmas party (festive sound, radio off).
    virtual bool christmas(int level) const { return false; }
    virtual void afterParty(bool setUp) {}
    void festive();
    virtual engine::Ref<engine::AudioSource>* xmasSound() { return nullptr; }
    virtual engine::Ref<engine::GameObject>* radio() { return nullptr; }
};

class TOWN_PartyController : public PartyController {
    DH_COMPONENT(TOWN_PartyController, PartyController)
  public:
    std::vector<engine::TemplateRef> xmasFood;
    engine::Ref<engine::GameObject> xmasDecorations;
    engine::Ref<engine::ParticleSystem> myPE02;
    engine::Ref<engine::AudioSource> myXmasSE;
    engine::Ref<engine::GameObject> Radio;

    void onCreate() override;
    static void describe(engine::Describe<TOWN_PartyController>& d);

  protected:
    Party party() override { return {&xmasFood, &xmasDecorations, &myPE02}; }
    bool PERSISTENCE::*flag(int level) const override;
    bool christmas(int level) const override { return level == 4 || level == 5; }
    engine::Ref<engine::AudioSource>* xmasSound() override { return &myXmasSE; }
    engine::Ref<engine::GameObject>* radio() override { return &Radio; }
};

class ISLAND_PartyController : public PartyController {
    DH_COMPONENT(ISLAND_PartyController, PartyController)
  public:
    std::vector<engine::TemplateRef> partyFood;
    engine::Ref<engine::GameObject> partyDecorations;
    engine::Ref<engine::ParticleSystem> myPE01;
    bool isHotTubParty = false;
    engine::Ref<engine::ParticleSystem> hotTubPE;
    engine::Ref<engine::GameObject> hotTubCover, hotTubSeats;

    void onCreate() override;
    static void describe(engine::Describe<ISLAND_PartyController>& d);

  protected:
    Party party() override { return {&partyFood, &partyDecorations, &myPE01}; }
    bool PERSISTENCE::*flag(int level) const override;
    void afterParty(bool setUp) override;
};

class FARM_PartyController : public PartyController {
    DH_COMPONENT(FARM_PartyController, PartyController)
  public:
    std::vector<engine::TemplateRef> partyFood;
    engine::Ref<engine::GameObject> partyDecorations;
    engine::Ref<engine::ParticleSystem> myPE01;
    engine::Ref<engine::AudioSource> myXmasSE;
    engine::Ref<engine::GameObject> Radio;

    void onCreate() override;
    static void describe(engine::Describe<FARM_PartyController>& d);

  protected:
    Party party() override { return {&partyFood, &partyDecorations, &myPE01}; }
    bool PERSISTENCE::*flag(int level) const override;
    bool christmas(int) const override { return true; }
    engine::Ref<engine::AudioSource>* xmasSound() override { return &myXmasSE; }
    engine::Ref<engine::GameObject>* radio() override { return &Radio; }
};

/// Two parties on their own buttons: the office party and the Christmas party.
class TOWER_PartyController : public ContentGenerator {
    DH_COMPONENT(TOWER_PartyController, ContentGenerator)
  public:
    std::vector<engine::TemplateRef> partyFood;
    engine::Ref<engine::GameObject> partyDecorations, officeButton;
    engine::Ref<engine::ParticleSystem> myPE01;
    std::vector<engine::TemplateRef> xmasFood;
    engine::Ref<engine::GameObject> xmasDecorations, xmasButton;
    engine::Ref<engine::ParticleSystem> myPE02;
    engine::Ref<engine::AudioSource> myXmasSE;

    void ConferenceRoomParty();
    void XmasParty();
    void SetUpParties();
    void onFirstFrame() override;
    static void describe(engine::Describe<TOWER_PartyController>& d);
};
