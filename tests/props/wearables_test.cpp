// Hats, wigs, glasses and beards put on heads and faces, and outfits swapped
// with a character: placement by species and pose, one per head or face, the
// sleep turn and its undoing, and the shipped town's wearables on its people.
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "engine/physics/rigidbody2d.h"
#include "props/prop_costume.h"
#include "props/prop_wearables.h"
#include "state/persistence.h"
#include "tests/props/prop_scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <string>

namespace prop_tests {
namespace {

using testing_support::jsonNumber;
using Species = Doll_Controller::species;

// Compares axis by axis with a strict limit, so each coordinate has its own tolerance and a NaN
// coordinate fails the match. It works on any type with x, y and z members.
MATCHER_P2(Near, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) < tolerance && std::abs(arg.y - expected.y) < tolerance &&
           std::abs(arg.z - expected.z) < tolerance;
}

constexpr float kTol = 1e-3f;

// Fixture that builds heads with faces and wearable props in the small test room, then joins them
// through dropOn, which goes through the same pick, carry and release as a finger. Heads stand at
// z -20, so a fitted wearable is expected at z -22, two units nearer the viewer, while a held prop
// is at z -3. A z of -22 therefore shows that the fitting code placed the prop.
class Wearables : public PropTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below extend the settings of the pack it
        // leaves in `game`. The extended pack must be in use before a test creates an object with
        // one of these tags.
        PropTest::SetUp();
        engine::PackSettings s = game->pack().settings();
        s.tags.insert(s.tags.end(), {"DollHead", "DollFace", "DollBody", "Bottle"});
        game->usePack(engine::Pack::fromSettings(s, DH_SOURCE_DIR "/content/common"));
    }

    /// A head at (x, y, -20) with its face, drawn in "Floor05" since the character last landed.
    Doll_Head* addHead(Species species, float x, float y, const std::string& headFields = "") {
        // The species goes into the JSON as its enum's integer, the same for head and face.
        // `headFields` is spliced in behind the last Doll_Head field, so it must be empty or begin
        // with a comma. The face is given no position of its own and sits at the head's point.
        const std::string sp = std::to_string(static_cast<int>(species));
        engine::GameObject* o = one(R"({"name": "Head", "tag": "DollHead", "position": [)" + jsonNumber(x) + ", " +
                                    jsonNumber(y) + R"(, -20],
            "components": [{"type": "Doll_Head", "dollSpecies": )" + sp + R"(, "dollSortingGroup": "Floor05",
                            "mySpriteRenderer": ".", "headWithEars": "art/characters/cat_head.svg",
                            "headForHat": "art/characters/cat_head_hat.svg")" + headFields + R"(},
                           {"type": "SpriteRenderer", "sprite": "art/characters/cat_head.svg"},
                           {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": true}],
            "children": [{"name": "Face", "tag": "DollFace",
                "components": [{"type": "Doll_Face", "dollSpecies": )" + sp + R"(, "dollSortingGroup": "Floor05"},
                               {"type": "BoxCollider2D", "size": [0.6, 0.4], "isTrigger": true}]}]})");
        return o ? o->getComponent<Doll_Head>() : nullptr;
    }
    // Relies on the child being named "Face", as addHead names it, and on that child carrying a
    // Doll_Face; there is no null check.
    static Doll_Face* faceOf(Doll_Head& head) { return head.gameObject().find("Face")->getComponent<Doll_Face>(); }

    /// A prop tagged `tag` whose root also carries `component` (JSON of one component).
    Prop_Controller* addWearable(const std::string& name, const std::string& tag, const std::string& component,
                                 engine::Vec3 at = {5, 5, 0}) {
        // Only x and y of `at` reach the JSON; its z is ignored. `component` must be one complete
        // JSON object without a trailing comma. The body starts kinematic, so the prop stays where
        // it is put until a test drops it, and the default (5, 5) lies clear of the heads these
        // tests build.
        engine::GameObject* o = one(R"({"name": ")" + name + R"(", "tag": ")" + tag +
                                    R"(", "layer": "LayerProp", "position": [)" + jsonNumber(at.x) + ", " +
                                    jsonNumber(at.y) + R"(],
            "components": [{"type": "Prop_Controller", "floorOffset": 0.3},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true},
                           {"type": "SortingGroup", "sortingLayerName": "Floor01"},
                           {"type": "SpriteRenderer"}, )" + component + R"(],
            "children": [{"name": "Foot", "layer": "PropFoot", "position": [0, -0.3],
                "components": [{"type": "Prop_Foot"}, {"type": "BoxCollider2D", "size": [0.3, 0.1], "isTrigger": true}]}]})");
        return o ? o->getComponent<Prop_Controller>() : nullptr;
    }
    // The kitty and bunny offsets differ, and so do the four wig scales, so a hat fitted with
    // another species' numbers shows up in the checks. `fields` follows the last Prop_Hat field
    // and must begin with a comma if it is not empty. No hat scales are set here, so the scales
    // expected of plain hats do not come from this JSON.
    Prop_Controller* addHat(const std::string& name, const std::string& fields = "") {
        return addWearable(name, "Hat", R"({"type": "Prop_Hat", "hatOffsetKitty": [0.1, 0.2], "hatOffsetBunny": [0.3, 0.4],
            "wigOffsetKitty": [-0.1, 0.05], "wigOffsetBunny": [-0.2, 0.06], "wigScaleKitty": 0.9, "wigScaleKitten": 0.6,
            "wigScaleBunny": 0.75, "wigScaleBunnyChild": 0.5, "wigOffsetWigStand": [0.02, 0.3], "wigScaleWigStand": 0.4)" +
                                              fields + "}");
    }
    // `kind` is written as the accessory type, "glasses" or "beard" in these tests. Both pairs of
    // offsets are present whichever kind is chosen, so picking the wrong pair gives a visibly
    // different position.
    Prop_Controller* addAccessory(const std::string& name, const char* kind) {
        return addWearable(name, "Accessory", std::string(R"({"type": "Prop_Accessory", "thisAccessoryType": ")") + kind +
                                                  R"(", "glassesOffset": [0.05, 0.3], "glassesOffsetBunny": [0.07, 0.25],
            "beardOffset": [0.02, 0.1], "beardOffsetBunny": [0.03, 0.12]})");
    }
    /// Let go with the prop over the part: the hat's drop as the hand-offs make it.
    void dropOn(Prop_Controller& prop, engine::GameObject& part) {
        // The part's z is not passed on, because dropAt carries the prop at the held depth. dropAt
        // also lets physics run with the prop over the part before it lets go, and it begins with
        // a pick, so a prop that is already worn is taken off first.
        const engine::Vec3 p = part.position();
        dropAt(prop, p.x, p.y);
    }
    static Prop_Hat* hatOf(Prop_Controller& p) { return p.gameObject().getComponent<Prop_Hat>(); }
    /// The turn about the view axis, 0 to 360 degrees.
    static float zTurn(const Prop_Controller& p) {
        // Adding 360 before the remainder brings a right sleeper's -90 to 270. A rounding error
        // just below zero, such as -0.01, would come out as 359.99, so values above 359.9 count as
        // 0 and can be compared with an upright prop.
        const float z = std::fmod(p.gameObject().eulerAngles().z + 360.0f, 360.0f);
        return z > 359.9f ? 0.0f : z;
    }
};

struct HatCase {
    Species species;
    bool wig;
    engine::Vec2 offset; ///< the offset the species uses
    float scale;
};

class HatFitting : public Wearables, public testing::WithParamInterface<HatCase> {};

// The expected place is the head's point plus a fixed rise of 0.35 plus the species offset. For a
// cat's plain hat on the head at (1, 2), that is x = 1 + 0.1 = 1.1 and y = 2 + 0.35 + 0.2 = 2.55.
TEST_P(HatFitting, SitsOnTheHeadFromTheSpeciesOffsetAtItsScaleWithTheEarsTucked) {
    const HatCase& c = GetParam();
    Doll_Head* head = addHead(c.species, 1, 2);
    Prop_Controller* hat = addHat("Hat", c.wig ? R"(, "isWig": true)" : "");
    frames(1);

    dropOn(*hat, head->gameObject());
    EXPECT_EQ(hat->gameObject().parent(), &head->gameObject());
    EXPECT_THAT(posOf(*hat), Near(engine::Vec3(1 + c.offset.x, 2 + 0.35f + c.offset.y, -22), kTol));
    EXPECT_NEAR(hat->gameObject().localScale().x, c.scale, kTol);
    EXPECT_TRUE(isKinematic(*hat) && hat->isChildedToDoll);
    // The link is kept on both sides: the hat is a child of the head, and the head holds the hat
    // in hatOnHead. A change to how hats are put on or taken off has to keep the two in step.
    EXPECT_TRUE(head->isWearingHat);
    EXPECT_EQ(head->hatOnHead.get(), &hat->gameObject());
    // The hat was built in "Floor01", so "Floor05" shows that it took over the head's
    // dollSortingGroup.
    EXPECT_EQ(layerOf(*hat), "Floor05");
    EXPECT_EQ(head->mySpriteRenderer->sprite, head->headForHat);

    frames(30);
    EXPECT_EQ(hat->gameObject().parent(), &head->gameObject()) << "a worn hat neither falls nor lands";
}

// A cat and a kitten share the kitty offsets, and both bunnies share the bunny ones; the scale is
// what tells adult from child. A kitten's wig, for example, uses (-0.1, 0.05) like the cat's, but
// at 0.6 where the cat's is 0.9.
INSTANTIATE_TEST_SUITE_P(
    Species, HatFitting,
    testing::Values(HatCase{Species::cat, false, {0.1f, 0.2f}, 1.0f}, HatCase{Species::kitten, false, {0.1f, 0.2f}, 0.8f},
                    HatCase{Species::BunnyAdult, false, {0.3f, 0.4f}, 0.8f},
                    HatCase{Species::BunnyChild, false, {0.3f, 0.4f}, 0.7f},
                    HatCase{Species::cat, true, {-0.1f, 0.05f}, 0.9f}, HatCase{Species::kitten, true, {-0.1f, 0.05f}, 0.6f},
                    HatCase{Species::BunnyAdult, true, {-0.2f, 0.06f}, 0.75f},
                    HatCase{Species::BunnyChild, true, {-0.2f, 0.06f}, 0.5f}),
    [](const auto& info) {
        // GoogleTest needs unique names within a suite. Species number plus "Wig" or "Hat" is
        // unique as long as each combination is listed once; a second row for the same pair would
        // clash.
        return std::to_string(static_cast<int>(info.param.species)) + (info.param.wig ? "Wig" : "Hat");
    });

TEST_F(Wearables, AHeadWearsOneHatAndAHeadbandLeavesTheEarsOut) {
    Doll_Head* head = addHead(Species::cat, 0, 0);
    // Six units away from the first head, so a drop on one cannot touch the other.
    Doll_Head* other = addHead(Species::cat, 6, 0);
    Prop_Controller* first = addHat("First");
    Prop_Controller* second = addHat("Second");
    Prop_Controller* band = addHat("Band", R"(, "isHeadband": true)");
    frames(1);

    dropOn(*first, head->gameObject());
    dropOn(*second, head->gameObject());
    // The refused hat goes back to the loose props and becomes dynamic, while the head's record
    // still names the first hat.
    EXPECT_EQ(second->gameObject().parent(), propsParent);
    EXPECT_FALSE(isKinematic(*second)) << "it falls like any prop";
    EXPECT_EQ(head->hatOnHead.get(), &first->gameObject());

    // Lifting the refused hat off the head leaves the first hat's tucked ears alone.
    pick(*second);
    EXPECT_EQ(head->mySpriteRenderer->sprite, head->headForHat);
    release(*second);

    // Lifted and let go on the same head, the worn hat is put on again.
    dropOn(*first, head->gameObject());
    EXPECT_EQ(first->gameObject().parent(), &head->gameObject());

    dropOn(*band, other->gameObject());
    EXPECT_EQ(band->gameObject().parent(), &other->gameObject());
    // A headband is parented to the head like other hats; the sprite with ears is the one
    // difference checked here.
    EXPECT_EQ(other->mySpriteRenderer->sprite, other->headWithEars);
}

TEST_F(Wearables, OnASleeperTheHatLiesSidewaysAndComesBackUprightWhenLifted) {
    Doll_Head* right = addHead(Species::cat, 0, 0);
    Doll_Head* left = addHead(Species::cat, 6, 0);
    // The heads are put to sleep before the hats arrive, because the pose at the moment of the
    // drop decides how a hat is fitted.
    right->SleepyTime(true, ENV_Bed::bedDirection::right);
    left->SleepyTime(true, ENV_Bed::bedDirection::left);
    Prop_Controller* a = addHat("A");
    Prop_Controller* b = addHat("B");
    frames(1);

    dropOn(*a, right->gameObject());
    // Upright, the hat would sit at (0.1, 0.55) from the head. Turned by -90 degrees, (x, y)
    // becomes (y, -x), which gives (0.55, -0.1).
    EXPECT_THAT(posOf(*a), Near(engine::Vec3(0.35f + 0.2f, -0.1f, -22), kTol));
    EXPECT_NEAR(zTurn(*a), 270.0f, 0.1f) << "-90 degrees";
    EXPECT_TRUE(hatOf(*a)->isRotated);
    dropOn(*b, left->gameObject());
    // For a left sleeper the 0.55 rise points along negative x, and the hat's y is the head's own:
    // the sideways offset of 0.1 plays no part in this pose.
    EXPECT_THAT(posOf(*b), Near(engine::Vec3(6 - 0.35f - 0.2f, 0, -22), kTol));
    EXPECT_NEAR(zTurn(*b), 90.0f, 0.1f);

    // Lifting has to undo everything the drop on a sleeper did: the turn, the isRotated flag and
    // the tucked ears on the head.
    pick(*a);
    EXPECT_NEAR(zTurn(*a), 0.0f, 0.1f);
    EXPECT_FALSE(hatOf(*a)->isRotated);
    EXPECT_EQ(right->mySpriteRenderer->sprite, right->headWithEars);
}

TEST_F(Wearables, AWigStandTakesItsOwnPlacementWhateverItsSpecies) {
    // BunnyChild is chosen so that the two rules disagree. By species the wig would take the
    // offset (-0.2, 0.06) and the scale 0.5; the stand's own values are (0.02, 0.3) and 0.4.
    Doll_Head* stand = addHead(Species::BunnyChild, 2, 1, R"(, "isWigStand": true)");
    Prop_Controller* wig = addHat("Wig", R"(, "isWig": true)");
    frames(1);
    dropOn(*wig, stand->gameObject());
    EXPECT_THAT(posOf(*wig), Near(engine::Vec3(2.02f, 1 + 0.35f + 0.3f, -22), kTol));
    EXPECT_NEAR(wig->gameObject().localScale().x, 0.4f, kTol);
    EXPECT_TRUE(hatOf(*wig)->isOnWigStand);
    pick(*wig);
    EXPECT_FALSE(hatOf(*wig)->isOnWigStand);
    // Ends the hold begun by the pick above, since the dropOn below starts a new one.
    release(*wig);

    // Hidden with its level (shrunk to nothing), the stand takes no wig.
    stand->gameObject().setLocalScale(engine::Vec3(0.0f));
    dropOn(*wig, stand->gameObject());
    EXPECT_EQ(wig->gameObject().parent(), propsParent);
    EXPECT_FALSE(stand->isWearingHat);
}

TEST_F(Wearables, AHeadOfUnknownSpeciesIsReportedAndTheHatStaysWhereItWasLetGo) {
    Doll_Head* head = addHead(Species::cat, 0, 0);
    Prop_Controller* hat = addHat("Hat");
    frames(1);
    // Set after the head has been built and has run a frame, so the unknown value is first met
    // when the hat is fitted. 7 matches none of the species in the tables above.
    head->dollSpecies = static_cast<Species>(7);
    // Cleared so that the message found below must come from this drop.
    engine::Log::clear();
    dropOn(*hat, head->gameObject());
    EXPECT_TRUE(engine::Log::contains("Wear the hat"));
    EXPECT_EQ(hat->gameObject().parent(), &head->gameObject());
    // The hat is already a child of the head when the fitting gives up, so it keeps the point and
    // the held depth of -3 at which it was let go, where a fitted hat would be at -22.
    EXPECT_THAT(posOf(*hat), Near(engine::Vec3(0, 0, -3), kTol));
}

TEST_F(Wearables, AHairDyeBottleRecoloursALooseWigButNotAHatOrAHeldWig) {
    Prop_Controller* wig = addHat("Wig", R"(, "isWig": true)");
    Prop_Controller* held = addHat("Held", R"(, "isWig": true)");
    Prop_Controller* hat = addHat("Hat");
    frames(1);
    // This wig is not released during the test, so it is still held when its bottle appears.
    held->OnTouchBegan(); // its draw group is in "Selected"
    // Adds a new bottle at the prop's current position and leaves it there, so a prop has to be in
    // place before the call, and earlier bottles remain in the scene.
    auto bottleAt = [&](const Prop_Controller& p, bool dye) {
        engine::Vec3 at = posOf(p);
        one(R"({"name": "Bottle", "tag": "Bottle", "position": [)" + jsonNumber(at.x) + ", " + jsonNumber(at.y) +
            R"(], "components": [{"type": "Prop_Bottle", "isHairDye": )" + (dye ? "true" : "false") +
            R"(, "liquidColor": "#3366ff"}, {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true}]})");
    };
    // The bottle's #3366ff as fractions of 255: 0x33 is 51, or 0.2; 0x66 is 102, or 0.4; 0xff is
    // 1.
    const engine::Color blue{0.2f, 0.4f, 1.0f, 1.0f};
    auto tint = [](const Prop_Controller& p) { return p.gameObject().getComponent<engine::SpriteRenderer>()->color; };
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };

    // All three props start at the same default point. Moving the wig away lets the juice bottle
    // touch it alone.
    wig->gameObject().setPosition({-4, 0, 0});
    bottleAt(*wig, false);
    frames(2);
    EXPECT_TRUE(near(tint(*wig), engine::Color{})) << "a bottle of juice is no dye";
    // Moved again so that the wig is clear of the juice bottle, which still stands at x = -4, and
    // of the other two props.
    wig->gameObject().setPosition({8, 0, 0});
    for (Prop_Controller* p : {wig, held, hat})
        bottleAt(*p, true);
    // Steps the game so that the overlap between bottle and prop is noticed; creating the bottle
    // does not recolour anything by itself.
    frames(2);
    EXPECT_TRUE(near(tint(*wig), blue));
    EXPECT_TRUE(near(tint(*held), engine::Color{}));
    EXPECT_TRUE(near(tint(*hat), engine::Color{}));
}

// One fitting on a face. The expected position is written out in full, not worked out from the
// offsets in addAccessory, so the table itself states how a pose turns them.
struct AccessoryCase {
    const char* kind;
    Species species;
    int pose; ///< 0 awake, 1 asleep right, 2 asleep left
    engine::Vec2 expected; ///< position relative to the face
    float scale;
};

class AccessoryFitting : public Wearables, public testing::WithParamInterface<AccessoryCase> {};

TEST_P(AccessoryFitting, SitsOnTheFaceFromTheSpeciesOffset) {
    const AccessoryCase& c = GetParam();
    Doll_Head* head = addHead(c.species, 1, 2);
    // The pose is set on the face directly, not through the head, since the face is the part the
    // accessory is dropped on.
    if (c.pose) faceOf(*head)->SleepyTime(true, c.pose == 1 ? ENV_Bed::bedDirection::right : ENV_Bed::bedDirection::left);
    Prop_Controller* accessory = addAccessory("It", c.kind);
    frames(1);

    dropOn(*accessory, faceOf(*head)->gameObject());
    EXPECT_EQ(accessory->gameObject().parent(), &faceOf(*head)->gameObject());
    EXPECT_THAT(posOf(*accessory), Near(engine::Vec3(1 + c.expected.x, 2 + c.expected.y, -22), kTol));
    EXPECT_NEAR(accessory->gameObject().localScale().x, c.scale, kTol);
    EXPECT_NEAR(zTurn(*accessory), c.pose == 0 ? 0.0f : c.pose == 1 ? 270.0f : 90.0f, 0.1f);
    EXPECT_EQ(layerOf(*accessory), "Floor05");
}

// Glasses turn their whole offset with the sleeper: (0.05, 0.3) becomes (0.3, -0.05) on the right,
// and the bunny's (0.07, 0.25) becomes (-0.25, 0.07) on the left. Beards have exceptions. In the
// three child cases the offset's y part is dropped, so a kitten awake has (0.02, 0) where a cat
// has (0.02, 0.1). For a cat asleep on the left, the x part of 0.02 is dropped instead. Children
// use the scale 0.8, adults 1.
INSTANTIATE_TEST_SUITE_P(
    Poses, AccessoryFitting,
    testing::Values(AccessoryCase{"glasses", Species::cat, 0, {0.05f, 0.3f}, 1.0f},
                    AccessoryCase{"glasses", Species::BunnyChild, 0, {0.07f, 0.25f}, 0.8f},
                    AccessoryCase{"glasses", Species::cat, 1, {0.3f, -0.05f}, 1.0f},
                    AccessoryCase{"glasses", Species::BunnyAdult, 2, {-0.25f, 0.07f}, 1.0f},
                    AccessoryCase{"beard", Species::cat, 0, {0.02f, 0.1f}, 1.0f},
                    AccessoryCase{"beard", Species::kitten, 0, {0.02f, 0.0f}, 0.8f},
                    AccessoryCase{"beard", Species::BunnyAdult, 1, {0.12f, -0.03f}, 1.0f},
                    AccessoryCase{"beard", Species::cat, 2, {-0.1f, 0.0f}, 1.0f},
                    AccessoryCase{"beard", Species::BunnyChild, 1, {0.0f, -0.03f}, 0.8f},
                    AccessoryCase{"beard", Species::kitten, 2, {0.0f, 0.02f}, 0.8f}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Wearables, AFaceWearsOnePairOfGlassesAndABeardBesideThem) {
    Doll_Head* head = addHead(Species::cat, 0, 0);
    Doll_Face* face = faceOf(*head);
    Prop_Controller* glasses = addAccessory("Glasses", "glasses");
    Prop_Controller* spare = addAccessory("Spare", "glasses");
    Prop_Controller* beard = addAccessory("Beard", "beard");
    frames(1);

    dropOn(*glasses, face->gameObject());
    // Glasses and beard are recorded separately, so the spare pair is refused while the beard that
    // follows is accepted.
    dropOn(*spare, face->gameObject());
    dropOn(*beard, face->gameObject());
    EXPECT_EQ(spare->gameObject().parent(), propsParent);
    EXPECT_EQ(face->glassesOnHead.get(), &glasses->gameObject());
    EXPECT_EQ(beard->gameObject().parent(), &face->gameObject());
    EXPECT_TRUE(face->isWearingGlasses && face->isWearingBeard);

    // The pair it wears, lifted a little and let go again, is placed again.
    pick(*glasses);
    release(*glasses);
    EXPECT_EQ(glasses->gameObject().parent(), &face->gameObject());
    // The place is worked out afresh from the face. If the offset were added to where the glasses
    // already were, they would end up at (0.1, 0.6).
    EXPECT_THAT(posOf(*glasses), Near(engine::Vec3(0.05f, 0.3f, -22), kTol));
}

// ---------------------------------------------------------------- the shipped town

class ShippedWearables : public testing::Test {
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests may take the pack
    // and both scenes as loaded. Scene 1 is loaded last, and the half second lets it settle before
    // anything is picked up.
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::ContentErrors errors;
        ASSERT_TRUE(game.loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
        ASSERT_TRUE(game.loadSceneNow(0, &errors));
        ASSERT_TRUE(game.loadSceneNow(1, &errors));
        game.runFor(0.5, 1.0 / 60.0);
    }
    // Looks the prop up by its path under the persistent props; null if there is no such object or
    // it has no Prop_Controller.
    Prop_Controller* prop(const std::string& name) {
        engine::GameObject* o = game.find("PERSIST_PROPS/" + name);
        return o ? o->getComponent<Prop_Controller>() : nullptr;
    }
    /// Picked up, carried so it stands at `at` for a few steps, let go.
    void dropAt(Prop_Controller& p, engine::Vec3 at) {
        p.OnTouchBegan();
        // Places the prop itself at the point, so moveUpByVector is not involved. The z of `at` is
        // ignored in favour of the held depth.
        p.gameObject().setPosition({at.x, at.y, -3});
        // Three steps of 1/60 s, so that physics has seen the prop over its target before it is
        // let go.
        game.runFor(0.05, 1.0 / 60.0);
        p.OnTouchEnded();
        // A costume has its own end of touch, called after the controller's, so the prop has
        // already been released when the costume acts.
        if (auto* costume = p.gameObject().getComponent<Prop_Costume>()) costume->OnTouchEnded();
    }
    engine::Game game;
};

TEST_F(ShippedWearables, EveryHatSitsOnTopOfEverySpeciesHeadAndGlassesOverTheEyes) {
    std::vector<Doll_Controller*> people = game.findAll<Doll_Controller>();
    ASSERT_FALSE(people.empty());
    std::set<Species> seen;
    for (Doll_Controller* person : people) {
        // The species is inserted last in the condition, so a character that is hidden or has no
        // head is skipped without using up its species. Later characters of a species already
        // tested are skipped too.
        if (!person->gameObject().activeInHierarchy() || !person->myHead || !seen.insert(person->thisDoll).second)
            continue;
        Doll_Head& head = *person->myHead;
        for (const char* name : {"hat_top", "cap", "crown", "hat_party", "hat_sun", "wig_curly"}) {
            Prop_Controller* hat = prop(name);
            ASSERT_TRUE(hat) << name;
            const engine::Vec3 h = head.gameObject().position();
            dropAt(*hat, h + engine::Vec3(0, 0.5f, 0));
            ASSERT_EQ(hat->gameObject().parent(), &head.gameObject()) << name << " on " << person->gameObject().path();
            // The brim (or a wig's middle) between the eyes and a little above the top of the head.
            const float above = hat->gameObject().position().y - h.y;
            EXPECT_GT(above, 0.36f) << name << " on " << person->gameObject().path();
            EXPECT_LT(above, 0.56f) << name << " on " << person->gameObject().path();
            // The hat has to come off before the next name in the list, because a head that wears
            // one refuses another.
            dropAt(*hat, h + engine::Vec3(4, 2, 0)); // taken off again
            EXPECT_NE(hat->gameObject().parent(), &head.gameObject());
            game.runFor(0.3, 1.0 / 60.0);
        }
        Prop_Controller* glasses = prop("glasses_round");
        ASSERT_TRUE(glasses);
        Doll_Face& face = *person->myFace;
        dropAt(*glasses, face.gameObject().position() + engine::Vec3(0, 0.3f, 0));
        ASSERT_EQ(glasses->gameObject().parent(), &face.gameObject()) << person->gameObject().path();
        const float eyes = face.gameObject().find("LeftEye")->localPosition().y;
        EXPECT_NEAR(glasses->gameObject().position().y - face.gameObject().position().y, eyes, 0.05f)
            << person->gameObject().path();
        dropAt(*glasses, face.gameObject().position() + engine::Vec3(4, 2, 0));
        game.runFor(0.3, 1.0 / 60.0);
    }
    // Guards against a hollow pass: a species without an active character would simply be missed
    // by the loop above.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ShippedWearables, AnOutfitLetGoOnACharacterDressesItAndTheOldOneLandsBesideIt) {
    Doll_Controller* cat = nullptr;
    for (Doll_Controller* d : game.findAll<Doll_Controller>())
        if (d->gameObject().activeInHierarchy() && d->thisDoll == Species::cat && d->myBody &&
            d->myBody->isStandingOnFloor && !d->OnChair)
            cat = d;
    ASSERT_TRUE(cat);
    Doll_Body& body = *cat->myBody;
    // The overalls crumple, the dress does not.
    for (const char* name : {"outfit_dress", "outfit_overalls"}) {
        Prop_Controller* outfit = prop(name);
        ASSERT_TRUE(outfit) << name;
        auto* costume = outfit->gameObject().getComponent<Prop_Costume>();
        // Both indices are read before the drop, because the swap exchanges them: the body takes
        // the prop's outfit and the prop takes the body's. In the second round `old` is therefore
        // the dress put on in the first.
        const int putOn = costume->costumeOutfitIndex;
        const int old = body.currentOutfitIndex;
        const engine::Vec3 at = body.gameObject().position() + engine::Vec3(0, 0.4f, 0);
        dropAt(*outfit, at);
        EXPECT_EQ(body.currentOutfitIndex, putOn) << name;
        EXPECT_EQ(costume->costumeOutfitIndex, old) << name;
        EXPECT_NEAR(outfit->gameObject().position().x, at.x + 2, kTol) << name;
        EXPECT_NEAR(outfit->gameObject().position().y, body.floorYposition, kTol) << name;
        const PERSISTENCE& r = *PERSISTENCE::instance;
        auto* sprite = outfit->gameObject().getComponent<engine::SpriteRenderer>();
        // The prop now shows the outfit taken off, but its own costumeCrumples decides how. A
        // crumpling one shares a single sprite, tinted with the old outfit's colour at full
        // opacity; the other kind has a folded sprite for each outfit index.
        if (costume->costumeCrumples) {
            EXPECT_EQ(sprite->sprite, r.crumpledOutfitSprite) << name;
            engine::Color tint = r.crumpledOutfitColors[static_cast<size_t>(old)];
            tint.a = 1;
            EXPECT_EQ(sprite->color, tint) << name;
        } else {
            EXPECT_EQ(sprite->sprite, r.foldedOutfitList[static_cast<size_t>(old)]) << name;
        }
        game.runFor(2.0, 1.0 / 60.0);
        EXPECT_TRUE(outfit->gameObject().getComponent<engine::Rigidbody2D>()->bodyType == engine::BodyType::Kinematic)
            << name << " landed";
    }
    EXPECT_EQ(body.currentOutfitIndex, 2) << "in the overalls";

    // An outfit the registry's lists do not hold is reported and leaves the look alone.
    auto* costume = prop("outfit_dress")->gameObject().getComponent<Prop_Costume>();
    auto* sprite = costume->gameObject().getComponent<engine::SpriteRenderer>();
    const auto look = sprite->sprite;
    // An index beyond the lists must be caught before the lookup. The sprite is remembered first,
    // so the last check can tell that a failed lookup left it unchanged.
    costume->costumeOutfitIndex = 99;
    engine::Log::clear();
    costume->OnTouchBegan();
    EXPECT_TRUE(engine::Log::contains("PERSISTENCE.unfoldedOutfitList has no outfit 99"));
    EXPECT_EQ(sprite->sprite, look);
}

} // namespace
} // namespace prop_tests
