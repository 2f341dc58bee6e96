#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/player/slot_array.h"
#include "game/data/text_fields.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/game_manager_access.h"
#include "game/net/game_manager_content_settings_part.h"
#include "game/net/game_manager_premium_packages_part.h"
#include "game/net/header/header_cases.h"
#include "game/net/header/reply_header.h"
#include "game/net/request_kinds.h"
#include "game/stage/game_stage.h"
#include "game/ui/process_button.h"
#include "game/ui/process_button_access.h"
#include "support/clean_statics_fixture.h"
#include "support/game_stage_fixture.h"
#include "support/harness/observers.h"
#include "support/harness/reply_entry.h"

namespace {

class HeaderDispatch : public CleanStaticsFixture {
 protected:
  void SetUp() override {
    CleanStaticsFixture::SetUp();
    m_ui = &test_support::AddIdleController(world());
    // No frame runs, so the controller's start-up chain never sends anything.
    m_game = &AddGameManager(world().create("GameManager"));
  }

  // The cases that the header entered, as "Name(header)".
  std::vector<std::string> Cases(std::string_view header) {
    test_support::HeaderCaseObserver cases;
    test_support::ReceiveDataHeader(*m_game, header);
    return cases.Calls();
  }
  // The idle controller has no lobby: each menu build says so and stops.
  int InitMenuCalls() const {
    int n = 0;
    for (const auto& line : log_lines()) n += line.text == "ProcessButton::initMenu: no lobby to build the menu in";
    return n;
  }

  ProcessButton* m_ui = nullptr;
  GameManager* m_game = nullptr;
};

// Raw header -> the case that runs with its success flag and fields 2 onwards, or none.
TEST_F(HeaderDispatch, RoutesRawHeadersToTheirCases) {
  struct Row {
    const char* header;
    std::optional<std::string> expected;
  };
  const Row rows[] = {
      {"", std::nullopt},
      {"4,True,1,,20,,False", "Header_PT_GetStatforTime(True|1||20||False)"},
      {"4,False,2", "Header_PT_GetStatforTime(False|2)"},
      {"14,True,-1,0#0#0#0,1", "Header_PT_getpostbox(True|-1|0#0#0#0|1)"},
      {"38,True,10,12,1,a#1#2,3,0", "Header_PT_FinishPVP(True|10|12|1|a#1#2|3|0)"},
      {"63,false,Name", "Header_PT_GET_SET_NICK_UNIQUE_AUTO(False|Name)"},
      {"40,True,3,2,a#b#c,1", "Header_enterpvp(True|3|2|a#b#c|1)"},
      {"40,FALSE,333,me,en,it", "Header_loadPvpList(False|333|me|en|it)"},
      {"40,FaLsE,245", "Header_OnePunchSelectGirl(False|245)"},
      {"40,tRuE,311", "Header_ContestRewardReddot(True|311)"},
      {"40,True,4,1,2,3,4,5,6,7,8", "Header_updatechatting(True|4|1|2|3|4|5|6|7|8)"},
      // Malformed: the kind is not a whole number.
      {"x,True,3", std::nullopt},
      {" 4,True,1", std::nullopt},
      {"4.0,True,1", std::nullopt},
      {",True,1", std::nullopt},
      {"99999999999,True,1", std::nullopt},
      // Malformed: the flag is not a truth value, or missing.
      {"4,Yes,1", std::nullopt},
      {"4,1,1", std::nullopt},
      {"4,True ,1", std::nullopt},
      {"4", std::nullopt},
      {"40,,3", std::nullopt},
      // Malformed: the sub-kind is not a whole number.
      {"40,True,abc", std::nullopt},
      {"40,True", std::nullopt},
      {"40,True,", std::nullopt},
      // Not the lobby-menu path, and no case of its own as a sub-kind.
      {"40,True,261 ,a,b,c", std::nullopt},
      // No effect in the header.
      {"40,True,309,a", std::nullopt},
      {"40,True,310", std::nullopt},
      {"40,True,315", std::nullopt},
      {"40,True,47", std::nullopt},
      {"40,True,-1", std::nullopt},
      {"2,True,x", std::nullopt},
      {"13,True", std::nullopt},
      {"71,True,1", std::nullopt},
      {"-4,True,1", std::nullopt},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> ran = Cases(row.header);
    if (row.expected) {
      EXPECT_EQ(ran, std::vector<std::string>{*row.expected}) << row.header;
    } else {
      EXPECT_TRUE(ran.empty()) << row.header << " ran " << (ran.empty() ? "" : ran.front());
    }
  }
  EXPECT_EQ(InitMenuCalls(), 0);
}

// Every entry of both tables reaches the case named after its kind or sub-kind.
TEST_F(HeaderDispatch, EveryTableEntryReachesTheCaseOfItsName) {
  // The hall of fame's respect and respect list open their pages, which need the game
  // stage's UI root.
  expect_error_log("UI template \"HallofFame/HallofFame\": no UI root");
  expect_error_log("UI template \"HallofFame/HallofFameRespectPopUp\": no UI root");
  EXPECT_EQ(net::header::RequestKindCases().size(), 35u);
  EXPECT_EQ(net::header::TotalpacketCases().size(), 93u);
  auto nameOf = [](const auto& names, int32_t value) {
    for (const auto& entry : names)
      if (entry.value == value) return std::string(entry.name);
    return std::string("?");
  };
  for (const auto& [kind, handler] : net::header::RequestKindCases()) {
    const std::string header = std::to_string(kind) + ",True";
    EXPECT_EQ(Cases(header), std::vector<std::string>{"Header_" + nameOf(kPacketTypeNames, kind) + "(True)"});
  }
  for (const auto& [sub, handler] : net::header::TotalpacketCases()) {
    const std::string header = "40,False," + std::to_string(sub);
    EXPECT_EQ(Cases(header), std::vector<std::string>{"Header_" + nameOf(kTotalpacketTypeNames, sub) + "(False|" +
                                                      std::to_string(sub) + ")"});
  }
  for (int32_t unlisted : {309, 310, 315, 261}) EXPECT_EQ(net::header::TotalpacketCases().count(unlisted), 0u);
  EXPECT_EQ(net::header::RequestKindCases().count(Idx(PACKETTYPE::PT_Totalpacket)), 0u);
  EXPECT_EQ(net::header::RequestKindCases().count(Idx(PACKETTYPE::PT_SpecialEvent)), 0u);
}

TEST_F(HeaderDispatch, LobbyMenuHeaderIgnoresTheFlag) {
  struct Row {
    const char* header;
    bool applied;
    const char* lobbymenu;
    const char* contestOn;
    bool reddot;
    const char* realpanti;
  };
  const Row rows[] = {
      {"40,False,261,a,b,c", true, "a", "b", true, "old"},
      {"40,Maybe,261,a,b,1", true, "a", "b", true, "old"},
      {"40,True,261,m,c,0,x,y", true, "m", "c", false, "x,y,"},
      {"40,True,261,m,c,0,x,y,z", true, "m", "c", false, "x,y,z,"},
      {"40,True,261,m,c,0,,", true, "m", "c", false, ",,"},
      // Seven fields: position 6 is ignored; an empty field 3 keeps the menu, an empty
      // field 4 still replaces the contest text.
      {"40,True,261,,,0,x", true, "old", "", false, "old"},
      // Fewer than six fields: malformed, nothing changes.
      {"40,True,261,a,b", false, "old", "old", true, "old"},
      {"40,True,261", false, "old", "old", true, "old"},
      // The kind must be a number even here.
      {"40x,True,261,a,b,c", false, "old", "old", true, "old"},
  };
  for (const Row& row : rows) {
    PartOf<GameManagerContentSettingsPart>(*m_game).admin_lobbymenu = "old";
    PartOf<GameManagerPremiumPackagesPart>(*m_game).admin_realpantipackage = "old";
    LobbyMenuStateOf(*m_ui).ContestOn = "old";
    LobbyMenuStateOf(*m_ui).contestReddot = true;
    const int before = InitMenuCalls();
    EXPECT_TRUE(Cases(row.header).empty()) << row.header;
    EXPECT_EQ(InitMenuCalls() - before, row.applied ? 1 : 0) << row.header;
    EXPECT_EQ(PartOf<GameManagerContentSettingsPart>(*m_game).admin_lobbymenu, row.lobbymenu) << row.header;
    EXPECT_EQ(LobbyMenuStateOf(*m_ui).ContestOn, row.contestOn) << row.header;
    EXPECT_EQ(LobbyMenuStateOf(*m_ui).contestReddot, row.reddot) << row.header;
    EXPECT_EQ(PartOf<GameManagerPremiumPackagesPart>(*m_game).admin_realpantipackage, row.realpanti) << row.header;
  }
}

TEST(ReplyHeaderFields, ReadersAreStrict) {
  using net::header::ParseTruth;
  EXPECT_EQ(net::ReadBareInt32("40"), 40);
  EXPECT_EQ(net::ReadBareInt32("-2"), -2);
  EXPECT_EQ(net::ReadBareInt32("2147483647"), 2147483647);
  for (const char* bad : {"", "+1", "1 ", "0x10", "2147483648", "1e3"}) EXPECT_FALSE(net::ReadBareInt32(bad)) << bad;
  EXPECT_EQ(ParseTruth("TRUE"), true);
  EXPECT_EQ(ParseTruth("false"), false);
  for (const char* bad : {"", "1", "0", "yes", "tru", "truee"}) EXPECT_FALSE(ParseTruth(bad)) << bad;
  ReplyHeader header;
  header.fields = {"4", "True"};
  EXPECT_EQ(header.field(9), "");
}

void FirstCase(GameManager&, const ReplyHeader&) {}
void SecondCase(GameManager&, const ReplyHeader&) {}

// Two features' rows for one kind: the first keeps it and the second is logged as a wiring
// fault; a request kind and a sub-kind of the same number are apart.
TEST_F(HeaderDispatch, AKindWithTwoRowsKeepsTheFirstAndIsLogged) {
  const HeaderCaseRow rows[] = {
      {HeaderRoad::requestKind, 7, {&FirstCase, "Header_first"}},
      {HeaderRoad::totalpacket, 7, {&SecondCase, "Header_sub"}},
      {HeaderRoad::requestKind, 7, {&SecondCase, "Header_again"}},
  };
  expect_error_log("header case of request kind 7 has two rows (Header_first and Header_again)");
  const HeaderCaseTable kinds = net::header::GatherCases(rows, HeaderRoad::requestKind);
  ASSERT_EQ(kinds.size(), 1u);
  EXPECT_EQ(kinds.at(7).run, &FirstCase);
  EXPECT_EQ(kinds.at(7).name, "Header_first");
  const HeaderCaseTable subKinds = net::header::GatherCases(rows, HeaderRoad::totalpacket);
  ASSERT_EQ(subKinds.size(), 1u);
  EXPECT_EQ(subKinds.at(7).run, &SecondCase);
}

// The features' rows name each kind once: every registered row is in its table.
TEST_F(HeaderDispatch, EveryRegisteredRowIsInItsTable) {
  std::size_t requestKinds = 0;
  for (const HeaderCaseRow& row : Features().headerCases) {
    const bool byKind = row.road == HeaderRoad::requestKind;
    requestKinds += byKind ? 1 : 0;
    const HeaderCaseTable& table = byKind ? net::header::RequestKindCases() : net::header::TotalpacketCases();
    const auto found = table.find(row.kind);
    ASSERT_NE(found, table.end()) << row.entry.name;
    EXPECT_EQ(found->second.name, row.entry.name);
  }
  EXPECT_EQ(net::header::RequestKindCases().size(), requestKinds);
  EXPECT_EQ(net::header::TotalpacketCases().size(), Features().headerCases.size() - requestKinds);
}

}  // namespace
