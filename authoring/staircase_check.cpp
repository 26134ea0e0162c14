// Staircase floor numbers 51 to 56 belong to stairs that lead out of the level:
// a character standing on them when the player leaves is carried along into
// the next level (it arrives there where it stood, or is parked in its drawer
// slot on the way back). Stairs inside a house take ordinary floor numbers.
//
// A staircase is the set of steps under one parent object; it leads out of the
// level when a scene change the player taps (signpost, elevator, stair button)
// stands on or beside it, within kReach of its steps.
#include "authoring/layout_model.h"

#include <algorithm>
#include <map>

namespace authoring {

namespace {
constexpr int kFirstBetweenLevels = 51;
constexpr int kLastBetweenLevels = 56;
constexpr float kReach = 1.5f;
} // namespace

void checkStaircases(const LayoutContext& layout, engine::ContentErrors& problems) {
    for (const BuiltScene& s : layout.scenes) {
        struct Staircase {
            std::vector<const Floor*> steps;
            Box box;
        };
        const std::vector<Floor> floors = layout.floors(s);
        std::map<const engine::GameObject*, Staircase> staircases;
        std::vector<const engine::GameObject*> order;
        for (const Floor& f : floors) {
            if (f.number < kFirstBetweenLevels || f.number > kLastBetweenLevels) continue;
            const engine::GameObject* key = f.object->parent() ? f.object->parent() : f.object;
            auto [it, fresh] = staircases.try_emplace(key);
            if (fresh) {
                order.push_back(key);
                it->second.box = f.box;
            }
            it->second.steps.push_back(&f);
            it->second.box = it->second.box.united(f.box);
        }
        if (order.empty()) continue;
        const std::vector<Way> ways = layout.ways(s);
        for (const engine::GameObject* key : order) {
            const Staircase& stairs = staircases[key];
            Box reach{stairs.box.minX - kReach, stairs.box.minY - kReach, stairs.box.maxX + kReach,
                      stairs.box.maxY + kReach};
            bool leads = std::any_of(ways.begin(), ways.end(), [&](const Way& w) {
                return w.target != s.index && reach.overlaps(w.box, -0.001f);
            });
            if (leads) continue;
            int lowest = kLastBetweenLevels, highest = kFirstBetweenLevels;
            for (const Floor* f : stairs.steps) {
                lowest = std::min(lowest, f->number);
                highest = std::max(highest, f->number);
            }
            std::string numbers = lowest == highest ? std::to_string(lowest)
                                                    : std::to_string(lowest) + " to " + std::to_string(highest);
            layout.report(problems, s.file, stairs.steps.front()->object, "ENV_FloorCollider", "floorColliderLevel",
                          "the stairs '" + key->path() + "' (" + std::to_string(stairs.steps.size()) +
                              " steps numbered " + numbers +
                              ") lead to no other level, yet floor numbers 51 to 56 are for stairs between "
                              "levels: a character left on them is carried into the next level the player "
                              "visits; give stairs inside a level an ordinary floor number (1 to 36)");
        }
    }
}

} // namespace authoring
