/*
 * Creates pets and ponies, one per call. The two pet controllers walk their lists in order:
 * nextMarker corrects the counter and finds the marker, then createPet uses that counter as an
 * index and advances it, so the calls must come in that order. The pony controller draws at random
 * instead and remembers its last two picks. Effects and sounds come last, after the checks that
 * can end a call early.
 */
#include "locations/pet_generators.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/particles/particle_system.h"

// ---- Pet lines ----

engine::GameObject* PetGenerator::nextMarker(const std::vector<engine::TemplateRef>& pets,
                                             const std::vector<engine::Ref<engine::GameObject>>& markers,
                                             int& counter, const std::string& petsName, const std::string& generator) {
    if (pets.empty()) {
        problem(generator, petsName + " holds no pets, nothing created");
        return nullptr;
    }
    // With 3 pets, a counter of 5 or -1 becomes 0, while 0 to 2 pass unchanged. The caller's own
    // counter is corrected, which lets createPet index the list without a check.
    if (counter < 0 || counter >= static_cast<int>(pets.size())) counter = 0;
    // There may be fewer markers than pets: with 3 pets and 2 markers, counter 2 gives null here
    // instead of reading past the end, and the counter stays at 2.
    engine::GameObject* marker = counter < static_cast<int>(markers.size()) ? markers[counter].get() : nullptr;
    if (!marker) problem(generator, "no position marker " + std::to_string(counter) + " for " + petsName +
                                        ", nothing created");
    return marker;
}

engine::GameObject* PetGenerator::createPet(const std::vector<engine::TemplateRef>& pets, engine::GameObject& marker,
                                            int& counter, const std::string& generator) {
    const engine::Vec3 at = marker.position();
    engine::GameObject* pet = create(pets[counter], &at, generator);
    handOverCreated(pet, generator);
    // Advances even when no pet came out of create, so one bad template does not hold up the line.
    // With 3 pets the counter runs 0, 1, 2, 0.
    counter = counter < static_cast<int>(pets.size()) - 1 ? counter + 1 : 0;
    return pet;
}

// ---- ISLAND ----

void ISLAND_PetController::onFirstFrame() {
    ContentGenerator::onFirstFrame();
    petCounter01 = 0;
    petCounter02 = 0;
}

void ISLAND_PetController::generate(const std::vector<engine::TemplateRef>& pets,
                                    const std::vector<engine::Ref<engine::GameObject>>& markers, int& counter,
                                    bool withFood, const std::vector<engine::TemplateRef>& food,
                                    const std::string& petsName, const std::string& generator) {
    engine::GameObject* marker = nextMarker(pets, markers, counter, petsName, generator);
    // Leaving before the food is created keeps a failed call from laying food without a pet.
    if (!marker) return;
    if (withFood) createEach(food, generator);
    newPet = createPet(pets, *marker, counter, generator);
    // Goes through the marker's direct children in order and stops at the first with an effect in
    // it; an effect on the marker itself is not considered.
    for (engine::GameObject* child : marker->children())
        if (engine::ParticleSystem* effect = child->getComponentInChildren<engine::ParticleSystem>(true)) {
            effect->play();
            break;
        }
    if (mySE) mySE->play();
}

void ISLAND_PetController::GeneratePet01() {
    generate(PetsList01, PetPositions01, petCounter01, pet01includesFood, PetFood01, "PetsList01", "GeneratePet01");
}

void ISLAND_PetController::GeneratePet02() {
    generate(PetsList02, PetPositions02, petCounter02, pet02includesFood, PetFood02, "PetsList02", "GeneratePet02");
}

void ISLAND_PetController::describe(engine::Describe<ISLAND_PetController>& d) {
    using C = ISLAND_PetController;
    d.field("PetsList01", &C::PetsList01);
    d.field("PetsList02", &C::PetsList02);
    d.field("PetPositions01", &C::PetPositions01);
    d.field("PetPositions02", &C::PetPositions02);
    d.field("petCounter01", &C::petCounter01);
    d.field("petCounter02", &C::petCounter02);
    d.field("pet01includesFood", &C::pet01includesFood);
    d.field("pet02includesFood", &C::pet02includesFood);
    d.field("PetFood01", &C::PetFood01);
    d.field("PetFood02", &C::PetFood02);
    d.field("newPet", &C::newPet);
    d.op("GeneratePet01", &C::GeneratePet01);
    d.op("GeneratePet02", &C::GeneratePet02);
}

// ---- Town ----

void Town_PetController::onFirstFrame() {
    ContentGenerator::onFirstFrame();
    petCounter = 0;
}

void Town_PetController::GeneratePet() {
    engine::GameObject* marker = nextMarker(Pets, PetPositions, petCounter, "Pets", "GeneratePet");
    if (!marker) return;
    createEach(PetFood, "GeneratePet");
    newPet = createPet(Pets, *marker, petCounter, "GeneratePet");
    play(PEShop);
    if (mySE) mySE->play();
}

void Town_PetController::describe(engine::Describe<Town_PetController>& d) {
    using C = Town_PetController;
    d.field("Pets", &C::Pets);
    d.field("PetPositions", &C::PetPositions);
    d.field("petCounter", &C::petCounter);
    d.field("PetFood", &C::PetFood);
    d.field("PEShop", &C::PEShop);
    d.field("newPet", &C::newPet);
    d.op("GeneratePet", &C::GeneratePet);
}

// ---- Farm ponies ----

void FARM_PonyController::GeneratePony() {
    const int n = static_cast<int>(PonyList.size());
    // The draw leaves out index n - 1, so a single pony would leave nothing to draw; with two,
    // index 0 is the sole outcome.
    if (n < 2) {
        problem("GeneratePony", "PonyList holds " + std::to_string(n) + " ponies and none can be drawn, nothing created");
        return;
    }
    int index = engine::randomRange(0, n - 1);
    // With 5 ponies the draw gives 0 to 3, so barring two picks still leaves two and the loop can
    // end. With 3 ponies it gives 0 or 1, and barring both would loop forever.
    if (n > 4)
        while (index == LastTwoPonies[1] || index == LastTwoPonies[2])
            index = engine::randomRange(0, n - 1);
    // The older slot is filled first, or the previous pick would be lost: history 3, 1 with a new
    // pick of 0 becomes 0, 3. A pick counts even if its pony then cannot be created.
    LastTwoPonies[2] = LastTwoPonies[1];
    LastTwoPonies[1] = index;
    randomInt = index;
    if (!createAtMarker(PonyList[randomInt], ponyPosition, "ponyPosition", "GeneratePony")) return;
    play(myPE);
    if (mySE) mySE->play();
}

void FARM_PonyController::describe(engine::Describe<FARM_PonyController>& d) {
    d.field("PonyList", &FARM_PonyController::PonyList);
    d.field("ponyPosition", &FARM_PonyController::ponyPosition);
    d.field("myPE", &FARM_PonyController::myPE);
    d.field("randomInt", &FARM_PonyController::randomInt);
    d.op("GeneratePony", &FARM_PonyController::GeneratePony);
}
