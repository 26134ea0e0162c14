#pragma once
// VILL_PieController: the village pie counter. The pie button calls
// ServeDinner(): a copy of Pies[nextPie] at PiePosition with no rotation,
// remembered in newPie and uncovered (its XMAS_Dinner_Dish takes portion
// takers, see props/xmas_props.h), then listed in PERSIST_PROPS.allProps and
// parented under propsParent, then myPE and mySE play.
//
// The counter serves the list in order, but its first pie only once after
// each load of the level: 0, 1, 2, 3, 4, 5, then 1 to 5 again. nextPie starts
// at 0 unless the scene data sets it.
//
// Choices beyond the game's rules, made for the player and the content author:
// - The rotation follows the list's length: after its last pie comes pie 1
//   (pie 0 for a list of one). A list other than six pies logs that once and
//   still serves.
// - A nextPie outside the list logs the value and serves pie 1 (pie 0 for a
//   list of one), so the button keeps working.
// - An empty entry logs and serves nothing that press; the counter still
//   moves on. An empty list logs and serves nothing.
// - A pie template without an XMAS_Dinner_Dish is named in the log and still
//   served as a plain prop.
#include "locations/dispenser.h"

#include <vector>

class VILL_PieController : public Dispenser {
    DH_COMPONENT(VILL_PieController, Dispenser)
  public:
    static constexpr int kPies = 6;

    std::vector<engine::TemplateRef> Pies; ///< six pies, each with an XMAS_Dinner_Dish
    engine::Vec3 PiePosition{0.0f};
    int nextPie = 0;
    engine::Ref<engine::GameObject> newPie; ///< the last pie served
    engine::Ref<engine::ParticleSystem> myPE;

    void ServeDinner();

    static void describe(engine::Describe<VILL_PieController>& d);

  private:
    bool warnedLength_ = false;
};
