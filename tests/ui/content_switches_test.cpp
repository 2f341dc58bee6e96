/*
 * Checks the lookups that decide which content a player sees: date windows, delimited settings,
 * weekday rotation, goods and inventory counts, the server number, and where a list scrolls to.
 * The shared fixture builds a game manager and a controller in a test world and pins the wall
 * clock. A test then writes its input straight into a settings string, a static table, a player
 * slot or a scene object, and compares what the content or helpers part returns. Inputs have to be
 * in place before the call, and time moves only when a test calls SetNow or advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/client/text_manager.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/playerinfo.h"
#include "game/events/running_events.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button_content_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"

namespace {

using GDM = GameDataManager;
using test_support::GridRows;
using Int = PlayerSlotKinds::ST_characterdata_int;
using Str = PlayerSlotKinds::ST_characterdata_string;
using GachaEvent = ProcessButtonContentPart::GachaEvent;
using Lobbymenu = ProcessButtonContentPart::admin_Lobbymenu;
using OnOff = PlayerContentKinds::ContentsOnOffCategories;

using devicetime::FromCivil;

// An idle game manager and controller on a manual device clock, with small tables.
class ContentSwitches : public CleanStaticsFixture {
 protected:
  // The base SetUp runs first because the world used below comes from the base fixture. The holder
  // is switched off before the manager is added, so the manager joins an object that is already
  // inactive.
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    eng::Object& holder = world().create("GameManager");
    holder.set_active(false);
    m_game = &AddGameManager(holder);
    m_ui = &test_support::AddIdleController(world());
    SetNow(FromCivil(2026, 3, 18, 12, 0));  // a Wednesday
  }

  // Installs a fresh manual clock on each call, so a test can jump forwards or backwards at will.
  // The argument is in whole seconds, as FromCivil yields, and is scaled to the microseconds the
  // clock takes.
  void SetNow(int64_t seconds) {
    world().set_wall_clock(std::make_unique<eng::ManualWallClock>(seconds * eng::k_micros_per_second, false));
  }
  // Puts each text in the third of four columns, which is index 2 counted from zero and so matches
  // the language index set here. The other columns stay empty, so a lookup in another language
  // would not find the text.
  void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
    TextManager& tm = TextManager::Instance();
    tm.mLanguageIndex = 2;
    for (const auto& [key, text] : texts) tm.stringTable[key] = {"", "", text, ""};
  }

  ProcessButton& ui() { return *m_ui; }
  GameManager& game() { return *m_game; }
  test_support::GridRows rows;

 private:
  // Both pointers are borrowed from objects created in SetUp and stay null until then, so ui() and
  // game() must not be called earlier.
  GameManager* m_game = nullptr;
  ProcessButton* m_ui = nullptr;
};

// The window is half open: 10:00:00 counts as inside, while 14:00:00 is already outside. With both
// dates left empty, the next field decides: a banner girl keeps the content open without limit,
// and an empty one closes it. A missing comma, unreadable dates or a missing field close it even
// where a girl is named.
TEST_F(ContentSwitches, EventContentWindowsAroundTheirBoundaries) {
  // Field 2, the date discount, runs for the 18th of March; field 3 is the banner girl.
  const std::string windowed = "a#b#2026-03-18 10:00:00,2026-03-18 14:00:00#girl";
  struct Case {
    const char* name;
    std::string setting;
    int64_t now;
    bool open;
  } cases[] = {
      {"before the start", windowed, FromCivil(2026, 3, 18, 9, 59, 59), false},
      {"at the start", windowed, FromCivil(2026, 3, 18, 10, 0), true},
      {"a second before the end", windowed, FromCivil(2026, 3, 18, 13, 59, 59), true},
      {"at the end", windowed, FromCivil(2026, 3, 18, 14, 0), false},
      {"both parts empty with a banner girl", "a#b#,#girl", FromCivil(2026, 3, 18, 12, 0), true},
      {"both parts empty without one", "a#b#,#", FromCivil(2026, 3, 18, 12, 0), false},
      {"no comma", "a#b#2026-03-18 10:00:00#girl", FromCivil(2026, 3, 18, 12, 0), false},
      {"not a date", "a#b#soon,later#girl", FromCivil(2026, 3, 18, 12, 0), false},
      {"no such field", "a#b", FromCivil(2026, 3, 18, 12, 0), false},
      {"empty setting", "", FromCivil(2026, 3, 18, 12, 0), false},
  };
  for (const Case& c : cases) {
    // The setting and the clock are both inputs of the check, so both are replaced before each
    // call. A case left with the previous clock would test the wrong moment.
    PartOf<GameManagerContentSettingsPart>(game()).admin_eventcontent = c.setting;
    SetNow(c.now);
    EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).isAdminEventcontent(GachaEvent::date_discount), c.open) << c.name;
  }
}

TEST_F(ContentSwitches, LobbyMenuAndContentsOnOffFieldsByPosition) {
  std::string twenty;
  // Builds "0#1#2" and so on up to 19, so the text of a field equals its zero-based position and a
  // wrong index shows up directly in the result.
  for (int i = 0; i < 20; ++i) twenty += (i == 0 ? "" : "#") + std::to_string(i);
  PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu = twenty;
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).AdminLobbymenu(Lobbymenu::DarkGirl), "0");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).AdminLobbymenu(Lobbymenu::SilverPanti), "19");
  // This entry lies outside the twenty fields, and the lookup answers with an empty string instead
  // of failing.
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).AdminLobbymenu(Lobbymenu::CopperPanti), "");
  PartOf<GameManagerContentSettingsPart>(game()).admin_lobbymenu.clear();
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).AdminLobbymenu(Lobbymenu::DarkGirl), "");

  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetContentsOnOffData(OnOff::Market), "");
  // The setting is a flat run of "#" fields read in groups of three, one group per category.
  // Market takes the first group and CoffeeShop the fourth, "18#600#5". An "&" belongs to the text
  // of its field and does not split it.
  PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "10#3600#1&7#12#7200#2#14#60#3&4#18#600#5";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetContentsOnOffData(OnOff::Market), "10#3600#1&7");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetContentsOnOffData(OnOff::CoffeeShop), "18#600#5");
  // The second group has only its first field here. The two missing ones come back empty with
  // their separators kept, giving "12##", so a caller can still split the result into three. A
  // wholly empty setting gives "" instead, as checked above.
  PartOf<GameManagerContentsOnOffPart>(game()).admin_contentsOnOff = "10#3600#1&7#12";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetContentsOnOffData(OnOff::PvPTotal), "12##");
}

// Days are numbered from Sunday as 1 to Saturday as 7, and the number changes exactly at midnight.
TEST_F(ContentSwitches, WeekdaysAndDayArithmeticAroundMidnight) {
  struct Case {
    int64_t now;
    int32_t day;
  } days[] = {
      {FromCivil(2026, 3, 21, 23, 59, 59), 7},  // Saturday
      {FromCivil(2026, 3, 22, 0, 0, 0), 1},     // Sunday
      {FromCivil(2026, 3, 23, 0, 0, 0), 2},     // Monday
  };
  for (const Case& c : days) {
    SetNow(c.now);
    EXPECT_EQ(ProcessButtonContentPart::GetCurrentDay(), c.day) << devicetime::DateText(c.now);
  }
  SetNow(FromCivil(2026, 3, 18, 12, 0));  // Wednesday, day 4
  struct Wait {
    // Each row holds a target day, the days forward to its next occurrence and the days back to
    // its last one. From Wednesday, day 4, to Monday, day 2, is (2 - 4 + 7) % 7 = 5 forward and 5
    // - 7 = -2 back. The same day gives 0 both ways, not a full week.
    int32_t day, add, minus;
  } waits[] = {{2, 5, -2}, {4, 0, 0}, {5, 1, -6}, {1, 4, -3}, {7, 3, -4}};
  for (const Wait& w : waits) {
    EXPECT_EQ(ProcessButtonHelpersPart::GetAddDayForWaitDay(w.day), w.add) << w.day;
    EXPECT_EQ(ProcessButtonHelpersPart::GetMinusDayForWaitDay(w.day), w.minus) << w.day;
  }
}

TEST_F(ContentSwitches, DimensionCrackOfTheDayKeepsOddDaysOpenTwice) {
  using Crack = GDM::DimentionCrackTemplate_;
  // DayOfWeek counts from Sunday as 0 here, unlike GetCurrentDay, which starts at 1. Tuesday,
  // Thursday and Saturday have no row of their own and fall back to the day before: Saturday is 6,
  // so the row with 5, "4", is returned.
  rows.Fill(GDM::dimentionCrackTemplate,
            {GridRows::Row("1", Crack::Max, {{Crack::DayOfWeek, "0"}}), GridRows::Row("2", Crack::Max, {{Crack::DayOfWeek, "1"}}),
             GridRows::Row("3", Crack::Max, {{Crack::DayOfWeek, "3"}}), GridRows::Row("4", Crack::Max, {{Crack::DayOfWeek, "5"}})});
  struct Case {
    const char* name;
    int64_t now;
    const char* row;
  } cases[] = {
      {"Sunday", FromCivil(2026, 3, 22, 12), "1"},
      {"Monday", FromCivil(2026, 3, 23, 12), "2"},
      {"Tuesday keeps Monday's", FromCivil(2026, 3, 24, 12), "2"},
      {"Thursday keeps Wednesday's", FromCivil(2026, 3, 19, 12), "3"},
      {"Saturday keeps Friday's", FromCivil(2026, 3, 21, 0, 0, 1), "4"},
      {"a Thursday before the change has none", FromCivil(2019, 12, 19, 12), ""},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).GetCurrentDimentionCrack(), c.row) << c.name;
  }
}

// Goods are found by comparing goodsid as text, so "02" does not match "2". The count follows
// linkintdata to a player number slot: "0" leads to money, 5000, and "2" to crystal.
TEST_F(ContentSwitches, PlayerNumbersAndGoodsByKindText) {
  using Goods = GDM::goodstype_;
  Texts({{"GOODS_CASH", "Crystal"}, {"GOODS_CASH_DESC", "Buys things"}});
  rows.Fill(GDM::goodstype, {GridRows::Row("1", Goods::max, {{Goods::goodsid, "1"}, {Goods::icon, "icon_money"},
                                                         {Goods::texture, "tex_money"}, {Goods::linkintdata, "0"}}),
                             GridRows::Row("2", Goods::max, {{Goods::goodsid, "2"}, {Goods::icon, "icon_cash"},
                                                         {Goods::name_key, "GOODS_CASH"}, {Goods::linkintdata, "2"},
                                                         {Goods::desc, "GOODS_CASH_DESC"}}),
                             GridRows::Row("3", Goods::max, {{Goods::goodsid, "50"}, {Goods::icon, "icon_event"}})});
  playerinfo& player = Player(game());
  player.Data_int[Int::crystal] = 100;
  player.Data_int[Int::freeCrystal] = 30;
  player.Data_int[Int::money] = 5000;
  player.Data_string[Str::nickname] = "Mina";
  // Asking for crystal adds the free ones, 100 + 30 = 130, while freeCrystal alone stays 30. The
  // goods count for kind "2" below gives the same 130, so it includes the free crystals too.
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).userintdata(Int::crystal), 130);
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).userintdata(Int::freeCrystal), 30);
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).userintdata(Str::nickname), "Mina");

  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypename("2"), "icon_cash");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypename("02"), "") << "kinds match as text";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypenametexture("1"), "tex_money");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypegoods("2"), "Crystal");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypedesc("2"), "Buys things");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypedesc("9"), "");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).getintdatacountbygoodstype("1"), 5000);
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).getintdatacountbygoodstype("2"), 130);
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).getintdatacountbygoodstype("50"), 0) << "no linked slot";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).getintdatacountbygoodstype("9"), 0);
}

// Kinds "50" and "51" take their icons from the third and fourth item columns of the ranking event
// whose row is named by rankingeventindex. Until that index is set, the lookup gives an empty
// string.
TEST_F(ContentSwitches, RankingEventItemsTakeTheRunningEventsIcons) {
  using Event = GDM::rankingevent_;
  Texts({{"ITEM3_T", "Ticket"}, {"ITEM3_D", "Enter once"}});
  rows.Fill(GDM::rankingevent, {GridRows::Row("1", Event::max, {{Event::item3icon, "ticket3"}, {Event::item3title, "ITEM3_T"},
                                                            {Event::item3desc, "ITEM3_D"}, {Event::item4icon, "coin4"}})});
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypenametexture("50"), "") << "no event running";
  RunningEventsOf(ui()).rankingeventindex = "1";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypenametexture("50"), "ticket3");
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).rewardtypenametexture("51"), "coin4");
  // Both strings start with other text so the checks prove that the call overwrites its two output
  // arguments with the looked-up texts.
  std::string title = "old", desc = "old";
  EXPECT_EQ(PartOf<ProcessButtonContentPart>(ui()).getrankingeventicon("50", title, desc), "ticket3");
  EXPECT_EQ(title, "Ticket");
  EXPECT_EQ(desc, "Enter once");
}

// Digits are joined across whatever separates them, so "s1-2" gives 12. A label without digits
// gives no value, and neither does one with twenty nines, which exceeds the largest int64_t.
TEST_F(ContentSwitches, ServerNumberIsTheDigitsOfTheServerLabel) {
  struct Case {
    const char* label;
    std::optional<int64_t> number;
  } cases[] = {{"local12", 12}, {"s1-2", 12}, {"local", std::nullopt}, {"", std::nullopt},
               {"n99999999999999999999", std::nullopt}};
  for (const Case& c : cases) {
    FileManager::ServerID = c.label;
    EXPECT_EQ(ProcessButtonContentPart::ServerNumber(), c.number) << c.label;
  }
}

TEST_F(ContentSwitches, GirlCountsByClassAndGroup) {
  using Girl = GDM::somegirlTemplate_;
  rows.Fill(GDM::somegirlTemplate, {GridRows::Row("1", Girl::max, {{Girl::group, "3"}, {Girl::girlClass, "6"}}),
                                    GridRows::Row("2", Girl::max, {{Girl::group, "3"}, {Girl::girlClass, "5"}}),
                                    GridRows::Row("3", Girl::max, {{Girl::group, "4"}, {Girl::girlClass, "6"}})});
  auto& owned = Player(game()).inventory_memory;
  // Ids 1 and 3 are class 6, and id 1 is owned twice, so class 6 counts 1 + 1 + 1 = 3: duplicates
  // count separately. Group 3 covers ids 1 and 2 and also reaches 3. The ids "0" and "x" match no
  // row and add nothing.
  for (auto [index, id] : {std::pair{10, "1"}, {11, "2"}, {12, "3"}, {13, "1"}, {14, "0"}, {15, "x"}}) {
    owned[index].set(playerinfo::ST_Inventory_memory::id, id);
  }
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetGirlClassCount("6"), 3);
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetGirlClassCount("5"), 1);
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetGirlGroupCount("3"), 3);
  EXPECT_EQ(PartOf<ProcessButtonHelpersPart>(ui()).GetGirlGroupCount("9"), 0);
}

TEST_F(ContentSwitches, MoveScrollSpringsToAnItemOfTheGridsList) {
  eng::Object& view = world().create("List");
  auto& scroll = view.add<eng::ui::ScrollView>();
  view.set_position({5, 0, 0});
  eng::Object& list = view.create_child("Grid");
  auto& grid = list.add<eng::ui::Grid>();
  grid.set_arrangement(eng::ui::Grid::Arrangement::vertical);
  grid.set_cell_size(300, 80);
  for (int i = 0; i < 10; ++i) list.create_child("Item" + std::to_string(i));
  list.child(9)->set_active(false);  // takes no cell

  // Item numbers start at 1, so item 0 starts no spring and item 1 targets offset 0. Without a
  // given size, the item size is the grid's extent over the item count: nine active cells of 80
  // make 720, and 720 / 9 = 80. Item 4 therefore lands at (4 - 1) * 80 = 240, or at 300 with a
  // given size of 100.
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, true, 9, 0, 8, true, 0, 0);
  EXPECT_FALSE(scroll.springing()) << "item 0 moves nothing";
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, true, 9, 1, 8, true, 0, 0);
  EXPECT_EQ(scroll.spring_target(), (eng::Vec3{5, 0, 0}));
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, true, 9, 4, 8, true, 0, 0);
  EXPECT_EQ(scroll.spring_target(), (eng::Vec3{5, 240, 0})) << "nine cells of 80 over nine items";
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, true, 9, 4, 8, true, 100, 0);
  EXPECT_EQ(scroll.spring_target(), (eng::Vec3{5, 300, 0})) << "a given item size wins";

  // Ends the spring left by the calls above; otherwise the check that nothing moves during the
  // delay would see the old motion.
  scroll.stop_spring();
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, false, 0, 3, 8, false, 50, 0.5f);
  // The view moves after the call but before the 0.5 second delay has passed. The target keeps the
  // new y of 7, while x becomes (3 - 1) * 50 = 100, replacing the old 5 instead of adding to it.
  view.set_position({5, 7, 0});
  advance(0.4f);
  EXPECT_FALSE(scroll.springing());
  advance(0.2f);
  EXPECT_EQ(scroll.spring_target(), (eng::Vec3{100, 7, 0})) << "read when the motion starts";
  PartOf<ProcessButtonHelpersPart>(ui()).MoveScroll(&view, true, 0, 3, 8, true, 0, 0);  // no size: logged, nothing moves
  EXPECT_TRUE(logged(eng::LogLevel::warning, "has no item size"));
}

}  // namespace
