#pragma once
// PropDrawOrder: the enabled props of one game, for the draw-order rule "a
// landing prop takes the front order and every other enabled prop steps back
// one order (never below 0) and, while below its band's top, 0.01 nearer it".
//
// A prop joins when it is enabled and leaves when it is disabled (as it would
// subscribe to and unsubscribe from OnPropSortingGroupIncrement). A landing
// costs no write per prop:
// - the orders step back through a clock that counts landings: each prop's
//   order and the order of its draw group are worked out from it when they are
//   read (engine/core/step_back_order.h), by drawing, dumps or game code alike;
// - the depths are written, but only for the props that may still rise: those
//   not yet seen at their band's top (a prop rises at most a hundred landings
//   after its own, so in play these are the props that landed lately).
//
// One list per game (it is a service of the game), so props of two games
// alive at once never renumber each other.
#include "engine/core/service.h"
#include "engine/core/step_back_order.h"

#include <cstddef>
#include <vector>

namespace engine {
class Game;
}
class Prop_Controller;

class PropDrawOrder : public engine::Service {
public:
    explicit PropDrawOrder(engine::Game&) {}
    /// The list of the game the prop lives in; null outside a game.
    static PropDrawOrder* of(const Prop_Controller& prop);

    void add(Prop_Controller& prop);
    void remove(Prop_Controller& prop);
    /// The prop's depth may rise again at the next landings (it moved, landed or changed floor).
    void mayRise(Prop_Controller& prop);
    /// Every enabled prop but the raiser (boolFlag set) steps back one order.
    void stepAllBack();
    std::size_t count() const { return props_.size(); }
    /// How many props the next landing will look at for their depth.
    std::size_t risingCount() const { return rising_.size(); }
    const engine::StepBackClock& clock() const { return clock_; }

private:
    void dropRising(std::size_t slot);

    engine::StepBackClock clock_;
    std::vector<Prop_Controller*> props_;
    std::vector<Prop_Controller*> rising_;
};
