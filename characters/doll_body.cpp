// Doll_Body: poses and outfits are built with the body parts; until then the
// pose call does nothing.
#include "characters/doll_body.h"

void Doll_Body::describe(engine::Describe<Doll_Body>& d) {
    d.field("isStandingOnFloor", &Doll_Body::isStandingOnFloor);
    d.field("floorYposition", &Doll_Body::floorYposition);
    d.field("myBodySpriteRenderer", &Doll_Body::myBodySpriteRenderer);
    d.field("currentOutfitIndex", &Doll_Body::currentOutfitIndex);
    d.op("DollHasBeenSeated", &Doll_Body::DollHasBeenSeated);
}

void Doll_Body::DollHasBeenSeated(bool) {}
