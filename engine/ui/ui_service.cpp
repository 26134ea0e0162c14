// Buttons follow the fingers at frame start, after the touch list is built.
#include "engine/core/game.h"
#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"

namespace engine {

// Binds each finger to the button it went down on and follows it until it lifts. The binding is
// the button's pressedBy_ plus an entry in held_, so later phases look the button up by finger id,
// even when the finger has slid elsewhere.
class UIService : public Service {
public:
    explicit UIService(Game&) {}

    void beginFrame() override {
        for (const Touch& t : Input::touches()) {
            switch (t.phase) {
            case TouchPhase::Began: {
                UIElement* e = UI::elementAt(t.position);
                // Searching upwards lets a touch on a label inside a button reach that button.
                // Only the topmost element is tried, so anything covering a button blocks it.
                UIButton* b = e ? e->gameObject().getComponentInParent<UIButton>() : nullptr;
                if (!b || !b->isActiveAndEnabled() || !b->interactable) break;
                b->pressedBy_ = t.fingerId;
                b->pointerInside_ = true;
                held_.emplace_back(b);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (UIButton* b = heldBy(t.fingerId)) b->pointerInside_ = b->rect().contains(t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (UIButton* b = heldBy(t.fingerId)) {
                    bool click = t.phase == TouchPhase::Ended && b->rect().contains(t.position);
                    // The press state is cleared before press(), so the operation runs with the
                    // button already released.
                    b->pressedBy_ = -1;
                    b->pointerInside_ = false;
                    if (click) b->press();
                }
                break;
            }
        }
        // Drops released buttons, those cleared by onDisable, and refs that no longer resolve.
        std::erase_if(held_, [](const Ref<UIButton>& r) { return !r || r->pressedBy_ < 0; });
    }

private:
    UIButton* heldBy(int fingerId) {
        for (const Ref<UIButton>& r : held_)
            if (UIButton* b = r.get(); b && b->pressedBy_ == fingerId) return b;
        return nullptr;
    }
    std::vector<Ref<UIButton>> held_;
};

DH_REGISTER_SERVICE(UIService, 60);

} // namespace engine
