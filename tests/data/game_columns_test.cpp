/*
 * Pins the shape of the GameDataManager grids and the numbers behind its enums. Column counts are
 * compared with the end markers of the column enums, grid sizes with a total, and chosen
 * enumerators with literals. Nothing is loaded here, so the tests rest on declarations alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/game_data_manager.h"

namespace {

// Column enums spell their end marker either max or Max. The requires test picks the one that
// exists, and the other branch is discarded for that type, so it need not compile.
template <typename Col>
constexpr int EnumMax() {
  if constexpr (requires { Col::max; })
    return static_cast<int>(Col::max);
  else
    return static_cast<int>(Col::Max);
}

template <typename E>
constexpr int V(E e) {
  return static_cast<int>(e);
}

using G = GameDataManager;

TEST(GameColumns, EveryTableHasAsManyColumnsAsItsEnumNames) {
  // This one grid has five columns beyond those its enum names.
  const std::set<std::string> wider{"PeriodEventGroupTemplate"};
  // Counting the checks shows that exactly one table was passed over: 113 here and the exempt grid
  // make the 114 of GameTables(). A misspelt exemption would raise the count to 114.
  int checked = 0;
#define GC_CHECK_COLUMNS(name, rows, cols, Col)            \
  if (!wider.contains(#name)) {                            \
    EXPECT_EQ(G::name.Cols(), EnumMax<G::Col>()) << #name; \
    ++checked;                                             \
  }
  GC_GAME_TABLES(GC_CHECK_COLUMNS)
#undef GC_CHECK_COLUMNS
  EXPECT_EQ(checked, 113);
  EXPECT_EQ(G::PeriodEventGroupTemplate.Cols(), 26);
  EXPECT_EQ(EnumMax<G::PeriodEventGroupTemplate_>(), 21);
  EXPECT_EQ(G::rankingeventschedule10.Cols(), EnumMax<G::rankingeventschdule_>());
}

TEST(GameColumns, TableSizesAddUpToTheGridCapacity) {
  long cells = 0;
  for (const GameGridBase* grid : G::GameTables()) cells += long{grid->Rows()} * grid->Cols();
  EXPECT_EQ(cells, 700400);
  EXPECT_EQ(G::GameTables().size(), 114u);
  EXPECT_STREQ(G::GameTables()[0]->Name(), "somegirlTemplate");
  EXPECT_STREQ(G::GameTables()[113]->Name(), "zeroPackageCashTemplate");
  EXPECT_EQ(G::stringTableSystem.Rows(), 8000);
}

// Late members and end markers are good ones to pin, since an enumerator added or removed before
// them shifts any that are numbered implicitly.
TEST(GameColumns, EnumsPinTheirValues) {
  EXPECT_EQ(V(G::somegirlTemplate_::sort), 65);
  EXPECT_EQ(V(G::itemTemplate_::rgrade), 44);
  EXPECT_EQ(V(G::systemdataid::dailyreward_1day), 1);
  EXPECT_EQ(V(G::systemdataid::BattleSpeed), 30);
  EXPECT_EQ(V(G::systemdataid::statAddDamage), 177);
  EXPECT_EQ(V(G::systemdataid::max), 178);
  EXPECT_EQ(V(G::dateTemplate_::auto_), 17);
  EXPECT_EQ(V(G::GoodsTypeAction::RandomBoxEach), 6);
  EXPECT_EQ(V(G::GoodsTypeAction::Max), 9);
  EXPECT_EQ(V(G::emblemGoodsType::realPanti1), 4);
  EXPECT_EQ(V(G::emblemGoodsType::itemUpgrade), 35);
  EXPECT_EQ(V(G::emblemGoodsType::mainEvent2_5), 102);
  EXPECT_EQ(V(G::emblemGoodsType::max), 103);
  EXPECT_EQ(V(G::BattleType::OnePunch), 7);
  EXPECT_EQ(V(G::HallOfFameKingType::mainEventKing), 22);
  EXPECT_EQ(V(G::TutorialType_::intro_basestat), 1);
  EXPECT_EQ(V(G::TutorialType_::clearmainevent), 17);
  EXPECT_EQ(V(G::TutorialType_::dimentionCrackContentTutorial), 54);
  EXPECT_EQ(V(G::TutorialType_::max), 100);
  EXPECT_EQ(V(G::Tutorialsavedataindex::max), 30);
  EXPECT_EQ(V(G::missionlinkui_::lobby), 1);
  EXPECT_EQ(V(G::missionlinkui_::max), 26);
  EXPECT_EQ(V(G::firstflagtype::max), 10);
  EXPECT_EQ(V(G::shoplisttype::vipstore), 1);
  EXPECT_EQ(V(G::BillingType::BillingType_Max), 24);
  EXPECT_EQ(V(G::BillingTemplateIndex_::SpecialPriceHPPackage9), 38);
  EXPECT_EQ(V(G::LanguageIndex::japanese), 2);
  EXPECT_EQ(V(G::serverlist_::usercount), 2);
}

}  // namespace
