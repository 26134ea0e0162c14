// The shipped town pack: every scene and template loads without a problem, the
// house holds what a player needs (storeys, stairs, shelves, characters of all
// four species, many props), everything lands where it stands when the house
// opens, and a short session of picks, drags, drops and a pan ends where it should.
#include "characters/doll_body.h"
#include "characters/doll_controller.h"
#include "characters/doll_face.h"
#include "characters/doll_foot.h"
#include "characters/doll_head.h"
#include "characters/env_floor_collider.h"
#include "characters/env_floor_mask.h"
#include "characters/ui_character_drawer.h"
#include "engine/anim/animator.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "input/camera_controller.h"
#include "input/character_drawer.h"
#include "input/input_controller.h"
#include "characters/doll_arm.h"
#include "props/prop_controller.h"
#include "state/fsm.h"
#include "state/persist_dolls.h"
#include "state/persist_props.h"
#include "state/persistence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

std::string joined(const engine::ContentErrors& errors) {
    std::string all;
    for (auto& e : errors) all += e.text() + "\n";
    return all;
}

TEST(TownPack, EverySceneAndTemplateLoadsWithoutProblems) {
    engine::Log::setEcho(false);
    engine::Game game;
    engine::ContentErrors errors;
    auto pack = engine::Pack::load("sampler", errors);
    ASSERT_TRUE(pack) << joined(errors);
    EXPECT_EQ(pack->sceneCount(), 5) << "the map, the family house, the fixtures house, the haunted house and the high street";
    for (int i = 0; i < pack->sceneCount(); ++i) {
        auto objects = pack->buildScene(i, errors);
        EXPECT_FALSE(objects.empty()) << "scene " << i;
    }
    EXPECT_TRUE(errors.empty()) << joined(errors);
    EXPECT_GE(pack->templates().size(), 44u);
}

TEST(TownPack, SettingsNameWhatTheGameAsksFor) {
    engine::ContentErrors errors;
    auto pack = engine::Pack::load("sampler", errors);
    ASSERT_TRUE(pack) << joined(errors);
    for (const char* tag : {"Chair", "Bed", "CharacterDrawer", "DollArm", "DollBody", "DollHead", "DollFace", "Doll",
                            "PropMask", "DollMask", "RightEdge", "LeftEdge", "Costume", "Food", "Hat", "Accessory",
                            "Trolley", "Unpurchased", "ShopCounter", "HalloweenLaser"})
        EXPECT_TRUE(pack->hasTag(tag)) << tag;
    std::vector<std::string> layers = {"Selected", "HiddenDoll", "Staircase01", "Staircase02", "Staircase03",
                                       "Furniture", "CharacterDrawer", "Characters", "Props", "Shelves",
                                       "Shelves00", "HiddenShelves02", "HiddenShelves03"};
    for (int n = 1; n <= 36; ++n) layers.push_back((n < 10 ? "Floor0" : "Floor") + std::to_string(n));
    for (auto& l : layers) EXPECT_GE(pack->drawLayerIndex(l), 0) << l;
    // Held objects draw over everything; the background is at the back.
    EXPECT_EQ(pack->drawLayerIndex("Selected"), int(pack->settings().drawLayers.size()) - 1);
    EXPECT_LT(pack->drawLayerIndex("Background"), pack->drawLayerIndex("Furniture"));
    const std::map<std::string, int> numbers = {{"LayerTappable", 8}, {"LayerPropFloor", 9}, {"LayerFloor", 10},
                                                {"LayerDoll", 12}, {"LayerPaw", 15}, {"LayerProp", 17},
                                                {"LayerPanSurface", 21}};
    for (auto& [name, number] : numbers) EXPECT_EQ(pack->physicsLayerByName(name), number) << name;
    EXPECT_FLOAT_EQ(pack->settings().fixedStep, 0.02f);
    EXPECT_FLOAT_EQ(pack->settings().cameraHalfHeight, 6.75f); // three storeys of 4.5
}

// A game started the way the player starts it: the map, then the house.
class SamplerGame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        game = std::make_unique<engine::Game>();
        engine::ContentErrors errors;
        ASSERT_TRUE(game->loadPack("sampler", errors)) << joined(errors);
        ASSERT_TRUE(game->loadSceneNow(0, &errors)) << joined(errors);
        run(0.1);
        ASSERT_TRUE(game->loadSceneNow(1, &errors)) << joined(errors);
        run(0.5);
    }
    void TearDown() override { game.reset(); }

    void run(double seconds) { game->runFor(seconds, 1.0 / 60.0); }

    std::vector<Doll_Controller*> dolls() { return game->findAll<Doll_Controller>(); }
    std::vector<Prop_Controller*> props() { return game->findAll<Prop_Controller>(); }

    static std::string layerOf(const engine::GameObject& o) {
        auto* group = o.getComponent<engine::SortingGroup>();
        return group ? group->sortingLayerName : "";
    }
    static std::string layerOf(const engine::Component& c) { return layerOf(c.gameObject()); }
    static bool kinematic(const engine::GameObject& o) {
        auto* body = o.getComponent<engine::Rigidbody2D>();
        return body && body->bodyType == engine::BodyType::Kinematic;
    }
    static bool kinematic(const engine::Component& c) { return kinematic(c.gameObject()); }

    engine::Vec2 screenOf(engine::Vec2 world) { return engine::Camera::main()->worldToScreen(world); }
    void down(int finger, engine::Vec2 world) { send(engine::PointerAction::Down, finger, world); }
    void move(int finger, engine::Vec2 world) { send(engine::PointerAction::Move, finger, world); }
    void up(int finger, engine::Vec2 world) { send(engine::PointerAction::Up, finger, world); }
    void send(engine::PointerAction action, int finger, engine::Vec2 world) {
        engine::Input::pushEvent({action, engine::PointerKey::touch(finger), screenOf(world)});
        game->frame(1.0 / 60.0);
    }

    std::unique_ptr<engine::Game> game;
};

TEST_F(SamplerGame, OneOfEachRunLongObject) {
    EXPECT_EQ(game->findAll<PERSISTENCE>().size(), 1u);
    EXPECT_EQ(game->findAll<FSM>().size(), 1u);
    EXPECT_EQ(game->findAll<PERSIST_PROPS>().size(), 1u);
    EXPECT_EQ(game->findAll<PERSIST_DOLLS>().size(), 1u);
    EXPECT_EQ(game->findAll<Camera_Controller>().size(), 1u);
    EXPECT_EQ(game->findAll<Input_Controller>().size(), 1u);
    ASSERT_TRUE(PERSISTENCE::instance);
    EXPECT_TRUE(PERSISTENCE::instance->LoadingCurtain);
    EXPECT_TRUE(PERSISTENCE::instance->CDButton);
    EXPECT_EQ(PERSISTENCE::instance->PropsParent.get(), &PERSIST_PROPS::instance->gameObject());
    // The characters and props of the house came with the map and outlive it.
    for (auto* d : dolls()) EXPECT_TRUE(d->gameObject().isPersistent()) << d->gameObject().path();
    for (auto* p : props()) EXPECT_TRUE(p->gameObject().isPersistent()) << p->gameObject().path();
}

TEST_F(SamplerGame, SixCharactersOfAllFourSpeciesEachAWholeCharacter) {
    auto all = dolls();
    ASSERT_EQ(all.size(), 6u);
    std::set<int> species, ids;
    for (auto* d : all) {
        species.insert(int(d->thisDoll));
        ids.insert(d->dollID);
        engine::GameObject& o = d->gameObject();
        SCOPED_TRACE(o.path());
        EXPECT_EQ(o.layer(), 12);
        EXPECT_TRUE(d->myBody && d->myHead && d->myFace && d->mySortingGroup && d->myRigidbody2D);
        EXPECT_TRUE(d->myCDSlot_Component && d->myCDTab_Component);
        EXPECT_TRUE(d->myPropMask && d->myDollMask && d->Sparkles && d->dollsArse && d->myFeet);
        EXPECT_EQ(d->myPropMask->gameObject().tag(), "PropMask");
        EXPECT_EQ(d->myDollMask->gameObject().tag(), "DollMask");
        EXPECT_EQ(d->myBody->gameObject().tag(), "DollBody");
        EXPECT_EQ(d->myHead->gameObject().tag(), "DollHead");
        EXPECT_EQ(d->myFace->gameObject().tag(), "DollFace");
        EXPECT_TRUE(d->myFeet->getComponent<Doll_Foot>());
        for (auto* arm : {d->myLeftArm.get(), d->myRightArm.get()}) {
            ASSERT_TRUE(arm);
            EXPECT_EQ(arm->layer(), 15);
            EXPECT_EQ(arm->tag(), "DollArm");
            EXPECT_TRUE(arm->getComponent<Doll_Arm>());
            // A paw's grandparent is the character and its parent carries a draw group.
            EXPECT_EQ(arm->parent()->parent(), &o);
            EXPECT_TRUE(arm->parent()->getComponent<engine::SortingGroup>());
        }
    }
    EXPECT_EQ(species.size(), 4u);
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // dollID is the index in the character list.
    auto& list = PERSIST_DOLLS::instance->allDolls;
    ASSERT_EQ(list.size(), 6u);
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i]->getComponent<Doll_Controller>()->dollID, int(i));
}

TEST_F(SamplerGame, HeadsBlinkAndNodOnTheirTriggers) {
    for (auto* d : dolls()) {
        SCOPED_TRACE(d->gameObject().path());
        auto* animator = d->myHead->gameObject().getComponent<engine::Animator>();
        ASSERT_TRUE(animator);
        auto* face = d->myHead->leftEye.get(); // both eyes blink together
        ASSERT_TRUE(face);
        std::string open = face->sprite.path();
        EXPECT_NE(open.find("eye_open"), std::string::npos);
        animator->setTrigger("Blink");
        game->frame(1.0 / 60.0);
        EXPECT_NE(face->sprite.path().find("eye_closed"), std::string::npos);
        run(0.4);
        EXPECT_EQ(face->sprite.path(), open);
        animator->setTrigger("Yummy");
        run(0.1);
        EXPECT_GT(d->myHead->gameObject().localScale().x, 1.0f);
        run(0.6);
        EXPECT_FLOAT_EQ(d->myHead->gameObject().localScale().x, 1.0f);
        EXPECT_EQ(face->sprite.path(), open);
    }
    EXPECT_FALSE(engine::Log::contains("Animator"));
}

TEST_F(SamplerGame, EverythingHasLandedWhereItStands) {
    for (auto* d : dolls()) {
        SCOPED_TRACE(d->gameObject().path());
        EXPECT_TRUE(d->collidingWithFloor);
        EXPECT_TRUE(kinematic(*d));
        std::string layer = layerOf(*d);
        EXPECT_EQ(layer.rfind("Floor", 0), 0u) << layer;
        EXPECT_NEAR(d->gameObject().position().y, d->floorVector.y + 0.9f, 1e-3);
    }
    auto all = props();
    EXPECT_GE(all.size(), 40u);
    EXPECT_EQ(PERSIST_PROPS::instance->allProps.size(), all.size());
    std::set<std::string> layers;
    for (auto* p : all) {
        SCOPED_TRACE(p->gameObject().path());
        if (p->propIsOnLevel != 1) { // another level's: hidden here until that level is visited
            EXPECT_EQ(p->gameObject().localScale(), engine::Vec3(0.0f));
            continue;
        }
        EXPECT_TRUE(p->collidingWithFloor);
        EXPECT_TRUE(kinematic(*p));
        std::string layer = layerOf(*p);
        layers.insert(layer);
        EXPECT_NE(layer, "Floor27");   // the layer of a falling prop
        EXPECT_NEAR(p->gameObject().position().y, p->floorVector.y + p->floorOffset, 1e-3);
    }
    // Props stand on floors of all three storeys, on furniture and on both kinds of shelf.
    for (const char* l : {"Floor12", "Floor13", "Floor05", "Floor06", "Floor02", "Floor03", "Shelves", "Shelves00"})
        EXPECT_TRUE(layers.count(l)) << l;
    EXPECT_FALSE(engine::Log::contains("Switch error"));
}

// A prop that starts inside a character's "Doll" or "PropMask" area would be
// refused its landing once the hand-off rules read those areas.
TEST_F(SamplerGame, NoPropStartsInsideACharacter) {
    struct Box {
        engine::Vec2 lo, hi;
    };
    auto boxOf = [](const engine::GameObject& o, engine::Vec2 size, engine::Vec2 offset) {
        engine::Vec3 p = o.position(), s = o.lossyScale();
        engine::Vec2 c(p.x + offset.x * s.x, p.y + offset.y * s.y), h(size.x * std::abs(s.x) / 2, size.y * std::abs(s.y) / 2);
        return Box{c - h, c + h};
    };
    std::vector<std::pair<std::string, Box>> areas;
    for (auto* d : dolls()) {
        for (auto* c : d->gameObject().getComponentsInChildren<engine::BoxCollider2D>())
            if (c->gameObject().tag() == "Doll")
                areas.push_back({d->gameObject().name(), boxOf(c->gameObject(), c->size, c->offset)});
        for (auto* c : d->gameObject().getComponentsInChildren<engine::CapsuleCollider2D>())
            if (c->gameObject().tag() == "PropMask")
                areas.push_back({d->gameObject().name(), boxOf(c->gameObject(), c->size, c->offset)});
    }
    ASSERT_EQ(areas.size(), 12u);
    for (auto* p : props()) {
        auto* c = p->gameObject().getComponent<engine::BoxCollider2D>();
        Box b = boxOf(p->gameObject(), c->size, c->offset);
        for (auto& [who, a] : areas)
            EXPECT_FALSE(b.lo.x < a.hi.x && a.lo.x < b.hi.x && b.lo.y < a.hi.y && a.lo.y < b.hi.y)
                << p->gameObject().name() << " starts inside " << who;
    }
}

TEST_F(SamplerGame, TheHouseHasEveryKindOfFloor) {
    std::set<int> numbers;
    bool dollsOnly = false, propsOnly = false, propFloorLayer = false;
    for (auto* f : game->findAll<ENV_FloorCollider>()) {
        numbers.insert(f->floorColliderLevel);
        dollsOnly |= f->collidesWith == ENV_FloorCollider::FloorCollidesWith::Doll;
        propsOnly |= f->collidesWith == ENV_FloorCollider::FloorCollidesWith::Prop;
        propFloorLayer |= f->gameObject().layer() == 9;
        EXPECT_TRUE(f->gameObject().getComponent<engine::BoxCollider2D>()) << f->gameObject().path();
    }
    for (int n : {0, -1}) EXPECT_TRUE(numbers.count(n)) << n;
    // The sampler's stairs stay inside their houses, so they take ordinary floor numbers: the
    // staircase numbers 51 to 56 belong to stairs that lead to another level.
    for (int n : {51, 52, 53, 54, 55, 56}) EXPECT_FALSE(numbers.count(n)) << n;
    EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [](int n) { return n >= 1 && n <= 7; }));
    EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [](int n) { return n > 7 && n <= 36; }));
    EXPECT_TRUE(dollsOnly);
    EXPECT_TRUE(propsOnly);
    EXPECT_TRUE(propFloorLayer);
    EXPECT_FALSE(game->findAll<ENV_FloorMask>().empty());
    ASSERT_TRUE(Camera_Controller::instance);
    auto& cam = *Camera_Controller::instance;
    ASSERT_TRUE(cam.leftScreenCollider && cam.rightScreenCollider && cam.CharacterDrawer && cam.myCD);
    EXPECT_EQ(cam.leftScreenCollider->gameObject().tag(), "LeftEdge");
    EXPECT_EQ(cam.rightScreenCollider->gameObject().tag(), "RightEdge");
    EXPECT_EQ(cam.leftScreenCollider->gameObject().parent(), &cam.gameObject());
    bool pan = false;
    for (auto* c : game->findAll<engine::BoxCollider2D>()) pan |= c->gameObject().layer() == 21;
    EXPECT_TRUE(pan);
}

TEST_F(SamplerGame, APropDroppedUpstairsFallsAndLandsOnTheTopFloor) {
    engine::GameObject* found = game->find("PERSIST_PROPS/apple");
    ASSERT_TRUE(found);
    Prop_Controller* apple = found->getComponent<Prop_Controller>();
    engine::Vec3 start = apple->gameObject().position();
    down(0, {start.x, start.y});
    EXPECT_TRUE(apple->isSelected);
    EXPECT_EQ(layerOf(*apple), "Selected");
    // Held one unit above the finger.
    move(0, {5.0f, 3.5f});
    move(0, {5.0f, 3.5f});
    EXPECT_NEAR(apple->gameObject().position().y, 4.5f, 1e-3);
    up(0, {5.0f, 3.5f});
    run(1.5);
    EXPECT_FALSE(apple->isSelected);
    EXPECT_TRUE(kinematic(*apple));
    EXPECT_EQ(layerOf(*apple), "Floor02");
    EXPECT_NEAR(apple->gameObject().position().x, 5.0f, 1e-3);
    EXPECT_NEAR(apple->gameObject().position().y, 2.6f + apple->floorOffset, 1e-3);
}

TEST_F(SamplerGame, ACharacterCarriedUpstairsLandsOnTheFirstFloor) {
    engine::GameObject* found = game->find("PERSIST_DOLLS/Pip");
    ASSERT_TRUE(found);
    Doll_Controller* pip = found->getComponent<Doll_Controller>();
    engine::Vec3 start = pip->gameObject().position();
    down(0, {start.x, start.y - 0.3f});
    EXPECT_TRUE(pip->isSelected);
    move(0, {-8.0f, 0.5f});
    move(0, {-8.0f, 0.5f});
    up(0, {-8.0f, 0.5f});
    run(1.5);
    EXPECT_TRUE(kinematic(*pip));
    EXPECT_EQ(layerOf(*pip), "Floor05");
    EXPECT_NEAR(pip->gameObject().position().x, -8.0f, 1e-3);
    EXPECT_NEAR(pip->gameObject().position().y, -1.9f + 0.9f, 1e-3);
}

// Where a drop ends up: characters land on stairs, go to sleep in beds and
// fall past shelves and props-only furniture; props land on shelves but fall
// through beds.
struct Drop {
    const char* what;
    engine::Vec2 release;  // where the dragged object is let go
    const char* layer;     // the draw layer it lands in
    float landedY;         // NAN: any step of the staircase
};

TEST_F(SamplerGame, DropsLandOnTheSurfacesMeantForThem) {
    const Drop drops[] = {
        {"PERSIST_DOLLS/Pip", {-2.0f, -2.2f}, "Floor07", NAN},                  // onto the stairs
        {"PERSIST_DOLLS/Pip", {9.2f, 0.3f}, "HiddenDoll", NAN},                 // into the bed, asleep
        {"PERSIST_DOLLS/Pip", {-10.2f, -2.5f}, "Floor12", -6.4f + 0.9f},        // past a shelf and the counter
        {"PERSIST_PROPS/apple", {9.4f, 0.3f}, "Floor05", NAN},                  // through the bed
        {"PERSIST_PROPS/apple", {-10.55f, -3.0f}, "Shelves", -6.4f + 2.72f},    // onto the kitchen shelf
        {"PERSIST_PROPS/apple", {5.0f, -4.6f}, "Shelves00", -6.4f + 1.4f},      // into the bookcase
    };
    // Found once: a picked character leaves its list's object for the top of the scene.
    std::map<std::string, engine::GameObject*> objects;
    for (const Drop& d : drops) objects[d.what] = game->find(d.what);
    for (const Drop& d : drops) {
        SCOPED_TRACE(std::string(d.what) + " to " + d.layer);
        engine::GameObject* o = objects[d.what];
        ASSERT_TRUE(o);
        auto* doll = o->getComponent<Doll_Controller>();
        auto* prop = o->getComponent<Prop_Controller>();
        engine::Vec3 at = o->position();
        // A character keeps its grip point under the finger; a prop hangs one unit above it.
        engine::Vec2 grip = doll ? engine::Vec2(at.x, at.y - 0.3f) : engine::Vec2(at.x, at.y);
        engine::Vec2 offset = doll ? engine::Vec2(0.0f, -0.3f) : engine::Vec2(0.0f, -1.0f);
        down(0, grip);
        move(0, d.release + offset);
        move(0, d.release + offset);
        up(0, d.release + offset);
        run(1.5);
        EXPECT_EQ(layerOf(*o), d.layer);
        EXPECT_TRUE(kinematic(*o));
        if (doll && std::string(d.layer) == "HiddenDoll") {
            EXPECT_TRUE(doll->dollIsSleeping);
            EXPECT_TRUE(doll->OnBed);
            continue; // it lies where the bed puts its sleeper
        }
        EXPECT_NEAR(o->position().x, d.release.x, 1e-3);
        float expected = d.landedY;
        if (prop && !std::isnan(expected)) expected += prop->floorOffset;
        if (prop && std::isnan(expected)) expected = prop->floorVector.y + prop->floorOffset;
        if (!std::isnan(expected)) { EXPECT_NEAR(o->position().y, expected, 1e-3); }
        if (doll && std::isnan(d.landedY)) {
            EXPECT_FALSE(doll->isOnStaircase) << "stairs inside the house carry no one to the next level";
            EXPECT_NEAR(o->position().y, doll->floorVector.y + 0.9f, 1e-3);
        }
    }
    EXPECT_FALSE(engine::Log::contains("Switch error"));
}

TEST_F(SamplerGame, DraggingTheBackgroundPansTheCamera) {
    engine::GameObject& cam = Camera_Controller::instance->gameObject();
    ASSERT_NEAR(cam.position().x, 0.0f, 1e-3);
    // The finger moves across the screen; the world point it began on stays under it.
    engine::Vec2 from = screenOf({0.0f, 0.0f}), to = screenOf({-4.0f, 0.0f});
    for (auto [action, at] : {std::pair{engine::PointerAction::Down, from}, {engine::PointerAction::Move, (from + to) * 0.5f},
                              {engine::PointerAction::Move, to}, {engine::PointerAction::Up, to}}) {
        engine::Input::pushEvent({action, engine::PointerKey::touch(0), at});
        game->frame(1.0 / 60.0);
    }
    EXPECT_NEAR(cam.position().x, 4.0f, 1e-3);
    // Far past the limit the camera stops at it (16:9 narrows the 4:3 limits by 3).
    from = screenOf({0.0f, 0.0f});
    to = from - engine::Vec2(2000.0f, 0.0f);
    for (auto [action, at] : {std::pair{engine::PointerAction::Down, from}, {engine::PointerAction::Move, to},
                              {engine::PointerAction::Up, to}}) {
        engine::Input::pushEvent({action, engine::PointerKey::touch(0), at});
        game->frame(1.0 / 60.0);
    }
    EXPECT_NEAR(cam.position().x, 7.0f, 1e-3);
    EXPECT_FLOAT_EQ(cam.position().z, -100.0f);
}

TEST_F(SamplerGame, APropHeldAtTheRightEdgePushesTheCameraToItsLimit) {
    engine::GameObject* found = game->find("PERSIST_PROPS/teddy");
    ASSERT_TRUE(found);
    Prop_Controller* teddy = found->getComponent<Prop_Controller>();
    engine::GameObject& cam = Camera_Controller::instance->gameObject();
    engine::Vec3 start = teddy->gameObject().position();
    engine::Vec2 grip = screenOf({start.x, start.y}), edge = screenOf({11.5f, -3.0f});
    engine::Input::pushEvent({engine::PointerAction::Down, engine::PointerKey::touch(0), grip});
    game->frame(1.0 / 60.0);
    engine::Input::pushEvent({engine::PointerAction::Move, engine::PointerKey::touch(0), edge});
    game->frame(1.0 / 60.0);
    run(0.5);
    float partWay = cam.position().x;
    EXPECT_GT(partWay, 1.0f);
    run(2.0);
    // 16:9 narrows the 4:3 limit 10 by 3; the test comes before the step, so one step may go past.
    EXPECT_GE(cam.position().x, 7.0f - 1e-3);
    EXPECT_LE(cam.position().x, 7.1f + 1e-3);
    engine::Input::pushEvent({engine::PointerAction::Up, engine::PointerKey::touch(0), edge});
    game->frame(1.0 / 60.0);
    run(1.5);
    // Let go over the garden: it falls onto the grass.
    EXPECT_GT(teddy->gameObject().position().x, 12.3f);
    EXPECT_EQ(layerOf(*teddy), "Floor08");
    EXPECT_TRUE(kinematic(*teddy));
}

TEST_F(SamplerGame, GoingToTheMapAndBackKeepsOneOfEverything) {
    size_t propCount = props().size();
    ASSERT_TRUE(game->loadSceneNow(0));
    run(0.2);
    ASSERT_TRUE(game->loadSceneNow(1));
    run(0.5);
    EXPECT_EQ(dolls().size(), 6u);
    EXPECT_EQ(props().size(), propCount);
    EXPECT_EQ(game->findAll<Camera_Controller>().size(), 1u);
    EXPECT_EQ(game->findAll<PERSISTENCE>().size(), 1u);
}

// Found by the soak: a child drops a toy in mid-air and at once presses the map
// button. The toy, still falling when the map opens, must not fall out of the
// world: it lands on the map's ground line, which is the house's, and stands
// there when the house is visited again.
TEST_F(SamplerGame, AToyStillFallingWhenTheMapOpensIsNotLost) {
    engine::GameObject* apple = game->find("PERSIST_PROPS/apple");
    ASSERT_TRUE(apple);
    engine::Vec3 a = apple->position();
    down(0, {a.x, a.y});
    move(0, {2.0f, 4.0f});
    up(0, {2.0f, 4.0f});
    ASSERT_TRUE(engine::callOperation(*game->find("Main Camera/MapButton"), "LoadMap"));
    run(3.0);
    ASSERT_EQ(game->activeSceneIndex(), 0);
    EXPECT_GT(apple->position().y, -7.0f) << "the apple fell out of the world";
    EXPECT_TRUE(kinematic(*apple));
    ASSERT_TRUE(game->loadSceneNow(1));
    run(0.5);
    EXPECT_NEAR(apple->position().y, -6.4f + apple->getComponent<Prop_Controller>()->floorOffset, 0.05f);
}

} // namespace
