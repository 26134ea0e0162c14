#pragma once
// What the layout checks share: world boxes of colliders, the floors, props,
// characters and ways out of each level, the camera controller of scene 0 and
// the screens a pack is checked on.
#include "authoring/layout_checks.h"
#include "characters/env_floor_collider.h"
#include "engine/core/types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider;
}
class Camera_Controller;
class Input_Controller;

namespace authoring {

/// An axis-aligned box in world units.
struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    /// Overlap with some area, not just a shared edge.
    bool overlaps(const Box& o, float margin = 0.0f) const {
        return minX < o.maxX - margin && o.minX < maxX - margin && minY < o.maxY - margin && o.minY < maxY - margin;
    }
    Box moved(float dx, float dy) const { return {minX + dx, minY + dy, maxX + dx, maxY + dy}; }
    Box united(const Box& o) const {
        return {std::min(minX, o.minX), std::min(minY, o.minY), std::max(maxX, o.maxX), std::max(maxY, o.maxY)};
    }
};

/// The world box of a box, circle or capsule collider on a built object.
std::optional<Box> worldBox(const engine::Collider& collider);
/// The box of the first collider on the object itself.
std::optional<Box> ownBox(const engine::GameObject& object);

/// A foot's collider measured from its owner's pivot, at the owner's resting scale.
struct Foot {
    const engine::GameObject* object = nullptr;
    float low = 0, high = 0;
};
/// The Prop_Foot of a prop (at scale scaleFrom), the Doll_Foot of a character (at OriginalScale).
std::optional<Foot> propFoot(const engine::GameObject& prop);
std::optional<Foot> characterFeet(const engine::GameObject& character);

/// Calls `visit` for the object and everything below it, parents first.
void eachObject(const engine::GameObject& root, const std::function<void(const engine::GameObject&)>& visit);

/// Numbers printed the way a pack author writes them: "-6.4", "12".
std::string num(float value);

/// A floor of a level: a trigger on layer 9 or 10 with an ENV_FloorCollider.
struct Floor {
    const engine::GameObject* object = nullptr;
    const BuiltScene* scene = nullptr;
    Box box;
    float lineY = 0; ///< the floor's reference point: landings are measured from it
    int number = 0;
    ENV_FloorCollider::FloorCollidesWith collidesWith = ENV_FloorCollider::FloorCollidesWith::Both;
    bool takesProps() const { return collidesWith != ENV_FloorCollider::FloorCollidesWith::Doll; }
    bool takesCharacters() const { return collidesWith != ENV_FloorCollider::FloorCollidesWith::Prop; }
};

/// Something built that the checks judge: where it was written and what it is.
struct Placed {
    const engine::GameObject* object = nullptr;
    std::string file; ///< scene or template file
};

/// A way out of a level: a scene change the player taps (signpost, elevator button, stairs).
struct Way {
    const engine::GameObject* object = nullptr;
    Box box;
    int target = -1; ///< the level it leads to; -1 when it depends on where the player came from
};

/// A screen the pack is checked on: 720 pixels high, as wide as its shape.
struct Screen {
    const char* name;
    int width, height;
    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};
const std::vector<Screen>& checkedScreens();

class LayoutContext {
public:
    LayoutContext(const engine::Pack& pack, const std::vector<BuiltScene>& scenes);

    const engine::Pack& pack;
    const std::vector<BuiltScene>& scenes;

    const BuiltScene* scene(int index) const;
    /// Scenes 1 to 7: the levels the camera and the persistent lists know.
    std::vector<const BuiltScene*> levels() const;

    std::vector<Floor> floors(const BuiltScene& scene) const;
    /// Every prop (object with Prop_Controller) of the templates and the scenes.
    std::vector<Placed> props() const;
    /// Every character (object with Doll_Controller) of the templates and the scenes.
    std::vector<Placed> characters() const;
    /// Props and characters of scene 0 that are shown in `level` at the start of a run.
    std::vector<const engine::GameObject*> persistentObjectsOf(int level) const;
    std::vector<Way> ways(const BuiltScene& scene) const;
    /// The level's background that pans the camera (colliders on LayerPanSurface), united.
    std::optional<Box> panSurface(const BuiltScene& scene) const;
    const Input_Controller* inputController(const BuiltScene& scene, const engine::GameObject** at = nullptr) const;

    /// The camera controller of scene 0, with its object.
    const Camera_Controller* camera = nullptr;
    const engine::GameObject* cameraObject = nullptr;
    std::string cameraFile;
    /// The camera's 4:3 x limits of a level (1 to 7).
    void cameraLimits(int level, float& left, float& right) const;
    /// Half the height the camera shows, in world units.
    float halfHeight() const;

    void report(engine::ContentErrors& problems, const std::string& file, const engine::GameObject* object,
                const std::string& component, const std::string& field, const std::string& message) const;
};

// One function per kind of mistake; each file says what it looks for.
void checkFloorLandings(const LayoutContext& layout, engine::ContentErrors& problems);
void checkStaircases(const LayoutContext& layout, engine::ContentErrors& problems);
void checkCameraLimits(const LayoutContext& layout, engine::ContentErrors& problems);
void checkEntryViews(const LayoutContext& layout, engine::ContentErrors& problems);
void checkScreenButtons(const LayoutContext& layout, engine::ContentErrors& problems);
void checkButtonsOnScreen(const LayoutContext& layout, engine::ContentErrors& problems);
void checkOutputSpots(const LayoutContext& layout, engine::ContentErrors& problems);

} // namespace authoring
