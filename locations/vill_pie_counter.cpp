/*
 * Serves one pie per press: checks the list and the counter, creates and uncovers the pie, moves
 * the counter on, then hands the pie over and plays the effects.
 */
#include "locations/vill_pie_counter.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "props/xmas_props.h"

#include <string>

void VILL_PieController::ServeDinner() {
    const std::string op = "ServeDinner()";
    // Kept as a signed int because nextPie is signed and may be negative, which the range test
    // below has to catch.
    const int count = static_cast<int>(Pies.size());
    if (count == 0) {
        problem(op, "Pies holds no templates, nothing served");
        return;
    }
    if (count != kPies && !warnedLength_) {
        warnedLength_ = true;
        problem(op, "Pies holds " + std::to_string(count) + " templates, six expected; serving those");
    }
    // Where the rotation comes back to: the first pie is served once per load.
    const int restart = count > 1 ? 1 : 0;
    if (nextPie < 0 || nextPie >= count) {
        problem(op, "nextPie " + std::to_string(nextPie) + " is outside Pies (" + std::to_string(count) +
                        " templates), serving pie " + std::to_string(restart));
        nextPie = restart;
    }

    // A failed creation leaves newPie empty, so it no longer points at the pie served before.
    newPie = create(Pies[nextPie], &PiePosition, op + " (Pies " + std::to_string(nextPie) + ")");
    if (engine::GameObject* pie = newPie.get()) {
        if (XMAS_Dinner_Dish* dish = pie->getComponentInChildren<XMAS_Dinner_Dish>(true))
            dish->UncoverDishOnTable();
        else
            problem(op, "Pies " + std::to_string(nextPie) + " has no XMAS_Dinner_Dish, served as it is");
    }
    // Moves on whether or not a pie was made, so one bad entry can't block the counter. With six
    // pies, 4 gives 5 and 5 gives 1; with one pie, 0 stays 0.
    nextPie = nextPie + 1 < count ? nextPie + 1 : restart;
    if (engine::GameObject* pie = newPie.get()) {
        handOver(pie, op);
        playBatchEffects(myPE);
    }
}

void VILL_PieController::describe(engine::Describe<VILL_PieController>& d) {
    using C = VILL_PieController;
    d.field("Pies", &C::Pies);
    d.field("PiePosition", &C::PiePosition);
    d.field("nextPie", &C::nextPie);
    d.field("newPie", &C::newPie);
    d.field("myPE", &C::myPE);
    d.op("ServeDinner", &C::ServeDinner);
}
