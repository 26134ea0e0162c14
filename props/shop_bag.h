#pragma once
// Shop_Bag: a shopping bag that counts what went in and can show itself full.
// No component calls it; a scene's buttons or animations may.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class Shop_Bag : public engine::Component {
    DH_COMPONENT(Shop_Bag, engine::Component)
  public:
    int itemCount = 0;
    engine::Ref<engine::GameObject> BackOfBag;            ///< editor: hidden once the bag is full
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Asset<engine::Sprite> emptyBag, fullBag;      ///< editor

    void increaseContentCount();
    /// Shows the full bag and hides its back.
    void BagIsFull();

    void onCreate() override;
    static void describe(engine::Describe<Shop_Bag>& d);
};
