/*
 * Maps bed and seat numbers to pointers into the registry's own fields, so a write through a
 * result changes the registry itself. clearRow and findSleeper both go through row, which leaves
 * its switch as the one place that ties a bed number to its three fields.
 */
#include "characters/bed_table.h"

#include "state/persistence.h"

namespace bed_table {

Row row(PERSISTENCE& p, int number) {
    switch (number) {
    case 1: return {&p.isOccupiedBed01, &p.dollInBed01, &p.transformBed01};
    case 2: return {&p.isOccupiedBed02, &p.dollInBed02, &p.transformBed02};
    case 3: return {&p.isOccupiedBed03, &p.dollInBed03, &p.transformBed03};
    case 4: return {&p.isOccupiedBed04, &p.dollInBed04, &p.transformBed04};
    case 5: return {&p.isOccupiedBed05, &p.dollInBed05, &p.transformBed05};
    case 6: return {&p.isOccupiedBed06, &p.dollInBed06, &p.transformBed06};
    case 7: return {&p.isOccupiedBed07, &p.dollInBed07, &p.transformBed07};
    case 8: return {&p.isOccupiedBed08, &p.dollInBed08, &p.transformBed08};
    case 9: return {&p.isOccupiedBed09, &p.dollInBed09, &p.transformBed09};
    default: return {};
    }
}

bool clearRow(PERSISTENCE& p, int number) {
    Row r = row(p, number);
    // An empty Row tests false. For a real row the bed reference is left as it was.
    if (!r) return false;
    *r.sleeper = 0;
    *r.occupied = false;
    return true;
}

int findSleeper(PERSISTENCE& p, int dollID) {
    // row gives non-null pointers for 1 to 9, so kRows must not outgrow its switch. A dollID of 0
    // finds the first empty bed.
    for (int n = 1; n <= kRows; ++n)
        if (*row(p, n).sleeper == dollID) return n;
    return 0;
}

int* carSeat(PERSISTENCE& p, int number) {
    switch (number) {
    case 1: return &p.dollInCarSeat01;
    case 2: return &p.dollInCarSeat02;
    case 3: return &p.dollInCarSeat03;
    case 4: return &p.dollInCarSeat04;
    case 5: return &p.dollInCarSeat05;
    case 6: return &p.dollInCarSeat06;
    case 7: return &p.dollInCarSeat07;
    case 8: return &p.dollInCarSeat08;
    default: return nullptr;
    }
}

} // namespace bed_table
