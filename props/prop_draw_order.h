#pragma once
// PropDrawOrder: the enabled props of one game, in a plain list, for the
// draw-order renumbering. A prop joins when it is enabled and leaves when it
// is disabled (as it would subscribe to and unsubscribe from
// OnPropSortingGroupIncrement). Stepping every prop back through this list
// costs a few field writes per prop and no callback objects, so one landing
// among thousands of props stays in the tens of microseconds.
//
// One list per game (it is a service of the game), so props of two games
// alive at once never renumber each other.
#include "engine/core/handle.h"
#include "engine/core/service.h"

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
    /// Every enabled prop but the raiser (boolFlag set) steps back one order.
    void stepAllBack();
    std::size_t count() const { return props_.size(); }

private:
    struct Entry {
        Prop_Controller* prop;
        /// The prop's draw group as of its last step, so the walk can fetch the
        /// group ahead without first waiting for the prop.
        engine::Handle group;
    };
    std::vector<Entry> props_;
};
