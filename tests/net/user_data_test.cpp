/*
 * Feeds user data replies through the game's reading path and checks what the player, settings,
 * schedules and labels hold afterwards. A reply consists of numbered sections, each with
 * separators of its own; UserDataReply() builds one from pairs of section and text, and
 * ReceiveUserData() tells whether it was accepted. A refused reply leaves the player as it was,
 * while an accepted one replaces the inventories and merges into the schedule grids. Many tests
 * load several times on one player, because held records are reused and must show no trace of what
 * they held before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/click_list.h"
#include "engine/ui/widgets.h"
#include "game/data/game_data_manager.h"
#include "game/data/game_grid.h"
#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/data/playerinfo.h"
#include "game/events/lobbyevents/process_button_notices_part.h"
#include "game/net/game_manager.h"
#include "game/items/game_manager_store_settings_part.h"
#include "game/lobby/game_manager_bonus_settings_part.h"
#include "game/lobby/game_manager_special_offers_part.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_contents_on_off_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/game_manager_server_start_part.h"
#include "game/net/game_manager_settings_part.h"
#include "game/net/reply_text.h"
#include "game/pvp/pvp_state.h"
#include "game/worldmap/game_manager_open_schedule_part.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_access.h"
#include "localserver/reply_script.h"
#include "localserver/userdata_fixture.h"
#include "net/net_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

using Sections = std::vector<std::pair<int, std::string>>;

class UserData : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    game = &CreateGameManager();
  }
  std::string Fixture() const {
    std::vector<std::string> errors;
    // Dated as the local server sends it.
    return localserver::WithReplyDates(
        localserver::LoadUserDataFixture(std::string(GC_SOURCE_DIR) + "/content/fixtures/userdata.txt", errors).reply);
  }
  // Text slots with `text` at position `index`.
  static std::string TextSlot(int index, const std::string& text) { return std::string(index, ',') + text; }

  // Set in SetUp() from a reference, so the fixture does not own it; null before that.
  GameManager* game = nullptr;
};

TEST_F(UserData, FixturePlayerFillsSlotsInventoriesAndSettings) {
  ASSERT_TRUE(test_support::ReceiveUserData(*game, Fixture()));
  const auto& p = Player(*game);
  EXPECT_EQ(p.Data_int[0], 125000);
  EXPECT_EQ(p.Data_int[19], 0);  // an empty field keeps the cleared value
  EXPECT_EQ(p.Data_string[0], "ローカル花子");
  EXPECT_EQ(p.inventory_girl.count(3001), 1u);
  EXPECT_EQ(p.inventory_item.size(), 20u);
  EXPECT_EQ(p.inventory_item.at(5002)[4], 1);
  EXPECT_TRUE(p.inventory_item2.empty());
  EXPECT_EQ(p.inventory_memory.size(), 9u);
  EXPECT_EQ(p.inventory_illustration.count(6001), 1u);
  EXPECT_EQ(p.inventory_girlPrivateItem.at(9001)[2], 1001);
  // Accessories are keyed by field 0.
  EXPECT_EQ(p.inventory_Accessory.count(7001), 1u);
  // 801 stands second in accessory records such as 7001#801#2#1001. The girl and item lists have
  // their key in that place, so reading accessories by the same column would fail here.
  EXPECT_EQ(p.inventory_Accessory.count(801), 0u);
  EXPECT_EQ(p.userRankPoint, "12800");
  // The rank points are held twice, as text in the player and as a number in the PvP state, and
  // both must follow the same section.
  EXPECT_EQ(PvpStateOf(*m_ui).mytotalpoint, 12800);
  EXPECT_EQ(PartOf<GameManagerCorePart>(*game).serverauthkey, "LOCALKEY-3f9c2a71");
  EXPECT_EQ(PartOf<GameManagerServerStartPart>(*game).admin_serverStartDate, "2026-12-01 00:00:00");
  EXPECT_EQ(PartOf<GameManagerSettingsPart>(*game).admin_realTimeCDNVersion, "1");
  EXPECT_EQ(PartOf<GameManagerBonusSettingsPart>(*game).dirtyFightDoubleFlag, "0");
  // The fixture player has no notices, so the notice counter is empty.
  EXPECT_EQ(PartOf<ProcessButtonNoticesPart>(*m_ui).NoticeMessageSee, "");
  // The world map's cross-server dimension lobby reads schedules 8 to 10: each names its event.
  const std::pair<const GameDataManager::ScheduleGrid*, const char*> dimension[] = {
      {&GameDataManager::rankingeventschedule8, "8"},
      {&GameDataManager::rankingeventschedule9, "9"},
      {&GameDataManager::rankingeventschedule10, "10"}};
  // Row 1 of each grid has to carry the number of its own schedule, so two grids filled in the
  // wrong order would be noticed.
  for (const auto& [grid, event] : dimension) {
    EXPECT_EQ(grid->Cell(1, Idx(GameDataManager::rankingeventschdule_::templateindex)), event) << grid->Name();
    EXPECT_FALSE(grid->Cell(1, Idx(GameDataManager::rankingeventschdule_::startdate)).empty()) << grid->Name();
  }
}

TEST_F(UserData, TheNoticeCounterIsField3OfTheFirstNotice) {
  // Notices split at '&': a '$' in the first notice's counter is its text.
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{20, "n#t#d#7$x#9&m#t#d#8"}})));
  // Fields count from 0, so field 3 of "n#t#d#7$x#9" is "7$x". Neither the 9 after it nor the 8 of
  // the second notice may end up here.
  EXPECT_EQ(PartOf<ProcessButtonNoticesPart>(*m_ui).NoticeMessageSee, "7$x");
}

TEST_F(UserData, SectionEdgeCases) {
  ASSERT_TRUE(
      test_support::ReceiveUserData(*game, UserDataReply({{0, "5,,7"}, {2, "1#3001#2#0#9#0#5#extra#more"}, {3, ""}})));
  const auto& p = Player(*game);
  EXPECT_EQ(p.Data_int[0], 5);
  // The gap in "5,,7" leaves the cleared 0 and does not refuse the reply, whereas a word in a
  // numeric slot does.
  EXPECT_EQ(p.Data_int[1], 0);
  EXPECT_EQ(p.Data_int[2], 7);
  // Splitting empty text gives one empty piece, which must count as no record and not as a short
  // one.
  EXPECT_TRUE(p.inventory_item.empty());
  ASSERT_EQ(p.inventory_girl.count(3001), 1u);
  EXPECT_EQ(p.inventory_girl.at(3001)[6], "5");  // the first seven of nine fields
}

TEST_F(UserData, RankShowsDashesBelow5000) {
  // Builds only the branches that the lobby display writes to; the names have to match the paths
  // looked up in the loop below.
  eng::Object& lobby = world().create("Lobby");
  lobby.create_child("Rank").create_child("MyRankValue").add<eng::ui::Label>();
  eng::Object& power = world().create("LobbyPower");
  power.create_child("Power").create_child("Hp").add<eng::ui::Label>();
  PartOf<ProcessButtonCorePart>(*m_ui).MainUIObj = {&lobby};
  PartOf<ProcessButtonCorePart>(*m_ui).LobbyPower = &power;
  struct Case {
    // The second field is a rank counted from 0 and shown one higher, so 41 reads "42th". The
    // third is the points: 4999 hides the rank and 5000 shows it.
    std::string record, rankText;
  } cases[] = {{"0,3,4999", "--"}, {"0,0,5000", "1th"}, {"0,41,12800", "42th"}, {"", "--"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{6, c.record}}))) << c.record;
    EXPECT_EQ(lobby.find<eng::ui::Label>("Rank/MyRankValue")->text(), c.rankText) << c.record;
    // The power label shows the points whether or not the rank is hidden. For the empty record
    // FieldAt() gives empty text, so the label must be blank.
    EXPECT_EQ(power.find<eng::ui::Label>("Power/Hp")->text(), net::FieldAt(c.record, 2, ',')) << c.record;
  }
}

TEST_F(UserData, TheHallOfFameSectionReachesTheControllersRecords) {
  PvpState& pvp = PvpStateOf(*m_ui);
  // An entry under a key that the reply does not name. It is still there afterwards, so this list
  // is merged into, unlike the inventories.
  pvp.hallofFameList = {{"9", "old"}};
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{25, "7#King#11#0#3#u7@18#Legend#1#0#2#a"}})));
  // The first field, 7, becomes the key, and the rest of the record stays unsplit as its value.
  EXPECT_EQ(pvp.hallofFameList, (std::map<std::string, std::string>{{"7", "King#11#0#3#u7"}, {"9", "old"}}));
  EXPECT_EQ(pvp.hallofFameLegendList, (std::map<std::string, std::string>{{"1", "Legend#1#0#2#a"}}));
}

// Each setting section lands in its field, whether the machinery writes it or the feature
// that reads it registered the section.
TEST_F(UserData, EverySettingSectionReachesItsField) {
  // Sections 19, 22 and 30 are not in this table because they hold lists of records, which a plain
  // marker word would not fit.
  const std::pair<int, const std::string*> fields[] = {
      {10, &PartOf<GameManagerContentSettingsPart>(*game).admin_lobbymenu},
      {11, &PartOf<GameManagerContentSettingsPart>(*game).admin_eventcontent},
      {12, &PartOf<GameManagerSpecialOffersPart>(*game).admin_bannerpopup},
      {13, &PartOf<GameManagerPremiumPackagesPart>(*game).admin_realpantipackage},
      {14, &PartOf<GameManagerContentsOnOffPart>(*game).admin_contentsOnOff},
      {15, &PartOf<GameManagerServerStartPart>(*game).admin_serverStartDate},
      {16, &PartOf<GameManagerOpenSchedulePart>(*game).admin_contentsOpenTerms},
      {18, &PartOf<GameManagerSettingsPart>(*game).periodevent_info},
      {20, &PartOf<GameManagerSettingsPart>(*game).admin_noticemessage},
      {21, &PartOf<GameManagerOpenSchedulePart>(*game).dirtyFightServerSchedule},
      {23, &PartOf<GameManagerSettingsPart>(*game).admin_realTimeCDNVersion},
      {24, &PartOf<GameManagerOpenSchedulePart>(*game).onePunchServerSchedule},
      {26, &PartOf<GameManagerStoreSettingsPart>(*game).admin_cubeDicount},
      {27, &PartOf<GameManagerSettingsPart>(*game).admin_cafeLinkNum},
      {28, &PartOf<GameManagerPremiumPackagesPart>(*game).admin_premiumShopInfo},
      {29, &PartOf<GameManagerPremiumPackagesPart>(*game).admin_PremiumShopRedDotReset},
      {31, &PartOf<GameManagerContentSettingsPart>(*game).admin_AccessoryGacha},
      {32, &PartOf<GameManagerSpecialOffersPart>(*game).admin_EventFlag},
      {33, &PartOf<GameManagerBonusSettingsPart>(*game).admin_RankingeventBuff},
      {34, &PartOf<GameManagerBonusSettingsPart>(*game).dirtyFightDoubleFlag},
      {35, &PartOf<GameManagerSettingsPart>(*game).newTutorial},
      {36, &PartOf<GameManagerStoreSettingsPart>(*game).dailyCharge_new},
      {37, &PartOf<GameManagerSpecialOffersPart>(*game).admin_specialPricePackageData},
      {38, &PartOf<GameManagerOpenSchedulePart>(*game).pvpTotalOpenDay},
      {39, &PartOf<GameManagerStoreSettingsPart>(*game).admin_packageStoreSpecialPackage},
  };
  Sections sections;
  // Gives each section a marker of its own, such as "v10" for section 10, so two settings that
  // swapped places would fail.
  for (const auto& [section, field] : fields) sections.emplace_back(section, "v" + std::to_string(section));
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply(sections)));
  for (const auto& [section, field] : fields) EXPECT_EQ(*field, "v" + std::to_string(section)) << "section " << section;
}

TEST_F(UserData, SchedulesFillTheirGridsAndAReReadKeepsTheRowsItDoesNotName) {
  auto& g = GameDataManager::rankingeventschedule;
  auto& g2 = GameDataManager::rankingeventschedule2;
  auto& g8 = GameDataManager::rankingeventschedule8;
  // The parts are split at '$' and taken in order, while the number that opens a record picks the
  // row. The first part goes to rankingeventschedule, the second to rankingeventschedule2, the
  // third to schedule 8 and the fifth to schedule 10.
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{7, "1,a,b,#2,c,#$5,d,#$8,e,#$9,f,#$10,g,#"}})));
  EXPECT_EQ(g.Cell(1, 2), "b");
  EXPECT_EQ(g.Cell(2, 1), "c");
  EXPECT_EQ(g2.Cell(5, 1), "d");
  EXPECT_EQ(g8.Cell(8, 1), "e");
  EXPECT_EQ(GameDataManager::rankingeventschedule10.Cell(10, 1), "g");

  // Two parts: rows named again are overwritten, every other row keeps its cells.
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{7, "3,x,#1,,z,#$"}})));
  EXPECT_EQ(g.Cell(3, 1), "x");
  // The record "1,,z," names column 1 with empty text, which overwrites the "a" held there; an
  // empty field is not the same as an absent one.
  EXPECT_EQ(g.Cell(1, 1), "");
  EXPECT_EQ(g.Cell(1, 2), "z");
  EXPECT_EQ(g.Cell(2, 1), "c");
  // The second part of this reply is empty and the third is missing altogether. Both leave their
  // grids as they were.
  EXPECT_EQ(g2.Cell(5, 1), "d");
  EXPECT_EQ(g8.Cell(8, 1), "e");
}

// Only pieces closed by '#' are records and only pieces closed by the separator are fields.
TEST_F(UserData, TheScheduleFillStoresOnlyClosedRecordsAndFields) {
  struct Case {
    const char* name;
    const char* text;
    char separator;
    std::vector<std::pair<int32_t, std::vector<const char*>>> rows;  // row -> cells 0.. (null: absent)
  } cases[] = {
      {"closed records and fields", "1,a,b,#2,c,#", ',', {{1, {"1", "a", "b"}}, {2, {"2", "c", nullptr}}}},
      {"the last record without '#'", "1,a,#2,c,", ',', {{1, {"1", "a"}}, {2, {nullptr, nullptr}}}},
      {"the last field without separator", "1,a,b#", ',', {{1, {"1", "a", nullptr}}}},
      {"the sub-event separator", "4*s*t*#", '*', {{4, {"4", "s", "t"}}}},
      {"row 300 and a word are skipped", "300,a,#x,b,#7,c,#", ',', {{7, {"7", "c"}}}},
      {"an empty row id and a short record are skipped", ",a,#1#5,e,#", ',', {{5, {"5", "e"}}, {1, {nullptr}}}},
      {"row 299 is the last row", "299,z,#", ',', {{299, {"299", "z"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new grid for each case, so that no cell left by the row before can pass for a result. Rows
    // run from 0 to 299 and columns from 0 to 19.
    GameDataManager::ScheduleGrid grid{"schedule", 300, 20};
    // In "1,a,#2,c," the last record lacks its '#', so even its closed fields are dropped. In
    // "1#5,e,#" the piece "1" closes no field and is skipped, and the reading goes on with row 5.
    PartOf<GameManagerCorePart>(*game).SetRankingEventSchduleData(grid, c.text, c.separator);
    for (const auto& [row, cells] : c.rows) {
      for (size_t col = 0; col < cells.size(); ++col) {
        SCOPED_TRACE(::testing::Message() << "row " << row << " col " << col);
        // Null stands for a cell that was not written. This differs from a cell written with empty
        // text, so IsAbsent() is asked instead of comparing with "".
        if (cells[col] == nullptr) {
          EXPECT_TRUE(grid.IsAbsent(row, static_cast<int32_t>(col)));
        } else {
          EXPECT_EQ(grid.Cell(row, static_cast<int32_t>(col)), cells[col]);
        }
      }
    }
  }
  // Fields past column 19 are dropped; an empty field overwrites what its cell held.
  GameDataManager::ScheduleGrid grid{"schedule", 300, 20};
  std::string wide = "1,";
  // The row id takes column 0 and v1 to v21 follow, so v20 and v21 lie beyond the last column.
  for (int col = 1; col <= 21; ++col) wide += "v" + std::to_string(col) + ",";
  PartOf<GameManagerCorePart>(*game).SetRankingEventSchduleData(grid, wide + "#", ',');
  EXPECT_EQ(grid.Cell(1, 19), "v19");
  // Names row 1 again but closes just column 1, so column 2 must keep its "v2".
  PartOf<GameManagerCorePart>(*game).SetRankingEventSchduleData(grid, "1,,#", ',');
  EXPECT_EQ(grid.Cell(1, 1), "");
  EXPECT_EQ(grid.Cell(1, 2), "v2");
}

TEST_F(UserData, ReReadRebuildsTheStudyRoom) {
  ASSERT_TRUE(
      test_support::ReceiveUserData(*game, UserDataReply({{1, TextSlot(56, "1*3001*2027-01-01 00:00:00#2*0")}})));
  // Slot 56 of section 1 is a list of its own, with '#' between records and '*' between fields.
  // The keys 1 and 2 give two entries.
  EXPECT_EQ(Player(*game).Data_studyRoom.size(), 2u);
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{1, TextSlot(56, "3*0")}})));
  EXPECT_EQ(Player(*game).Data_studyRoom.size(), 1u);
  // Key 3 alone is left: this map is rebuilt on each load, while the schedule grids keep rows that
  // a reply does not name.
  EXPECT_EQ(Player(*game).Data_studyRoom.count(3), 1u);
}

TEST_F(UserData, ReadingTwiceGivesTheSameState) {
  ASSERT_TRUE(test_support::ReceiveUserData(*game, Fixture()));
  // A copy, because the second load writes to the same player. A list that grew instead of being
  // replaced would differ from it below.
  const auto once = Player(*game);
  const std::string key = PartOf<GameManagerCorePart>(*game).serverauthkey;
  ASSERT_TRUE(test_support::ReceiveUserData(*game, Fixture()));
  EXPECT_EQ(Player(*game).Data_int, once.Data_int);
  EXPECT_EQ(Player(*game).Data_string, once.Data_string);
  EXPECT_EQ(Player(*game).inventory_memory, once.inventory_memory);
  EXPECT_EQ(Player(*game).inventory_item, once.inventory_item);
  EXPECT_EQ(Player(*game).LegendEventData, once.LegendEventData);
  EXPECT_EQ(PartOf<GameManagerCorePart>(*game).serverauthkey, key);
}

// One fault anywhere refuses the whole reply: nothing of the player state it would replace
// changes, not even the lists read before the fault.
TEST_F(UserData, MalformedRepliesAreRefusedAndKeepTheOldState) {
  // A complete owned-girl record. The short one among the cases below stops after three fields.
  const std::string memory = "11#1001#20#1#1#3500#a#b#0#0#0#0#0#0#0#0#0#0#0";
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply(
      {{0, "1,2,3"}, {1, "old," + TextSlot(55, "1*3001")}, {2, "2101#3001#4#2#10#0#5"},
       {3, "301#5001#1#3#0#0"}, {4, "302#5002#0#1#1#0"}, {5, memory}, {6, "0,41,12800"},
       {7, "1,a,b,#"}, {9, "OLD"}, {17, "x$y"}, {19, "601#6001#1#2#0#0#0"},
       {22, "9101#9001#1001#1#0#0"}, {30, "7001#801#2#1001#0#0#0"}})));
  Player(*game).postbox[1] = {};  // mail comes by its own request, and a load clears it
  // Copied for the same comparison after every case; a reference would show the changes it is
  // meant to catch.
  const ::playerinfo before = Player(*game);

  // Every section that a good reply would change, then the case's fault on top.
  const Sections fresh = {{0, "7,8,9"}, {1, "new"}, {2, "2102#3002#1#1#1#1#1"},
                          {3, "303#5003#1#1#1#1"}, {4, ""}, {5, ""}, {6, "0,1,99"},
                          {7, "2,c,#"}, {9, "NEW"}, {17, "z"}, {19, ""}, {22, ""}, {30, ""}};
  struct Case {
    const char* what;
    Sections fault;
  } cases[] = {
      {"too few sections", {}},
      {"short found-girl record", {{2, "1#3001#2"}}},
      {"item field not a number", {{3, "301#5001#1#x#0#0"}}},
      {"repeated item key", {{3, "301#5001#1#3#0#0,302#5001#0#1#1#0"}}},
      {"repeated key out of order", {{4, "1#7#0#0#0#0,1#5#0#0#0#0,1#7#0#0#0#0"}}},
      {"short owned-girl record", {{5, "11#1002#20"}}},
      {"numeric slot not a number", {{0, "1,two,3"}}},
      {"rank not a number", {{6, "0,first,100"}}},
      {"exclusive item key not a number", {{22, "9101#x#1001#1#0#0"}}},
      {"accessory key repeated in the last list", {{30, "7001#801#0#0#0#0#0,7001#802#0#0#0#0#0"}}},
  };
  // No good load comes between the cases, so a change that one of them let through would show in
  // the rest too. The last case fails in section 30 after the other lists have read well, so
  // nothing may be stored until the whole reply has been read.
  for (const Case& c : cases) {
    Sections sections = fresh;
    // The fault uses a section number that `fresh` already holds, so the case depends on the later
    // entry taking the place of the earlier one.
    sections.insert(sections.end(), c.fault.begin(), c.fault.end());
    // An empty fault marks the first case, whose reply is raw text of just three sections instead
    // of a built one.
    const std::string reply = c.fault.empty() ? std::string("1|2|3") : UserDataReply(sections);
    EXPECT_FALSE(test_support::ReceiveUserData(*game, reply)) << c.what;
    const auto& p = Player(*game);
    EXPECT_EQ(PartOf<GameManagerCorePart>(*game).serverauthkey, "OLD") << c.what;
    EXPECT_EQ(p.Data_int, before.Data_int) << c.what;
    EXPECT_EQ(p.Data_string, before.Data_string) << c.what;
    EXPECT_EQ(p.inventory_girl, before.inventory_girl) << c.what;
    EXPECT_EQ(p.inventory_item, before.inventory_item) << c.what;
    EXPECT_EQ(p.inventory_item2, before.inventory_item2) << c.what;
    EXPECT_EQ(p.inventory_memory, before.inventory_memory) << c.what;
    EXPECT_EQ(p.inventory_illustration, before.inventory_illustration) << c.what;
    EXPECT_EQ(p.inventory_girlPrivateItem, before.inventory_girlPrivateItem) << c.what;
    EXPECT_EQ(p.inventory_Accessory, before.inventory_Accessory) << c.what;
    // An accepted load would have cleared the mail, so the one entry left shows that the clearing
    // did not run.
    EXPECT_EQ(p.postbox.size(), 1u) << c.what;
    EXPECT_EQ(p.userRankPoint, "12800") << c.what;
    EXPECT_EQ(p.LegendEventData, before.LegendEventData) << c.what;
    EXPECT_EQ(p.Data_studyRoom, before.Data_studyRoom) << c.what;
    EXPECT_EQ(GameDataManager::rankingeventschedule.Cell(1, 2), "b") << c.what;
  }
}

// A re-read merges into the records already held: kept keys are overwritten, missing ones
// dropped, new ones added, whatever order the keys come in.
TEST_F(UserData, ReReadReplacesEveryInventory) {
  // Starts from the item keys 10, 20 and 30. The rows below build on one another, so their order
  // matters: the first keeps 10, drops 20 and 30, and adds 25 and 40.
  ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply(
      {{3, "1#10#0#0#0#0,1#20#0#0#0#0,1#30#0#0#0#0"}, {2, "1#5#1#1#1#1#1,2#6#1#1#1#1#1"}})));
  const struct {
    const char* items;
    // Pairs of record fields 1 and 2, in ascending key order as the inventory is walked:
    // "3#40#1#0#0#0,3#5#2#0#0#0" gives {5, 2} and then {40, 1}.
    std::vector<std::pair<int32_t, int32_t>> keyAndSlot;
  } cases[] = {
      {"2#10#7#0#0#0,2#25#8#0#0#0,2#40#9#0#0#0", {{10, 7}, {25, 8}, {40, 9}}},
      {"3#40#1#0#0#0,3#5#2#0#0#0", {{5, 2}, {40, 1}}},
      {"", {}},
      {"4#1#3#0#0#0", {{1, 3}}},
      // Mostly kept keys: the new ones go after the last and then between held ones.
      {"5#1#1#0#0#0,5#2#2#0#0#0,5#4#3#0#0#0,5#6#4#0#0#0", {{1, 1}, {2, 2}, {4, 3}, {6, 4}}},
      {"6#1#1#0#0#0,6#2#2#0#0#0,6#3#3#0#0#0,6#4#4#0#0#0,6#5#5#0#0#0,6#6#6#0#0#0",
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      // The same keys again: the places stand.
      {"7#1#1#0#0#0,7#2#2#0#0#0,7#3#3#0#0#0,7#4#4#0#0#0,7#5#5#0#0#0,7#6#6#0#0#0",
       {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      // Out of key order after the same keys.
      {"8#3#1#0#0#0,8#1#2#0#0#0,8#2#3#0#0#0", {{1, 2}, {2, 3}, {3, 1}}},
      // In key order again after places out of key order.
      {"9#1#1#0#0#0,9#2#2#0#0#0,9#5#3#0#0#0", {{1, 1}, {2, 2}, {5, 3}}},
  };
  for (const auto& c : cases) {
    // Section 2 changes along with the items: of the girls 5 and 6 at the start only 6 is named,
    // so 5 must go and 6 must take its new fields.
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{3, c.items}, {2, "3#6#2#2#2#2#2"}}))) << c.items;
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& [key, record] : Player(*game).inventory_item) {
      // A reused entry that was filed under a new key but kept its old fields would fail here.
      EXPECT_EQ(record[1], key) << c.items;
      got.emplace_back(key, record[2]);
    }
    EXPECT_EQ(got, c.keyAndSlot) << c.items;
    // Every item's place is where the list names it, whether the places are kept or made anew.
    std::map<int32_t, uint64_t> places;
    // Works out the expected places from the list text, counting from 0 in list order and not in
    // key order: the list with keys 3, 1, 2 gives 3 the place 0, 1 the place 1 and 2 the place 2.
    for (std::string_view record : net::SplitView(c.items, ',')) {
      if (record.empty()) continue;
      // Read before operator[] adds the key, so that the new entry does not count itself.
      const uint64_t place = places.size();
      places[std::stoi(std::string(net::FieldAt(record, 1, '#')))] = place;
    }
    EXPECT_EQ(Player(*game).inventory_item_arrival, places) << c.items;
    // The counter starts again with each load; if it went on from the load before, it would exceed
    // the number of places.
    EXPECT_EQ(Player(*game).inventory_item_arrivals, places.size()) << c.items;
    ASSERT_EQ(Player(*game).inventory_girl.size(), 1u);
    EXPECT_EQ(Player(*game).inventory_girl.at(6)[0], "3");
  }
}

// A list of mostly new keys takes the old entries over: every text field of a taken-over
// record is the new one, an empty one too, and nothing of the old list is left.
TEST_F(UserData, ReReadOfNewKeysWritesEveryTextField) {
  const struct {
    const char* girls;
    // One text for the whole inventory: key, colon, the fields joined by '|', then a space.
    // Surplus fields are dropped, so "3#1#######" keeps seven, the last five of them empty.
    const char* held;
  } cases[] = {
      {"1#5#a#b#c#d#e,1#6#f#g#h#i#j", "5:1|5|a|b|c|d|e 6:1|6|f|g|h|i|j "},
      {"2#7##x#a longer text than a short string holds#y#z", "7:2|7||x|a longer text than a short string holds|y|z "},
      {"3#1#######,3#2#p#q#r#s#t,3#9#u#v#w#x#y", "1:3|1||||| 2:3|2|p|q|r|s|t 9:3|9|u|v|w|x|y "},
      {"4#3#k#l#m#n#o", "3:4|3|k|l|m|n|o "},
  };
  // One player goes through all rows, so the number of girls changes from two to one, three and
  // one, and entries are given up as well as added. Row two holds a long text that must be gone
  // after row three.
  for (const auto& c : cases) {
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{2, c.girls}}))) << c.girls;
    std::string held;
    for (const auto& [key, record] : Player(*game).inventory_girl) {
      held += std::to_string(key) + ':';
      for (size_t i = 0; i < record.size(); ++i) held += (i > 0 ? "|" : "") + std::string(record[i]);
      held += ' ';
    }
    EXPECT_EQ(held, c.held) << c.girls;
  }
}


// Integer lists are read in one pass when every field is a short decimal; every other form
// goes the general way. Either way a list reads as its fields parse one by one.
TEST_F(UserData, ItemListsReadAsEachFieldParses) {
  using Items = std::map<int32_t, std::vector<int32_t>>;
  const struct {
    const char* items;
    // One bad field refuses the whole reply, but an empty record or one whose first field is empty
    // is merely skipped: "#8#0#0#0#0" is accepted and gives no item.
    bool read;
    // Values, not spellings: "-0" is held as 0, and "+1" and " 2" read as 1 and 2.
    Items held;
  } cases[] = {
      {"1#2#3#4#5#6", true, {{2, {1, 2, 3, 4, 5, 6}}}},
      {"-0#7#-12#123456789#0#-987654321", true, {{7, {0, 7, -12, 123456789, 0, -987654321}}}},
      {"12345678#8#87654321#1#22#333,9#9#9#9#9#9", true,
       {{8, {12345678, 8, 87654321, 1, 22, 333}}, {9, {9, 9, 9, 9, 9, 9}}}},
      {"1#1234567890#0#0#0#-2147483648", true, {{1234567890, {1, 1234567890, 0, 0, 0, INT32_MIN}}}},
      {"1#8#0#0#0#0#extra,2#9#0#0#0#0", true, {{8, {1, 8, 0, 0, 0, 0}}, {9, {2, 9, 0, 0, 0, 0}}}},
      {"1#8#0#0#0#0,,2#9#0#0#0#0,", true, {{8, {1, 8, 0, 0, 0, 0}}, {9, {2, 9, 0, 0, 0, 0}}}},
      {"#8#0#0#0#0", true, {}},
      {"+1#8# 2#0#0#0", true, {{8, {1, 8, 2, 0, 0, 0}}}},
      {"1#-8#0#0#0#0,1#-9#0#0#0#0", true, {{-9, {1, -9, 0, 0, 0, 0}}, {-8, {1, -8, 0, 0, 0, 0}}}},
      {"1#8#0#0#0#x", false, {}},
      {"1#8#0#0#0#-", false, {}},
      {"1#8#0#0#0#99999999999", false, {}},
      {"1#8#0#0#0#0--1", false, {}},
      {"1#8#0#0#0", false, {}},
      {"1#8#0#0#0#0,1#8#0#0#0#0", false, {}},
  };
  for (const auto& c : cases) {
    // Puts one known item in place before each row. It tells a refusal from an empty result, since
    // an accepted list drops key 5 and a refused one keeps it.
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{3, "5#5#5#5#5#5"}})));
    EXPECT_EQ(test_support::ReceiveUserData(*game, UserDataReply({{3, c.items}})), c.read) << c.items;
    Items held;
    for (const auto& [key, record] : Player(*game).inventory_item) held[key].assign(record.begin(), record.end());
    const Items kept = {{5, {5, 5, 5, 5, 5, 5}}};
    EXPECT_EQ(held, c.read ? c.held : kept) << c.items;
  }
}

// `inituserinfo` empties the inventories but keeps their entries for the load that follows:
// after it, a load holds what its lists say and nothing of what was there before, whichever
// keys and texts the two share.
TEST_F(UserData, ALoadAfterInituserinfoHoldsOnlyItsOwnRecords) {
  // Too long for the in-place buffers of the common string implementations, so its characters sit
  // in allocated memory and the reuse of such a string is tested too.
  const std::string longText = "a text longer than a short string holds";
  const struct {
    const char* what;
    // `before` fills section 2 of the first load; `girls` and `items` are sections 2 and 3 of the
    // load after the emptying.
    std::string before, girls, items;
  } cases[] = {
      {"the same keys, other texts", "1#5#a#b#c#d#" + longText + ",1#6#f#g#h#i#j",
       "2#5#" + longText + "#q###,2#6#f#g#h#i#j", "1#10#1#1#1#1,1#20#2#2#2#2"},
      {"fewer keys", "1#5#a#b#c#d#e,1#6#f#g#h#i#j,1#7#k#l#m#n#o", "3#6#x#y#z#w#v", "2#20#0#0#0#0"},
      {"more keys", "1#5#a#b#c#d#e", "4#4#p####,4#5#q####,4#9#r####", "3#5#1#0#0#0,3#10#2#0#0#0,3#30#3#0#0#0"},
      {"new keys", "1#5#a#b#c#d#e,1#6#f#g#h#i#j", "5#50#s#t#u#v#w,5#60#a#b#c#d#e", "4#7#7#7#7#7"},
      {"keys out of order", "1#5#a#b#c#d#e,1#6#f#g#h#i#j", "6#6#m#n#o#p#q,6#5#r#s#t#u#v",
       "5#20#1#1#1#1,5#10#2#2#2#2"},
      {"nothing", "1#5#a#b#c#d#e", "", ""},
  };
  // The records a list names, by key (field 1), as their first `width` texts, and the places
  // of the keys in list order.
  using Records = std::map<int32_t, std::vector<std::string>>;
  // Works out the expected records from the list text alone, without the inventory code. `places`
  // is optional, as only items have arrival places to compare.
  const auto listed = [](std::string_view list, size_t width, std::map<int32_t, uint64_t>* places = nullptr) {
    Records out;
    for (std::string_view record : net::SplitView(list, ',')) {
      if (record.empty()) continue;
      std::vector<std::string> fields = net::SplitCopy(record, '#');
      // Pads or cuts to the width of a record, so that both sides have equally many fields. The
      // width must be at least 2, because fields[1] is read next.
      fields.resize(width);
      const int32_t key = std::stoi(fields[1]);
      out[key] = fields;
      // size() is evaluated before the insertion, so the first key gets place 0.
      if (places != nullptr) places->emplace(key, places->size());
    }
    return out;
  };
  // Turns an inventory of numbers or of texts into the same form as `listed`. Numbers are printed
  // back in decimal, which matches because the item lists here use no signs or leading zeros.
  const auto held = [](const auto& inventory) {
    Records out;
    for (const auto& [key, record] : inventory) {
      for (std::size_t i = 0; i < record.size(); ++i) {
        const auto& field = record[i];
        // Has to be decided at compile time, as std::to_string() does not accept a text field and
        // the wrong branch would not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int32_t>) {
          out[key].push_back(std::to_string(field));
        } else {
          out[key].emplace_back(field);
        }
      }
    }
    return out;
  };
  GameManagerCorePart& core = PartOf<GameManagerCorePart>(*game);
  for (const auto& c : cases) {
    // Each row starts with the items 1, 10, 20 and 40, so the later lists share some keys, as with
    // 10 and 20 in the first row, or none, as with 7.
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply(
        {{2, c.before}, {3, "9#1#9#9#9#9,9#10#9#9#9#9,9#20#9#9#9#9,9#40#9#9#9#9"}}))) << c.what;
    core.inituserinfo();
    EXPECT_TRUE(Player(*game).inventory_girl.empty()) << c.what;
    EXPECT_TRUE(Player(*game).inventory_item.empty()) << c.what;
    // The arrival places have to go along with the items, or they would name keys that no longer
    // exist.
    EXPECT_TRUE(Player(*game).inventory_item_arrival.empty()) << c.what;
    // A refused reply keeps the emptied state; a second emptying keeps nothing of the first.
    EXPECT_FALSE(test_support::ReceiveUserData(*game, UserDataReply({{2, c.girls}, {3, "1#x"}}))) << c.what;
    // The girls in the refused reply were well formed and the fault came in the item list; still,
    // none of them may have been stored.
    EXPECT_TRUE(Player(*game).inventory_girl.empty()) << c.what;
    core.inituserinfo();
    ASSERT_TRUE(test_support::ReceiveUserData(*game, UserDataReply({{2, c.girls}, {3, c.items}}))) << c.what;
    std::map<int32_t, uint64_t> places;
    // Girl records are compared at seven texts and item records at six numbers, the widths that a
    // load keeps.
    EXPECT_EQ(held(Player(*game).inventory_girl), listed(c.girls, 7)) << c.what;
    EXPECT_EQ(held(Player(*game).inventory_item), listed(c.items, 6, &places)) << c.what;
    EXPECT_EQ(Player(*game).inventory_item_arrival, places) << c.what;
    EXPECT_EQ(Player(*game).inventory_item_arrivals, places.size()) << c.what;
  }
}

}  // namespace
