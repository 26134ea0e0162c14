#include "environment/env_dispensers.h"

#include "engine/core/log.h"
#include "engine/core/game.h"
#include "environment/fixture_helpers.h"
#include "props/parcel_release.h"
#include "props/prop_controller.h"
#include "state/persistence.h"

#include <array>

namespace {

using Stock = std::vector<engine::Ref<engine::GameObject>>;

/// Steps 2 to 5 of a tap on a machine that is not empty. The item keeps its
/// own depth: only x and y come from the output point.
void issueNext(Stock& stock, const engine::Ref<engine::GameObject>& output, int& count, bool& empty,
               int stockSize, const engine::Ref<engine::AudioSource>& sound) {
    // The range is tested before stock[count] is read. A count past the list and an unset
    // reference both end as null, which skips the move but not the counting.
    engine::GameObject* item =
        count >= 0 && static_cast<size_t>(count) < stock.size() ? stock[count].get() : nullptr;
    if (item && output) {
        engine::Vec3 to = output->position();
        item->setPosition({to.x, to.y, item->position().z});
    }
    // Counted even when nothing moved, so a gap in the stock uses up one tap and its sound.
    ++count;
    fixtures::play(sound);
    // The limit is stockSize, not the length of the list: with 6, the sixth tap raises count from
    // 5 to 6, and 6 > 5 marks the machine empty.
    if (count > stockSize - 1) empty = true;
}

using RegistrySlots = std::array<engine::Ref<engine::GameObject>*, 6>;

/// First-frame steps 2 and 3 for the registry's six items. A machine's own
/// stock item that a registry item replaces is a second copy of a ticket or
/// document already handed out: it goes.
void takeRegistryStock(Stock& stock, const RegistrySlots& registry) {
    if (stock.size() < registry.size()) stock.resize(registry.size());
    for (size_t i = 0; i < registry.size(); ++i) {
        engine::GameObject* kept = registry[i]->get();
        if (!kept) continue;
        engine::GameObject* own = stock[i].get();
        if (own && own != kept && !own->isPersistent()) engine::destroy(own);
        stock[i] = kept;
    }
}

/// An item handed out is a prop of the run from then on: under the props'
/// root (so a scene change does not take it), listed with every other prop
/// (so it is shown in its level and hidden elsewhere), of this level, and
/// named in its registry slot, so that the machine, which resumes from the
/// registry's count, finds it there on the next visit instead of handing the
/// scene's fresh copy out of its stock again.
void keepForTheRun(engine::GameObject* item, engine::Ref<engine::GameObject>& slot) {
    if (!item) return;
    if (!item->isPersistent())
        if (engine::GameObject* root = parcels::propsRoot()) item->setParent(root, true);
    parcels::listProp(item);
    if (Prop_Controller* prop = item->getComponent<Prop_Controller>()) prop->propIsOnLevel = engine::activeSceneIndex();
    slot = item;
}

void issueAndKeep(Stock& stock, const engine::Ref<engine::GameObject>& output, int& count, bool& empty,
                  int stockSize, const engine::Ref<engine::AudioSource>& sound, const RegistrySlots* registry) {
    const int slot = count;
    issueNext(stock, output, count, empty, stockSize, sound);
    if (registry && slot >= 0 && static_cast<size_t>(slot) < registry->size() &&
        static_cast<size_t>(slot) < stock.size())
        keepForTheRun(stock[slot].get(), *(*registry)[slot]);
}

RegistrySlots ticketSlots(PERSISTENCE& p) {
    return {&p.firstTicket, &p.secondTicket, &p.thirdTicket, &p.fourthTicket, &p.fifthTicket, &p.sixthTicket};
}

RegistrySlots documentSlots(PERSISTENCE& p) {
    return {&p.firstDoc, &p.secondDoc, &p.thirdDoc, &p.fourthDoc, &p.fifthDoc, &p.sixthDoc};
}

} // namespace

void ENV_TicketMachine::onFirstFrame() {
    if (PERSISTENCE* p = PERSISTENCE::instance.get()) {
        ticketCounter = p->ticketMachineCounter;
        takeRegistryStock(tickets, ticketSlots(*p));
    }
    if (ticketCounter > kStock - 1) machineEmpty = true;
}

void ENV_TicketMachine::IssueTicket() {
    if (machineEmpty) return;
    PERSISTENCE* p = PERSISTENCE::instance.get();
    const RegistrySlots slots = p ? ticketSlots(*p) : RegistrySlots{};
    issueAndKeep(tickets, ticketDispenserPosition, ticketCounter, machineEmpty, kStock, myAudioSource,
                 p ? &slots : nullptr);
    if (p) p->ticketMachineCounter = ticketCounter;
}

void ENV_TicketMachine::describe(engine::Describe<ENV_TicketMachine>& d) {
    d.field("ticketCounter", &ENV_TicketMachine::ticketCounter);
    d.field("tickets", &ENV_TicketMachine::tickets);
    d.field("ticketDispenserPosition", &ENV_TicketMachine::ticketDispenserPosition);
    d.field("machineEmpty", &ENV_TicketMachine::machineEmpty);
    d.field("myAudioSource", &ENV_TicketMachine::myAudioSource);
    d.op("IssueTicket", &ENV_TicketMachine::IssueTicket);
}

void ENV_Printer::onFirstFrame() {
    if (PERSISTENCE* p = PERSISTENCE::instance.get()) {
        printerCounter = p->printerCounter;
        takeRegistryStock(documents, documentSlots(*p));
    }
    if (printerCounter > kStock - 1) machineEmpty = true;
}

void ENV_Printer::IssueDocument() {
    if (machineEmpty) return;
    PERSISTENCE* p = PERSISTENCE::instance.get();
    const RegistrySlots slots = p ? documentSlots(*p) : RegistrySlots{};
    issueAndKeep(documents, printerPosition, printerCounter, machineEmpty, kStock, myAudioSource,
                 p ? &slots : nullptr);
    if (p) p->printerCounter = printerCounter;
}

void ENV_Printer::describe(engine::Describe<ENV_Printer>& d) {
    d.field("printerCounter", &ENV_Printer::printerCounter);
    d.field("documents", &ENV_Printer::documents);
    d.field("printerPosition", &ENV_Printer::printerPosition);
    d.field("machineEmpty", &ENV_Printer::machineEmpty);
    d.field("myAudioSource", &ENV_Printer::myAudioSource);
    d.op("IssueDocument", &ENV_Printer::IssueDocument);
}

void ENV_DuckMachine::onCreate() {
    // Only logged, and the machine still runs to its limit of 5: with three ducks, taps four and
    // five count and sound but move nothing.
    if (Ducks.size() != kStock)
        engine::log("ENV_DuckMachine on " + gameObject().path() + ": Ducks holds " +
                    std::to_string(Ducks.size()) + " ducks, 5 expected");
}

void ENV_DuckMachine::IssueDuck() {
    if (machineEmpty) return;
    issueNext(Ducks, duckDispenserPosition, duckCounter, machineEmpty, kStock, myAudioSource);
}

void ENV_DuckMachine::describe(engine::Describe<ENV_DuckMachine>& d) {
    d.field("duckCounter", &ENV_DuckMachine::duckCounter);
    d.field("Ducks", &ENV_DuckMachine::Ducks);
    d.field("duckDispenserPosition", &ENV_DuckMachine::duckDispenserPosition);
    d.field("machineEmpty", &ENV_DuckMachine::machineEmpty);
    d.field("myAudioSource", &ENV_DuckMachine::myAudioSource);
    d.op("IssueDuck", &ENV_DuckMachine::IssueDuck);
}
