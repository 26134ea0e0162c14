/*
 * Toggles the six tabs of the character drawer and answers whether a world point lies over the
 * drawer. The toggle reads isOpen to choose a direction, passes the new visibility to showTabs,
 * then stores the new state. The creation and first-frame hooks change nothing in the scene; they
 * log content that would keep the drawer from working as expected. The first-frame check and the
 * point query share no data, but both recognise the drawer's area by the same tag.
 */
#include "input/character_drawer.h"

#include "characters/ui_character_drawer.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <string>
#include <vector>

void Character_Drawer::describe(engine::Describe<Character_Drawer>& d) {
    using C = Character_Drawer;
    d.field("isOpen", &C::isOpen);
    d.field("Tab01", &C::Tab01);
    d.field("Tab02", &C::Tab02);
    d.field("Tab03", &C::Tab03);
    d.field("Tab04", &C::Tab04);
    d.field("Tab05", &C::Tab05);
    d.field("Tab06", &C::Tab06);
    d.field("TabCollider01", &C::TabCollider01);
    d.field("TabCollider02", &C::TabCollider02);
    d.field("TabCollider03", &C::TabCollider03);
    d.field("TabCollider04", &C::TabCollider04);
    d.field("TabCollider05", &C::TabCollider05);
    d.field("TabCollider06", &C::TabCollider06);
    d.op("ActivateCharacterDrawer", &C::ActivateCharacterDrawer);
}

void Character_Drawer::onCreate() {
    // Content checks: an unset tab stays hidden, and opening needs the first tab's component to show tab 1.
    const engine::Ref<engine::SpriteRenderer>* tabs[] = {&Tab01, &Tab02, &Tab03, &Tab04, &Tab05, &Tab06};
    const engine::Ref<engine::BoxCollider2D>* colliders[] = {&TabCollider01, &TabCollider02, &TabCollider03,
                                                             &TabCollider04, &TabCollider05, &TabCollider06};
    for (int i = 0; i < 6; ++i) {
        // Builds the suffix used in the field names: i = 0 gives "01", i = 5 gives "06".
        const std::string n = "0" + std::to_string(i + 1);
        if (!*tabs[i]) engine::log("Character_Drawer on " + gameObject().path() + ": Tab" + n + " is not set");
        if (!*colliders[i])
            engine::log("Character_Drawer on " + gameObject().path() + ": TabCollider" + n + " is not set");
    }
    // Tab01 is tested first because the lookup goes through it; an unset one was already logged by
    // the loop.
    if (Tab01 && !Tab01->gameObject().getComponent<UI_CharacterDrawer_Tab>())
        engine::log("Character_Drawer on " + gameObject().path() + ": Tab01 (" + Tab01->gameObject().path() +
                    ") has no UI_CharacterDrawer_Tab");
}

void Character_Drawer::onFirstFrame() {
    struct Box {
        engine::Vec2 lo, hi;
    };
    std::vector<Box> triggers;
    for (auto* box : gameObject().getComponentsInChildren<engine::BoxCollider2D>()) {
        const engine::GameObject& o = box->gameObject();
        if (!o.compareTag("CharacterDrawer")) continue;
        const engine::Vec3 p = o.position();
        const engine::Vec3 scale = o.lossyScale();
        const engine::Vec2 s(std::fabs(scale.x), std::fabs(scale.y));
        const engine::Vec2 centre(p.x + box->offset->x * s.x, p.y + box->offset->y * s.y);
        // The absolute scale keeps half positive on a mirrored object, so lo stays below hi. With
        // size 4 and scale -2, half is 4 and the box spans 8 units.
        const engine::Vec2 half(box->size->x * s.x * 0.5f, box->size->y * s.y * 0.5f);
        triggers.push_back({centre - half, centre + half});
    }
    // Edges count as inside. With no tagged box the result is false, so every slot gets logged.
    auto inside = [&](engine::Vec2 q) {
        for (const Box& b : triggers)
            if (q.x >= b.lo.x && q.x <= b.hi.x && q.y >= b.lo.y && q.y <= b.hi.y) return true;
        return false;
    };
    for (auto* slot : gameObject().getComponentsInChildren<UI_CharacterDrawer_Slot>()) {
        const engine::Vec3 p = slot->gameObject().position();
        // Each place is tested separately: a slot at y = 2 is checked at 0.6 and at -11.
        if (inside({p.x, p.y - 1.4f}) && inside({p.x, p.y - 13.0f})) continue;
        engine::log("Character_Drawer on " + gameObject().path() + ": " + slot->gameObject().path() +
                    ": the drawer's box trigger tagged \"CharacterDrawer\" must hold the slot's shown and "
                    "hidden places (1.4 and 13 below it), or a stored character leaves its slot");
    }
}

// Leaves isOpen to the caller. Unset references are skipped, so one missing tab does not stop the
// others from switching.
void Character_Drawer::showTabs(bool shown) {
    for (auto* sprite : {&Tab01, &Tab02, &Tab03, &Tab04, &Tab05, &Tab06})
        if (engine::SpriteRenderer* s = sprite->get()) s->setEnabled(shown);
    for (auto* collider : {&TabCollider01, &TabCollider02, &TabCollider03, &TabCollider04, &TabCollider05,
                           &TabCollider06})
        if (engine::BoxCollider2D* c = collider->get()) c->setEnabled(shown);
}

// Nothing applies isOpen to the tabs at creation, so their initial enabled state has to agree with
// it.
void Character_Drawer::ActivateCharacterDrawer() {
    if (!isOpen) {
        // Without Tab01 or its tab component the drawer still opens, but no switch to tab 1 is
        // requested.
        if (engine::SpriteRenderer* first = Tab01.get())
            if (auto* tab = first->gameObject().getComponent<UI_CharacterDrawer_Tab>()) tab->OpenCD();
        showTabs(true);
        isOpen = true;
    } else {
        showTabs(false);
        isOpen = false;
    }
}

bool isOverCharacterDrawerArea(engine::Vec2 point) {
    // Goes through all the hits, not just the first, so a held object at the same point cannot
    // mask the drawer.
    for (const engine::PhysicsHit& hit : engine::Physics::collidersAt(point))
        if (hit.object && hit.object->compareTag("CharacterDrawer")) return true;
    return false;
}
