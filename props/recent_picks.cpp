/*
 * Draws template indexes while keeping clear of the newest picks. RecentPicks::draw first checks
 * that some index is free, then hands its own array to drawRecentPick, which repeats the random
 * draw until it gets an unbarred index. The pick is entered through pushRecentPick before it is
 * returned, so it needs no further push.
 */
#include "props/recent_picks.h"

#include "engine/core/game.h"
#include "engine/core/log.h"

#include <algorithm>
#include <string>

int drawRecentPick(int count, std::span<int> history, int barred) {
    if (count <= 0) return -1;
    const std::span<const int> bar = history.first(static_cast<std::size_t>(
        std::clamp(barred, 0, static_cast<int>(history.size()))));
    int index = 0;
    if (count > 1) {
        do index = engine::randomRange(0, count - 1); // 0 to count - 2
        while (std::find(bar.begin(), bar.end(), index) != bar.end());
    }
    pushRecentPick(history, index);
    return index;
}

void pushRecentPick(std::span<int> history, int index) {
    if (history.empty()) return;
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = index;
}

bool RecentPicks::contains(int index) const {
    for (int v : values_)
        if (v == index) return true;
    return false;
}

void RecentPicks::push(int index) { pushRecentPick(values_, index); }

int RecentPicks::draw(int count, std::string_view owner) {
    if (count <= 0) {
        engine::log("Problem inside " + std::string(owner) + ": its stock list is empty");
        return -1;
    }
    const int drawable = count - 1; // the last template is never drawn
    bool anyFree = drawable <= 0;   // a list of one gives its only template
    // With count 6 the drawable indexes are 0 to 4; a history holding all five leaves none free,
    // so the draw below bars 0 entries instead of 5 and can finish.
    for (int i = 0; i < drawable && !anyFree; ++i) anyFree = !contains(i);
    if (!anyFree)
        engine::log("Problem inside " + std::string(owner) + ": its stock list of " + std::to_string(count) +
                    " is too short to avoid the last five picks");
    return drawRecentPick(count, values_, anyFree ? kKeys : 0);
}
