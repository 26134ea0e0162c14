#pragma once
// Stock dispensers: each tap moves the next prop of a fixed stock (props that
// already exist, parked out of sight by the scene data) to the output point
// and counts it; once the stock is used up the machine is empty and ignores
// taps. The ticket machine and the printer keep their count and their six
// props in the registry (PERSISTENCE), so a machine emptied once stays empty
// for the rest of the run and hands out the same persistent props on every
// visit; the duck machine keeps its count in itself and is full again
// whenever its scene is loaded.
//
// A registry entry left unset keeps the scene's own stock prop in that place,
// so a machine whose props live in its own scene still works (as a content
// author testing a scene alone would expect). An item missing from the stock
// is counted like the others but nothing moves.
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

#include <vector>

class ENV_TicketMachine : public engine::Component {
    DH_COMPONENT(ENV_TicketMachine, engine::Component)
  public:
    static constexpr int kStock = 6;
    int ticketCounter = 0;
    std::vector<engine::Ref<engine::GameObject>> tickets;
    engine::Ref<engine::GameObject> ticketDispenserPosition;
    bool machineEmpty = false;
    engine::Ref<engine::AudioSource> myAudioSource;

    void IssueTicket();

    /// Resumes from the registry's count and takes its six tickets.
    void onFirstFrame() override;
    static void describe(engine::Describe<ENV_TicketMachine>& d);
};

class ENV_Printer : public engine::Component {
    DH_COMPONENT(ENV_Printer, engine::Component)
  public:
    static constexpr int kStock = 6;
    int printerCounter = 0;
    std::vector<engine::Ref<engine::GameObject>> documents;
    engine::Ref<engine::GameObject> printerPosition;
    bool machineEmpty = false;
    engine::Ref<engine::AudioSource> myAudioSource;

    void IssueDocument();

    /// Resumes from the registry's count and takes its six documents.
    void onFirstFrame() override;
    static void describe(engine::Describe<ENV_Printer>& d);
};

class ENV_DuckMachine : public engine::Component {
    DH_COMPONENT(ENV_DuckMachine, engine::Component)
  public:
    static constexpr int kStock = 5;
    int duckCounter = 0;
    std::vector<engine::Ref<engine::GameObject>> Ducks; ///< five ducks (scene data)
    engine::Ref<engine::GameObject> duckDispenserPosition;
    bool machineEmpty = false;
    engine::Ref<engine::AudioSource> myAudioSource;

    void IssueDuck();

    /// Reports a stock that is not five long.
    void onCreate() override;
    static void describe(engine::Describe<ENV_DuckMachine>& d);
};
