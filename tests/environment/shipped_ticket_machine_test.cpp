// The fixtures house's ticket machine and printer, tapped by finger: what they
// hand out is a prop of the run from then on, still lying where it came out
// after the player goes to another house and back, and the machine goes
// on from the next one in its stock.
#include "engine/core/game.h"
#include "environment/env_dispensers.h"
#include "engine/ui/ui_button.h"
#include "props/prop_controller.h"
#include "tests/support/shipped_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace environment_tests {
namespace {

using engine::GameObject;
using engine::Vec3;

class ShippedTicketMachine : public testing_support::SamplerGame {
  protected:
    int startLevel() const override { return 2; }
    void tapFixture(const char* path) {
        lookAt(at(path));
        tap(at(path) + engine::Vec2(0, 0.35f));
    }
    void press(const std::string& button) {
        engine::UIButton* b = find<engine::UIButton>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->press());
        run(0.6);
    }
    /// To the family house by the map, and back.
    void walkAwayAndBack() {
        for (const char* place : {"Map/HouseButton", "Map/FixturesHouseButton"}) {
            press("Main Camera/MapButton");
            ASSERT_EQ(engine::activeSceneIndex(), 0);
            press(place);
        }
        ASSERT_EQ(engine::activeSceneIndex(), 2);
        run(0.5);
    }
};

TEST_F(ShippedTicketMachine, IssuedTicketsAndDocumentsOutliveAVisitElsewhereAndTheMachinesGoOn) {
    struct Machine {
        const char* path;
        const std::vector<engine::Ref<GameObject>>& (*stock)(GameObject&);
    };
    auto tickets = [](GameObject& m) -> const std::vector<engine::Ref<GameObject>>& {
        return m.getComponent<ENV_TicketMachine>()->tickets;
    };
    auto documents = [](GameObject& m) -> const std::vector<engine::Ref<GameObject>>& {
        return m.getComponent<ENV_Printer>()->documents;
    };
    for (const Machine& m : {Machine{"Fixtures/TicketMachine", tickets}, Machine{"Fixtures/Printer", documents}}) {
        SCOPED_TRACE(m.path);
        tapFixture(m.path);
        tapFixture(m.path);
        std::vector<GameObject*> issued{m.stock(find(m.path))[0].get(), m.stock(find(m.path))[1].get()};
        std::vector<Vec3> where;
        for (GameObject* item : issued) {
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isPersistent());
            EXPECT_TRUE(listed(item));
            where.push_back(item->position());
        }
        EXPECT_GT(where[0].y, -19.0f) << "out of the machine, not in its stock";

        walkAwayAndBack();
        GameObject& machine = find(m.path);
        for (size_t i = 0; i < issued.size(); ++i) {
            EXPECT_EQ(m.stock(machine)[i].get(), issued[i]) << "the machine knows what it handed out";
            EXPECT_NEAR(issued[i]->position().x, where[i].x, 1e-3);
            EXPECT_NEAR(issued[i]->position().y, where[i].y, 1e-3);
            EXPECT_NE(issued[i]->localScale(), Vec3(0.0f)) << "shown in its house";
        }
        // The third tap hands out the third item of the stock, not a fresh first one.
        GameObject* third = m.stock(machine)[2].get();
        ASSERT_NE(third, nullptr);
        const float hidden = third->position().y;
        tapFixture(m.path);
        EXPECT_GT(third->position().y, hidden + 5.0f);
        EXPECT_TRUE(third->isPersistent());
    }
}

} // namespace
} // namespace environment_tests
