#pragma once
// Prop_PizzaBox_Open: the opened pizza box the slices are taken from. Each
// slice taken calls RemovePortion, which shows one slice fewer (5 down to 1);
// taking the last sets pizzaIsFinished, and the slice's next pick-up calls
// CheckIfPizzaIsFinished, which takes the empty box out of the game.
#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
} // namespace engine

class Prop_PizzaBox_Open : public engine::Component {
    DH_COMPONENT(Prop_PizzaBox_Open, engine::Component)
public:
    engine::Ref<engine::BoxCollider2D> PortionCollider2d;
    engine::Asset<engine::Sprite> portions05, portions04, portions03, portions02, portions01;
    engine::Ref<engine::SpriteRenderer> mySpriteRenderer; ///< its own sprite when unset
    bool pizzaIsFinished = false;
    int numberOfServings = 6;

    void RemovePortion();
    /// When finished: out of PERSIST_PROPS.allProps and destroyed.
    void CheckIfPizzaIsFinished();

    void onCreate() override;
    static void describe(engine::Describe<Prop_PizzaBox_Open>& d);
};
