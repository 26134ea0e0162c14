#pragma once
// The level numbers the scene-load rules share. Each location is one level
// (its scene index): 0 is the map, 1 to 4 the locations whose characters and
// props are put back and hidden level by level, 5 a location that keeps none
// of the persistent characters or props, 6 and 7 locations with no such rules.
namespace dollhouse {

/// A level where the objects that belong to it are put back and the others put away.
inline bool isSortedLevel(int level) { return level >= 1 && level <= 4; }
/// The level that shows none of the persistent characters or props.
inline constexpr int kLevelWithoutVisitors = 5;
/// An object recorded on `recorded` belongs to another known level than `level`.
inline bool belongsToOtherLevel(int level, int recorded) {
    return recorded >= 1 && recorded <= 7 && recorded != level;
}

} // namespace dollhouse
