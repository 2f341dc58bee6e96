// The contest: the card a player enters with.
#include <gtest/gtest.h>

#include <string>

#include "game/data/game_data_manager.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager_access.h"
#include "game/pvp/process_button_contest_power_part.h"
#include "game/ui/process_button_access.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using test_support::GridRows;

// Fills the player's inventory with cards of two girls and checks which card GetGirlBestPower
// picks and how it splits the power over three stats. SetUp writes the girls' template rows and
// empties the inventory, so a test's result rests on the cards it adds through Card. Of then runs
// the search and packs the returned total and the four out-parameters into one Best. Cards add up
// within a test, so a result meant as a baseline has to be taken before a stronger card goes in.
class ContestBestPower : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    using G = GDM::somegirlTemplate_;
    // Girl 1 is of type 2 (myth goes to rich); girl 2 of type 5 with no base stats.
    m_rows.Fill(GDM::somegirlTemplate,
                {GridRows::Row("1", G::max, {{G::type, "2"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "100"},
                                             {G::manner, "50"}, {G::sexy, "0"}}),
                 GridRows::Row("2", G::max, {{G::type, "5"}, {G::grade, "1"}, {G::group, "1"}, {G::rich, "0"},
                                             {G::manner, "0"}, {G::sexy, "0"}})});
    Player(game()).inventory_memory.clear();
  }
  // The map key and the index field hold the same number, and that number comes back as
  // Best::index. Level and friendship are equal for all cards, so two cards of one girl differ in
  // myth alone.
  void Card(int32_t unique, int32_t id, int32_t myth) {
    using F = playerinfo::ST_Inventory_memory;
    playerinfo::MemoryRecord r{};
    r.set(F::id, std::to_string(id));
    r.set(F::index, std::to_string(unique));
    r.set(F::level, "1");
    r.set(F::skillfriendship, "0");
    r.set(F::mythStatup, std::to_string(myth));
    Player(game()).inventory_memory[unique] = r;
  }
  struct Best {
    int64_t total = 0, rich = 0, manner = 0, sexy = 0;
    // Starts at -1 so that an expected 0 proves the call wrote it.
    int32_t index = -1;
  };
  Best Of(int32_t girl) {
    Best b;
    b.total = PartOf<ProcessButtonContestPowerPart>(ui()).GetGirlBestPower(girl, b.index, b.rich, b.manner, b.sexy);
    return b;
  }
  GridRows m_rows;
};

TEST_F(ContestBestPower, EqualTotalsKeepTheFirstCardAndZeroIsNeverChosen) {
  Card(3, 1, 0);
  Card(7, 1, 0);
  Card(8, 2, 0);
  const Best tie = Of(1);
  EXPECT_EQ(tie.index, 3) << "the card met first wins a tie";
  EXPECT_GT(tie.rich, 0);
  EXPECT_GT(tie.manner, 0);
  EXPECT_EQ(tie.total, tie.rich + tie.manner + tie.sexy);

  const Best none = Of(2);
  EXPECT_EQ(none.index, 0) << "a card whose stats truncate to 0 cannot be entered";
  EXPECT_EQ(none.total, 0);
  EXPECT_EQ(Of(9).index, 0) << "no card of that girl";
}

TEST_F(ContestBestPower, MythStatsGoToTheStatOfTheGirlsType) {
  Card(3, 1, 0);
  // Taken before card 4 exists; afterwards the search would return card 4 and there would be
  // nothing to compare with.
  const Best plain = Of(1);
  Card(4, 1, 40);
  const Best myth = Of(1);
  EXPECT_EQ(myth.index, 4);
  EXPECT_GT(myth.rich, plain.rich) << "type 2: rich only";
  EXPECT_EQ(myth.manner, plain.manner);
  EXPECT_EQ(myth.sexy, plain.sexy);

  // Girl 2 has base stats of 0, so whatever comes out here stems from the 40 myth.
  Card(8, 2, 40);
  const Best all = Of(2);
  EXPECT_EQ(all.index, 8) << "type 5: every stat";
  EXPECT_GT(all.rich, 0);
  EXPECT_EQ(all.rich, all.manner);
  EXPECT_EQ(all.manner, all.sexy);
}

}  // namespace
