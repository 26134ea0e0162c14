// Seats, beds and cars: sitting down, being tucked in under the bed's blanket,
// getting up, the bed table across scene loads and the clean-up when a bed or
// car has gone with its location.
#include "characters/bed_table.h"
#include "characters/doll_body.h"
#include "characters/env_bed.h"
#include "characters/env_seat.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/physics/rigidbody2d.h"
#include "state/doll_persistence.h"
#include "state/fsm.h"
#include "state/persist_dolls.h"
#include "state/persistence.h"
#include "tests/characters/character_scene.h"

#include <algorithm>
#include <cmath>

namespace character_tests {
namespace {

using testing_support::jsonNumber;

// Checks how characters take and leave seats, beds and car seats, first with fixtures built by
// hand and then in the shipped town. A drop over a free fixture moves the character to its spot
// and makes the fixture record the character's seat anchor; beds also write the sleeper into a
// numbered row of the PERSISTENCE registry, from which a bed can rebuild its state after a scene
// load. Picking a sleeper up undoes both records. The registry must exist before a bed is created,
// and the shared character counter is put back after each test.
float angleOf(const Doll_Controller& doll) {
    // Angles above 180 are turned into negative ones, so 270 reads as -90 and a sleeper lying to
    // the right can be compared with a plain signed number.
    float z = doll.gameObject().eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Fixture with a registry, one floor at y 0 and helpers for characters, chairs and beds.
// Characters start at y 0.9, their standing height on that floor, and the helpers take extra JSON
// fields for the cases that need them.
class SeatingTest : public CharacterTest {
  protected:
    void SetUp() override {
        // Read before the base set-up and before any character exists, because each new character
        // raises the counter.
        dollCountBefore = FSM::dollCount;
        CharacterTest::SetUp();
        engine::Log::clear();
        // Beds enter themselves in this registry when they are created, so it is built before a
        // test can make one.
        registry = one(R"({"name": "Registry", "components": [{"type": "PERSISTENCE"}]})")
                       ->getComponent<PERSISTENCE>();
        floor = addFloor({.number = 1, .y = 0});
    }

    /// A character standing on the floor, with a blanket and, as in the town, a seat anchor
    /// with its own body and collider, so that seats and beds hear it and the character does not.
    Doll_Controller* doll(const std::string& name, float x, const std::string& fields = "") {
        Doll_Controller* d = addDoll(name, x, 0.9f, fields);
        d->dollsArse->addComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
        d->dollsArse->addComponent<engine::BoxCollider2D>()->size = engine::Vec2(0.3f, 0.1f);
        d->dollsArse->getComponent<engine::BoxCollider2D>()->isTrigger = true;
        engine::GameObject* blanket = game->createObject("Blanket", &d->gameObject());
        blanket->addComponent<engine::SpriteRenderer>();
        // The blanket starts hidden, so seeing it later proves that the tuck-in switched it on.
        blanket->setActive(false);
        d->myBlanket = blanket;
        // Just these three colours get a sprite; the tests that check a blanket use blue and
        // lilac.
        d->redBlanket = sprite("red");
        d->blueBlanket = sprite("blue");
        d->lilacBlanket = sprite("lilac");
        // Lets first-frame work, such as handing the costume to the body, finish before a test
        // touches the character.
        frames(2);
        return d;
    }

    // Builds a one-pixel sprite in memory and passes the name as the asset's path too, so a test
    // can tell which blanket was chosen by comparing path() with "blue" or "lilac".
    engine::Asset<engine::Sprite> sprite(const std::string& name) {
        auto image = std::make_shared<engine::Image>(1, 1);
        return engine::Asset<engine::Sprite>(std::make_shared<engine::Sprite>(name, image, engine::SpriteMeta{}),
                                             name);
    }

    ENV_Seat* chair(const std::string& name, float x, const std::string& fields = "") {
        // The seat anchor of a character sitting at (x, 1.2) is at (x, 0.9): inside the trigger.
        engine::GameObject* o = addTrigger(name, "Chair", x, 1.0f, 0.8f, 0.6f,
                                           R"({"type": "ENV_Seat", "seatPosition": [)" + jsonNumber(x) +
                                               R"(, 1.2])" + (fields.empty() ? "" : ", " + fields) + "}");
        return o->getComponent<ENV_Seat>();
    }

    ENV_Bed* bed(const std::string& name, float x, int number, const std::string& fields = "") {
        // The bed area is 2.6 by 1.6 around (x, 1.0), while the sleeping spot lies at (x - 0.2,
        // 1.3). The offset makes a sleeper that was moved to the spot differ from one that stayed
        // where it was dropped.
        engine::GameObject* o = addTrigger(name, "Bed", x, 1.0f, 2.6f, 1.6f,
                                           R"({"type": "ENV_Bed", "bedNumber": )" + std::to_string(number) +
                                               R"(, "OrderInBed": 4, "bedPosition": [)" + jsonNumber(x - 0.2f) +
                                               R"(, 1.3])" + (fields.empty() ? "" : ", " + fields) + "}");
        return o->getComponent<ENV_Bed>();
    }

    /// Drops the character over the fixture and lets the tuck-in glide finish.
    void dropAndWait(Doll_Controller& d, float x, float y) {
        dropAt(d, x, y);
        frames(20);
    }

    // An empty reference counts as hidden. Only the object's own switch is read, so a hidden
    // parent does not change the answer.
    static bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

    // The shared draw-order counter counts every character created; leave it as found.
    void TearDown() override {
        // The scene goes first and the counter is restored last, so nothing in the base clean-up
        // can change the restored value.
        CharacterTest::TearDown();
        FSM::dollCount = dollCountBefore;
    }

    PERSISTENCE* registry = nullptr;
    engine::GameObject* floor = nullptr;
    int dollCountBefore = 0;
};

// ---- Seats ----

TEST_F(SeatingTest, ACharacterLetGoOverAFreeSeatSitsOnItsSpot) {
    ENV_Seat* plain = chair("Chair", 3);
    ENV_Seat* custom = chair("CarSeat", 8, R"("isCarSeat": true, "carSeatNumber": 2, "CustomLayer": true,
                                           "CustomLayerName": "Staircase02")");
    Doll_Controller* a = doll("A", 0);
    Doll_Controller* b = doll("B", -3);
    // Added after creation, when the character has already looked for its parts, so the link is
    // set by hand on the next line.
    a->gameObject().addComponent<Doll_Persistence>();
    a->myDollPersistence = a->gameObject().getComponent<Doll_Persistence>();

    // Let go 0.2 to the side of the spot and 0.3 above it; the exact (3, 1.2) below therefore
    // shows that the character was moved there.
    dropAt(*a, 3.2f, 1.5f);
    dropAt(*b, 8.1f, 1.5f);
    frames(3);

    EXPECT_TRUE(isKinematic(*a));
    EXPECT_EQ(layerOf(*a), "Furniture");
    // The z of -10 marks a seated character, and later tests use a different z as proof that
    // someone was not seated.
    EXPECT_EQ(posOf(*a), engine::Vec3(3, 1.2f, -10));
    EXPECT_TRUE(plain->isOccupied);
    // The seat records the seat anchor and not the character itself, so comparisons go through
    // dollsArse.
    EXPECT_EQ(plain->dollInChair.get(), a->dollsArse.get());
    EXPECT_EQ(a->myDollPersistence->lastPosition, engine::Vec3(3, 1.2f, -10));
    EXPECT_EQ(a->myDollPersistence->lastSortingLayer, "Furniture");

    // With CustomLayer set, the seat's own layer name takes the place of "Furniture".
    EXPECT_EQ(layerOf(*b), "Staircase02");
    EXPECT_TRUE(b->inCar);
    EXPECT_EQ(b->carSeatNumber, 2);
    EXPECT_TRUE(custom->isOccupied);
}

TEST_F(SeatingTest, AnOccupiedSeatTakesOnlyTheOneItRecordsAndNoTrolleyPusher) {
    ENV_Seat* seat = chair("Chair", 3);
    Doll_Controller* a = doll("A", 0);
    Doll_Controller* b = doll("B", -3);
    Doll_Controller* pusher = doll("Pusher", -6, R"("isPushingTrolley": true)");
    dropAt(*a, 3, 1.4f);
    ASSERT_TRUE(seat->isOccupied);

    dropAt(*b, 3, 1.4f);
    // The second character is refused without disturbing the record of the first.
    EXPECT_NE(posOf(*b).z, -10.0f);
    EXPECT_EQ(seat->dollInChair.get(), a->dollsArse.get());

    // Back on its own seat, which still reads occupied while held over it.
    pick(*a);
    carryTo(*a, 3.1f, 1.3f);
    frames(2);
    ASSERT_TRUE(seat->isOccupied);
    release(*a);
    EXPECT_EQ(posOf(*a), engine::Vec3(3, 1.2f, -10));

    Doll_Controller* c = doll("C", -9);
    ENV_Seat* free = chair("Free", 12);
    // The seat is free and the drop is over it, so only isPushingTrolley can be the reason that it
    // stays empty.
    dropAt(*pusher, 12, 1.4f);
    EXPECT_FALSE(free->isOccupied);
    EXPECT_NE(posOf(*pusher).z, -10.0f);
    (void)c;
}

TEST_F(SeatingTest, ASeatIsFreedWhenItsOccupantLeavesForAnotherSeat) {
    ENV_Seat* first = chair("First", 3);
    ENV_Seat* second = chair("Second", 6);
    Doll_Controller* a = doll("A", 0);
    Doll_Controller* b = doll("B", -3);
    dropAt(*a, 3, 1.4f);
    // The character goes straight from one seat to the other. The first must be freed by this
    // move, or nobody else could sit there, which the next drop checks with a second character.
    dropAt(*a, 6, 1.4f);
    frames(3);
    EXPECT_FALSE(first->isOccupied);
    EXPECT_EQ(second->dollInChair.get(), a->dollsArse.get());

    dropAt(*b, 3, 1.4f);
    EXPECT_EQ(first->dollInChair.get(), b->dollsArse.get());

    // Let go away from any seat: the seat it remembers is freed at once.
    dropAt(*b, -8, 1.4f);
    EXPECT_FALSE(first->isOccupied);
}

// ---- Beds ----

TEST_F(SeatingTest, ACharacterIsTuckedInFacingTheBedsWay) {
    struct Case {
        const char* direction;
        const char* colour;
        float angle;
        bool mirrored;
        const char* sprite;
    };
    // The two rows differ in each value, so mixing up left and right fails: left turns by 90 with
    // a plain blanket, right by -90 with the blanket flipped.
    const Case cases[] = {{"left", "blue", 90, false, "blue"}, {"right", "lilac", -90, true, "lilac"}};
    // The beds stand at x 5 and x 13, but both have number 3. The second pass therefore relies on
    // the first having emptied that row.
    float x = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        ENV_Bed* b = bed(std::string("Bed_") + c.direction, x, 3,
                         R"("thisBedDirection": ")" + std::string(c.direction) + R"(", "thisBlanketColour": ")" +
                             c.colour + "\"");
        Doll_Controller* d = doll(std::string("D_") + c.direction, x - 3);
        d->gameObject().addComponent<Doll_Persistence>();
        d->myDollPersistence = d->gameObject().getComponent<Doll_Persistence>();
        // A number other than 0 is needed here, because an empty row also reads 0.
        d->dollID = 2;

        dropAt(*d, x, 1.6f);
        // Gliding: the pick collider is off so no finger takes it half-way.
        EXPECT_FALSE(d->myCollider2D->enabled());
        // The character counts as asleep only after the glide has ended, not from the moment it is
        // let go.
        EXPECT_FALSE(d->dollIsSleeping);
        frames(20);

        EXPECT_TRUE(d->myCollider2D->enabled());
        EXPECT_EQ(posOf(*d), engine::Vec3(x - 0.2f, 1.3f, -10));
        EXPECT_NEAR(angleOf(*d), c.angle, 0.01f);
        EXPECT_EQ(layerOf(*d), "HiddenDoll");
        // The order is the bed's OrderInBed, 4, and not the character's own number.
        EXPECT_EQ(orderOf(*d), 4);
        EXPECT_TRUE(d->dollIsSleeping);
        ASSERT_TRUE(shown(d->myBlanket));
        const auto* blanket = d->myBlanket->getComponent<engine::SpriteRenderer>();
        EXPECT_EQ(blanket->sprite.path(), c.sprite);
        EXPECT_EQ(blanket->flipY, c.mirrored);
        // Arms and body are switched off under the blanket, so getting up has to switch each of
        // them on again.
        EXPECT_FALSE(shown(d->myLeftArm));
        EXPECT_FALSE(shown(d->myRightArm));
        EXPECT_FALSE(d->myBody->gameObject().activeSelf());
        EXPECT_TRUE(b->isOccupied);
        EXPECT_EQ(b->dollInBed.get(), d->dollsArse.get());
        EXPECT_EQ(d->myBedNumber, 3);
        EXPECT_TRUE(registry->isOccupiedBed03);
        EXPECT_EQ(registry->dollInBed03, 2);
        EXPECT_EQ(d->myDollPersistence->lastSortingLayer, "HiddenDoll");

        // Picked up: upright again and the bed and its row are free.
        pick(*d);
        EXPECT_NEAR(angleOf(*d), 0.0f, 0.01f);
        EXPECT_FALSE(d->dollIsSleeping);
        EXPECT_FALSE(shown(d->myBlanket));
        EXPECT_TRUE(shown(d->myLeftArm));
        EXPECT_TRUE(shown(d->myRightArm));
        EXPECT_TRUE(d->myBody->gameObject().activeSelf());
        // The bed and the registry hold separate records of the sleeper; both are checked because
        // freeing just one would leave them in disagreement.
        EXPECT_FALSE(b->isOccupied);
        EXPECT_FALSE(b->dollInBed);
        EXPECT_FALSE(registry->isOccupiedBed03);
        EXPECT_EQ(registry->dollInBed03, 0);
        // Moved well clear of both beds and given time to fall, so the first character cannot
        // interfere with the next pass.
        carryTo(*d, -12, 5);
        frames(3);
        release(*d);
        frames(60);
        x += 8;
    }
}

TEST_F(SeatingTest, AnOccupiedBedLeavesTheNextCharacterWhereItLanded) {
    bed("Bed", 5, 1);
    Doll_Controller* a = doll("A", 0);
    Doll_Controller* b = doll("B", -3);
    dropAndWait(*a, 5, 1.6f);
    ASSERT_TRUE(a->dollIsSleeping);
    // Dropped on exactly the same point as the sleeper, so occupancy is the only difference
    // between the two drops.
    dropAndWait(*b, 5, 1.6f);
    EXPECT_FALSE(b->dollIsSleeping);
    EXPECT_NE(layerOf(*b), "HiddenDoll");
}

TEST_F(SeatingTest, ASleeperInACastGetsUpWithItsRightArmStillHidden) {
    bed("Bed", 5, 1);
    Doll_Controller* d = doll("D", 0);
    dropAndWait(*d, 5, 1.6f);
    // Set while the character is already asleep, so the flag has to be read when it gets up and
    // not when it was tucked in.
    d->myBody->isWearingCast = true;
    pick(*d);
    EXPECT_TRUE(shown(d->myLeftArm));
    EXPECT_FALSE(shown(d->myRightArm));
}

TEST_F(SeatingTest, SleepingInAnotherBedEmptiesTheRowOfTheFirst) {
    bed("First", 5, 1);
    bed("Second", 12, 2);
    Doll_Controller* d = doll("D", 0, R"("dollID": 4)");
    dropAndWait(*d, 5, 1.6f);
    ASSERT_TRUE(registry->isOccupiedBed01);
    // The character is dropped on the second bed without being put down anywhere between, and row
    // 1 must be empty while row 2 holds its number, 4.
    dropAndWait(*d, 12, 1.6f);
    EXPECT_FALSE(registry->isOccupiedBed01);
    EXPECT_EQ(registry->dollInBed01, 0);
    EXPECT_TRUE(registry->isOccupiedBed02);
    EXPECT_EQ(registry->dollInBed02, 4);
}

TEST_F(SeatingTest, ABedNumberOutsideTheTableIsReportedAndTheTableLeftAlone) {
    // Number 12 has no row, which is reported at three moments: when the bed is created, when
    // someone is put in it and after a scene load.
    ENV_Bed* b = bed("Bed", 5, 12);
    EXPECT_TRUE(engine::Log::contains("Problem inside ENV_Bed > ReconnectDollWithBed"));
    Doll_Controller* d = doll("D", 0, R"("dollID": 3)");
    dropAndWait(*d, 5, 1.6f);
    EXPECT_TRUE(engine::Log::contains("Problem inside Doll_Controller > PutDollToBed"));
    EXPECT_TRUE(d->dollIsSleeping); // the tuck-in itself goes ahead
    EXPECT_TRUE(b->isOccupied);
    // A result of 0 means that no row names character 3, so the failed tuck-in entry did not land
    // in some other row.
    EXPECT_EQ(bed_table::findSleeper(*registry, 3), 0);

    // Raises the event alone; the scene itself is not replaced, so the same bed and sleeper are
    // still there to be checked.
    game->sceneLoaded.raise();
    EXPECT_TRUE(engine::Log::contains("Problem inside ENV_Bed > OnLevelFinishedLoading"));
    EXPECT_TRUE(b->isOccupied);
}

TEST_F(SeatingTest, ABlanketColourOutsideTheSevenLeavesTheBlanketHidden) {
    ENV_Bed* b = bed("Bed", 5, 1);
    // Forces a value that the enum has no name for, which JSON text could not be relied on to
    // produce.
    b->thisBlanketColour = static_cast<ENV_Bed::blanketColour>(9);
    Doll_Controller* d = doll("D", 0);
    dropAndWait(*d, 5, 1.6f);
    EXPECT_TRUE(d->dollIsSleeping);
    EXPECT_FALSE(shown(d->myBlanket));
}

// ---- Across scene loads ----

TEST_F(SeatingTest, ABedRebuildsItsSleeperFromTheTableAfterASceneLoad) {
    Doll_Controller* other = doll("Other", -6);
    Doll_Controller* sleeper = doll("Sleeper", -3, R"("dollID": 1, "newBedDirection": "right")");
    PERSIST_DOLLS* dolls =
        one(R"({"name": "Dolls", "components": [{"type": "PERSIST_DOLLS"}]})")->getComponent<PERSIST_DOLLS>();
    // The sleeper is entry 1 of the list and also has dollID 1, matching the 1 written to the
    // registry row below. List order and number must agree for the bed to find the right
    // character.
    dolls->allDolls = {&other->gameObject(), &sleeper->gameObject()};
    // The row is filled by hand before the bed exists, as if the character had gone to sleep
    // before the scene was loaded.
    registry->isOccupiedBed05 = true;
    registry->dollInBed05 = 1;

    ENV_Bed* b = bed("Bed", 5, 5);
    EXPECT_EQ(registry->transformBed05.get(), &b->gameObject());
    // Only the load event makes the bed take over the occupied row and look up its sleeper.
    game->sceneLoaded.raise();
    EXPECT_TRUE(b->isOccupied);
    EXPECT_EQ(b->dollInBed.get(), sleeper->dollsArse.get());

    const engine::Vec3 before = posOf(*sleeper);
    // Puts the sleeping pose back at once, with no frames run for a glide. The position must stay
    // as it was, while the angle of -90 follows from newBedDirection "right".
    sleeper->ResetDollInBed();
    EXPECT_TRUE(sleeper->dollIsSleeping);
    EXPECT_EQ(layerOf(*sleeper), "HiddenDoll");
    EXPECT_EQ(orderOf(*sleeper), 4);
    EXPECT_NEAR(angleOf(*sleeper), -90.0f, 0.01f);
    EXPECT_TRUE(isKinematic(*sleeper));
    EXPECT_EQ(posOf(*sleeper), before);
    EXPECT_TRUE(shown(sleeper->myBlanket));

    // A free row leaves a bed free after the load.
    registry->isOccupiedBed05 = false;
    // Both values of the row are reset, and the second event must then clear the occupied state
    // that the first one gave the bed.
    registry->dollInBed05 = 0;
    game->sceneLoaded.raise();
    EXPECT_FALSE(b->isOccupied);
}

TEST_F(SeatingTest, CleanUpFindsTheCharactersOwnRowAndCarSeat) {
    // Character 0 sleeps in bed 6; rows 1 to 5 are empty and also read sleeper 0.
    Doll_Controller* zero = doll("Zero", 0, R"("dollID": 0, "OnBed": true)");
    registry->isOccupiedBed06 = true;
    registry->dollInBed06 = 0;
    // Searching by sleeper number alone would stop at an empty row, since those read 0 as well;
    // the occupied flag has to be part of the match.
    zero->RemoveDollFromBed();
    EXPECT_FALSE(registry->isOccupiedBed06);

    Doll_Controller* d = doll("D", 3, R"("dollID": 3, "inCar": true, "OnChair": true, "carSeatNumber": 6)");
    // Two seats name the same character, although its own carSeatNumber is 6. Seat 2 is the one
    // cleared, so the search goes by the character's number and stops at the first hit.
    registry->dollInCarSeat02 = 3;
    registry->dollInCarSeat06 = 3;
    d->RemoveDollFromCar();
    EXPECT_FALSE(d->inCar);
    EXPECT_FALSE(d->OnChair);
    EXPECT_EQ(d->carSeatNumber, 0);
    EXPECT_EQ(registry->dollInCarSeat02, 0);
    EXPECT_EQ(registry->dollInCarSeat06, 3); // only the first match
}

} // namespace

// ---- The shipped town ----

namespace town {

// An upright rectangle given by its lower left and upper right corners. A point exactly on the
// edge counts as outside.
struct Box {
    engine::Vec2 lo, hi;
    bool contains(engine::Vec2 p) const { return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y; }
};

// World rectangle of an object's box collider; the object must have one, as the pointer is used
// unchecked. Rotation is left out, so the result holds for upright objects.
Box boxOf(const engine::GameObject& o) {
    const auto* c = o.getComponent<engine::BoxCollider2D>();
    const engine::Vec3 s = o.lossyScale();
    // A mirrored object has a negative scale, which would swap the corners: size 2 at scale -1
    // would give a lower edge of +1 and an upper edge of -1, and no point could be inside.
    const engine::Vec2 scale(std::fabs(s.x), std::fabs(s.y));
    const engine::Vec2 centre = engine::Vec2(o.position()) + c->offset.get() * scale;
    return {centre - c->size.get() * scale * 0.5f, centre + c->size.get() * scale * 0.5f};
}

/// Where a character's child ends up when the character stands at `root` turned by `degrees`.
engine::Vec2 placed(engine::Vec2 root, const engine::GameObject& child, float degrees) {
    // A child at (0, -0.3) turned by 90 degrees ends up at (0.3, 0) from the root. This is why
    // anchors must be checked against the lying pose and not the standing one.
    const engine::Vec3 p = engine::rotationZ(degrees) * child.localPosition();
    return root + engine::Vec2(p);
}

// Fixture that runs the real content pack, driven by simulated touches in place of the helpers
// used above. Scene 0 is loaded first in the set-up, and each test then loads the house it needs.
class TownSeating : public ::testing::Test {
  protected:
    void SetUp() override {
        dollCountBefore = FSM::dollCount;
        engine::Log::setEcho(false);
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("sampler", errors)) << (errors.empty() ? "" : errors.front().text());
        ASSERT_TRUE(game->loadSceneNow(0, &errors));
        run(0.1);
    }
    void load(int level) {
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadSceneNow(level, &errors));
        run(0.5);
    }
    // Time advances in steps of a sixtieth of a second, so 0.5 seconds is 30 frames.
    void run(double seconds) { game->runFor(seconds, 1.0 / 60.0); }
    // Turns a world position into the screen position the input expects and then runs one frame,
    // so events are handled one at a time. The same touch key is used throughout, which makes a
    // series of calls one finger.
    void send(engine::PointerAction action, engine::Vec2 world) {
        engine::Input::pushEvent(
            {action, engine::PointerKey::touch(0), engine::Camera::main()->worldToScreen(world)});
        game->frame(1.0 / 60.0);
    }
    /// A finger picks the character up just under its middle and lets go at `to`.
    void drag(Doll_Controller& d, engine::Vec2 to) {
        const engine::Vec3 at = d.gameObject().position();
        const engine::Vec2 from(at.x, at.y - 0.3f);
        send(engine::PointerAction::Down, from);
        // Twenty moves, each a twentieth of the way; the last lands exactly on the target, so the
        // finger has arrived before it lifts.
        for (int i = 1; i <= 20; ++i)
            send(engine::PointerAction::Move, from + (to - from) * (static_cast<float>(i) / 20.0f));
        send(engine::PointerAction::Up, to);
    }
    // The name must exist under PERSIST_DOLLS, since the result of the search is used without a
    // check.
    Doll_Controller& doll(const char* name) {
        return *game->find(std::string("PERSIST_DOLLS/") + name)->getComponent<Doll_Controller>();
    }
    template <class T> T& fixture(const std::string& path) { return *game->find(path)->getComponent<T>(); }

    /// Every seat spot keeps each character's seat anchor inside the seat and its feet off
    /// every floor (feet entering a floor would land the sitter on it); every bed keeps each
    /// sleeper's anchor inside the bed once it lies there.
    void expectSpotsHoldEveryCharacter() {
        std::vector<Box> floors;
        // Active box colliders on layer 10 are taken as the floors.
        for (auto* c : game->findAll<engine::BoxCollider2D>())
            if (c->gameObject().layer() == 10 && c->gameObject().activeInHierarchy()) floors.push_back(boxOf(c->gameObject()));
        const auto dolls = game->findAll<Doll_Controller>();
        ASSERT_FALSE(dolls.empty());
        int seats = 0, beds = 0;
        for (ENV_Seat* seat : game->findAll<ENV_Seat>()) {
            ++seats;
            for (Doll_Controller* d : dolls) {
                SCOPED_TRACE(seat->gameObject().path() + " with " + d->gameObject().name());
                // A sitter is upright, so its anchor and feet are placed with an angle of 0.
                EXPECT_TRUE(boxOf(seat->gameObject()).contains(placed(seat->seatPosition, *d->dollsArse, 0)));
                const engine::Vec2 feet = placed(seat->seatPosition, *d->myFeet, 0);
                for (const Box& f : floors)
                    EXPECT_FALSE(feet.x > f.lo.x && feet.x < f.hi.x && feet.y > f.lo.y - 0.05f && feet.y < f.hi.y + 0.05f);
            }
        }
        for (ENV_Bed* bed : game->findAll<ENV_Bed>()) {
            ++beds;
            // The same angles as a real tuck-in: -90 for a bed facing right and 90 otherwise.
            const float angle = bed->thisBedDirection == ENV_Bed::bedDirection::right ? -90.0f : 90.0f;
            for (Doll_Controller* d : dolls) {
                SCOPED_TRACE(bed->gameObject().path() + " with " + d->gameObject().name());
                EXPECT_TRUE(boxOf(bed->gameObject()).contains(placed(bed->bedPosition, *d->dollsArse, angle)));
            }
        }
        // A character touching two seats and leaving one counts as over none, so seats side
        // by side keep more than the widest character between them.
        float widest = 0;
        for (Doll_Controller* d : dolls) widest = std::max(widest, boxOf(d->gameObject()).hi.x - boxOf(d->gameObject()).lo.x);
        const auto all = game->findAll<ENV_Seat>();
        // The second index starts after the first, so a pair is compared once and no seat is
        // compared with itself.
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Box a = boxOf(all[i]->gameObject()), b = boxOf(all[j]->gameObject());
                // Seats at different heights do not compete for one character, so a pair without
                // vertical overlap is skipped.
                if (a.lo.y >= b.hi.y || b.lo.y >= a.hi.y) continue;
                SCOPED_TRACE(all[i]->gameObject().path() + " beside " + all[j]->gameObject().path());
                // The larger difference is the gap, whichever seat is on the left: for 0 to 1 and
                // 3 to 4 it is max(-4, 2) = 2. Overlapping seats give a negative gap and fail.
                EXPECT_GT(std::max(a.lo.x - b.hi.x, b.lo.x - a.hi.x), widest);
            }
        // With no seats or beds found, the loops above would pass without checking anything.
        EXPECT_GT(seats, 0);
        EXPECT_GT(beds, 0);
    }

    void TearDown() override {
        // The game is destroyed before the counter is put back, so the restored value is the last
        // one written.
        game.reset();
        FSM::dollCount = dollCountBefore;
    }

    std::unique_ptr<engine::Game> game;
    int dollCountBefore = 0;
};

TEST_F(TownSeating, EverySeatAndBedOfBothHousesHoldsEveryCharacter) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        load(level);
        expectSpotsHoldEveryCharacter();
    }
}

TEST_F(TownSeating, FingersSeatACharacterOnAChairAndInTheCarAndPutOneToBed) {
    load(1);
    Doll_Controller& mum = doll("Mum");
    Doll_Controller& granny = doll("Granny");
    Doll_Controller& pip = doll("Pip");
    ENV_Seat& chair = fixture<ENV_Seat>("Furniture/KitchenChairLeft/Seat");
    ENV_Bed& bed = fixture<ENV_Bed>("Furniture/Bed/BedArea");
    ENV_Seat& backSeat = fixture<ENV_Seat>("Garden/RedCar/BackSeat");

    // The finger lets go at y -5.3 and the character must end at the chair's own spot, y -5.02.
    drag(mum, {-7.45f, -5.3f});
    run(0.5);
    EXPECT_EQ(chair.dollInChair.get(), mum.dollsArse.get());
    EXPECT_EQ(mum.gameObject().position(), engine::Vec3(-7.45f, -5.02f, -10));
    EXPECT_EQ(mum.mySortingGroup->sortingLayerName, "Furniture");

    drag(granny, {9.0f, -0.8f});
    run(0.5);
    EXPECT_TRUE(granny.dollIsSleeping);
    EXPECT_TRUE(bed.isOccupied);
    EXPECT_EQ(bed.dollInBed.get(), granny.dollsArse.get());
    EXPECT_EQ(granny.myBlanket->getComponent<engine::SpriteRenderer>()->sprite.path(),
              "@common/art/seating/blanket_lilac.svg");
    // The registry used here is the one the running town created, reached through its shared
    // instance.
    PERSISTENCE& registry = *PERSISTENCE::instance;
    EXPECT_TRUE(registry.isOccupiedBed01);
    EXPECT_EQ(registry.dollInBed01, granny.dollID);

    // Out of bed again, onto the floor beside it.
    drag(granny, {6.5f, -0.6f});
    // Twice the usual wait, leaving time to drop to the floor after getting up.
    run(1.0);
    EXPECT_FALSE(granny.dollIsSleeping);
    EXPECT_FALSE(bed.isOccupied);
    EXPECT_FALSE(registry.isOccupiedBed01);
    EXPECT_NE(granny.mySortingGroup->sortingLayerName, "HiddenDoll");

    // A child picked off the kids' bed it stands on and let go a little lower over it goes to
    // sleep: only its own collider decides that it is over the bed, not its seat anchor,
    // which the grown size of a held character puts below the bed's area.
    Doll_Controller& ginger = doll("Ginger");
    const engine::Vec3 atBed = ginger.gameObject().position();
    drag(ginger, {atBed.x - 0.2f, atBed.y - 0.4f});
    run(0.5);
    EXPECT_TRUE(ginger.dollIsSleeping);
    EXPECT_TRUE(fixture<ENV_Bed>("Furniture/KidsBed/BedArea").isOccupied);

    drag(pip, {14.8f, -5.3f}); // the red car's back seat
    run(0.5);
    EXPECT_EQ(backSeat.dollInChair.get(), pip.dollsArse.get());
    EXPECT_TRUE(pip.inCar);
    EXPECT_EQ(pip.carSeatNumber, 2);
    // This car seat uses the layer "HiddenDoll", which beds also use, so the layer alone does not
    // tell a sleeper from a passenger.
    EXPECT_EQ(pip.mySortingGroup->sortingLayerName, "HiddenDoll");
}

} // namespace town

} // namespace character_tests
