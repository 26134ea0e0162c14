/*
 * Builds the small world the character tests run in and plays the finger that moves characters
 * through it. SetUp comes first, because floors, triggers and characters name tags and layers that
 * it puts into the pack. The add helpers paste their arguments into scene JSON and load it through
 * one(). Movement then runs in a fixed order: pick, carryTo, some frames so that physics records
 * the contacts, and release. The last helpers read the rigidbody and the sorting group to tell
 * where a character ended up.
 */
#include "tests/characters/character_scene.h"

#include "characters/floor_numbers.h"
#include "engine/physics/rigidbody2d.h"

namespace character_tests {

using testing_support::jsonNumber;

void CharacterTest::SetUp() {
    GameTest::SetUp();
    engine::PackSettings s;
    s.name = "characters";
    s.tags = {"Chair",     "Bed",      "CharacterDrawer", "DollMask", "HalloweenLaser",
              "RightEdge", "LeftEdge", "DollBody",        "DollArm",  "DollHead",
              "PropMask",  "Trolley",  "Unpurchased"};
    s.drawLayers = {"Background", "HiddenDoll", "Staircase01", "Staircase02", "Staircase03", "Furniture"};
    // Both ends count, so the pack holds layers for floors 1 to 36. Taking the names from
    // floorLayerName keeps them equal to what the tests compare with, such as "Floor01" or
    // "Floor12".
    for (int n = 1; n <= 36; ++n)
        s.drawLayers.push_back(std::string(floors::floorLayerName(n)));
    s.drawLayers.insert(s.drawLayers.end(), {"CharacterDrawer", "Characters", "Props", "Selected"});
    // Parts of a character other than its pick collider sit on layers that finger queries
    // skip, so the finger always finds the character's root.
    s.physicsLayers[2] = "IgnoreQueries";
    // One bit per layer number: 1 << 2 is 4 and 1 << 15 is 32768, so the mask is 32772. Bit 2 is
    // the IgnoreQueries layer named just above, which dollJson gives to Body and Feet.
    s.queryIgnoredLayers = (1u << 2) | (1u << 15);
    testing_support::nameGameLayers(s);
    // Tags and layers must be in s before this line, since the pack is made from the settings as
    // they stand here.
    game->usePack(engine::Pack::fromSettings(s));
}

// The box is 0.5 high and centred on f.y, so a floor at y 0 reaches from -0.25 to 0.25. As a
// trigger it only reports contact and does not hold a body up by itself. collidesWith goes into
// the JSON unescaped, so it must be plain text.
engine::GameObject* CharacterTest::addFloor(const FloorPlan& f) {
    return one(R"({"name": "Floor)" + std::to_string(f.number) +
               R"(", "layer": "LayerFloor", "position": [)" + jsonNumber(f.x) + ", " + jsonNumber(f.y) + R"(],
        "components": [{"type": "BoxCollider2D", "size": [)" +
               jsonNumber(f.width) + R"(, 0.5], "isTrigger": true},
                       {"type": "ENV_FloorCollider", "floorColliderLevel": )" +
               std::to_string(f.number) + R"(, "collidesWith": ")" + f.collidesWith + R"("}]})");
}

// Same layer and height as addFloor but without ENV_FloorCollider, so nothing on it gives a floor
// number. It is centred on x 0 and covers -10 to 10.
engine::GameObject* CharacterTest::addUnmarkedFloor(float y) {
    return one(R"({"name": "Ledge", "layer": "LayerFloor", "position": [0, )" + jsonNumber(y) + R"(],
        "components": [{"type": "BoxCollider2D", "size": [20, 0.5], "isTrigger": true}]})");
}

engine::GameObject* CharacterTest::addTrigger(const std::string& name, const std::string& tag, float x,
                                              float y, float w, float h, const std::string& extra) {
    // extra is joined with a comma inside the components array, so it must be one or more whole
    // component objects with no comma at either end. An empty string adds neither text nor comma,
    // which keeps the JSON valid.
    return one(R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + jsonNumber(x) +
               ", " + jsonNumber(y) + R"(], "components": [{"type": "BoxCollider2D", "size": [)" +
               jsonNumber(w) + ", " + jsonNumber(h) + R"(], "isTrigger": true})" +
               (extra.empty() ? "" : ", " + extra) + "]}");
}

// The result is null when no object was made or it has no controller. The tests use the pointer
// unchecked, so broken JSON in fields shows up at the caller.
Doll_Controller* CharacterTest::addDoll(const std::string& name, float x, float y,
                                        const std::string& fields) {
    engine::GameObject* root = one(dollJson(name, x, y, fields));
    return root ? root->getComponent<Doll_Controller>() : nullptr;
}

// The references are paths from the root, with "." for the object itself, so renaming a child
// means changing its path too. fields lands inside the Doll_Controller object and must be bare
// "key": value pairs without braces. The root starts Kinematic, so a new character stays where it
// is placed.
std::string CharacterTest::dollJson(const std::string& name, float x, float y, const std::string& fields) {
    // Feet 0.9 below the root, so a character standing at floor y + 0.9 has its feet in the floor.
    std::string json = R"({"name": ")" + name + R"(", "layer": "LayerDoll", "position": [)" + jsonNumber(x) +
                       ", " + jsonNumber(y) + R"(, -11],
      "components": [
        {"type": "Doll_Controller", "myRigidbody2D": ".", "myLeftArm": "Body/LeftArm", "myRightArm": "Body/RightArm",
         "myFeet": "Feet", "dollsArse": "Arse", "myHead": "Head", "myFace": "Head/Face", "Sparkles": "Sparkles",
         "leftHandUnpurchased": "Body/LeftArm/Sparkle", "rightHandUnpurchased": "Body/RightArm/Sparkle",
         "myCollider2D": ".", "dollColour": "#f0c080")" +
                       (fields.empty() ? "" : ", " + fields) + R"(},
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [1, 2]},
        {"type": "SortingGroup", "sortingLayerName": "Floor01"}],
      "children": [
        {"name": "Body", "tag": "DollBody", "layer": "IgnoreQueries",
         "components": [{"type": "Doll_Body", "myBodySpriteRenderer": "."}, {"type": "SpriteRenderer"},
                        {"type": "BoxCollider2D", "size": [0.8, 1], "isTrigger": true}],
         "children": [
           {"name": "LeftArm", "tag": "DollArm", "layer": "LayerPaw", "position": [-0.5, 0],
            "components": [{"type": "SpriteRenderer"}],
            "children": [{"name": "Sleeve", "components": [{"type": "SpriteRenderer"}]},
                         {"name": "Sparkle", "components": [{"type": "ParticleSystem"}]}]},
           {"name": "RightArm", "tag": "DollArm", "layer": "LayerPaw", "position": [0.5, 0],
            "components": [{"type": "SpriteRenderer"}],
            "children": [{"name": "Sparkle", "components": [{"type": "ParticleSystem"}]}]}]},
        {"name": "Head", "tag": "DollHead", "position": [0, 0.8],
         "components": [{"type": "Doll_Head", "mySpriteRenderer": "."}, {"type": "SpriteRenderer"}],
         "children": [{"name": "Face", "components": [{"type": "Doll_Face"}]}]},
        {"name": "Arse", "position": [0, -0.3]},
        {"name": "Feet", "layer": "IgnoreQueries", "position": [0, -0.9],
         "components": [{"type": "Doll_Foot"}, {"type": "BoxCollider2D", "size": [0.4, 0.2], "isTrigger": true}]},
        {"name": "Sparkles", "components": [{"type": "ParticleSystem"}],
         "children": [{"name": "Inner", "components": [{"type": "ParticleSystem"}]}]}]})";
    return json;
}

void CharacterTest::pick(Doll_Controller& doll) {
    doll.OnTouchBegan();
}

// Only moves the root; no frame runs here, so the recorded contacts are still those of the old
// place until the caller runs some.
void CharacterTest::carryTo(Doll_Controller& doll, float x, float y) {
    doll.gameObject().setPosition(engine::Vec3(x, y, -3.0f));
}

void CharacterTest::release(Doll_Controller& doll) {
    doll.OnTouchEnded();
}

void CharacterTest::dropAt(Doll_Controller& doll, float x, float y) {
    pick(doll);
    carryTo(doll, x, y);
    frames(3); // at least one physics step sees it there
    release(doll);
}

// A character that is already kinematic gets no frames at all. Reaching maxFrames is not reported,
// so a test must check the outcome itself.
void CharacterTest::settle(Doll_Controller& doll, int maxFrames) {
    for (int i = 0; i < maxFrames && !isKinematic(doll); ++i)
        frames(1);
}

// A missing rigidbody counts as not kinematic, which makes settle run its full number of frames.
bool CharacterTest::isKinematic(const Doll_Controller& doll) {
    return doll.myRigidbody2D && doll.myRigidbody2D->bodyType == engine::BodyType::Kinematic;
}

std::string CharacterTest::layerOf(const Doll_Controller& doll) {
    return doll.mySortingGroup ? doll.mySortingGroup->sortingLayerName : "";
}

// Draw orders do not go below 0, so -1 can only mean that there is no sorting group.
int CharacterTest::orderOf(const Doll_Controller& doll) {
    return doll.mySortingGroup ? doll.mySortingGroup->sortingOrder : -1;
}

} // namespace character_tests
