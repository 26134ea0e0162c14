#pragma once
// ENV_FrontDoor_SCHOOL: the school's front door, where deliveries arrive. The
// school delivery controller starts the door's delivery animation, which
// calls ActivateDelivery when the delivery person is at the door and
// CompleteDelivery when they have gone.
//
// Deliveries take turns by the run-long `deliveryPersonCounter`: 1 the
// ice-cream bag, 2 the pizza box, 3 the burger bag, then 1 again. The parcel
// is a copy of the PERSIST_PROPS template, made at `DeliveryBoxPosition` in
// the current scene; it joins the persistent props only when collected.
//
// `myController` names the object of the delivery controller (location
// content); CompleteDelivery calls its ReactivateButton by name.
#include "engine/anim/animator.h"
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/per_run.h"
#include "engine/core/handle.h"
#include "engine/core/types.h"
#include "engine/render/sprite_renderer.h"

class ENV_FrontDoor_SCHOOL : public engine::Component {
    DH_COMPONENT(ENV_FrontDoor_SCHOOL, engine::Component)
  public:
    /// Which delivery comes next, 1 to 3; 1 when the game starts.
    static inline engine::PerRun<int> deliveryPersonCounter{1};

    /// The door's animation controller, published in the registry for collected parcels.
    engine::Ref<engine::Animator> frontDoorAnimator;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< the delivery person
    engine::Asset<engine::Sprite> iceCreamGuySprite, pizzaGuySprite, burgerGuySprite;
    engine::Vec3 DeliveryBoxPosition{0.0f};
    engine::Ref<engine::GameObject> myController; ///< the delivery controller's object
    engine::Ref<engine::GameObject> propsParent;  ///< the persistent prop list's object, from the first frame

    void ActivateDelivery();
    void CompleteDelivery();

    void onCreate() override;
    void onFirstFrame() override;

    static void describe(engine::Describe<ENV_FrontDoor_SCHOOL>& d);
};
