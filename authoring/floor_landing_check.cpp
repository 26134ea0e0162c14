// Where props and characters come to rest on their floors.
//
// A prop lands with its pivot `floorOffset` above the floor's line (the floor
// collider's object position) and then bounces 0.1 up and back down. The foot
// must stay inside the floor's trigger all the way up, or the floor contact
// ends at the top of the bounce and begins again on the way down: the prop
// lands a second time, jumps in front of everything on its floor, and a finger
// that takes it at the top of the bounce finds it standing on nothing. Feet
// drawn on the floor line need to reach at least 0.1 below it.
//
// A character stands 0.9 above the floor's line; its feet must be inside the
// floor's trigger there, or its next drop from the same spot falls through.
#include "authoring/layout_model.h"
#include "characters/doll_controller.h"
#include "props/prop_controller.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace authoring {

namespace {
constexpr float kBounce = 0.1f;       // how far a landing prop rises
constexpr float kCharacterRest = 0.9f; // a standing character's pivot above the floor line
constexpr float kSlack = 0.001f;       // rounding of positions written with two or three decimals

/// A floor's trigger measured from its line: `top` and `bottom` are offsets from the line.
struct FloorShape {
    const Floor* floor;
    float top, bottom;
};

std::vector<FloorShape> distinctShapes(const std::vector<Floor>& floors, bool forProps) {
    std::vector<FloorShape> out;
    for (const Floor& f : floors) {
        if (forProps ? !f.takesProps() : !f.takesCharacters()) continue;
        // Staircase steps and hidden floors land characters in their own ways; every
        // ordinary floor and every shelf takes a resting foot.
        if (!forProps && f.number > 36) continue;
        FloorShape s{&f, f.box.maxY - f.lineY, f.box.minY - f.lineY};
        bool seen = false;
        for (const FloorShape& o : out)
            if (std::fabs(o.top - s.top) < kSlack && std::fabs(o.bottom - s.bottom) < kSlack) seen = true;
        if (!seen) out.push_back(s);
    }
    return out;
}

std::string floorName(const Floor& f) { return "'" + f.object->path() + "' (" + f.scene->file + ")"; }

/// Props that share one foot and fail on the same floor are told once.
struct Finding {
    Placed first;
    const Foot* foot = nullptr;
    std::string message;
    int more = 0;
};

void tell(const LayoutContext& layout, engine::ContentErrors& problems, std::map<std::string, Finding>& findings,
          const std::string& key, const Placed& who, const Foot& foot, std::string message) {
    auto [it, fresh] = findings.try_emplace(key);
    if (fresh) {
        it->second.first = who;
        it->second.foot = &foot;
        it->second.message = std::move(message);
    } else {
        ++it->second.more;
    }
}

void flush(const LayoutContext& layout, engine::ContentErrors& problems, std::map<std::string, Finding>& findings,
           const char* component, const char* kind) {
    for (auto& [key, f] : findings) {
        std::string text = f.message;
        if (f.more > 0) text += " (and " + std::to_string(f.more) + " more " + kind + " with the same foot)";
        layout.report(problems, f.first.file, f.foot->object, component, "size", text);
    }
    findings.clear();
}
} // namespace

void checkFloorLandings(const LayoutContext& layout, engine::ContentErrors& problems) {
    std::vector<Floor> floors;
    for (const BuiltScene& s : layout.scenes) {
        auto found = layout.floors(s);
        floors.insert(floors.end(), found.begin(), found.end());
    }
    const auto propShapes = distinctShapes(floors, true);
    const auto characterShapes = distinctShapes(floors, false);

    std::map<std::string, Finding> findings;
    std::deque<Foot> feet; // the findings point into it

    for (const Placed& p : layout.props()) {
        auto* prop = p.object->getComponent<Prop_Controller>();
        auto foot = propFoot(*p.object);
        if (!foot) continue;
        feet.push_back(*foot);
        const float low = prop->floorOffset + foot->low, high = prop->floorOffset + foot->high;
        for (const FloorShape& s : propShapes) {
            std::string why;
            if (low > s.top + kSlack || high < s.bottom - kSlack)
                why = "the foot rests outside floor " + floorName(*s.floor) + " (from " + num(low) + " to " +
                      num(high) + " about its line, the floor's trigger from " + num(s.bottom) + " to " +
                      num(s.top) + "): a prop let go there falls through";
            else if (low + kBounce > s.top - kSlack)
                why = "the foot reaches only " + num(s.top - low) + " below the top of floor " +
                      floorName(*s.floor) + " and leaves it when the landing bounce lifts the prop " +
                      num(kBounce) + ": let the foot reach at least " + num(kBounce) + " below the floor's top";
            if (why.empty()) continue;
            tell(layout, problems, findings, num(low) + "/" + num(high) + "/" + s.floor->object->path() + s.floor->scene->file,
                 p, feet.back(), "prop '" + p.object->name() + "': " + why);
            break;
        }
    }
    flush(layout, problems, findings, "BoxCollider2D", "props");

    for (const Placed& c : layout.characters()) {
        auto foot = characterFeet(*c.object);
        if (!foot) continue;
        feet.push_back(*foot);
        const float low = kCharacterRest + foot->low, high = kCharacterRest + foot->high;
        for (const FloorShape& s : characterShapes) {
            if (!(low > s.top + kSlack || high < s.bottom - kSlack)) continue;
            tell(layout, problems, findings, num(low) + "/" + num(high) + "/" + s.floor->object->path() + s.floor->scene->file,
                 c, feet.back(),
                 "character '" + c.object->name() + "': standing " + num(kCharacterRest) +
                     " above the line of floor " + floorName(*s.floor) + ", its feet (from " + num(low) + " to " +
                     num(high) + ") are outside the floor's trigger (from " + num(s.bottom) + " to " + num(s.top) +
                     "): the next drop from where it stands falls through");
            break;
        }
    }
    flush(layout, problems, findings, "BoxCollider2D", "characters");
}

} // namespace authoring
