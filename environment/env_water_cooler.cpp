/*
 * Copies the pattern cups into the world on a tap and counts them down. DispenseWater decides
 * which cups to pour; the local pour() makes one copy and enters it among the persistent props
 * when their registry and list exist.
 */
#include "environment/env_water_cooler.h"

#include "engine/core/game.h"
#include "state/persist_props.h"
#include "state/persistence.h"

namespace {

/// A copy of `pattern` at its world position, unrotated, under the props' parent.
engine::GameObject* pour(const engine::GameObject& pattern) {
    engine::GameObject* parent = nullptr;
    if (PERSISTENCE* p = PERSISTENCE::instance.get()) parent = p->PropsParent.get();
    engine::GameObject* cup =
        engine::instantiate(pattern, pattern.position(), engine::Quat{1, 0, 0, 0}, parent);
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) list->allProps.push_back(cup);
    return cup;
}

} // namespace

void ENV_WaterCooler::DispenseWater() {
    if (remainingCups <= 0) return;
    if (engine::GameObject* left = leftCup.get()) {
        // The left copy is switched on afterwards whatever the pattern's state, so the left
        // pattern itself can stay hidden.
        newLeftCup = pour(*left);
        newLeftCup->setActive(true);
    }
    // The right copy keeps the pattern's own active state.
    if (engine::GameObject* right = rightCup.get()) newRightCup = pour(*right);
    // The count drops by two even if a pattern is unset. An odd count goes below zero: 1 becomes
    // -1, which the check at the top also treats as dry.
    remainingCups -= 2;
}

void ENV_WaterCooler::describe(engine::Describe<ENV_WaterCooler>& d) {
    d.field("remainingCups", &ENV_WaterCooler::remainingCups);
    d.field("leftCup", &ENV_WaterCooler::leftCup);
    d.field("rightCup", &ENV_WaterCooler::rightCup);
    d.field("newLeftCup", &ENV_WaterCooler::newLeftCup);
    d.field("newRightCup", &ENV_WaterCooler::newRightCup);
    d.op("DispenseWater", &ENV_WaterCooler::DispenseWater);
}
