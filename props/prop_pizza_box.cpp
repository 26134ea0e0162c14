/*
 * Counts down the servings of an open pizza box and keeps its picture in step. RemovePortion works
 * from the count before the slice was taken and raises a flag on the last one.
 * CheckIfPizzaIsFinished looks at that flag alone, so an emptied box stays in the scene until that
 * separate call comes.
 */
#include "props/prop_pizza_box.h"

#include "engine/core/game.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "state/persist_props.h"

#include <algorithm>

void Prop_PizzaBox_Open::onCreate() {
    if (!mySpriteRenderer) mySpriteRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void Prop_PizzaBox_Open::RemovePortion() {
    const int n = numberOfServings;
    numberOfServings = n - 1;
    const engine::Asset<engine::Sprite>* shown = nullptr;
    // Starting from 6, the count becomes 5 and portions05 is shown. Starting from 1, it becomes 0,
    // the flag is set and the portions01 picture stays up.
    switch (n) {
    case 6: shown = &portions05; break;
    case 5: shown = &portions04; break;
    case 4: shown = &portions03; break;
    case 3: shown = &portions02; break;
    case 2: shown = &portions01; break;
    case 1: pizzaIsFinished = true; break;
    // A count outside 1 to 6 still drops by one, but picture and flag stay as they are.
    default: break;
    }
    if (shown)
        if (auto* r = mySpriteRenderer.get()) r->sprite = *shown;
}

void Prop_PizzaBox_Open::CheckIfPizzaIsFinished() {
    if (!pizzaIsFinished) return;
    engine::GameObject* self = &gameObject();
    // The box leaves the shared list before it is destroyed; matching by address drops every entry
    // for it.
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get())
        std::erase_if(list->allProps, [self](const engine::Ref<engine::GameObject>& p) { return p.get() == self; });
    engine::destroy(self);
}

void Prop_PizzaBox_Open::describe(engine::Describe<Prop_PizzaBox_Open>& d) {
    using C = Prop_PizzaBox_Open;
    d.field("PortionCollider2d", &C::PortionCollider2d);
    d.field("portions05", &C::portions05);
    d.field("portions04", &C::portions04);
    d.field("portions03", &C::portions03);
    d.field("portions02", &C::portions02);
    d.field("portions01", &C::portions01);
    d.field("mySpriteRenderer", &C::mySpriteRenderer);
    d.field("pizzaIsFinished", &C::pizzaIsFinished);
    d.field("numberOfServings", &C::numberOfServings);
    d.op("RemovePortion", &C::RemovePortion);
    d.op("CheckIfPizzaIsFinished", &C::CheckIfPizzaIsFinished);
}
