#pragma once
// PropDrawOrder: the enabled props, in a plain list, for the draw-order
// renumbering. A prop joins when it is enabled and leaves when it is disabled
// (as it would subscribe to and unsubscribe from OnPropSortingGroupIncrement).
// Stepping every prop back through this list costs a few field writes per
// prop and no callback objects, so one landing among thousands of props stays
// in the tens of microseconds.
#include <cstddef>
#include <vector>

class Prop_Controller;

class PropDrawOrder {
public:
    static void add(Prop_Controller& prop);
    static void remove(Prop_Controller& prop);
    /// Every enabled prop but the raiser (boolFlag set) steps back one order.
    static void stepAllBack();
    static std::size_t count() { return props().size(); }

private:
    static std::vector<Prop_Controller*>& props();
};
