/*
 * Builds a small world for the prop tests and plays the part of the finger in it. SetUp installs
 * the tags and layers and creates the persistent parent; after that, addFloor and addProp write
 * objects as JSON and hand them to the game. The finger helpers call the touch handlers and set
 * positions directly, with no input events in between. A prop must be picked before it is carried
 * or released, and frames must run after a carry for physics to notice what the prop now overlaps.
 */
#include "tests/props/prop_scene.h"

#include "characters/floor_numbers.h"
#include "engine/physics/rigidbody2d.h"

namespace prop_tests {

using testing_support::jsonNumber;

void PropTest::SetUp() {
    GameTest::SetUp();
    engine::PackSettings s;
    s.name = "props";
    s.tags = {"RightEdge", "LeftEdge",    "DollArm",  "Hat",        "Accessory",      "Perfume",
              "Trolley",   "DeliveryBox", "PizzaBox", "GroceryBag", "ShopCounter",    "Unpurchased",
              "SleepArea", "Costume",     "Food",     "MainCamera", "CharacterDrawer"};
    s.drawLayers = {"Background", "HiddenShelves03", "HiddenShelves02", "Shelves00", "Shelves"};
    for (int n = 1; n <= 36; ++n)
        s.drawLayers.push_back(std::string(floors::floorLayerName(n)));
    s.drawLayers.insert(s.drawLayers.end(), {"Characters", "Props", "Selected"});
    testing_support::nameGameLayers(s);
    // This index and the bit in queryIgnoredLayers below must stay the same, or finger queries
    // would start to hit feet.
    s.physicsLayers[18] = "PropFoot";
    // Setting all bits in each row lets every pair of layers meet, so no overlap is filtered out
    // by layer.
    for (auto& row : s.layerMatrix)
        row = ~0u;
    s.queryIgnoredLayers = 1u << 18; // a finger never picks a foot
    game->usePack(engine::Pack::fromSettings(s));
    // Needs the pack to be in use already, and must come before any prop is added, since props
    // take this object as their parent.
    propsParent = one(R"({"name": "PersistProps", "components": [{"type": "PERSIST_PROPS"}]})");
}

// The y given is the middle of a collider 0.5 high, and a landed prop rests at that y plus its
// floorOffset, not on the collider's top edge.
engine::GameObject* PropTest::addFloor(const FloorSetup& f) {
    return one(R"({"name": "Floor)" + std::to_string(f.number) + R"(", "tag": ")" + f.tag +
               R"(", "layer": ")" + f.layer + R"(", "position": [)" + jsonNumber(f.x) + ", " +
               jsonNumber(f.y) + R"(],
        "components": [{"type": "BoxCollider2D", "size": [)" +
               jsonNumber(f.width) + R"(, 0.5], "isTrigger": true},
                       {"type": "ENV_FloorCollider", "floorColliderLevel": )" +
               std::to_string(f.number) + R"(, "collidesWith": ")" + f.collidesWith + R"("}]})");
}

Prop_Controller* PropTest::addProp(const std::string& name, engine::Vec3 at, const std::string& fields,
                                   const std::string& tag, const std::string& children) {
    // The fields and children texts are pasted after existing entries, so each must be empty or
    // start with a comma, as in ', "moveUpBy": -2'. The foot's y of -0.3 mirrors the floorOffset
    // of 0.3.
    std::string json = R"({"name": ")" + name + R"(", "tag": ")" + tag +
                       R"(", "layer": "LayerProp", "position": [)" + jsonNumber(at.x) + ", " +
                       jsonNumber(at.y) + ", " + jsonNumber(at.z) + R"(],
        "components": [{"type": "Prop_Controller", "floorOffset": 0.3)" +
                       fields + R"(},
                       {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                       {"type": "BoxCollider2D", "size": [0.6, 0.6], "isTrigger": true},
                       {"type": "AudioSource"},
                       {"type": "SortingGroup", "sortingLayerName": "Floor01"}],
        "children": [
          {"name": "Art", "components": [{"type": "SpriteRenderer", "sortingLayerName": "Floor01"}]},
          {"name": "Foot", "layer": "PropFoot", "position": [0, -0.3],
           "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.1], "isTrigger": true}]})" +
                       children + "]}";
    engine::GameObject* o = one(json);
    return o ? o->getComponent<Prop_Controller>() : nullptr;
}

void PropTest::pick(Prop_Controller& prop) {
    prop.OnTouchBegan();
    // Puts the finger where the prop already hangs from it, so only z changes. A prop at (2, 3)
    // with offset (0, -1) gives finger (2, 2), and carryTo turns that back into (2, 3).
    engine::Vec3 p = posOf(prop);
    carryTo(prop, {p.x + prop.moveUpByVector.x, p.y + prop.moveUpByVector.y});
}

void PropTest::carryTo(Prop_Controller& prop, engine::Vec2 finger) {
    const engine::Vec3 offset = prop.moveUpByVector;
    prop.gameObject().setPosition({finger.x - offset.x, finger.y - offset.y, -3.0f});
}

void PropTest::release(Prop_Controller& prop) {
    prop.OnTouchEnded();
}

void PropTest::dropAt(Prop_Controller& prop, float x, float y) {
    pick(prop);
    frames(1);
    // Here x and y are where the prop itself should be, so the offset is added to cancel the one
    // carryTo takes away.
    carryTo(prop, {x + prop.moveUpByVector.x, y + prop.moveUpByVector.y});
    frames(2);
    release(prop);
}

void PropTest::settle(Prop_Controller& prop, int maxFrames) {
    // Stops at the landing or after maxFrames. A prop that never lands raises no failure here, so
    // callers must check for it.
    for (int i = 0; i < maxFrames && !isKinematic(prop); ++i)
        frames(1);
    frames(20); // the bounce takes 0.2 s
}

bool PropTest::isKinematic(const Prop_Controller& prop) {
    auto* body = prop.gameObject().getComponent<engine::Rigidbody2D>();
    // A prop without a body counts as not kinematic, so settle would wait its full limit for one.
    return body && body->bodyType == engine::BodyType::Kinematic;
}

std::string PropTest::layerOf(const Prop_Controller& prop) {
    return prop.mySortingGroup ? prop.mySortingGroup->sortingLayerName : "";
}

int PropTest::orderOf(const Prop_Controller& prop) {
    return prop.mySortingGroup ? prop.mySortingGroup->sortingOrder : -1;
}

} // namespace prop_tests
