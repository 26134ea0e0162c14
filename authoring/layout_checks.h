#pragma once
// Layout checks: mistakes in a pack that load cleanly but that a player would
// meet - a prop that hops off its floor in its landing bounce, stairs inside a
// house that carry characters to the next house, camera limits that show past
// the background or let the camera run where a pan cannot, a screen button lying over something to tap
// in the view a player arrives in or running off a squarer screen, and a generator whose output comes to rest
// where its next output appears. `dollhouse validate` runs them once every
// scene of the pack has been built without errors; each problem names the
// file, the object, the component and the field to change.
//
// The checks read the scene data as built (templates expanded, references
// resolved) without running the game, so they see every level in the state a
// run starts from.
#include "engine/core/content_error.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"

#include <memory>
#include <string>
#include <vector>

namespace authoring {

/// One scene of the pack, built by Pack::buildScene.
struct BuiltScene {
    int index = 0;
    std::string file; ///< as the pack names it, "scenes/house.json"
    std::vector<std::unique_ptr<engine::GameObject>> roots;
};

/// Builds every scene of the pack; the scenes that have errors are left out
/// and their errors added to `errors`.
std::vector<BuiltScene> buildScenes(const engine::Pack& pack, engine::ContentErrors& errors);

/// Runs every layout check over the built scenes and the pack's templates.
void checkLayout(const engine::Pack& pack, const std::vector<BuiltScene>& scenes, engine::ContentErrors& problems);

} // namespace authoring
