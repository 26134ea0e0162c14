#pragma once
// Prop_InteractiveButton: on a child of an interactable prop; shows the
// prop's button while the prop is handled. After a loose drop the button
// stays 4 seconds; after a drop into a paw it goes at once; picking the prop
// up again within the 4 seconds keeps it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"

class Prop_InteractiveButton : public engine::Component {
    DH_COMPONENT(Prop_InteractiveButton, engine::Component)
public:
    static constexpr float kHideDelay = 4.0f;

    engine::Ref<engine::GameObject> InteractableButton; ///< editor: the button's object

    /// Cancels a pending hide and shows the button.
    void ShowButton();
    /// Hides the button after kHideDelay seconds (hideWithTimer) or at once.
    void HideButton(bool hideWithTimer);

    static void describe(engine::Describe<Prop_InteractiveButton>& d);

private:
    engine::Sequence HideAfterDelay();
    engine::SequenceHandle pendingHide_;
};
