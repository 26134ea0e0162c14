#pragma once
// Pet and pony generators.
//
// - ISLAND_PetController: two pet lines. GeneratePet01 creates, when
//   pet01includesFood, every food template of PetFood01 at its own place,
//   then pet petCounter01 of PetsList01 at marker petCounter01 of
//   PetPositions01 (no rotation), kept in newPet; it plays the first particle
//   effect among that marker's children, advances the counter (back to 0
//   after the last pet) and plays mySE. GeneratePet02 is the same with the
//   02 fields. The counters restart at 0 with each load of the level.
// - Town_PetController.GeneratePet: food always, the pet as above from
//   Pets / PetPositions / petCounter, the counter advanced, PEShop, mySE.
// - FARM_PonyController.GeneratePony: an index drawn from 0 up to but not
//   including N - 1 (the last pony is never drawn); a list of more than four
//   ponies draws again while the index is either of LastTwoPonies; the
//   history shifts and randomInt keeps the pick; the pony is created at
//   ponyPosition, then myPE and mySE.
//
// Copies are handed over as content_generator.h says (props, or characters
// when the template is one). Bad content: an empty pet list, a missing
// marker for the pet's index, or a pony list of fewer than two logs
// "Problem inside <class> > <generator>: ..." and creates and plays nothing;
// a counter past the end of a shortened list starts the line again at 0.
#include "locations/content_generator.h"

#include <map>

/// What both pet controllers share: one line's next pet.
class PetGenerator : public ContentGenerator {
    DH_COMPONENT(PetGenerator, ContentGenerator)
  public:
    static void describe(engine::Describe<PetGenerator>&) {}

  protected:
    /// The marker of the line's next pet, or null (with a log line) when the
    /// line cannot make one; a counter past the end is set back to 0 first.
    engine::GameObject* nextMarker(const std::vector<engine::TemplateRef>& pets,
                                   const std::vector<engine::Ref<engine::GameObject>>& markers, int& counter,
                                   const std::string& petsName, const std::string& generator);
    /// Creates pet `counter` at `marker` and advances the counter; the pet or null.
    engine::GameObject* createPet(const std::vector<engine::TemplateRef>& pets, engine::GameObject& marker,
                                  int& counter, const std::string& generator);
};

class ISLAND_PetController : public PetGenerator {
    DH_COMPONENT(ISLAND_PetController, PetGenerator)
  public:
    std::vector<engine::TemplateRef> PetsList01, PetsList02;
    std::vector<engine::Ref<engine::GameObject>> PetPositions01, PetPositions02;
    int petCounter01 = 0, petCounter02 = 0;
    bool pet01includesFood = false, pet02includesFood = false;
    std::vector<engine::TemplateRef> PetFood01, PetFood02;
    engine::Ref<engine::GameObject> newPet; ///< the pet created last

    void GeneratePet01();
    void GeneratePet02();
    void onFirstFrame() override;
    static void describe(engine::Describe<ISLAND_PetController>& d);

  private:
    void generate(const std::vector<engine::TemplateRef>& pets, const std::vector<engine::Ref<engine::GameObject>>& markers,
                  int& counter, bool withFood, const std::vector<engine::TemplateRef>& food, const std::string& petsName,
                  const std::string& generator);
};

class Town_PetController : public PetGenerator {
    DH_COMPONENT(Town_PetController, PetGenerator)
  public:
    std::vector<engine::TemplateRef> Pets;
    std::vector<engine::Ref<engine::GameObject>> PetPositions;
    int petCounter = 0;
    std::vector<engine::TemplateRef> PetFood;
    engine::Ref<engine::ParticleSystem> PEShop;
    engine::Ref<engine::GameObject> newPet;

    void GeneratePet();
    void onFirstFrame() override;
    static void describe(engine::Describe<Town_PetController>& d);
};

class FARM_PonyController : public ContentGenerator {
    DH_COMPONENT(FARM_PonyController, ContentGenerator)
  public:
    std::vector<engine::TemplateRef> PonyList;
    engine::Ref<engine::GameObject> ponyPosition;
    engine::Ref<engine::ParticleSystem> myPE;
    int randomInt = 0; ///< the last pick
    /// The two latest picks, key 1 the newest; 1000 is never an index.
    std::map<int, int> LastTwoPonies{{1, 1000}, {2, 1000}};

    void GeneratePony();
    static void describe(engine::Describe<FARM_PonyController>& d);
};
