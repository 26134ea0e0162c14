#pragma once
// The toilet-roll holder as the tap dispatcher sees it: a tap on it is
// absorbed (its sheets are torn off by other means). Declared here by name;
// the holder's behaviour comes with the paper dispensers work.
#include "engine/core/component.h"

class ENV_ToiletRollHolder : public engine::Component {
    DH_COMPONENT(ENV_ToiletRollHolder, engine::Component)
  public:
    static void describe(engine::Describe<ENV_ToiletRollHolder>&) {}
};
