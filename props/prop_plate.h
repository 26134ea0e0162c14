#pragma once
// Prop_Plate: a plate that shows clean or dirty as the scene data sets it.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"

class Prop_Plate : public engine::Component {
    DH_COMPONENT(Prop_Plate, engine::Component)
  public:
    bool plateIsClean = false;                          ///< editor
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    engine::Asset<engine::Sprite> CleanPlate, DirtyPlate; ///< editor

    void onCreate() override;
    static void describe(engine::Describe<Prop_Plate>& d);
};
