// dollhouse soak: random play under invariants, until the first broken promise.
#include "app/cli_args.h"
#include "app/commands.h"
#include "app/session.h"
#include "app/soak/invariants.h"
#include "app/soak/memory_watch.h"
#include "app/soak/random_player.h"
#include "engine/core/dump.h"
#include "engine/core/file_write.h"
#include "engine/core/limits.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/touch_script.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace app {

namespace {
const char* kHelp = R"(usage: dollhouse soak PACK [--seconds S] [--seed N] [--fingers K] [--out DIR]

Plays the pack headless the way a crowd of small children would: up to K
fingers at once (default 5) tap, drag, hold and flick characters, props,
fixtures, UI buttons and empty space, with scene changes wherever the pack
offers them. The heap is read every simulated second: a scene whose memory
keeps growing fails the run, and the run reports its peak memory. The time is split over every scene of the pack (each started
as `play --scene N` would). Every frame the game's promises are checked;
the first broken one stops the run with the seed, the frame, the last input
events, a state dump and a touch script that replays the run, headless
(`dollhouse run PACK --headless --scene N --seed M --script FILE`) or in the
window (`dollhouse play PACK --scene N --seed M --script FILE`).

  --seconds S   simulated seconds in all, 0.1 to 86400 (default 60)
  --seed N      seed of the input stream and of the game, a whole number (default 1)
  --fingers K   fingers at most at once (default 5, at most 10)
  --out DIR     where failure dumps and scripts go (default: the working folder)
)";
// The option names handed to Command; an option read in soakCommand needs its name here as well as
// in the help text.
const std::set<std::string> kKnown = {"help", "seconds", "seed", "fingers", "out"};
// One fixed step is used for starting the session, running frames and counting time, so a run does
// not depend on how fast the machine is.
constexpr double kFrame = 1.0 / 60.0;
// The heap is read once a simulated second; MemoryWatch judges the readings.
constexpr double kMemorySampleSeconds = 1.0;
} // namespace

// Plays the scenes one after another, each in a Game of its own, and stops at the first failure.
// Returns 0 when all scenes pass and 1 when the pack or a session cannot start, a promise breaks
// or the heap keeps growing; wrong arguments return what cmd.fail gives.
int soakCommand(int argc, char** argv) {
    Command cmd(argc, argv, kHelp, {}, kKnown);
    if (auto code = cmd.stopEarly()) return *code;
    if (cmd.args.positional().size() != 1) return cmd.fail("soak needs exactly one PACK");
    double seconds = cmd.args.number("seconds", 0.1, engine::limits::kMaxRunSeconds).value_or(60);
    // The range starts at 0 and ends at the largest long long, so the cast to uint64_t below keeps
    // the value unchanged.
    auto seedArg = cmd.args.integer("seed", 0, std::numeric_limits<long long>::max());
    int fingers = static_cast<int>(cmd.args.integer("fingers", 1, 10).value_or(5));
    // Tested once after all the numbers are read, and before any pack is loaded.
    if (!cmd.args.ok()) return cmd.fail(cmd.args.error());
    const uint64_t seed = static_cast<uint64_t>(seedArg.value_or(1));
    const std::string out = cmd.args.value("out").value_or(".");
    const std::string pack = cmd.args.positional()[0];

    engine::Log::setEcho(false);
    engine::ContentErrors errors;
    // This load serves to list content errors and count the scenes. It is released before the
    // runs, since each session is given the pack by name.
    auto probe = engine::Pack::load(pack, errors);
    if (!probe) {
        for (auto& e : errors) std::fprintf(stderr, "%s\n", e.text().c_str());
        return 1;
    }
    const int scenes = probe->sceneCount();
    probe.reset();

    uint64_t totalEvents = 0, totalFrames = 0, characterPickups = 0, propPickups = 0, aimedAtCharacters = 0,
             aimedAtProps = 0;
    double simulated = 0;
    size_t peakHeap = 0;
    for (int scene = 0; scene < scenes; ++scene) {
        engine::GameOptions options;
        // Scenes get neighbouring seeds: with --seed 5, scene 2 runs on seed 7. A replay of that
        // scene therefore needs 7, not 5.
        options.seed = seed + static_cast<uint64_t>(scene);
        engine::Game game(options);
        SessionOptions session;
        session.pack = pack;
        session.scene = scene;
        if (!startSession(game, session, kFrame)) return 1;
        // Recording has to begin before the first play call, or the saved touch script would lack
        // the opening touches.
        engine::Input::startRecording();
        soak::Invariants invariants;
        invariants.begin(game);
        // The player has its own generator, seeded apart from the game's: seed 1 gives 7919 for
        // scene 0 and 7920 for scene 1.
        soak::RandomPlayer player(seed * 7919 + static_cast<uint64_t>(scene), fingers);
        int lastScene = game.activeSceneIndex();
        // With 60 seconds and 4 scenes each gets 15, about 900 frames. A pack with no scenes never
        // enters the loop, so there is no division by zero.
        const double share = seconds / scenes;
        double nextReport = 10;
        soak::MemoryWatch memory;
        double nextSample = 0;
        for (double t = 0; t < share; t += kFrame) {
            // The order matters: touches are queued first, the frame consumes them, and the checks
            // then see the state they led to.
            player.play(game);
            game.frame(kFrame);
            ++totalFrames;
            if (game.activeSceneIndex() != lastScene) {
                lastScene = game.activeSceneIndex();
                // The bounds must be measured again before the check below, which would otherwise
                // hold the new level's objects against the old level's limits.
                invariants.sceneLoaded(game);
            }
            if (auto broken = invariants.check(game)) {
                // Seed and scene are both in the name, so failures from different runs can share a
                // folder; repeating the same run reuses the same names.
                std::string base = out + "/soak-failure-seed" + std::to_string(seed) + "-scene" + std::to_string(scene);
                std::string error = engine::writeFileWhole(base + ".json", engine::dumpGame(game) + "\n");
                // A file that cannot be written is reported but does not end the report: the
                // broken promise and the last events are still printed, and the result is still 1.
                if (!error.empty()) std::fprintf(stderr, "soak: %s\n", error.c_str());
                if (!engine::saveTouchScript(engine::Input::recording(), base + ".touch", &error))
                    std::fprintf(stderr, "soak: %s\n", error.c_str());
                std::printf("soak: FAILED at frame %llu (%.2f s into scene %d, seed %llu): %s\n",
                            static_cast<unsigned long long>(game.time().frameCount), t, scene,
                            static_cast<unsigned long long>(seed), broken->c_str());
                std::printf("last input events:\n");
                for (auto& line : player.recent()) std::printf("  %s\n", line.c_str());
                // The replay lines carry the seed this scene's game was given, while the failure
                // line above shows the one from the command line.
                const unsigned long long gameSeed = static_cast<unsigned long long>(options.seed);
                std::printf("state dump: %s.json\n"
                            "replay: dollhouse run %s --headless --scene %d --seed %llu --script %s.touch\n"
                            "in the window: dollhouse play %s --scene %d --seed %llu --script %s.touch\n",
                            base.c_str(), pack.c_str(), scene, gameSeed, base.c_str(), pack.c_str(), scene, gameSeed,
                            base.c_str());
                return 1;
            }
            // The first reading comes after the first frame and then one follows each simulated
            // second. MemoryWatch gives no verdict below 8 readings, so a scene that gets 6
            // seconds, as when 60 are split over 10 scenes, adds to the peak but cannot fail for
            // growth.
            if (t >= nextSample) {
                memory.sample(t, soak::heapInUseBytes());
                nextSample += kMemorySampleSeconds;
            }
            if (t >= nextReport) {
                std::printf("soak: %.0f s of scene %d, %llu events, scene %d now, %zu objects alive\n", t, scene,
                            static_cast<unsigned long long>(totalEvents + player.eventsSent()), game.activeSceneIndex(),
                            game.objectCount());
                std::fflush(stdout);
                nextReport += 10;
            }
        }
        // Judged once the scene's time is up, because the quarters are meaningful over the whole
        // series. Each scene has its own MemoryWatch, so a difference in size between two scenes
        // does not count as growth.
        if (auto why = memory.growing()) {
            std::printf("soak: FAILED in scene %d (seed %llu): %s\n", scene, static_cast<unsigned long long>(seed),
                        why->c_str());
            return 1;
        }
        // The heap peak is the highest of any scene, while the counters below are summed over the
        // scenes.
        peakHeap = std::max(peakHeap, memory.peakBytes());
        totalEvents += player.eventsSent();
        characterPickups += invariants.characterPickups();
        propPickups += invariants.propPickups();
        aimedAtCharacters += player.aimedAtCharacters();
        aimedAtProps += player.aimedAtProps();
        simulated += share;
    }
    std::printf("soak: passed: %.1f simulated seconds over %d scene%s, %llu frames, %llu input events, "
                "%llu of %llu touches on characters and %llu of %llu on props picked them up, seed %llu\n",
                simulated, scenes, scenes == 1 ? "" : "s", static_cast<unsigned long long>(totalFrames),
                static_cast<unsigned long long>(totalEvents), static_cast<unsigned long long>(characterPickups),
                static_cast<unsigned long long>(aimedAtCharacters), static_cast<unsigned long long>(propPickups),
                static_cast<unsigned long long>(aimedAtProps), static_cast<unsigned long long>(seed));
    // The heap figure comes from the readings between frames; the resident one is the peak of the
    // whole process, loading included.
    std::printf("soak: peak memory: heap %.1f MiB in use, %.1f MiB resident\n", double(peakHeap) / (1 << 20),
                double(soak::peakResidentKb()) / 1024);
    return 0;
}

} // namespace app
