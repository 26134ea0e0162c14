#pragma once
// Checks `validate` makes beyond reading the files: what the game would do
// with a scene that reads well but plays wrong.
#include "engine/core/content_error.h"
#include "engine/core/game_object.h"
#include "engine/core/pack.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

/// A scene file listed twice in pack.json: the game loads it, but two levels
/// that are one file share every object the author places in either.
void checkSceneList(const engine::Pack& pack, engine::ContentErrors& errors);

/// A run-long singleton (PERSISTENCE, FSM, the persistent lists...) twice in one scene.
void checkSingletons(const std::vector<std::unique_ptr<engine::GameObject>>& objects, const std::string& file,
                     engine::ContentErrors& errors);

} // namespace app
