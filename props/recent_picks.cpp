#include "props/recent_picks.h"

#include "engine/core/game.h"
#include "engine/core/log.h"

#include <string>

bool RecentPicks::contains(int index) const {
    for (int v : values_)
        if (v == index) return true;
    return false;
}

void RecentPicks::push(int index) {
    for (int k = kKeys - 1; k > 0; --k) values_[k] = values_[k - 1];
    values_[0] = index;
}

int RecentPicks::draw(int count, std::string_view owner) {
    if (count <= 0) {
        engine::log("Problem inside " + std::string(owner) + ": its stock list is empty");
        return -1;
    }
    const int drawable = count - 1; // the last template is never drawn
    int r = 0;
    if (drawable <= 0) {
        r = 0;
    } else {
        bool anyFree = false;
        for (int i = 0; i < drawable && !anyFree; ++i) anyFree = !contains(i);
        if (anyFree) {
            do r = engine::randomRange(0, drawable);
            while (contains(r));
        } else {
            engine::log("Problem inside " + std::string(owner) + ": its stock list of " + std::to_string(count) +
                        " is too short to avoid the last five picks");
            r = engine::randomRange(0, drawable);
        }
    }
    push(r);
    return r;
}
