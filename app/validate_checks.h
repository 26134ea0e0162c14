#pragma once
// Checks `validate` makes beyond reading the files: what the game would do
// with a scene that reads well but plays wrong.
#include "engine/core/content_error.h"
#include "engine/core/game_object.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

/// A run-long singleton (PERSISTENCE, FSM, the persistent lists...) twice in one scene.
void checkSingletons(const std::vector<std::unique_ptr<engine::GameObject>>& objects, const std::string& file,
                     engine::ContentErrors& errors);

} // namespace app
