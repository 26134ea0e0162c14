#pragma once
// The runs of one launch of the game: one engine::Game per location entered,
// and the home screen's, of which one is shown at a time.
//
// A location entered for the first time gets a new run (its pack loaded, its
// map set up); entered again, its run is resumed as it was left: objects,
// registry, persistent lists, counters, events, time and timed sequences are
// all the run's own (engine/core/per_run.h), and stood still while it was set
// aside. The window, the display and the audio device stay the same; setting
// a run aside lifts its fingers, freezes its sounds and takes the window's
// drawing away from it.
//
// Game code asks for a switch with RunSet::requestHome() / requestEnter(pack)
// (the home button, the home screen's pictures); the switch happens once the
// frame that asked is over. In a launch without a home screen (`play PACK`,
// `run PACK`) there is no RunSet: homeAvailable() is false and the requests
// only log.
//
// Where a location's files are not at hand until asked for (the web page
// fetches each pack the first time it is entered), an entry gate says whether
// a run can be made yet. While the gate says Waiting the request stays, the
// shown run plays on, and the gate is asked again after every frame (or by
// enterRequested()); a newer request takes its place. Unavailable drops it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/game_host.h"

namespace engine {

class Game;

class RunSet final : public GameHost {
public:
    /// Makes a new run for a pack: a Game with the pack loaded and its first scene
    /// set up. Null when it cannot (the maker says why).
    using MakeRun = std::function<std::unique_ptr<Game>(const std::string& pack)>;
    /// Whether the files of a pack not yet entered are at hand (see the entry gate above).
    enum class Entry { Ready, Waiting, Unavailable };
    using EntryGate = std::function<Entry(const std::string& pack)>;

    /// `homePack` is the pack of the home screen, shown first by start().
    RunSet(MakeRun make, std::string homePack);
    ~RunSet() override;
    RunSet(const RunSet&) = delete;
    RunSet& operator=(const RunSet&) = delete;

    /// Shows the home screen (making its run). False when it cannot be made.
    bool start() { return show(homePack_); }
    /// Shows a pack's run, making it on first entry. False (the shown run stays
    /// as it was) when it cannot be made.
    bool show(const std::string& pack);
    bool goHome() { return show(homePack_); }

    Game& shown() override { return *shown_; }
    bool started() const { return shown_ != nullptr; }
    const std::string& shownPack() const { return shownPack_; }
    const std::string& homePack() const { return homePack_; }
    void frame(double dt) override;
    /// Frames of the shown run (whichever that is at each frame) until `seconds` have passed.
    void runFor(double seconds, double frameTime);
    void setDrawBackend(DrawBackend* backend) override;

    /// Asked before the run of a pack not yet entered is made; none: always Ready.
    void setEntryGate(EntryGate gate) { gate_ = std::move(gate); }
    /// Makes the switch asked for, if there is one and the gate lets it now. True when
    /// the shown run changed. frame() calls it after the shown run's frame; a loop whose
    /// gate may open between frames calls it before taking the next frame's fingers, so
    /// they reach the run entered.
    bool enterRequested();
    /// The pack a request is waiting for (its files are on their way), or "".
    const std::string& requested() const { return pending_; }

    /// The run of a pack, or null when it was never entered.
    Game* run(const std::string& pack) const;
    std::size_t runCount() const { return runs_.size(); }
    /// The packs entered so far, in the order they were first entered.
    const std::vector<std::string>& entered() const { return order_; }

    // ---- For game code ----
    /// A home screen exists in this launch.
    static bool homeAvailable();
    /// After this frame, the home screen is shown. Logs and does nothing without one.
    static void requestHome();
    /// After this frame, the pack's run is shown (made on first entry).
    static void requestEnter(const std::string& pack);

private:
    void setAside(Game& game);
    void bringBack(Game& game);

    static inline RunSet* active_ = nullptr;
    MakeRun make_;
    std::string homePack_;
    std::map<std::string, std::unique_ptr<Game>> runs_;
    std::vector<std::string> order_;
    Game* shown_ = nullptr;
    std::string shownPack_;
    std::string pending_;
    EntryGate gate_;
    DrawBackend* backend_ = nullptr;
    RunSet* outer_ = nullptr; ///< the set that was active before this one
};

} // namespace engine
