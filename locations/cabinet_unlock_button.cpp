/*
 * Tracks one finger from press to release on a button in the scene and turns a completed tap into
 * a named operation on the target. The same check of the target's cabinet flag hides the button
 * after a press and on the first frame.
 */
#include "locations/cabinet_unlock_button.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/input/pointer_event.h"
#include "engine/physics/physics.h"
#include "locations/cabinet_controller.h"

CabinetController* UI_CabinetUnlockButton::controller() const {
    return target ? target->getComponent<CabinetController>() : nullptr;
}

void UI_CabinetUnlockButton::onFirstFrame() {
    if (CabinetController* c = controller(); c && c->cabinetIsOpen(operation)) gameObject().setActive(false);
}

void UI_CabinetUnlockButton::onPointerDown(const engine::PointerEvent& e) {
    finger_ = e.fingerId;
}

void UI_CabinetUnlockButton::onPointerUp(const engine::PointerEvent& e) {
    if (e.fingerId != finger_) return;
    // Cleared before the cancel check, so a cancelled touch does not leave the button bound to its
    // finger.
    finger_ = -1;
    if (e.cancelled) return;
    // Goes through every hit under the finger, so another collider at the same point does not
    // block the press.
    for (const engine::PhysicsHit& hit : engine::Physics::pointQuery(engine::Vec2(e.worldPosition)))
        if (hit.object == &gameObject()) {
            Press();
            return;
        }
}

void UI_CabinetUnlockButton::Press() {
    if (!target) {
        engine::log("Problem inside UI_CabinetUnlockButton > Press: '" + gameObject().name() +
                    "' has no target");
        return;
    }
    if (buttonNumber > 0)
        engine::callOperation(*target, operation, buttonNumber);
    else
        engine::callOperation(*target, operation);
    // A target without a CabinetController, such as a bare dispatcher, gives null here and the
    // button stays as it is.
    if (CabinetController* c = controller(); c && c->cabinetIsOpen(operation)) gameObject().setActive(false);
}

void UI_CabinetUnlockButton::describe(engine::Describe<UI_CabinetUnlockButton>& d) {
    d.field("target", &UI_CabinetUnlockButton::target);
    d.field("operation", &UI_CabinetUnlockButton::operation);
    d.field("buttonNumber", &UI_CabinetUnlockButton::buttonNumber).range(0, 99);
    d.op("Press", &UI_CabinetUnlockButton::Press);
}
