#pragma once
// FixedTapable: a tap toggle of its own, apart from the tap dispatcher. Each
// time a pointer goes down on the object's collider it fires the animation
// trigger "activate" and becomes active, or, when active, fires "deactivate"
// and becomes inactive again. It starts inactive.
//
// Content: the collider should be on a layer the drag controller only binds
// (LayerTappable), so that the finger's drag does nothing else.
#include "engine/anim/animator.h"
#include "engine/core/component.h"

class FixedTapable : public engine::Component {
    DH_COMPONENT(FixedTapable, engine::Component)
  public:
    bool FT_active = false;
    engine::Ref<engine::Animator> myAnimator; ///< (scene data)

    void onPointerDown(const engine::PointerEvent& e) override;

    static void describe(engine::Describe<FixedTapable>& d) {
        d.field("FT_active", &FixedTapable::FT_active);
        d.field("myAnimator", &FixedTapable::myAnimator);
    }
};
