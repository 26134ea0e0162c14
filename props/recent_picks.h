#pragma once
// The recent-pick draw of parcels and presents: a stock list of n templates,
// a history of the last five indexes drawn (key 1 the newest, every key 1000
// to begin with, which no list index reaches), and a draw that never gives
// the list's last template and never repeats one of the five before it.
//
// Choices beyond the game's rules: a list of one template gives that one
// (nothing else is drawable); an empty list gives -1. When every drawable
// index is already in the history (a shared history and a stock list of six
// or fewer), drawing again could never finish, so the draw is made once
// without the repeat rule and a line is logged naming the owner.
//
// drawRecentPick is the draw itself, shared by RecentPicks, the dispensers'
// LastFiveCostumes, the cauldron and the laser beam: each keeps its own
// history length and says how many of the newest entries bar a draw.
#include <array>
#include <span>
#include <string_view>

/// Draws an index from 0 to count - 2 with the engine's random source (a
/// list's last template is never drawn), drawing again while it equals one of
/// the newest `barred` entries of `history` (entry 0 the newest; a `barred`
/// beyond the history bars all of it), then enters it as the newest, the
/// others shifting one older and the oldest dropping off. A list of one gives
/// 0 without a random draw; an empty list gives -1 and leaves the history as
/// it was. The caller keeps `barred` low enough to leave an index free.
int drawRecentPick(int count, std::span<int> history, int barred);
/// Enters `index` as the newest of `history`, the others shifting one older.
void pushRecentPick(std::span<int> history, int index);

class RecentPicks {
public:
    static constexpr int kKeys = 5;
    static constexpr int kUnset = 1000;

    /// The index stored under key 1 (newest) to 5 (oldest); kUnset for any other key.
    int at(int key) const { return key >= 1 && key <= kKeys ? values_[key - 1] : kUnset; }
    bool contains(int index) const;
    /// Shifts the history one key older and stores `index` under key 1.
    void push(int index);
    void clear() { values_.fill(kUnset); }

    /// Draws an index into a list of `count` templates with the engine's
    /// random source and records it. `owner` names the drawer in log lines.
    int draw(int count, std::string_view owner);

private:
    std::array<int, kKeys> values_{kUnset, kUnset, kUnset, kUnset, kUnset};
};
