// Body parts of the shipped characters: outfits from the registry's catalogue
// on body and sleeves, sitting and standing poses, casts and capes, paws that
// bend around props, blinking, ears, sleeping eyes, hats and glasses in bed,
// and the mouth's sick and healthy faces. The game runs the town pack the way
// a player starts it (the map, then the house).
#include "characters/doll_arm.h"
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "characters/doll_mouth.h"
#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "props/prop_wearables.h"
#include "state/fsm.h"
#include "state/persistence.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace {

using Sprite = engine::Asset<engine::Sprite>;

// Puts each error on its own line for the assertion messages; no errors give an empty string.
std::string joined(const engine::ContentErrors& errors) {
    std::string all;
    for (auto& e : errors) all += e.text() + "\n";
    return all;
}

// Starts a whole game for each test and picks out Mum, her body and both arms. The plain pointers
// here belong to the game and are valid only until TearDown resets it. Since each test has its own
// game, a test may change the registry or Mum without restoring them.
class BodyParts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // Tests search the log for messages, so lines left by an earlier test must go before this
        // game starts.
        engine::Log::clear();
        // A run of the game counts its characters and props from zero; the other tests of
        // this program get their counts back afterwards.
        savedCounts = {FSM::dollCount, FSM::propCount};
        // The counters are static and outlive a game, so they must be zero before the first scene
        // creates characters and props.
        FSM::dollCount = FSM::propCount = 0;
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("sampler", errors)) << joined(errors);
        ASSERT_TRUE(game->loadSceneNow(0, &errors)) << joined(errors);
        // The map gets a few frames of its own before the house replaces it, so its objects are
        // past their first frame by then.
        run(0.1);
        ASSERT_TRUE(game->loadSceneNow(1, &errors)) << joined(errors);
        run(0.2);
        // Read only after both scenes have loaded and run, and kept as a plain pointer for the
        // whole test.
        registry = PERSISTENCE::instance.get();
        ASSERT_TRUE(registry);
        // Mum stays null when no character has that name, which the check after the loop catches.
        for (auto* d : game->findAll<Doll_Controller>())
            if (d->gameObject().name() == "Mum") mum = d;
        // The order matters: mum is tested before her fields are read. A failed ASSERT in SetUp
        // also keeps the test body from running, so the tests use these pointers without checking
        // them again.
        ASSERT_TRUE(mum && mum->myBody && mum->myHead && mum->myFace);
        body = mum->myBody.get();
        // The character refers to its arms as game objects, so the arm component has to be fetched
        // from each of them.
        left = mum->myLeftArm->getComponent<Doll_Arm>();
        right = mum->myRightArm->getComponent<Doll_Arm>();
        // The sleeves are checked here because sleeveOf() reads through them without a test of its
        // own.
        ASSERT_TRUE(left && right && left->mySleeve && right->mySleeve);
    }
    void TearDown() override {
        // The game goes first, so that nothing done while its characters and props are destroyed
        // can alter the counts restored on the next line.
        game.reset();
        std::tie(FSM::dollCount, FSM::propCount) = savedCounts;
    }

    // Advances the game in steps of a sixtieth of a second, so 0.1 s is about six frames.
    void run(double seconds) { game->runFor(seconds, 1.0 / 60.0); }
    // Wraps the JSON of one object in a scene, builds it with the loaded pack so that its
    // templates can be used, and adds it to the running game. Build errors fail the test but do
    // not stop it, and null comes back when nothing was built, so callers assert the result.
    engine::GameObject* build(const std::string& objectJson) {
        engine::ContentErrors errors;
        auto obj = game->pack().buildSceneText(R"({"objects": [)" + objectJson + "]}", "test.json", errors);
        EXPECT_TRUE(errors.empty()) << joined(errors);
        return obj.empty() ? nullptr : game->instantiate(*obj.front());
    }
    // Returns a reference to the renderer's live field, not a copy. To compare with an earlier
    // sprite, a test has to copy it first.
    static const Sprite& spriteOf(const engine::Ref<engine::SpriteRenderer>& r) { return r->sprite; }
    static const Sprite& sleeveOf(const Doll_Arm* arm) { return arm->mySleeve->mySpriteRenderer->sprite; }

    std::unique_ptr<engine::Game> game;
    // The character count comes first and the prop count second, the order in which TearDown
    // unpacks them.
    std::pair<int, int> savedCounts;
    PERSISTENCE* registry = nullptr;
    Doll_Controller* mum = nullptr;
    Doll_Body* body = nullptr;
    Doll_Arm* left = nullptr;
    Doll_Arm* right = nullptr;
};

// Follows each character's costume number into the registry's lists: the standing list for the
// body, the straight-arm list for both sleeves. The fur beneath comes from the character's own
// sprites.
TEST_F(BodyParts, ShippedCharactersWearTheirOutfitFromTheCatalogue) {
    std::set<int> outfits;
    for (auto* d : game->findAll<Doll_Controller>()) {
        // Adds the character's path to a failure inside the loop, as the checks are the same for
        // all of them.
        SCOPED_TRACE(d->gameObject().path());
        const auto i = static_cast<size_t>(d->currentCostume);
        outfits.insert(d->currentCostume);
        Doll_Body* b = d->myBody.get();
        EXPECT_TRUE(b->isWearingCostume);
        EXPECT_EQ(b->currentOutfitIndex, d->currentCostume);
        EXPECT_EQ(spriteOf(b->mySpriteRenderer), registry->OutfitListForStandingOutfit[i]);
        EXPECT_EQ(spriteOf(b->myBodySpriteRenderer), b->bodyFurStanding);
        for (auto* arm : {d->myLeftArm.get(), d->myRightArm.get()}) {
            auto* a = arm->getComponent<Doll_Arm>();
            EXPECT_EQ(sleeveOf(a), registry->OutfitListForStraightArm[i]);
            EXPECT_EQ(spriteOf(a->mySpriteRenderer), a->straightArmFur);
        }
    }
    // A set drops duplicates, so the size is six only when six different costume numbers turn up.
    EXPECT_EQ(outfits.size(), 6u) << "each character wears its own outfit";
    // The log was cleared before loading, so this covers the building of both scenes and their
    // first frames.
    EXPECT_FALSE(engine::Log::contains("is not set")) << "every part's sprites come from the templates";
    EXPECT_FALSE(engine::Log::contains("is not in PERSISTENCE"));
}

// Builds a kitten for each mix of outfit and chair and looks at it after a single frame. A pose
// that is corrected only some frames later would fail here.
TEST_F(BodyParts, FirstFrameShowsThePoseTheCharacterStartsInWithOrWithoutAnOutfit) {
    struct Case {
        bool wearing, onChair;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    // The kittens stay in the same game, so each gets a name of its own, Kit0 to Kit3.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wearing) + std::to_string(c.onChair));
        // The costume number is 4 in all four cases, also without an outfit. That shows that
        // isWearingCostume decides whether the catalogue is used, not the number.
        engine::GameObject* o = build(R"({"template": "@common/characters/kitten", "name": "Kit)" + std::to_string(n++) +
                                      R"(", "position": [0, 20], "components": [{"type": "Doll_Controller",
            "isShopDoll": true, "currentCostume": 4, "OnChair": )" + (c.onChair ? "true" : "false") + R"(}],
            "overrides": {"Body": {"components": [{"type": "Doll_Body", "isWearingCostume": )" +
                                      (c.wearing ? "true" : "false") + "}]}}}");
        ASSERT_TRUE(o);
        game->frame(1.0 / 60.0);
        Doll_Body* b = o->getComponentInChildren<Doll_Body>();
        EXPECT_EQ(b->isSitting, c.onChair);
        // With an outfit the body's main renderer shows the catalogue's sprite, and without one it
        // shows the fur itself. Wearing and seated gives OutfitListForSittingOutfit[4]; seated
        // without an outfit gives bodyFurSitting.
        const Sprite& expected = c.wearing ? (c.onChair ? registry->OutfitListForSittingOutfit[4]
                                                        : registry->OutfitListForStandingOutfit[4])
                                           : (c.onChair ? b->bodyFurSitting : b->bodyFurStanding);
        EXPECT_EQ(spriteOf(b->mySpriteRenderer), expected);
        auto* arm = b->myLeftArm->getComponent<Doll_Arm>();
        EXPECT_EQ(spriteOf(arm->mySpriteRenderer), arm->straightArmFur);
        // The sleeve is checked only with an outfit; without one just the arm's fur is looked at.
        if (c.wearing) { EXPECT_EQ(sleeveOf(arm), registry->OutfitListForStraightArm[4]); }
    }
}

// The pose and the outfit change independently, and each must respect the other: a new outfit uses
// the current pose, and a new pose uses the current outfit.
TEST_F(BodyParts, OutfitPutOnWhileSeatedShowsTheSittingSpriteAndTheStandingOneAfterwards) {
    body->DollHasBeenSeated(true);
    EXPECT_TRUE(body->isSitting);
    EXPECT_FALSE(body->isStandingOnFloor);
    // Mum starts in outfit 0, so sitting down must move from entry 0 of the standing list to entry
    // 0 of the sitting list.
    EXPECT_EQ(spriteOf(body->mySpriteRenderer), registry->OutfitListForSittingOutfit[0]);
    EXPECT_TRUE(body->myBodySpriteRenderer->enabled()) << "the fur behind the first outfit stays";
    EXPECT_EQ(spriteOf(body->myBodySpriteRenderer), body->bodyFurSitting);

    // Changed while seated, so the body needs entry 2 of the sitting list. The sleeves take the
    // straight-arm list, because sitting does not bend the arms.
    body->ChangeBodyOutfit(2);
    EXPECT_EQ(body->currentOutfitIndex, 2);
    EXPECT_EQ(spriteOf(body->mySpriteRenderer), registry->OutfitListForSittingOutfit[2]);
    EXPECT_EQ(sleeveOf(left), registry->OutfitListForStraightArm[2]);
    EXPECT_EQ(left->currentOutfitIndex, 2);

    // Standing up must use the number stored by the change, 2, and not the outfit she sat down in.
    body->DollHasBeenSeated(false);
    EXPECT_EQ(spriteOf(body->mySpriteRenderer), registry->OutfitListForStandingOutfit[2]);
    EXPECT_EQ(spriteOf(body->myBodySpriteRenderer), body->bodyFurStanding);
}

// Sets one registry flag for each effect and checks that an outfit applies its own flags and
// undoes those of the outfit before it.
TEST_F(BodyParts, CastHidesTheRightArmAndCapeAndFurFollowTheOutfitFlags) {
    registry->wearingCastCostume[1] = true;
    registry->wearingCapeWithCostume[2] = true;
    registry->showingFurBehindCostumes[2] = false;
    struct Case {
        int outfit;
        bool rightArmShown, cape, fur;
    } cases[] = {{1, false, false, true}, {2, true, true, false}, {0, true, false, true}};
    // The order is part of the test. Outfit 1 hides the right arm, outfit 2 must bring it back
    // while adding a cape and hiding the fur, and outfit 0 must remove the cape and show the fur
    // again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outfit);
        body->ChangeBodyOutfit(c.outfit);
        EXPECT_EQ(body->isWearingCast, !c.rightArmShown);
        EXPECT_EQ(mum->myRightArm->activeSelf(), c.rightArmShown);
        EXPECT_EQ(body->isWearingCape, c.cape);
        // Without a cape the renderer must hold an empty sprite, or the cape of the previous
        // outfit would still be drawn.
        EXPECT_EQ(spriteOf(body->myCapeSpriteRenderer),
                  c.cape ? registry->OutfitListForCapes[size_t(c.outfit)] : Sprite());
        EXPECT_EQ(body->myBodySpriteRenderer->enabled(), c.fur);
    }
    // Without fur behind the outfit, a pose change keeps the fur hidden.
    body->ChangeBodyOutfit(2);
    // Sitting down also changes the fur's sprite, and that must not switch its renderer on again.
    body->DollHasBeenSeated(true);
    EXPECT_FALSE(body->myBodySpriteRenderer->enabled());
}

TEST_F(BodyParts, OutfitChangeCheersTheCharacterAndAnIndexOutsideTheCatalogueChangesNothing) {
    body->ChangeBodyOutfit(1);
    // The animator needs a frame to enter the state that the outfit change asked for.
    game->frame(1.0 / 60.0);
    EXPECT_EQ(mum->myHead->myAnimator->currentState(), "Yummy");

    // The catalogue holds outfits 0 to 5, so 6 is the first number past its end and -1 the last
    // one before its start.
    for (int bad : {-1, 6, 99}) {
        SCOPED_TRACE(bad);
        engine::Log::clear();
        // This has to be a copy. A reference would follow the renderer, and the comparison below
        // would then hold whatever happened.
        const Sprite before = spriteOf(body->mySpriteRenderer);
        body->ChangeBodyOutfit(bad);
        EXPECT_TRUE(engine::Log::contains("is not in PERSISTENCE.OutfitListForStandingOutfit"));
        // The message must also name the character, so that the bad number can be found in the
        // scene data.
        EXPECT_TRUE(engine::Log::contains(mum->gameObject().path()));
        EXPECT_EQ(body->currentOutfitIndex, 1);
        EXPECT_EQ(spriteOf(body->mySpriteRenderer), before);
    }
    // A catalogue with a list too short for an outfit names that list.
    engine::Log::clear();
    // Leaves five entries, 0 to 4, in this one list. Outfit 5 is still in the standing list, so
    // the change can be refused as a whole only if the lists are checked before anything is
    // altered.
    registry->OutfitListForBentArm.pop_back();
    body->ChangeBodyOutfit(5);
    EXPECT_TRUE(engine::Log::contains("outfit 5 is not in PERSISTENCE.OutfitListForBentArm (5 entries)"));
    // Still the outfit from the start of the test: a refused change may not leave the body on a
    // new number with old sleeves.
    EXPECT_EQ(body->currentOutfitIndex, 1);
}

// Takes each paw through picking up and letting go of unpurchased stock. The holding state must
// reach the character's flags for that side only.
TEST_F(BodyParts, PawsRecordHoldingOnTheCharacterAndBendWithTheirSleeve) {
    for (Doll_Arm* arm : {left, right}) {
        const bool isLeft = arm == left;
        SCOPED_TRACE(isLeft ? "left" : "right");
        // These references pick the character's flags for the paw being tested, so the same checks
        // serve both sides.
        bool& holding = isLeft ? mum->holdingPropInLeftPaw : mum->holdingPropInRightPaw;
        bool& unpurchased = isLeft ? mum->unpurchasedPropInLeftPaw : mum->unpurchasedPropInRightPaw;
        bool& otherHolding = isLeft ? mum->holdingPropInRightPaw : mum->holdingPropInLeftPaw;

        // Has to be set before UpdateHoldingStatus, which passes the mark on to the character
        // along with the holding state.
        arm->isPropUnpurchased = true;
        arm->UpdateHoldingStatus(true);
        arm->BendArm(true);
        EXPECT_TRUE(arm->currentlyHoldingProp && holding && unpurchased);
        EXPECT_FALSE(otherHolding);
        EXPECT_EQ(spriteOf(arm->mySpriteRenderer), arm->bentArmFur);
        // Fur and sleeve are separate sprites and must bend together; entry 0 is the outfit Mum
        // starts in.
        EXPECT_EQ(sleeveOf(arm), registry->OutfitListForBentArm[0]);

        arm->UpdateHoldingStatus(false);
        // Letting go must clear the character's unpurchased mark as well, although the arm's own
        // isPropUnpurchased has not been reset yet.
        EXPECT_FALSE(arm->currentlyHoldingProp || holding || unpurchased);
        arm->BendArm(false);
        EXPECT_EQ(spriteOf(arm->mySpriteRenderer), arm->straightArmFur);
        EXPECT_EQ(sleeveOf(arm), registry->OutfitListForStraightArm[0]);
        // Reset by hand, so that the last part of the test starts with an arm that holds ordinary
        // goods.
        arm->isPropUnpurchased = false;
    }
    // Shop stock only marks the paw when the arm was told so.
    right->UpdateHoldingStatus(true);
    EXPECT_TRUE(mum->holdingPropInRightPaw);
    EXPECT_FALSE(mum->unpurchasedPropInRightPaw);
}

TEST_F(BodyParts, AnArmHoldingAPropIsBentAgainWhenTheCharacterIsShownAgain) {
    left->UpdateHoldingStatus(true);
    left->BendArm(true);
    // Only the flag is cleared and the sprite still shows the bent arm, so the flag is what proves
    // that the bend was made again.
    left->armIsBent = false; // as if the bend was lost while hidden
    mum->gameObject().setActive(false);
    mum->gameObject().setActive(true);
    EXPECT_TRUE(left->armIsBent);
    EXPECT_EQ(spriteOf(left->mySpriteRenderer), left->bentArmFur);
    // The right paw holds nothing, so showing the character again must leave its arm straight.
    EXPECT_FALSE(right->armIsBent);
}

// Moves objects over the left paw and away again to see which of them straighten the arm. While
// something is held, only that object counts; with an empty paw, anything but a costume does.
TEST_F(BodyParts, APawStraightensWhenItsPropLeavesButNotForOtherPassersBy) {
    // A point 0.3 below the arm's own position, taken once before anything moves.
    const engine::Vec3 paw = mum->myLeftArm->position() + engine::Vec3(0.0f, -0.3f, 0.0f);
    auto visitor = [&](const std::string& name, const std::string& tag) {
        // The visitors have a body and a trigger collider but no prop component, so the arm's
        // reaction comes from the overlap and the tag alone.
        return build(R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": "LayerProp",
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true}]})");
    };
    auto passBy = [&](engine::GameObject* o) {
        // The object must rest on the paw for some frames so that the contact is noticed; moving
        // it 20 units aside then ends the contact, which is the event under test.
        o->setPosition(paw);
        run(0.1);
        o->setPosition(paw + engine::Vec3(20.0f, 0.0f, 0.0f));
        run(0.1);
    };
    engine::GameObject* held = visitor("Teacup", "Untagged");
    engine::GameObject* stranger = visitor("Spoon", "Untagged");
    engine::GameObject* costume = visitor("Dress", "Costume");
    ASSERT_TRUE(held && stranger && costume);

    // The hold is set up by hand, because these visitors have no prop logic that could do it.
    left->itemBeingHeld = held;
    left->currentlyHoldingProp = true;
    left->isPropUnpurchased = true;
    left->BendArm(true);
    // The stranger goes first, while the teacup is still held. In the other order the paw would be
    // empty and the stranger would be right to straighten it.
    passBy(stranger);
    EXPECT_TRUE(left->armIsBent) << "another prop passing the paw";
    passBy(held);
    EXPECT_FALSE(left->armIsBent);
    // The reference must be cleared too, since the checks that follow rely on an empty paw.
    EXPECT_FALSE(left->currentlyHoldingProp || left->isPropUnpurchased || left->itemBeingHeld);

    // An outfit passing an empty paw leaves a bend alone (it is put on the body, not the paw).
    left->BendArm(true);
    // The costume passes before the stranger because it must leave the bend in place; the stranger
    // then removes it.
    passBy(costume);
    EXPECT_TRUE(left->armIsBent);
    passBy(stranger);
    EXPECT_FALSE(left->armIsBent) << "anything else leaving an empty paw straightens it";
}

// Wearing is set by hand, and then each object touches its part of the head and leaves. The flag
// and the reference must go together, and only for the object that left.
TEST_F(BodyParts, HatsAndGlassesTakenOffTheHeadAreForgotten) {
    Doll_Head* head = mum->myHead.get();
    Doll_Face* face = mum->myFace.get();
    auto worn = [&](const std::string& name, const std::string& tag) {
        return build(R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": "LayerProp",
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": true}]})");
    };
    // Places the object 0.3 above the part for about six frames and then 20 units to the side, so
    // that the part sees a contact begin and end.
    auto onAndOff = [&](engine::GameObject* o, engine::GameObject& part) {
        o->setPosition(part.position() + engine::Vec3(0.0f, 0.3f, 0.0f));
        run(0.1);
        o->setPosition(part.position() + engine::Vec3(20.0f, 0.0f, 0.0f));
        run(0.1);
    };
    engine::GameObject* hat = worn("Hat", "Hat");
    engine::GameObject* glasses = worn("Glasses", "Accessory");
    engine::GameObject* beard = worn("Beard", "Untagged"); // a beard without its tag
    ASSERT_TRUE(hat && glasses && beard);
    head->isWearingHat = true;
    head->hatOnHead = hat;
    face->isWearingGlasses = face->isWearingBeard = true;
    face->glassesOnHead = glasses;
    face->beardOnHead = beard;

    // The beard is the one recorded on the face, yet it must stay, because the tag is checked and
    // not just the reference.
    onAndOff(beard, face->gameObject());
    EXPECT_TRUE(face->isWearingBeard && face->beardOnHead) << "only accessories (\"Accessory\") are taken off";
    onAndOff(glasses, face->gameObject());
    EXPECT_FALSE(face->isWearingGlasses || face->glassesOnHead);
    // The face holds glasses and a beard at once, and removing the first may not clear the second.
    EXPECT_TRUE(face->isWearingBeard);
    onAndOff(hat, head->gameObject());
    EXPECT_FALSE(head->isWearingHat || head->hatOnHead);
}

// Each call of Blink draws the next pause into timeStep, so the test collects the draws without
// waiting for them.
TEST_F(BodyParts, PausesBetweenBlinksAreSixToNineWholeSeconds) {
    Doll_Head* head = mum->myHead.get();
    std::set<int> pauses;
    for (int i = 0; i < 400; ++i) {
        head->Blink();
        pauses.insert(head->timeStep);
    }
    // The comparison works both ways: no value outside 6 to 9 may appear, and all four must. With
    // equal chances, 400 draws miss one of them with a probability of about 4 * 0.75^400, which is
    // next to nothing.
    EXPECT_EQ(pauses, (std::set<int>{6, 7, 8, 9}));

    engine::Log::clear();
    head->minimumDelay = 4;
    head->maximumDelay = 4;
    head->Blink();
    // Equal delays leave no range to draw from. The pause must then be the minimum, and the log
    // must name both values.
    EXPECT_EQ(head->timeStep, 4);
    EXPECT_TRUE(engine::Log::contains("blink delays 4 to 4"));
}

// Counts blinks over half a minute, first undisturbed and then after the head was hidden and shown
// twice.
TEST_F(BodyParts, HeadsKeepOneBlinkLoopWhileActiveAndNoneWhileHidden) {
    Doll_Head* head = mum->myHead.get();
    engine::Animator* animator = head->myAnimator.get();
    auto blinksDuring = [&](double seconds) {
        int blinks = 0;
        std::string last = animator->currentState();
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            game->frame(1.0 / 60.0);
            const std::string now = animator->currentState();
            // Counts only the step into the state, so a blink that lasts several frames counts
            // once, and one already playing when the count begins is left out.
            if (now == "Blink" && last != "Blink") ++blinks;
            last = now;
        }
        return blinks;
    };
    // 30 seconds hold 3 to 5 pauses of 6 to 9 seconds.
    int blinks = blinksDuring(30.0);
    // The bounds follow from 30 / 9 = 3.3 and 30 / 6 = 5.
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 5);

    // Hiding the head and showing it again (twice) must not stack loops.
    for (int i = 0; i < 2; ++i) {
        // Each round would add a loop if the old one were not stopped. Three loops with at least
        // three blinks each would come to about nine, well above the limit of six.
        head->gameObject().setActive(false);
        head->gameObject().setActive(true);
    }
    blinks = blinksDuring(30.0);
    EXPECT_GE(blinks, 4); // the blink on showing plus 3 to 5 more, at most 6
    EXPECT_LE(blinks, 6);
    // The eyes closed in the animator's blink come from the shared eye sprites.
    EXPECT_EQ(head->leftEye->sprite.path().find("eye_"), head->leftEye->sprite.path().rfind('/') + 1);
}

// The wig head needs all three conditions: a dog, a wig, and ears that are to be hidden. Any other
// hiding uses the hat head, and showing the ears brings back the normal head.
TEST_F(BodyParts, EarsTuckUnderHatsAndOnlyDogsGetTheWigHead) {
    Doll_Head* head = mum->myHead.get();
    struct Case {
        bool isdog, propIsWig, hide;
        // A pointer to a member names the expected sprite, and the check reads it from Mum's head
        // at the time of the comparison.
        const Sprite Doll_Head::*expected;
    } cases[] = {
        {false, false, true, &Doll_Head::headForHat}, {true, false, true, &Doll_Head::headForHat},
        {false, true, true, &Doll_Head::headForHat},  {true, true, true, &Doll_Head::headForWig},
        {true, true, false, &Doll_Head::headWithEars}, {false, false, false, &Doll_Head::headWithEars},
    };
    head->headForWig = registry->OutfitListForCapes[0]; // tell the wig head apart from the hat head
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.isdog) + std::to_string(c.propIsWig) + std::to_string(c.hide));
        head->isdog = c.isdog;
        head->HideEars(c.hide, c.propIsWig);
        EXPECT_EQ(spriteOf(head->mySpriteRenderer), head->*c.expected);
    }
    // The last case left the head with its ears showing. Only the second call below can tell a wig
    // stand from other heads, as the first asks for the sprite already shown.
    head->isWigStand = true;
    head->HideEars(false, false);
    EXPECT_EQ(spriteOf(head->mySpriteRenderer), head->headWithEars) << "unchanged from the last case";
    head->HideEars(true, false);
    EXPECT_EQ(spriteOf(head->mySpriteRenderer), head->headWithEars) << "a wig stand never changes its ears";
}

// Puts head and face to sleep facing right, then wakes them. Both pass the sleeping state on to
// what is worn: the head to the hat, the face to the glasses.
TEST_F(BodyParts, SleepersKeepTheirEyesClosedAndLayHatAndGlassesSideways) {
    Doll_Head* head = mum->myHead.get();
    Doll_Face* face = mum->myFace.get();
    // Hat and glasses carry only their own component, since the test reads nothing but their
    // rotation flag and direction.
    engine::GameObject* hat = build(R"({"name": "Hat", "components": [{"type": "Prop_Hat"}]})");
    engine::GameObject* glasses = build(R"({"name": "Glasses", "components": [{"type": "Prop_Accessory"}]})");
    ASSERT_TRUE(hat && glasses);
    head->isWearingHat = true;
    head->hatOnHead = hat;
    face->isWearingGlasses = true;
    face->glassesOnHead = glasses;

    head->CloseEyes(true);
    head->SleepyTime(true, ENV_Bed::bedDirection::right);
    face->SleepyTime(true, ENV_Bed::bedDirection::right);
    head->Blink(); // the loop keeps running in bed
    // Half a second of frames gives the blink a chance to change the eyes; the closed sprite must
    // still be there afterwards.
    run(0.5);
    EXPECT_EQ(head->leftEye->sprite, head->closedEyeSprite);
    EXPECT_EQ(head->rightEye->sprite, head->closedEyeSprite);
    EXPECT_TRUE(head->dollIsSleeping && face->dollIsSleeping);
    EXPECT_EQ(head->directionDollIsSleeping, ENV_Bed::bedDirection::right);
    EXPECT_EQ(face->directionDollIsSleeping, ENV_Bed::bedDirection::right);
    // These pointers stay valid through the waking below, where the same flags are read again.
    const auto* h = hat->getComponent<Prop_Hat>();
    const auto* g = glasses->getComponent<Prop_Accessory>();
    EXPECT_TRUE(h->isRotated && g->isRotated);
    EXPECT_EQ(h->hatDirection, ENV_Bed::bedDirection::right);
    EXPECT_EQ(g->accessoryDirection, ENV_Bed::bedDirection::right);

    head->CloseEyes(false);
    // Waking passes the other direction on purpose, so that the last check can show that it is not
    // stored.
    head->SleepyTime(false, ENV_Bed::bedDirection::left);
    face->SleepyTime(false, ENV_Bed::bedDirection::left);
    // The eyes open through the animator, which needs some frames to put its own sprites back.
    run(0.3);
    EXPECT_NE(head->leftEye->sprite, head->closedEyeSprite) << "the animator opens the eyes again";
    EXPECT_FALSE(h->isRotated || g->isRotated || head->dollIsSleeping || face->dollIsSleeping);
    EXPECT_EQ(head->directionDollIsSleeping, ENV_Bed::bedDirection::right) << "kept from the last sleep";
}

// Takes the mouth from healthy to sick and back, with a change of fur colour in between.
TEST_F(BodyParts, MedicineMakesASickCharacterHealthyWithItsOwnFaceColour) {
    Doll_Mouth* mouth = mum->myHead->gameObject().getComponentInChildren<Doll_Mouth>();
    ASSERT_TRUE(mouth && mouth->mySpriteRenderer);
    EXPECT_EQ(spriteOf(mouth->mySpriteRenderer), mouth->healthyFace);
    mouth->GetSick();
    EXPECT_EQ(spriteOf(mouth->mySpriteRenderer), mouth->sickFace);
    // The colour changes while she is sick, so a cure that brought back a colour remembered from
    // before the illness would fail the last check.
    mum->ChangeFurColour(engine::Color(0.2f, 0.9f, 0.3f, 1.0f));
    mouth->EatMedication();
    EXPECT_EQ(spriteOf(mouth->mySpriteRenderer), mouth->healthyFace);
    // The colour tints the head's renderer, while the healthy and sick faces are sprites on the
    // mouth's renderer, so both have to be checked.
    EXPECT_EQ(mum->myHead->mySpriteRenderer->color, mum->dollColour);
}

} // namespace
