// Body parts, seats and drawer pieces the character core calls into. Their
// behaviour is built with their own subsystems; until then the calls do
// nothing, so a character can already be picked, dropped and landed.
#include "characters/doll_body.h"
#include "characters/doll_face.h"
#include "characters/doll_head.h"
#include "characters/env_bed.h"
#include "characters/env_seat.h"
#include "characters/halloween_laser_beam.h"
#include "characters/ui_character_drawer.h"

void Doll_Body::describe(engine::Describe<Doll_Body>& d) {
    d.field("isStandingOnFloor", &Doll_Body::isStandingOnFloor);
    d.field("floorYposition", &Doll_Body::floorYposition);
    d.field("myBodySpriteRenderer", &Doll_Body::myBodySpriteRenderer);
    d.field("currentOutfitIndex", &Doll_Body::currentOutfitIndex);
    d.op("DollHasBeenSeated", &Doll_Body::DollHasBeenSeated);
}

void Doll_Body::DollHasBeenSeated(bool) {}

void UI_CharacterDrawer_Slot::UpdateDollOccupancy(bool, int) {}
