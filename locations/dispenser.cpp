/*
 * Turns templates into scene props and hands them to the run-long prop list under a common parent.
 * A whole-list dispense creates and hands over one template at a time. A recent-pick batch instead
 * resolves its markers first, then draws indices, then creates all copies before listing and
 * parenting them. The draws share one history per component, so picks from one list also bar the
 * same index in another. Failures are logged through one helper that names the class and the
 * generator.
 */
#include "locations/dispenser.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "props/prop_controller.h"
#include "props/recent_picks.h"
#include "state/persist_props.h"
#include "state/persistence.h"
#include "state/scene_levels.h"

#include <algorithm>
#include <array>

namespace {
constexpr int kHistory = 5;     ///< entries of LastFiveCostumes
constexpr int kFullList = 7;    ///< the shortest list whose draws can always avoid the whole history
} // namespace

void Dispenser::onFirstFrame() {
    // Without a registry, propsParent keeps whatever value it already had.
    if (PERSISTENCE::instance) propsParent = PERSISTENCE::instance->PropsParent;
}

void Dispenser::problem(const std::string& generator, const std::string& what) const {
    engine::log(std::string("Problem inside ") + typeInfo().name + " > " + generator + ": " + what);
}

engine::GameObject* Dispenser::create(const engine::TemplateRef& tpl, const engine::Vec3* at,
                                      const std::string& generator) {
    if (!tpl) {
        problem(generator, "an empty template entry, nothing created for it");
        return nullptr;
    }
    engine::Game* game = engine::Game::current();
    // Without a place, keeping the template's local transform at the top of
    // the scene puts the copy at the template's own position and rotation.
    return at ? game->instantiate(*tpl.target, *at, engine::Quat(1, 0, 0, 0)) : game->instantiate(tpl.target->root());
}

void Dispenser::warnIfHomeless(const std::string& generator) {
    PERSIST_PROPS* list = PERSIST_PROPS::instance.get();
    // One flag covers both causes, so only the first one met is logged. When both are missing, the
    // line names PERSIST_PROPS alone.
    if ((list && propsParent) || warnedNoList_) return;
    warnedNoList_ = true;
    problem(generator, std::string("no ") + (!list ? "PERSIST_PROPS" : "propsParent") +
                           ", its props will not outlive the level");
}

bool Dispenser::staysInScene(const engine::GameObject& copy) {
    // A copy without a Prop_Controller counts as an ordinary one and is handed over.
    const Prop_Controller* prop = copy.getComponent<Prop_Controller>();
    return prop && prop->propIsOnLevel == dollhouse::kLevelWithoutVisitors;
}

void Dispenser::handOver(engine::GameObject* copy, const std::string& generator) {
    // Accepts the null that create returns for an empty template, so callers can pass its result
    // straight in.
    if (!copy || staysInScene(*copy)) return;
    warnIfHomeless(generator);
    if (PERSIST_PROPS* list = PERSIST_PROPS::instance.get()) list->allProps.emplace_back(copy);
    if (engine::GameObject* parent = propsParent.get()) copy->setParent(parent, true);
}

void Dispenser::playBatchEffects(engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->play();
    if (mySE) mySE->play();
}

void Dispenser::dispenseWholeList(const std::vector<engine::TemplateRef>& list,
                                  engine::Ref<engine::ParticleSystem>& effect, const std::string& generator) {
    for (const engine::TemplateRef& tpl : list)
        handOver(create(tpl, nullptr, generator), generator);
    // Runs even when the list is empty or every entry was skipped.
    playBatchEffects(effect);
}

std::vector<engine::Vec3> Dispenser::markerPositions(const std::vector<engine::Ref<engine::GameObject>>& markers,
                                                     std::size_t first, std::size_t count,
                                                     const std::string& listName, const std::string& generator) {
    std::vector<engine::Vec3> at;
    // All or nothing: with four markers, first 2 and count 3, markers 2 and 3 resolve but 4 does
    // not, so the two positions found are dropped. The number logged is the index in the whole
    // marker list, not in the batch.
    for (std::size_t k = first; k < first + count; ++k) {
        engine::GameObject* marker = k < markers.size() ? markers[k].get() : nullptr;
        if (!marker) {
            problem(generator, listName + " has no position marker " + std::to_string(k) + ", nothing dispensed");
            return {};
        }
        at.push_back(marker->position());
    }
    return at;
}

void Dispenser::describe(engine::Describe<Dispenser>& d) {
    d.field("propsParent", &Dispenser::propsParent);
    d.field("mySE", &Dispenser::mySE);
}

// Runs twice for a batch whose select routine calls drawPicks, which is why the short-list warning
// is remembered by list name.
bool RecentPickDispenser::drawable(std::size_t listSize, const std::string& listName) {
    if (listSize < 2) {
        problem(generator_.empty() ? "draw" : generator_,
                listName + " holds " + std::to_string(listSize) + " templates and none can be drawn, nothing dispensed");
        return false;
    }
    if (listSize < kFullList && std::find(warnedShort_.begin(), warnedShort_.end(), listName) == warnedShort_.end()) {
        warnedShort_.push_back(listName);
        problem(generator_.empty() ? "draw" : generator_,
                listName + " holds " + std::to_string(listSize) + " templates, fewer than 7: picks may repeat");
    }
    return true;
}

// The number of barred picks shrinks with the list. With 4 templates the indices are 0 to 2 and
// min(5, 2) bars two, leaving one free; with 2 templates nothing is barred and only index 0
// remains.
int RecentPickDispenser::drawOne(int listSize) {
    // The history stays keyed 1 (newest) to 5 for scenes and dumps; the draw
    // works on it newest first.
    std::array<int, kHistory> history{};
    for (int key = 1; key <= kHistory; ++key) history[key - 1] = LastFiveCostumes[key];
    // A short list bars only as many recent picks as still leave one index free.
    const int index = drawRecentPick(listSize, history, std::min(kHistory, listSize - 2));
    // Copied back at once so that the next draw of the same batch already sees this pick.
    for (int key = 1; key <= kHistory; ++key) LastFiveCostumes[key] = history[key - 1];
    return index;
}

bool RecentPickDispenser::drawPicks(std::size_t listSize, const std::vector<int*>& picks, const std::string& listName) {
    if (!drawable(listSize, listName)) return false;
    for (int* pick : picks)
        *pick = drawOne(static_cast<int>(listSize));
    return true;
}

// Reads the picks through the same pointers the select routine wrote to. `at` and `batch` need an
// entry for each pick; dispenseBatch requests exactly that many positions.
void RecentPickDispenser::createBatch(const std::string& generator, const std::vector<engine::TemplateRef>& list,
                                      const std::string& listName, const std::vector<engine::Vec3>& at,
                                      const std::vector<int*>& picks,
                                      const std::vector<engine::Ref<engine::GameObject>*>& batch,
                                      engine::Ref<engine::ParticleSystem>& effect) {
    std::vector<engine::GameObject*> copies;
    for (std::size_t k = 0; k < picks.size(); ++k) {
        const int index = *picks[k];
        // Stays null for an index outside the list or an empty template. The batch slot is
        // overwritten either way, so it cannot keep a copy from an earlier press.
        engine::GameObject* copy = nullptr;
        if (index >= 0 && static_cast<std::size_t>(index) < list.size())
            copy = create(list[index], &at[k], generator + " (" + listName + " " + std::to_string(index) + ")");
        *batch[k] = copy;
        copies.push_back(copy);
    }
    // Only the hand-over skips level 5 copies; their batch slots still refer to them.
    std::erase_if(copies, [](const engine::GameObject* copy) { return !copy || staysInScene(*copy); });
    for (engine::GameObject* copy : copies)
        if (PERSIST_PROPS* props = PERSIST_PROPS::instance.get()) props->allProps.emplace_back(copy);
    for (engine::GameObject* copy : copies)
        if (engine::GameObject* parent = propsParent.get()) copy->setParent(parent, true);
    // Checked after the filter, so a batch made only of level 5 copies logs nothing.
    if (!copies.empty()) warnIfHomeless(generator);
    playBatchEffects(effect);
}
