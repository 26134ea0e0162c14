/*
 * Toggles FT_active on each pointer press; the animator is optional, and the flag flips without
 * one.
 */
#include "input/fixed_tapable.h"

void FixedTapable::onPointerDown(const engine::PointerEvent&) {
    engine::Animator* animator = myAnimator.get();
    if (FT_active) {
        if (animator) animator->setTrigger("deactivate");
        FT_active = false;
    } else {
        if (animator) animator->setTrigger("activate");
        FT_active = true;
    }
}
