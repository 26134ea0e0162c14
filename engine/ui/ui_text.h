#pragma once
// A UI text in the built-in dot font, laid out inside the element's rect:
// lines split at '\n', aligned left, centre or right, centred vertically.
#include <string>

#include "engine/ui/ui_element.h"

namespace engine {

DH_ENUM_AT_NAMESPACE(UITextAlign, Left, Center, Right)

class UIText : public UIElement {
    DH_COMPONENT(UIText, UIElement)
public:
    std::string text;
    Color color = Color::rgba(0, 0, 0, 1);
    float fontSize = 28.0f; ///< height of a capital letter, reference pixels
    UITextAlign alignment = UITextAlign::Center;

    UIText() { raycastTarget = false; }
    void draw(DrawList& list, glm::ivec2 screen) const override;

    static void describe(Describe<UIText>& d) {
        d.field("text", &UIText::text);
        d.field("color", &UIText::color);
        d.field("fontSize", &UIText::fontSize).range(0, 10000);
        d.field("alignment", &UIText::alignment);
    }
};

} // namespace engine
