#pragma once
// A UI picture: a sprite stretched over the element's rect (a plain colour
// rect when it has none), tinted by `color`, optionally partly filled.
#include <memory>

#include "engine/core/asset.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_fill.h"

namespace engine {

class Sprite;
struct Image;

class UIImage : public UIElement {
    DH_COMPONENT(UIImage, UIElement)
public:
    Asset<Sprite> sprite;
    Color color = Color::rgba(1, 1, 1, 1);
    UIFillMethod fillMethod = UIFillMethod::None;
    float fillAmount = 1.0f;
    UIFillOrigin fillOrigin = UIFillOrigin::Bottom;
    bool fillClockwise = true;

    UIFill fill() const { return {fillMethod, fillAmount, fillOrigin, fillClockwise}; }
    /// `color`, times the tint of a button on the same object (pressed or disabled look).
    Color shownColor() const;
    void draw(DrawList& list, glm::ivec2 screen) const override;

    static void describe(Describe<UIImage>& d) {
        d.field("sprite", &UIImage::sprite);
        d.field("color", &UIImage::color);
        d.field("fillMethod", &UIImage::fillMethod);
        d.field("fillAmount", &UIImage::fillAmount).range(0, 1);
        d.field("fillOrigin", &UIImage::fillOrigin);
        d.field("fillClockwise", &UIImage::fillClockwise);
    }

private:
    // The filled copy of the picture, remade only when the fill or picture changes.
    mutable std::shared_ptr<Image> filled_;
    mutable uint64_t filledFrom_ = 0;
    mutable UIFill filledWith_;
};

} // namespace engine
