// Damaged fields that used to leave a reply without effect and without a word: each now
// logs a line naming the record (its index, kind and ST) or the header field.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "support/harness/reply_entry.h"

namespace {

class DamagedFields : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Whether a warning since the `from`-th log line holds `text`.
  bool WarnedSince(size_t from, const std::string& text) const {
    for (size_t i = from; i < log_lines().size(); ++i) {
      if (log_lines()[i].level >= eng::LogLevel::warning && log_lines()[i].text.find(text) != std::string::npos)
        return true;
    }
    return false;
  }
};

TEST_F(DamagedFields, RecordsWhoseSTIsNoneOfTheirCasesAreNamed) {
  struct Row {
    const char* body;
    const char* logged;
  } rows[] = {
      {"271,-1,0", "reply record 0 (GetMysteryDungeonLobbyInfo): ST \"-1\" is none of its cases"},
      {"271,0,1#1#1$271,x,0", "reply record 1 (GetMysteryDungeonLobbyInfo): ST \"x\" is none of its cases"},
      {"271,\x01,0", "reply record 0 (GetMysteryDungeonLobbyInfo): ST \"\\x01\" is none of its cases"},
      {"143,-1,", "reply record 0 (DirtyFightNewsInfo): ST \"-1\" is none of its cases"},
      {"196,x,", "reply record 0 (DirtyFightTotalNewsInfo): ST \"x\" is none of its cases"},
      {"144,-1,", "reply record 0 (DirtyFightRankingInfo): ST \"-1\" is none of its cases"},
      {"144,10,", "reply record 0 (DirtyFightRankingInfo): ST \"10\" is none of its cases"},  // the total's alone
      {"192,x,", "reply record 0 (DirtyFightTotalRankingInfo): ST \"x\" is none of its cases"},
      {"62,-1,0", "reply record 0 (updatedirtypvpenemyinfo): ST \"-1\" is none of its cases"},
      {"194,x,0", "reply record 0 (updatedirtypvpTotalenemyinfo): ST \"x\" is none of its cases"},
      {"158,x,3#2#2", "reply record 0 (GetMysteryDungeonMainInfo): ST \"x\" is none of its cases"},
      {"115,-1,", "reply record 0 (guildmembers): ST \"-1\" is none of its cases"},
      {"116,x,", "reply record 0 (guildinfos): ST \"x\" is none of its cases"},
      {"273,-1,", "reply record 0 (UpdateZeroPackage): ST \"-1\" is none of its cases"},
      {"107,x,", "reply record 0 (rankingdata): ST \"x\" is none of its cases"},
      {"111,-1,", "reply record 0 (PVPrankingdata): ST \"-1\" is none of its cases"},
      {"140,x,1001", "reply record 0 (DirtyFightMainInfo): ST \"x\" is none of its cases"},
      {"191,-1,-1", "reply record 0 (DirtyFightTotalMainInfo): ST \"-1\" is none of its cases"},
      {"121,x,", "reply record 0 (rankingeventdata): ST \"x\" is none of its cases"},
      {"159,-1,7001#3", "reply record 0 (GetMysteryDungeonMonsterSearchInfo): ST \"-1\" is none of its cases"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const size_t from = log_lines().size();
    EXPECT_EQ(test_support::ReceiveDataST(game(), row.body), ReplyBodyResult::completed);
    EXPECT_TRUE(WarnedSince(from, row.logged));
  }
  // The cases they do know stay quiet.
  const size_t from = log_lines().size();
  test_support::ReceiveDataST(game(), "192,10,$144,0,$62,5,0$194,6,0$115,11,$158,4,$273,1,");
  EXPECT_FALSE(WarnedSince(from, "is none of its cases"));
}

TEST_F(DamagedFields, AMailReceiptWhoseKindIsNoNumberIsNamed) {
  struct Row {
    const char* header;
    bool warned;
  } rows[] = {
      {"14,True,x", true},
      {"14,True,\x02,1#5,1", true},
      {"14,True,,1#5,1", true},
      {"14,False,x", false},  // a refusal shows nothing either way
      {"14,True,7,1#5,1", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    const size_t from = log_lines().size();
    test_support::ReceiveDataHeader(game(), row.header);
    EXPECT_EQ(WarnedSince(from, "Header_PT_getpostbox: field 2"), row.warned);
  }
}

// Number fields of header cases: an unreadable one is named with its field, a number that
// is none of the case's kinds and a refusal stay quiet.
TEST_F(DamagedFields, HeaderNumberFieldsThatAreNoNumberAreNamed) {
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::Supply, "");
  step(2);
  struct Row {
    const char* header;
    const char* logged;  // "" for none
  } rows[] = {
      {"24,True,x,0", "Header_PT_missionclear: field 2 \"x\" is not a number"},
      {"24,True,\x01,0", "Header_PT_missionclear: field 2 \"\\x01\" is not a number"},
      {"24,True,-1,0", ""},
      {"24,False,x,0", ""},
      {"4,True,x,1,2,,False", "Header_PT_GetStatforTime: field 2 \"x\" is not a number"},
      {"4,True,-1,1,2,,False", ""},
      {"4,True,1,x,25,,False", "Header_PT_GetStatforTime: fields 3 and 4 \"x\", \"25\" are not numbers"},
      {"4,True,2,7,\x02,,False", "Header_PT_GetStatforTime: fields 3 and 4 \"7\", \"\\x02\" are not numbers"},
      {"4,True,1,,,,False", ""},
      {"4,False,x,,,,", ""},
      {"5,True,x,1#2", "Header_PT_buyitem: field 2 \"x\" is not a number"},
      {"5,True,8\x03,1#2", "Header_PT_buyitem: field 2 \"8\\x03\" is not a number"},
      {"5,True,3,", ""},
      {"5,False,x", ""},
      {"16,True,1,x,2,hi", "Header_PT_girlchoicetry: field 3 \"x\" is not a number"},
      {"16,True,1,-1,2,hi", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).supplyobj.get(), nullptr);
    const size_t from = log_lines().size();
    test_support::ReceiveDataHeader(game(), row.header);
    if (*row.logged != '\0') {
      EXPECT_TRUE(WarnedSince(from, row.logged));
    } else {
      EXPECT_FALSE(WarnedSince(from, "GameManager::Header_"));
    }
    advance(1.0f);
  }
}

// The guild index is numeric slot 100 of the user data: a stray byte keeps the old state
// (no guild lobby) and the line names the slot; a readable index is taken.
TEST_F(DamagedFields, AUserDataSlotThatIsNoNumberIsNamed) {
  struct Row {
    std::string guild;
    const char* logged;  // "" when the reply is taken
  } rows[] = {
      {"12\x01", "numeric slot 100 is not a number: \"12\\x01\""},
      {"\x07" "12", "numeric slot 100 is not a number: \"\\x0712\""},
      {"x", "numeric slot 100 is not a number: \"x\""},
      {"12", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.guild);
    std::string reply = "head|" + std::string(100, ',') + row.guild;
    for (int section = 1; section < 40; ++section) reply += '|';
    const size_t from = log_lines().size();
    const bool taken = test_support::ReceiveUserData(game(), reply);
    EXPECT_EQ(taken, *row.logged == '\0');
    if (taken) {
      EXPECT_EQ(Player(game()).Data_int[playerinfo::ST_characterdata_int::guildindex], 12);
    } else {
      EXPECT_TRUE(WarnedSince(from, row.logged));
    }
  }
}

}  // namespace
