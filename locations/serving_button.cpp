/*
 * Runs one named operation on a target object when pressed, inside the cooldown that press of the
 * base class provides. Failures are logged within the callback, and an empty operation name is
 * reported without being looked up.
 */
#include "locations/serving_button.h"

#include "engine/core/game.h"
#include "engine/core/log.h"

void UI_ServingButton::ButtonPressed() {
    press(1, [&] {
        const std::string where = "Problem inside UI_ServingButton > ButtonPressed: '" + gameObject().path() + "' ";
        if (!target)
            engine::log(where + "has no target");
        else if (operation.empty() || !engine::callOperation(*target, operation))
            engine::log(where + "found no operation '" + operation + "' on " + target->path());
    });
}

void UI_ServingButton::describe(engine::Describe<UI_ServingButton>& d) {
    d.field("target", &UI_ServingButton::target);
    d.field("operation", &UI_ServingButton::operation);
    d.op("ButtonPressed", &UI_ServingButton::ButtonPressed);
}
