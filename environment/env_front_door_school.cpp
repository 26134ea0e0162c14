/*
 * Chooses a delivery picture and parcel template from a counter and places the parcel in the
 * scene. The counter is static, so all instances share it and it outlives them. Setup is split:
 * onCreate publishes the door's animator in PERSISTENCE, and onFirstFrame looks up PERSIST_PROPS;
 * each does nothing when its singleton is absent.
 */
#include "environment/env_front_door_school.h"

#include "engine/core/game.h"
#include "engine/core/log.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <string>

void ENV_FrontDoor_SCHOOL::onCreate() {
    if (PERSISTENCE* registry = PERSISTENCE::instance.get()) registry->frontDoorAnimator = frontDoorAnimator;
}

void ENV_FrontDoor_SCHOOL::onFirstFrame() {
    if (PERSIST_PROPS* props = PERSIST_PROPS::instance.get()) propsParent = &props->gameObject();
}

void ENV_FrontDoor_SCHOOL::ActivateDelivery() {
    PERSIST_PROPS* props = PERSIST_PROPS::instance.get();
    const engine::TemplateRef* parcel = nullptr;
    engine::Asset<engine::Sprite>* person = nullptr;
    switch (deliveryPersonCounter) {
    case 1: person = &iceCreamGuySprite; parcel = props ? &props->iceCreamBag : nullptr; break;
    case 2: person = &pizzaGuySprite; parcel = props ? &props->pizzaBox : nullptr; break;
    case 3: person = &burgerGuySprite; parcel = props ? &props->burgerBag : nullptr; break;
    // Returns before the picture or the counter is changed.
    default:
        engine::log("ENV_FrontDoor_SCHOOL: no delivery number " + std::to_string(deliveryPersonCounter));
        return;
    }
    // Advances before the template check, so a delivery without a parcel still uses up its turn. 1
    // % 3 + 1 gives 2, and 3 % 3 + 1 wraps to 1.
    deliveryPersonCounter = deliveryPersonCounter % 3 + 1;
    if (auto* r = mySpriteRenderer.get()) r->sprite = *person;
    // The pointer is null when PERSIST_PROPS is absent, and the reference tests false when its
    // template is unset. Both must be ruled out before target is dereferenced.
    if (!parcel || !*parcel) {
        engine::log("ENV_FrontDoor_SCHOOL on " + gameObject().path() + ": PERSIST_PROPS has no parcel template to deliver");
        return;
    }
    engine::instantiate(*parcel->target, DeliveryBoxPosition, engine::Quat(1, 0, 0, 0));
}

void ENV_FrontDoor_SCHOOL::CompleteDelivery() {
    if (engine::GameObject* controller = myController.get())
        engine::callOperation(*controller, "ReactivateButton");
}

void ENV_FrontDoor_SCHOOL::describe(engine::Describe<ENV_FrontDoor_SCHOOL>& d) {
    using C = ENV_FrontDoor_SCHOOL;
    d.field("frontDoorAnimator", &C::frontDoorAnimator);
    d.field("myAnimator", &C::myAnimator);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("iceCreamGuySprite", &C::iceCreamGuySprite);
    d.field("pizzaGuySprite", &C::pizzaGuySprite);
    d.field("burgerGuySprite", &C::burgerGuySprite);
    d.field("DeliveryBoxPosition", &C::DeliveryBoxPosition);
    d.field("myController", &C::myController);
    d.field("propsParent", &C::propsParent);
    d.op("ActivateDelivery", &C::ActivateDelivery);
    d.op("CompleteDelivery", &C::CompleteDelivery);
}
