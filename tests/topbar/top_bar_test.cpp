/*
 * Checks what the top bar writes when it refreshes. Tests fill the player's Slots, call
 * UpdateUserInfo for goods and guild money or UpdateStat for level, emblem, name and supply power,
 * and read the labels back. Guild and supply panels are written only while open, so tests open
 * them first. The rest covers the short number texts that these labels use.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/combat/stat_formula.h"
#include "game/data/game_data_manager.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/player_slots.h"
#include "game/data/player/record_layouts.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_helpers_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/topbar/game_manager_topbar_part.h"
#include "topbar/topbar_fixture.h"

namespace {

using TopBar = TopBarFixture;

TEST_F(TopBar, UserInfoShowsTheGoodsAndVipGrade) {
  Slots(Slot::money) = 1'234'567;
  // 12,345,678,901 is 123.4 times 100 million, the unit H. With three digits before the point the
  // decimal is left out.
  Slots(Slot::cash) = 12'345'678'901;
  Slots(Slot::vipTotalcrystallastgrade) = 7;
  PartOf<GameManagerTopBarPart>(*m_game).UpdateUserInfo();
  EXPECT_EQ(Lobby("Goods/Currency/CurrencyCount"), "1,234,567");
  EXPECT_EQ(Lobby("Goods/Paper/IconPaperCount"), "123H");
  EXPECT_EQ(Sprite(*m_main, "Profile/VipGradeSprite"), "LabelVip7");
  // The refresh also attaches the click handler, not just the texts.
  EXPECT_EQ(Bindings(*m_main, "Goods/Dia"), "onClickLobbydia()");
}

TEST_F(TopBar, GuildGoodsOnlyOnOpenGuildPanels) {
  Slots(Slot::guildgivecard1) = 1'000;
  Slots(Slot::guildgivecard2) = 20;
  Slots(Slot::guildgivecard3) = 3'000'000;
  OpenGuild(true, true);
  eng::Object& guildHost = world().create("Guild state");
  GuildManager& guild = guildHost.add<GuildManager>();
  FileManager::id = "me";
  // The donation total is read from index 6 of the member's record, and the record is looked up
  // under FileManager::id.
  std::vector<std::string> record(19);
  record[6] = "45000";
  guild.guildmembers["me"] = record;
  PartOf<GameManagerTopBarPart>(*m_game).UpdateUserInfo();
  eng::Object& mission = *PartOf<ProcessButtonScreensPart>(*m_ui).guildmissionobj.get();
  EXPECT_EQ(Text(mission, "GuildGoods/BasicDonation/GuildMoney"), "1,000");
  EXPECT_EQ(Text(mission, "GuildGoods/MiddleDonation/GuildMoney"), "20");
  EXPECT_EQ(Text(mission, "GuildGoods/HighDonation/GuildMoney"), "3,000,000");
  EXPECT_EQ(Text(*PartOf<ProcessButtonScreensPart>(*m_ui).guildstoreobj.get(), "GuildMoney"), "45,000");

  // Panels of a closed guild screen stay as they are.
  PartOf<ProcessButtonScreensPart>(*m_ui).guildobj.get()->destroy();
  // The slot changes but the label must stay at 1,000: with guildobj gone, the mission panel is
  // not written even though it still exists.
  Slots(Slot::guildgivecard1) = 5;
  PartOf<GameManagerTopBarPart>(*m_game).UpdateUserInfo();
  EXPECT_EQ(Text(mission, "GuildGoods/BasicDonation/GuildMoney"), "1,000");
}

TEST_F(TopBar, TitleEmblemPrefersTheEmblemThenTheLevelGrade) {
  // Rows are split by '&' and cells by commas: id, first level, end level, grade. The end level is
  // not included, so 20 skips row 1 and gets Class4 from row 2. Level 25 fits rows 2 and 3, and
  // the earlier one wins.
  static const std::string table = "0,0,0,0,0&1,1,20,2,0&2,20,30,4,0&3,20,40,9,0";
  GameDataManager::LVgradetable.Blank(table);
  ASSERT_TRUE(GameDataManager::SetData(table, GameDataManager::LVgradetable));
  struct Row {
    // emblem goes first if it is above 0, then expireEmblem, then the grade for the level; -1
    // counts as no emblem.
    int64_t emblem, expireEmblem, level;
    const char* sprite;
  };
  const Row rows[] = {
      {3, 8, 25, "Emblem3"}, {0, 8, 25, "Emblem8"}, {-1, 0, 25, "Class4"},
      {0, 0, 1, "Class2"},   {0, 0, 20, "Class4"},  {0, 0, 99, "previous"},
  };
  for (const Row& row : rows) {
    // Set anew for each row, so that level 99, which no grade covers, can be seen to leave the
    // sprite alone.
    m_main->find<eng::ui::Sprite>("Profile/TitleEmblem")->set_sprite_name("previous");
    Slots(Slot::currentEmblem) = row.emblem;
    Slots(Slot::currentExpireEmblem) = row.expireEmblem;
    Slots(Slot::lv) = row.level;
    PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
    EXPECT_EQ(Sprite(*m_main, "Profile/TitleEmblem"), row.sprite) << row.level;
    EXPECT_EQ(Lobby("Profile/Level"), "LV" + std::to_string(row.level));
  }
}

TEST_F(TopBar, StatShowsThePowerOnlyWhileTheSupplyIsOpen) {
  Slots(Slot::stat_rich) = 100;
  Slots(Slot::stat_manner) = 2'000;
  Slots(Slot::stat_sexy) = 30;
  Player(*m_game).Data_string[playerinfo::ST_characterdata_string::nickname] = "[ff0000]Me";
  PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
  // The opening bracket is written as "[[]", so the name keeps its bracket and does not start a
  // colour code in the label.
  EXPECT_EQ(Lobby("Profile/ID"), "[[]ff0000]Me");
  EXPECT_EQ(Bindings(*m_main, "Profile/ID"), "ChangeUIClick(enum ProcessButton::UI_STATE 120)");

  eng::Object& supply = OpenSupply();
  PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
  EXPECT_EQ(Text(supply, "Power/Money/CurrencyCount"), "100");
  EXPECT_EQ(Text(supply, "Power/Ticket/IconPaperCount"), "2,000");
  EXPECT_EQ(Text(supply, "Power/Ganzi/GanziCount"), "30");
  // 100 + 2,000 + 30.
  EXPECT_EQ(Text(supply, "Power/Power/PowerScore"), "2,130");
}

TEST_F(TopBar, NothingWithoutTheLobbyRoot) {
  // Only the handle is emptied. The lobby object itself lives on in m_main, so the test can see
  // that no handler was attached to it.
  PartOf<ProcessButtonCorePart>(*m_ui).MainUIObj = {};
  OpenSupply();
  PartOf<GameManagerTopBarPart>(*m_game).UpdateUserInfo();
  PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
  EXPECT_EQ(Bindings(*m_main, "Goods/Dia"), "");
  EXPECT_EQ(Bindings(*m_main, "Profile/ID"), "");
}

TEST_F(TopBar, OverNumStringUnitsAndFormats) {
  // A doublenum other than 0 is shown in place of num, as in the last row, where 7 is ignored.
  // Whole numbers stay in full up to 99,999,999; from 100 million they are shortened with H, from
  // 10^12 with T.
  struct Row {
    int64_t num;
    double doublenum;
    const char* format;
    const char* text;
  };
  const Row rows[] = {
      {0, 0, "N0", "0"},
      {1'234'567, 0, "N0", "1,234,567"},
      {1'234'567, 0, "", "1234567"},
      {-5'000, 0, "N0", "-5,000"},
      {99'999'999, 0, "N0", "99,999,999"},
      {123'456'789, 0, "N0", "1.2H"},
      {12'345'678'901, 0, "N0", "123H"},
      {1'500'000'000'000, 0, "N0", "1.5T"},
      {250'000'000'000'000, 0, "N0", "250T"},
      {0, 12.25, "", "12.3"},
      {0, 12.05, "", "12"},
      {0, 1234.5, "N0", "1,235"},
      {0, 1234.5, "N1", "1,234.5"},
      {7, 1234.5, "", "1,234.5"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ProcessButtonHelpersPart::GetOverNumString(row.num, row.doublenum, row.format), row.text)
        << row.num << " " << row.doublenum << " " << row.format;
  }
}


// Rows of a game table as a table text: row id first, then the given cells by column.
template <class Col>
std::string TableRow(int32_t id, std::initializer_list<std::pair<Col, std::string>> cells) {
  // Every row gets the full number of columns, with empty text where no cell was given. Texts are
  // not escaped, so a comma inside a cell would shift the columns after it.
  std::vector<std::string> row(static_cast<size_t>(Idx(Col::max)));
  row[0] = std::to_string(id);
  for (const auto& [col, text] : cells) row[static_cast<size_t>(Idx(col))] = text;
  std::string out;
  for (size_t i = 0; i < row.size(); ++i) out += (i ? "," : "") + row[i];
  return out;
}

// Only equipped items that the player holds and that have an item id count.
TEST_F(TopBar, SupplyPowerAddsTheEquippedItems) {
  using C = GameDataManager::itemTemplate_;
  static const std::string table = TableRow<C>(0, {}) + "&" + TableRow<C>(1, {}) + "&" + TableRow<C>(2, {}) +
                                   "&" + TableRow<C>(3, {{C::bigtype, "1"}, {C::rich, "50"}, {C::richrate, "10"}});
  GameDataManager::itemTemplate.Blank(table);
  ASSERT_TRUE(GameDataManager::SetData(table, GameDataManager::itemTemplate));
  auto& items = Player(*m_game).inventory_item;
  // The item id 3 and the inventory key 7 are different numbers: the equipment slots hold the key,
  // and the record behind it names the row in the item table.
  playerinfo::ItemRecord held{};
  held[playerinfo::ST_Inventory_items::id] = 3;
  held[playerinfo::ST_Inventory_items::level] = 2;
  items[7] = held;
  held[playerinfo::ST_Inventory_items::id] = 0;
  items[8] = held;  // no item id: adds nothing
  Slots(Slot::itemslot_1) = 99;  // not held: adds nothing
  Slots(Slot::itemslot_2) = 8;
  Slots(Slot::stat_rich) = 100;
  eng::Object& supply = OpenSupply();
  PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
  // Neither slot contributes, so the plain stat of 100 is shown.
  EXPECT_EQ(Text(supply, "Power/Money/CurrencyCount"), "100");

  Slots(Slot::itemslot_3) = 7;
  PartOf<GameManagerTopBarPart>(*m_game).UpdateStat();
  // Uses the game's own formulas for the item's flat 50 and its rate 10 at level 2, so the test
  // checks how they are combined, not their values.
  const double flat = UtilStatFormula::GetmultiplebyLevel_base(50, 2, 0, 0, "", 0, 0, 0, 0, "", 0, 0);
  const double rate = UtilStatFormula::GetmultiplebyLevelItem_base(10, 2, 1);
  // If either were 0, the comparison below could pass without the item counting.
  ASSERT_GT(flat, 0);
  ASSERT_GT(rate, 0);
  // The flat part is added before the percentage is applied. With a flat of 50 and a rate of 10 it
  // would be 1.1 * 150 = 165. The cast drops the fraction.
  const auto expected = static_cast<int64_t>((rate + 100) / 100 * (flat + 100));
  EXPECT_EQ(Text(supply, "Power/Money/CurrencyCount"), ProcessButtonHelpersPart::GetOverNumString(expected, 0, "N0"));
  // The item raises rich only, so the other stats stay as they were.
  EXPECT_EQ(Text(supply, "Power/Ticket/IconPaperCount"), "0");
}

}  // namespace
