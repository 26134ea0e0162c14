/*
 * Reports a button's look and area, and turns a click into a named operation on its target. The
 * press state read here is set by UIService.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

Color UIButton::tint() const {
    if (!interactable) return disabledColor;
    return isPressed() ? pressedColor : normalColor;
}

UIRect UIButton::rect() const {
    const UIElement* e = gameObject().getComponent<UIElement>();
    return e ? e->rect() : UIRect{};
}

// Letting go of the finger here means that lifting it later finds no held button and cannot click.
void UIButton::onDisable() {
    pressedBy_ = -1;
    pointerInside_ = false;
}

bool UIButton::press() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // A button with no operation still counts as clicked, whether or not it has a target.
    if (operation.empty()) return true;
    GameObject* t = target.get();
    if (!t) {
        log("UIButton '" + gameObject().path() + "': no target object for operation '" + operation + "'");
        return false;
    }
    OpArg arg;
    switch (argument) {
    case UIArgument::None: break;
    case UIArgument::Int: arg = intArgument; break;
    case UIArgument::Bool: arg = boolArgument; break;
    case UIArgument::String: arg = stringArgument; break;
    }
    return callOperation(*t, operation, arg);
}

} // namespace engine
