#pragma once
// What every parcel does with the props it lets out: create them as ordinary
// persistent props of the active level.
#include "engine/core/type_info.h"
#include "engine/core/types.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace parcels {

/// The props root of the registry (PERSISTENCE.PropsParent), else the PERSIST_PROPS object.
engine::GameObject* propsRoot();
/// Appends the prop to PERSIST_PROPS.allProps unless it is listed already.
void listProp(engine::GameObject* prop);
/// Creates `tpl` at `at`, unrotated, under `parent` (the props root when null),
/// lists it, records the active level as its level and, when `falls`, makes
/// its body dynamic. Null (with a log line naming `owner`) for an unset template.
engine::GameObject* release(const engine::TemplateRef& tpl, engine::Vec3 at, engine::GameObject* parent, bool falls,
                            std::string_view owner);
/// The usage event of a parcel collected or opened.
void usage(std::string_view event, std::string_view kind);

} // namespace parcels
