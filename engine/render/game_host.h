#pragma once
// What a frame loop (the window, a touch script) plays: one game, or a set of
// runs of which one is shown at a time (engine/runs/run_set.h). The shown game
// is the one that takes the fingers, draws and plays sounds; the others stand
// still.
namespace engine {

class Game;
class DrawBackend;

class GameHost {
public:
    virtual ~GameHost() = default;
    /// The game shown now.
    virtual Game& shown() = 0;
    /// One frame of the shown game; a switch asked for during it happens after it.
    virtual void frame(double dt) = 0;
    /// The window's drawing target, for whichever game is shown (null: none).
    virtual void setDrawBackend(DrawBackend* backend) = 0;
};

/// The host of a single game (`play PACK`, `run PACK`, the tests).
class SingleGameHost final : public GameHost {
public:
    explicit SingleGameHost(Game& game) : game_(game) {}
    Game& shown() override { return game_; }
    void frame(double dt) override;
    void setDrawBackend(DrawBackend* backend) override;

private:
    Game& game_;
};

} // namespace engine
