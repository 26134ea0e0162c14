/*
 * Supplies the two rows for a pair of cabinets, leaving the choice of PERSISTENCE flags to a
 * derived class through openFlags(). Everything else, from labels to effects, is the same for each
 * pair.
 */
#include "locations/two_cabinet_controller.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "state/persistence.h"

std::vector<CabinetController::Cabinet> TwoCabinetController::cabinets() {
    // openFlags() is pure virtual, so cabinets() must not run from this class's constructor. The
    // pair holds pointers to members, which say which flag to use and not its current value; the
    // first goes to index 0, the second to index 1.
    const auto [first, second] = openFlags();
    return {
        {"GenerateUnlockedCabinet01", first, &cabinetWindow01, &cabinetColliders01, &cabinetProps01,
         {&myPE01, &myPE02}, &supermarketPaidButton01},
        {"GenerateUnlockedCabinet02", second, &cabinetWindow02, &cabinetColliders02, &cabinetProps02,
         {&myPE03}, &supermarketPaidButton02},
    };
}

void TwoCabinetController::describe(engine::Describe<TwoCabinetController>& d) {
    using C = TwoCabinetController;
    d.field("cabinetWindow01", &C::cabinetWindow01);
    d.field("cabinetWindow02", &C::cabinetWindow02);
    d.field("cabinetColliders01", &C::cabinetColliders01);
    d.field("cabinetColliders02", &C::cabinetColliders02);
    d.field("cabinetProps01", &C::cabinetProps01);
    d.field("cabinetProps02", &C::cabinetProps02);
    d.field("myPE01", &C::myPE01);
    d.field("myPE02", &C::myPE02);
    d.field("myPE03", &C::myPE03);
    d.field("supermarketPaidButton01", &C::supermarketPaidButton01);
    d.field("supermarketPaidButton02", &C::supermarketPaidButton02);
    d.op("GenerateUnlockedCabinet01", &C::GenerateUnlockedCabinet01);
    d.op("GenerateUnlockedCabinet02", &C::GenerateUnlockedCabinet02);
    describeSetUp(d);
}
