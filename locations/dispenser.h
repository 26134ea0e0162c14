#pragma once
// Dispenser: what every location's dispenser shares (costume racks, the
// washing machine's clean load, the vending machine, backpack and luggage
// belts, shopping bags, food and flight tickets). A generator operation
// creates a small batch of new props from templates; the copies are ordinary
// props handed to the run-long prop list (PERSIST_PROPS.allProps) and made
// children of propsParent keeping their world position, so they persist like
// every other prop. The dispenser keeps its last batch only and never takes a
// prop back: every press adds props to the level.
//
// RecentPickDispenser adds the recent-pick history LastFiveCostumes (keys 1
// to 5, key 1 the newest pick, every entry 1000 at creation, shared by all
// lists of one component). A draw takes an index from 0 up to but not
// including N - 1 (the last template of a list is never drawn) and draws
// again until the index is none of the five, then enters it as the newest.
// The history belongs to the component: the next visit to the level starts
// afresh.
//
// Bad content, decided for the player and the content author:
// - A list of N templates needs N >= 7 (six drawable indices against five
//   barred ones). A shorter list still dispenses: only the newest N - 2
//   entries of the history bar a draw, so there is always a free index and
//   picks may repeat sooner; the first such draw of each list writes
//   "Problem inside <class> > <generator>: <list> holds N templates, fewer
//   than 7: picks may repeat". A list with fewer than 2 templates has nothing
//   drawable: the generator logs that and creates and plays nothing.
// - Fewer live position markers than the batch needs: the generator logs the
//   marker list and creates and plays nothing (no draw either, so the
//   history is not spent on props that never appeared).
// - An empty template entry at a picked index: that copy is skipped with a
//   log line, the rest of the batch is created.
// - No PERSIST_PROPS or no propsParent: the copies are created but logged as
//   not outliving the level.
//
// Level 5 keeps its own props in its own scene: a copy whose template gives
// it propIsOnLevel 5 (the party food, pets and pet food made there) is
// neither listed nor moved under propsParent. It stays at the top of the
// scene, lands there like the level's other props and goes with the scene.
// Listed, it would be hidden at every visit to level 5 and left alone
// (shown, wherever it lay) on every other level.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/type_info.h"
#include "engine/core/types.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

class Dispenser : public engine::Component {
    DH_COMPONENT(Dispenser, engine::Component)
  public:
    /// The common parent of all props; copied from PERSISTENCE.PropsParent on the first frame.
    engine::Ref<engine::GameObject> propsParent;
    /// Played at each batch, after the particle effect.
    engine::Ref<engine::AudioSource> mySE;

    void onFirstFrame() override;
    static void describe(engine::Describe<Dispenser>& d);

  protected:
    /// A copy of `tpl` at world position `at` with no rotation, or at the
    /// template's own position and rotation when `at` is null. Not yet listed
    /// or parented. Null (with a log line) for an empty template.
    engine::GameObject* create(const engine::TemplateRef& tpl, const engine::Vec3* at, const std::string& generator);
    /// Appends `copy` to PERSIST_PROPS.allProps and parents it under propsParent,
    /// unless it is a prop of level 5, which stays in the scene.
    void handOver(engine::GameObject* copy, const std::string& generator);
    /// A copy that is a prop of level 5, the level that keeps its own props.
    static bool staysInScene(const engine::GameObject& copy);
    /// Plays `effect` (when set), then mySE.
    void playBatchEffects(engine::Ref<engine::ParticleSystem>& effect);
    /// Creates every template of `list` in order at its own place, handing each
    /// over right after it is made, then plays the effects (food, tickets).
    void dispenseWholeList(const std::vector<engine::TemplateRef>& list, engine::Ref<engine::ParticleSystem>& effect,
                           const std::string& generator);
    /// The world positions of markers `first` .. `first + count - 1`; empty
    /// (with a log line naming `listName`) when any of them is missing.
    std::vector<engine::Vec3> markerPositions(const std::vector<engine::Ref<engine::GameObject>>& markers,
                                              std::size_t first, std::size_t count, const std::string& listName,
                                              const std::string& generator);
    void problem(const std::string& generator, const std::string& what) const;
    /// Logs once per component that its props will not persist (no prop list or no propsParent).
    void warnIfHomeless(const std::string& generator);

  private:
    bool warnedNoList_ = false;
};

class RecentPickDispenser : public Dispenser {
    DH_COMPONENT(RecentPickDispenser, Dispenser)
  public:
    /// The recent picks: key 1 the newest, key 5 the oldest; 1000 is never an index.
    std::map<int, int> LastFiveCostumes{{1, 1000}, {2, 1000}, {3, 1000}, {4, 1000}, {5, 1000}};

    static void describe(engine::Describe<RecentPickDispenser>&) {}

  protected:
    /// One draw per entry of `picks` from a list of `listSize` templates, each
    /// entered in the history before the next; false (picks untouched) when the
    /// list has nothing drawable.
    bool drawPicks(std::size_t listSize, const std::vector<int*>& picks, const std::string& listName);
    /// A whole batch: markers checked, picks drawn, one copy of list[pick k] at
    /// marker first + k remembered in batch[k], all listed in batch order, all
    /// parented, then the effects. `select` runs the member's select routine.
    template <class Select>
    void dispenseBatch(const std::string& generator, const std::vector<engine::TemplateRef>& list,
                       const std::string& listName, const std::vector<engine::Ref<engine::GameObject>>& markers,
                       const std::string& markersName, std::size_t firstMarker, const std::vector<int*>& picks,
                       const std::vector<engine::Ref<engine::GameObject>*>& batch,
                       engine::Ref<engine::ParticleSystem>& effect, Select select) {
        const std::vector<engine::Vec3> at = markerPositions(markers, firstMarker, picks.size(), markersName, generator);
        generator_ = generator;
        const bool ok = !at.empty() && drawable(list.size(), listName);
        if (ok) select();
        generator_.clear();
        if (!ok) return;
        createBatch(generator, list, listName, at, picks, batch, effect);
    }

  private:
    bool drawable(std::size_t listSize, const std::string& listName);
    int drawOne(int listSize);
    void createBatch(const std::string& generator, const std::vector<engine::TemplateRef>& list,
                     const std::string& listName, const std::vector<engine::Vec3>& at, const std::vector<int*>& picks,
                     const std::vector<engine::Ref<engine::GameObject>*>& batch,
                     engine::Ref<engine::ParticleSystem>& effect);
    std::vector<std::string> warnedShort_;
    std::string generator_; ///< the generator running, named in the log lines of its draws
};
