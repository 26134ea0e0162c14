// Output spots of generators. A generator makes its outputs appear at a spot
// of its own (the front door leaves its parcels at DeliveryBoxPosition). A
// parcel that a finger collects there drops onto the floor below the spot, and
// opening it lets its contents fall from where it lies. What comes to rest
// must not lie on the spot where a generator's next output appears: the new
// parcel would be drawn behind the gift that landed last, and a touch there
// would take the gift.
//
// Each spot is judged with every output it can make and, for parcels, with
// every prop they can release (a pizza box its open box, a grocery bag its
// list at the bag's four offsets, a delivery box its present list).
#include "authoring/layout_model.h"
#include "environment/env_front_door_school.h"
#include "props/prop_controller.h"
#include "props/prop_parcels.h"
#include "state/persist_props.h"

#include <algorithm>
#include <cmath>

namespace authoring {

namespace {
/// The grocery bags' release offsets along x.
constexpr float kBagOffsets[] = {-0.5f, -0.2f, 0.2f, 0.5f};

struct Spot {
    const BuiltScene* scene;
    const engine::GameObject* object;
    const char* component;
    const char* field;
    engine::Vec3 at;
    std::vector<const engine::Template*> outputs;
};

std::vector<Spot> spotsOf(const LayoutContext& layout, const BuiltScene& level) {
    // The front door's parcels are the persistent prop list's three templates.
    std::vector<const engine::Template*> parcels;
    if (const BuiltScene* first = layout.scene(0))
        for (const auto& root : first->roots)
            eachObject(*root, [&](const engine::GameObject& o) {
                if (auto* list = o.getComponent<PERSIST_PROPS>())
                    for (const engine::TemplateRef* t : {&list->iceCreamBag, &list->pizzaBox, &list->burgerBag})
                        if (t->target) parcels.push_back(t->target);
            });
    std::vector<Spot> out;
    for (const auto& root : level.roots)
        eachObject(*root, [&](const engine::GameObject& o) {
            if (auto* door = o.getComponent<ENV_FrontDoor_SCHOOL>())
                out.push_back({&level, &o, "ENV_FrontDoor_SCHOOL", "DeliveryBoxPosition", door->DeliveryBoxPosition,
                               parcels});
        });
    return out;
}

/// What a parcel lets out when it is opened, each with its x offset from the parcel.
std::vector<std::pair<const engine::Template*, float>> releasesOf(const engine::Template& parcel) {
    std::vector<std::pair<const engine::Template*, float>> out;
    const engine::GameObject& root = parcel.root();
    if (auto* box = root.getComponent<Prop_PizzaBox_Closed>(); box && box->openPizzaBox.target)
        out.push_back({box->openPizzaBox.target, 0.0f});
    if (auto* box = root.getComponent<Prop_DeliveryBox>())
        for (const engine::TemplateRef& t : box->PresentList)
            if (t.target) out.push_back({t.target, 0.0f});
    auto bag = [&](const std::vector<engine::TemplateRef>& list) {
        for (const engine::TemplateRef& t : list)
            if (t.target)
                for (float dx : kBagOffsets) out.push_back({t.target, dx});
    };
    if (auto* b = root.getComponent<Prop_GroceryBag>()) bag(b->GroceryList);
    if (auto* b = root.getComponent<Prop_GroceryBag_SCHOOL>()) bag(b->randomiseContents ? b->GroceryList : b->contentsOfBag);
    return out;
}

/// Where a prop let go at (x, y) comes to rest: on the first floor its foot meets on the way down.
std::optional<engine::Vec2> restingPlace(const std::vector<Floor>& floors, const engine::GameObject& prop, float x,
                                         float y) {
    auto* p = prop.getComponent<Prop_Controller>();
    auto foot = propFoot(prop);
    if (!p || !foot) return std::nullopt;
    const Floor* best = nullptr;
    for (const Floor& f : floors) {
        if (!f.takesProps() || x < f.box.minX || x > f.box.maxX) continue;
        if (f.box.minY > y + foot->high) continue; // above the foot: never met on the way down
        if (!best || f.box.maxY > best->box.maxY) best = &f;
    }
    if (!best) return std::nullopt;
    return engine::Vec2(x, best->lineY + p->floorOffset);
}

std::optional<Box> footprint(const engine::Template& t, engine::Vec2 at) {
    auto box = ownBox(t.root());
    if (!box) return std::nullopt;
    const engine::Vec3 pivot = t.root().position();
    return box->moved(at.x - pivot.x, at.y - pivot.y);
}
} // namespace

void checkOutputSpots(const LayoutContext& layout, engine::ContentErrors& problems) {
    for (const BuiltScene* level : layout.levels()) {
        const std::vector<Spot> spots = spotsOf(layout, *level);
        if (spots.empty()) continue;
        const std::vector<Floor> floors = layout.floors(*level);
        for (const Spot& from : spots) {
            bool told = false;
            for (const engine::Template* parcel : from.outputs) {
                if (told) break;
                auto lying = restingPlace(floors, parcel->root(), from.at.x, from.at.y);
                if (!lying) continue;
                for (const auto& [released, dx] : releasesOf(*parcel)) {
                    if (told) break;
                    auto rest = restingPlace(floors, released->root(), lying->x + dx, lying->y);
                    auto lands = rest ? footprint(*released, *rest) : std::nullopt;
                    if (!lands) continue;
                    for (const Spot& next : spots) {
                        if (told) break;
                        for (const engine::Template* appears : next.outputs) {
                            auto there = footprint(*appears, engine::Vec2(next.at));
                            if (!there || !lands->overlaps(*there, 0.01f)) continue;
                            layout.report(
                                problems, level->file, from.object, from.component, from.field,
                                "'" + released->name() + "', let out of '" + parcel->name() +
                                    "' where it drops below the spot, comes to rest at x " + num(rest->x) + ", y " +
                                    num(rest->y) + " on the spot (" + num(next.at.x) + ", " + num(next.at.y) +
                                    ") where '" + next.object->path() + "' makes its next output ('" +
                                    appears->name() +
                                    "'): the new one appears behind it; raise or move the spot so that what is "
                                    "opened there comes to rest elsewhere");
                            told = true;
                            break;
                        }
                    }
                }
            }
        }
    }
}

} // namespace authoring
