/*
 * Exercises object lifetime, copying and hierarchy on a small running game: references that go
 * null, copies whose references are remapped, persistence and world transforms across setParent,
 * Euler conversion and the text dump. Objects are made through the game or loaded from JSON,
 * changed, then read back. Destruction takes effect in a later game->frame, so a frame must run
 * before a reference is expected to be null. The last test owns its engine::Game in an inner scope
 * because it checks what happens when the game itself goes.
 */
#include "engine/core/dump.h"
#include "probe.h"
#include "tests/support/game_fixture.h"

#include <cmath>

#include <gmock/gmock.h>

using namespace core_test;

namespace {

class CopyAndRefs : public testing_support::GameTest {};

TEST_F(CopyAndRefs, WeakReferencesReadNullOnceTheDestructionTakesEffect) {
    auto* a = game->createObject("A");
    auto* p = a->addComponent<Probe>();
    engine::Ref<engine::GameObject> objRef(a);
    engine::Ref<Probe> compRef(p);
    // A reference converted to the base component type has to follow the same component, so it
    // must go null together with compRef.
    engine::Ref<engine::Component> baseRef = compRef;
    game->destroy(a);
    // destroy only requests the destruction; all three references still resolve until the next
    // frame carries it out.
    EXPECT_TRUE(objRef && compRef && baseRef);
    game->frame(0.0);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(baseRef);
    // A new object may reuse the slot; the old reference must not see it.
    auto* b = game->createObject("B");
    EXPECT_FALSE(objRef);
    EXPECT_NE(objRef.get(), b);
}

TEST_F(CopyAndRefs, ReferencesHoldAcrossThousandsOfObjectsAndReusedSlots) {
    // Enough objects to fill several pages of the handle table, every other one
    // destroyed and its slot taken again by a newcomer.
    constexpr int kCount = 3000;
    std::vector<engine::GameObject*> objects;
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (int i = 0; i < kCount; ++i) {
        objects.push_back(game->createObject("O" + std::to_string(i)));
        refs.emplace_back(objects.back());
    }
    for (int i = 0; i < kCount; i += 2) game->destroy(objects[i]);
    // This frame has to come before the newcomers are created. Without it the 1500 objects with
    // even indices would still be alive and their slots could not be reused.
    game->frame(0.0);
    std::vector<engine::Ref<engine::GameObject>> newcomers;
    for (int i = 0; i < kCount / 2; ++i) newcomers.emplace_back(game->createObject("N" + std::to_string(i)));
    // The even entries of objects now point at destroyed objects, so they are never followed or
    // compared; only refs is asked about them.
    for (int i = 0; i < kCount; ++i) {
        if (i % 2 == 0) {
            EXPECT_FALSE(refs[i]) << i;
        } else {
            EXPECT_EQ(refs[i].get(), objects[i]) << i;
        }
    }
    // Reading the name through the reference shows that each one reaches its own newcomer and not
    // another object in a reused slot.
    for (int i = 0; i < kCount / 2; ++i) EXPECT_EQ(newcomers[i]->name(), "N" + std::to_string(i)) << i;
}

TEST_F(CopyAndRefs, InstantiateRemapsReferencesInsideTheCopyAndKeepsThoseOutside) {
    // Paths start at the object that holds the component: "Body/Head" lies below Doll and "." is
    // Doll itself, while a leading slash starts at the top level. buddy names an object in the
    // same way but resolves to the Probe on it.
    auto objects = load(R"({"objects": [
        {"name": "Outside"},
        {"name": "Doll", "components": [{"type": "Probe", "label": "root", "counter": 7,
                                         "target": "Body/Head", "buddy": "Body", "targets": ["Body", "/Outside", "."]}],
         "children": [{"name": "Body", "components": [{"type": "Probe", "label": "body", "target": "/Outside"}],
                       "children": [{"name": "Head"}]}]}]})");
    ASSERT_EQ(objects.size(), 2u);
    engine::GameObject* outside = objects[0];
    engine::GameObject* original = objects[1];
    auto* copy = game->instantiate(*original, {5, 1, 0}, engine::rotationZ(90));
    ASSERT_NE(copy, original);
    auto* probe = copy->getComponent<Probe>();
    EXPECT_EQ(probe->counter, 7);
    EXPECT_EQ(probe->target.get(), copy->find("Body/Head")) << "a reference to the copied child points at the copy's child";
    EXPECT_EQ(probe->buddy.get(), copy->find("Body")->getComponent<Probe>());
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0].get(), copy->find("Body"));
    EXPECT_EQ(probe->targets[1].get(), outside) << "references outside the copy stay as they were";
    EXPECT_EQ(probe->targets[2].get(), copy);
    EXPECT_EQ(copy->find("Body")->getComponent<Probe>()->target.get(), outside);
    // Body and Head declare no position, so they sit on the copy's origin and its 90 degree turn
    // does not move them: x stays 5.
    EXPECT_NEAR(copy->find("Body/Head")->position().x, 5, 1e-5);
    EXPECT_NEAR(copy->eulerAngles().z, 90, 1e-3);
}

TEST_F(CopyAndRefs, TheCopysCreateRunsInsideInstantiate) {
    journal().clear();
    auto* proto = game->createObject("Proto");
    proto->addComponent<Probe>()->label = "proto";
    // Drops whatever building the prototype wrote to the journal, so that only entries made by
    // instantiate remain.
    journal().clear();
    game->instantiate(*proto, {0, 0, 0}, {});
    // No frame runs before this check. The "proto" prefix also shows that the label was already
    // copied when the create callback ran.
    EXPECT_THAT(journal(), ::testing::ElementsAre("proto.create", "proto.enable"));
}

TEST_F(CopyAndRefs, PersistenceGoesByTheTopLevelObject) {
    auto* keep = game->createObject("Keep");
    auto* scene = game->createObject("Scene");
    auto* child = game->createObject("Child", scene);
    game->markPersistent(*child);
    EXPECT_TRUE(scene->isPersistent()) << "marking a child persists its whole hierarchy";
    // scene has no parent at this point, so the call moves nothing and must leave the persistence
    // as it was; the next parenting check depends on that.
    scene->setParent(nullptr);
    auto* mover = game->createObject("Mover");
    EXPECT_FALSE(mover->isPersistent());
    mover->setParent(scene);
    EXPECT_TRUE(mover->isPersistent()) << "parenting under a persistent hierarchy makes it persistent";
    // keep was never marked persistent, whatever its name suggests, so mover loses the state it
    // took from scene.
    mover->setParent(keep);
    EXPECT_FALSE(mover->isPersistent()) << "parenting under a scene object makes it belong to that scene";
    child->setParent(nullptr);
    EXPECT_TRUE(child->isPersistent()) << "unparenting keeps what the object had";
}

TEST_F(CopyAndRefs, SetParentKeepsTheWorldTransformAndRefusesCycles) {
    auto* a = game->createObject("A");
    a->setLocalPosition({1, 2, 0});
    a->setLocalScale({2, 2, 1});
    a->setLocalRotation(engine::rotationZ(90));
    auto* b = game->createObject("B");
    b->setPosition({3, 2, -1});
    // With true the world transform is kept and the local one is recomputed. The offset from a is
    // (2, 0, -1); undoing the 90 degree turn and the scale of (2, 2, 1) gives a local position of
    // (0, -1, -1).
    b->setParent(a, true);
    EXPECT_NEAR(b->position().x, 3, 1e-5);
    EXPECT_NEAR(b->position().y, 2, 1e-5);
    EXPECT_NEAR(b->position().z, -1, 1e-5);
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);
    EXPECT_NEAR(b->eulerAngles().z, 0, 1e-3);
    // b is already a child of a, so this would close a loop. The call is refused with a log
    // message and a stays at the top level.
    a->setParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(engine::Log::contains("cannot be parented under its own descendant"));
}

// Characters are scaled (0.8, 0.8, 0) in the drawer and hidden props (0, 0, 0):
// placing children under them must stay finite.
TEST_F(CopyAndRefs, ChildrenOfFlatParentsKeepFinitePositions) {
    for (engine::Vec3 flat : {engine::Vec3(0.8f, 0.8f, 0), engine::Vec3(0, 0, 0)}) {
        auto* parent = game->createObject("Flat");
        parent->setLocalPosition({4, 1, -35});
        parent->setLocalScale(flat);
        auto* child = game->createObject("Child");
        child->setPosition({5, 2, -3});
        child->setParent(parent, true);
        child->setPosition({6, 3, -1});
        engine::Vec3 local = child->localPosition();
        EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
        // World x and y can be reached only where the parent's scale is not zero: at 0.8 the local
        // x becomes (6 - 4) / 0.8 = 2.5. z is left unchecked because both parents flatten it.
        if (flat.x != 0) { EXPECT_NEAR(child->position().x, 6, 1e-4); }
        if (flat.x != 0) { EXPECT_NEAR(child->position().y, 3, 1e-4); }
    }
}

TEST_F(CopyAndRefs, EulerHelpersRoundTrip) {
    for (engine::Vec3 e : {engine::Vec3(0, 0, 30), engine::Vec3(0, 180, 0), engine::Vec3(10, 20, 30),
                           engine::Vec3(0, 0, 270)}) {
        engine::Vec3 back = engine::toEulerDegrees(engine::fromEulerDegrees(e));
        auto q1 = engine::fromEulerDegrees(e), q2 = engine::fromEulerDegrees(back);
        // The angles may come back as a different triple for the same rotation, so the quaternions
        // are compared. q and -q are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(q1, q2)), 1.0f, 1e-4) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(CopyAndRefs, DumpShowsEveryDeclaredField) {
    load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "x", "target": "."}]}]})");
    std::string dump = engine::dumpGame(*game);
    EXPECT_NE(dump.find("\"label\": \"x\""), std::string::npos);
    // The reference "." is written as the name of the object it resolved to, and counter appears
    // with its default although the JSON never sets it.
    EXPECT_NE(dump.find("\"target\": \"A\""), std::string::npos);
    EXPECT_NE(dump.find("\"counter\": 0"), std::string::npos);
}

} // namespace

namespace {

// Moves its object to the top level when it is disabled, as a character leaving a drawer does.
class Unparents : public engine::Component {
    DH_COMPONENT(Unparents, engine::Component)
public:
    // During teardown this changes the hierarchy while it is being taken apart: the doll leaves
    // its drawer and becomes a top-level object partway through.
    void onDisable() override { gameObject().setParent(nullptr); }
};

TEST(GameTeardown, ObjectsMovedToTheTopLevelDuringTeardownAreDestroyedToo) {
    engine::Log::setEcho(false);
    // Declared outside the scope so that it outlives the game and can be read after the game's
    // destructor has run.
    engine::Ref<engine::GameObject> moved;
    {
        engine::Game game;
        auto* drawer = game.createObject("Drawer");
        auto* doll = game.createObject("Doll", drawer);
        doll->addComponent<Unparents>();
        moved = doll;
    }
    EXPECT_FALSE(moved) << "the object that left its parent during teardown was destroyed as well";
}

} // namespace
