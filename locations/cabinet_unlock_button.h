#pragma once
// UI_CabinetUnlockButton: the unlock button of a closed cabinet, drawn in
// the scene on the cabinet's front (a padlock badge), so it scrolls with the
// house. A finger that goes down on its collider and lifts while still over
// it presses it; a finger that slides off first does not. A press calls
// `operation` on `target`: a cabinet controller's generator, or a
// dispatcher's ButtonPressed with `buttonNumber` as its argument.
//
// Content: the collider goes on LayerTappable, so the drag controller binds
// the finger (no camera pan) and leaves the press to this component.
//
// Hiding: controllers that hold unlock-button fields hide their buttons
// themselves. The mall, tower and first airport controllers hold none, so
// the button hides itself: after a press that left the target's cabinet
// open, and on its first frame when that cabinet is already open (the level
// was visited before). Either way a second press cannot create the contents
// twice.
#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

class CabinetController;

class UI_CabinetUnlockButton : public engine::Component {
    DH_COMPONENT(UI_CabinetUnlockButton, engine::Component)
  public:
    engine::Ref<engine::GameObject> target; ///< the controller or dispatcher (scene data)
    std::string operation;                  ///< the generator, or "ButtonPressed" (scene data)
    /// Passed as the argument when above 0 (a dispatcher's button number); 0 calls without one.
    int buttonNumber = 0;

    /// Calls the operation, then hides the button once its cabinet is open.
    void Press();

    void onFirstFrame() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

    static void describe(engine::Describe<UI_CabinetUnlockButton>& d);

  private:
    /// The target's cabinet controller, when the target is one.
    CabinetController* controller() const;
    int finger_ = -1; ///< the finger that went down on the button, -1 when none
};
