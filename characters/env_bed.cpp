/*
 * Ties a bed to row bedNumber of the registry's bed table. Enabling puts the bed's object in the
 * row and subscribes to scene loads; each load reads occupancy back from the row and, if taken,
 * looks up the sleeper's seat anchor. Connecting writes the row alone, while disconnecting clears
 * the row and the bed's own fields. Without a registry the table steps are skipped.
 */
#include "characters/env_bed.h"

#include "characters/bed_table.h"
#include "characters/doll_controller.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "state/persist_dolls.h"
#include "state/persistence.h"

namespace {
constexpr const char* kReconnectProblem = "Problem inside ENV_Bed > ReconnectDollWithBed";
}

void ENV_Bed::describe(engine::Describe<ENV_Bed>& d) {
    d.field("bedNumber", &ENV_Bed::bedNumber);
    d.field("isOccupied", &ENV_Bed::isOccupied);
    d.field("bedPosition", &ENV_Bed::bedPosition);
    d.field("dollInBed", &ENV_Bed::dollInBed);
    d.field("OrderInBed", &ENV_Bed::OrderInBed);
    d.field("thisBlanketColour", &ENV_Bed::thisBlanketColour);
    d.field("thisBedDirection", &ENV_Bed::thisBedDirection);
    d.op("ConnectDollWithBed", &ENV_Bed::ConnectDollWithBed);
    d.op("DisconnectDollFromBed", &ENV_Bed::DisconnectDollFromBed);
    d.op("ReconnectDollWithBed", &ENV_Bed::ReconnectDollWithBed);
}

void ENV_Bed::onEnable() {
    // The handler holds a Ref instead of the raw pointer, so a load that arrives after the bed is
    // gone finds null and does nothing.
    engine::Ref<ENV_Bed> self(this);
    sceneLoaded_ = engine::game().sceneLoaded.subscribe([self] {
        if (ENV_Bed* bed = self.get()) bed->OnLevelFinishedLoading();
    });
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    bed_table::Row row = bed_table::row(*registry, bedNumber);
    if (!row) {
        engine::log(kReconnectProblem);
        return;
    }
    *row.bed = &gameObject();
}

void ENV_Bed::onDisable() {
    // Game::current() can be null, and then there is no event left to unsubscribe from.
    if (engine::Game* g = engine::Game::current()) g->sceneLoaded.unsubscribe(sceneLoaded_);
    sceneLoaded_ = 0;
}

void ENV_Bed::OnLevelFinishedLoading() {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    bed_table::Row row = bed_table::row(*registry, bedNumber);
    if (!row) {
        engine::log("Problem inside ENV_Bed > OnLevelFinishedLoading");
        return;
    }
    isOccupied = *row.occupied;
    if (isOccupied) ReconnectDollWithBed(*row.sleeper);
}

void ENV_Bed::ReconnectDollWithBed(int dollNumber) {
    PERSIST_DOLLS* dolls = PERSIST_DOLLS::instance.get();
    if (!dolls || dollNumber < 0 || dollNumber >= static_cast<int>(dolls->allDolls.size())) {
        // A row naming a character the list does not have: nothing to record.
        engine::log(kReconnectProblem);
        return;
    }
    engine::GameObject* doll = dolls->allDolls[static_cast<size_t>(dollNumber)].get();
    const Doll_Controller* controller = doll ? doll->getComponent<Doll_Controller>() : nullptr;
    // An empty list entry, or one without a Doll_Controller, records null; isOccupied is not
    // changed here.
    dollInBed = controller ? controller->dollsArse.get() : nullptr;
}

// Writes through the row into the registry; the bed's own isOccupied and dollInBed stay as they
// are.
void ENV_Bed::ConnectDollWithBed(int dollNumber) {
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    bed_table::Row row = bed_table::row(*registry, bedNumber);
    if (!row) {
        engine::log(kReconnectProblem);
        return;
    }
    *row.sleeper = dollNumber;
    *row.occupied = true;
}

// The bed's own fields are cleared first, so it becomes free even when no registry exists.
void ENV_Bed::DisconnectDollFromBed() {
    isOccupied = false;
    dollInBed = nullptr;
    PERSISTENCE* registry = PERSISTENCE::instance.get();
    if (!registry) return;
    if (!bed_table::clearRow(*registry, bedNumber)) engine::log(kReconnectProblem);
}

// Other colliders leaving the trigger change nothing. The table row is not touched here, unlike in
// DisconnectDollFromBed.
void ENV_Bed::onContactEnd(engine::Collider& other) {
    if (dollInBed && &other.gameObject() == dollInBed.get()) {
        isOccupied = false;
        dollInBed = nullptr;
    }
}
