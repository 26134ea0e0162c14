#pragma once
// ContentGenerator: what the baby, pet, pony and party controllers share on
// top of Dispenser (propsParent copied from the registry on the first frame,
// mySE, creating copies of templates and handing them to the run-long prop
// list under propsParent).
//
// A copy whose template carries a Doll_Controller is a character, not a
// prop: the town's babies and pets can be seated, put to bed and stored in
// the drawer like the family. Such a copy joins PERSIST_DOLLS.allDolls (its
// dollID is its index there), is marked persistent, takes the camera
// collider the other characters have, counts as put down in the active level,
// gets the first free home of the character drawer (tabs 1 to 6 in order,
// slots 1 to 6 within a tab) and falls to the floor below its marker. The
// template marks itself `isShopDoll` so that its creation does not complain
// about a home the template cannot name; the hand-over clears that mark once
// the home is given. With every home taken the character stays a shop
// character (it cannot be stored) and a log line says so.
#include "locations/dispenser.h"

#include <string>
#include <vector>

class ContentGenerator : public Dispenser {
    DH_COMPONENT(ContentGenerator, Dispenser)
  public:
    static void describe(engine::Describe<ContentGenerator>&) {}

  protected:
    /// A copy of `tpl` at `marker`'s world position with no rotation, handed
    /// over (prop or character); null with a log line when either is missing.
    engine::GameObject* createAtMarker(const engine::TemplateRef& tpl, const engine::Ref<engine::GameObject>& marker,
                                       const std::string& markerName, const std::string& generator);
    /// Every template of `list` at its own position, each handed over.
    void createEach(const std::vector<engine::TemplateRef>& list, const std::string& generator);
    /// A prop to PERSIST_PROPS under propsParent; a character as described above.
    void handOverCreated(engine::GameObject* copy, const std::string& generator);
    static void play(engine::Ref<engine::ParticleSystem>& effect);
};

/// The character hand-over on its own (see above); false when `copy` is not a character.
bool adoptGeneratedCharacter(engine::GameObject& copy);
