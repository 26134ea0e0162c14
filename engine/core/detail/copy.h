#pragma once
#include "engine/core/game_object.h"

#include <memory>
#include <unordered_map>

namespace engine::detail {

/// Source objects and components to their copies.
using CopyTable = std::unordered_map<const Object*, Object*>;

/// A detached deep copy of `original` and its subtree: every field value is
/// copied, and references that point inside the copied hierarchy are remapped
/// to the copies; references outside stay as they were.
std::unique_ptr<GameObject> deepCopy(const GameObject& original);

/// Copies one component's declared fields onto another of the same type, remapping through `table`.
void copyFields(const Component& from, Component& to, const CopyTable& table);

} // namespace engine::detail
