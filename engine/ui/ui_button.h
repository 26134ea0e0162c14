#pragma once
// A UI button: on an object with a UI element (its rect; a UIImage there
// shows the pressed and disabled looks through its tint). A finger that goes
// down on the button (or on an element inside it) and lifts while still over
// it clicks it; sliding off and lifting does not. A click calls the bound
// operation by name on `target`'s components, with the optional argument.
// A button that is not interactable does not click but still covers what is
// behind it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_element.h"

namespace engine {

class GameObject;

DH_ENUM_AT_NAMESPACE(UIArgument, None, Int, Bool, String)

class UIButton : public Component {
    DH_COMPONENT(UIButton, Component)
public:
    bool interactable = true;
    Color normalColor = Color::rgba(1, 1, 1, 1);
    Color pressedColor = Color::rgba(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color::rgba(0.78f, 0.78f, 0.78f, 0.5f);
    Ref<GameObject> target;
    std::string operation;
    UIArgument argument = UIArgument::None;
    int intArgument = 0;
    bool boolArgument = false;
    std::string stringArgument;

    /// Clicks the button as a finger would: does nothing (false) when it is not
    /// interactable or not active. Script `press` lines land here.
    bool press();
    /// True while a finger that went down on it is over it.
    bool isPressed() const { return pressedBy_ >= 0 && pointerInside_; }
    Color tint() const;
    /// The rect of the element on this object, or an empty one without any.
    UIRect rect() const;

    void onDisable() override;

    static void describe(Describe<UIButton>& d) {
        d.field("interactable", &UIButton::interactable);
        d.field("normalColor", &UIButton::normalColor);
        d.field("pressedColor", &UIButton::pressedColor);
        d.field("disabledColor", &UIButton::disabledColor);
        d.field("target", &UIButton::target);
        d.field("operation", &UIButton::operation);
        d.field("argument", &UIButton::argument);
        d.field("intArgument", &UIButton::intArgument);
        d.field("boolArgument", &UIButton::boolArgument);
        d.field("stringArgument", &UIButton::stringArgument);
        d.op("Press", &UIButton::pressOp);
    }

private:
    friend class UIService;
    void pressOp() { press(); }
    int pressedBy_ = -1;      // finger id holding the button, -1 when none
    bool pointerInside_ = false;
};

} // namespace engine
