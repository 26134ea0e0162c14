#pragma once
// The layouts the school gym can show. The school gym controller (a later
// location mechanic) owns this enumeration as its `gymConfiguration`; it is
// declared here because the registry keeps the current layout across visits.
#include "engine/core/type_info.h"

DH_ENUM_AT_NAMESPACE(gymConfiguration, basketball = 0, gymnastics = 1, football = 2)
