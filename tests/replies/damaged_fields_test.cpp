// Damaged fields that used to leave a reply without effect and without a word: each now
// logs a line naming the record (its index, kind and ST) or the header field.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/data/playerinfo.h"
#include "game/net/game_manager.h"
#include "game/net/network_manager.h"
#include "game/replies/record_screens.h"
#include "game/shop/packages/process_button_package_store_part.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_core_part.h"
#include "game/ui/process_button_screens_part.h"
#include "game/ui/process_button_switch_part.h"
#include "support/game_stage_fixture.h"
#include "localserver/reply_script.h"
#include "support/harness/reply_entry.h"

namespace {

// Base for the tests of damaged input. A test notes the number of log lines, feeds one reply in
// and then looks only at the lines added since, so that neither the stage's start nor an earlier
// row of a table can satisfy or spoil a check.
class DamagedFields : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
  }
  // Whether a warning since the `from`-th log line holds `text`.
  bool WarnedSince(size_t from, const std::string& text) const {
    // Errors count as well as warnings, info lines do not. An empty text is found in every line,
    // so asking for "" asks whether there was any warning at all; the checks for silence rely on
    // this.
    for (size_t i = from; i < log_lines().size(); ++i) {
      if (log_lines()[i].level >= eng::LogLevel::warning && log_lines()[i].text.find(text) != std::string::npos)
        return true;
    }
    return false;
  }
};

// An ST that a record kind has no case for must not fail the reply: the body still completes and
// one warning names the record. The index counts from 0 within the body, so in
// "271,0,1#1#1$271,x,0" the damaged second record is record 1. A control byte is written out as
// \x01 in the log.
TEST_F(DamagedFields, RecordsWhoseSTIsNoneOfTheirCasesAreNamed) {
  struct Row {
    const char* body;
    const char* logged;
  } rows[] = {
      {"271,-1,0", "reply record 0 (GetMysteryDungeonLobbyInfo, ST \"-1\")"},
      {"271,0,1#1#1$271,x,0", "reply record 1 (GetMysteryDungeonLobbyInfo, ST \"x\")"},
      {"271,\x01,0", "reply record 0 (GetMysteryDungeonLobbyInfo, ST \"\\x01\")"},
      {"143,-1,", "reply record 0 (DirtyFightNewsInfo, ST \"-1\")"},
      {"196,x,", "reply record 0 (DirtyFightTotalNewsInfo, ST \"x\")"},
      {"144,-1,", "reply record 0 (DirtyFightRankingInfo, ST \"-1\")"},
      {"144,10,", "reply record 0 (DirtyFightRankingInfo, ST \"10\")"},  // the total's alone
      {"192,x,", "reply record 0 (DirtyFightTotalRankingInfo, ST \"x\")"},
      {"62,-1,0", "reply record 0 (updatedirtypvpenemyinfo, ST \"-1\")"},
      {"194,x,0", "reply record 0 (updatedirtypvpTotalenemyinfo, ST \"x\")"},
      {"158,x,3#2#2", "reply record 0 (GetMysteryDungeonMainInfo, ST \"x\")"},
      {"115,-1,", "reply record 0 (guildmembers, ST \"-1\")"},
      {"116,x,", "reply record 0 (guildinfos, ST \"x\")"},
      {"273,-1,", "reply record 0 (UpdateZeroPackage, ST \"-1\")"},
      {"107,x,", "reply record 0 (rankingdata, ST \"x\")"},
      {"111,-1,", "reply record 0 (PVPrankingdata, ST \"-1\")"},
      {"140,x,1001", "reply record 0 (DirtyFightMainInfo, ST \"x\")"},
      {"191,-1,-1", "reply record 0 (DirtyFightTotalMainInfo, ST \"-1\")"},
      {"121,x,", "reply record 0 (rankingeventdata, ST \"x\")"},
      {"159,-1,7001#3", "reply record 0 (GetMysteryDungeonMonsterSearchInfo, ST \"-1\")"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const size_t from = log_lines().size();
    EXPECT_EQ(test_support::ReceiveDataST(game(), row.body), ReplyBodyResult::completed);
    // The body is fed in without a request behind it, so the log has no request to name and says
    // "the reply to a reply".
    EXPECT_TRUE(WarnedSince(from, std::string(row.logged) + " of the reply to a reply: the ST is none of its cases"));
  }
  // The cases they do know stay quiet.
  const size_t from = log_lines().size();
  // The same ST can be known to one kind and unknown to another: 10 is quiet here for kind 192,
  // while the table above expects a warning for it under kind 144.
  test_support::ReceiveDataST(game(), "192,10,$144,0,$62,5,0$194,6,0$115,11,$158,4,$273,1,");
  EXPECT_FALSE(WarnedSince(from, "is none of its cases"));
}

// Header fields count from 0 with the packet number as field 0, so in "14,True,x" the kind is
// field 2. An empty kind is reported just like an unreadable one, but only when the receipt
// succeeded.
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
    // Comparing with the flag checks both directions: a damaged kind must be named, and a readable
    // or refused one must not be.
    EXPECT_EQ(WarnedSince(from, "Header_PT_getpostbox: field 2"), row.warned);
  }
}

// Number fields of header cases: an unreadable one is named with its field, a number that
// is none of the case's kinds and a refusal stay quiet.
TEST_F(DamagedFields, HeaderNumberFieldsThatAreNoNumberAreNamed) {
  // The rows run with the supply screen open, and two steps let the change of screen take effect
  // before the first header arrives.
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(ProcessButtonCorePart::UI_STATE::Supply, "");
  step(2);
  // An unreadable number differs from a readable one without a case: "x" is reported, -1 is not.
  // For header 4, fields 3 and 4 are judged as a pair: "x" beside "25" quotes both, although only
  // one is damaged, while two empty fields stay quiet.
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
    // Checked before each row, because a reply may change the screens and the later rows would
    // then no longer test what they claim to.
    ASSERT_NE(PartOf<ProcessButtonScreensPart>(ui()).supplyobj.get(), nullptr);
    const size_t from = log_lines().size();
    test_support::ReceiveDataHeader(game(), row.header);
    if (*row.logged != '\0') {
      EXPECT_TRUE(WarnedSince(from, row.logged));
    } else {
      // The prefix is common to the header handlers, so a quiet row fails on a complaint from any
      // of them, not just from the one it is aimed at.
      EXPECT_FALSE(WarnedSince(from, "GameManager::Header_"));
    }
    advance(1.0f);
  }
}

// The guild index is numeric slot 100 of the user data: a stray byte keeps the old state
// (no guild lobby) and the line names the slot; a readable index is taken.
TEST_F(DamagedFields, AUserDataSlotThatIsNoNumberIsNamed) {
  // The literal for \x07 is split from the "12" after it, because a hex escape swallows every hex
  // digit that follows and would otherwise take the 12 into itself.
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
    // The hundred commas make slots 0 to 99 empty and put the guild value in slot 100. The value
    // is the last of its section, so nothing after it needs filling.
    std::string reply = "head|" + std::string(100, ',') + row.guild;
    // The bar after "head" and the 39 added here make 40 bars, so the reply splits into 41
    // sections. All but the first two are empty, which leaves the guild value as the one thing
    // that differs between the rows.
    for (int section = 1; section < 40; ++section) reply += '|';
    const size_t from = log_lines().size();
    const bool taken = test_support::ReceiveUserData(game(), reply);
    // One damaged slot refuses the whole reply, so a row that expects a log line also expects the
    // reply not to be taken.
    EXPECT_EQ(taken, *row.logged == '\0');
    if (taken) {
      EXPECT_EQ(Player(game()).Data_int[playerinfo::ST_characterdata_int::guildindex], 12);
    } else {
      EXPECT_TRUE(WarnedSince(from, row.logged));
    }
  }
}

// A list whose entries each end in a closing mark, cut short, drops its last, unclosed entry
// and names it; a whole list and an empty one say nothing.
TEST_F(DamagedFields, AListCutBeforeItsClosingMarkNamesItsLastEntry) {
  // The mark closes an entry, it does not part two of them: "a&b&" is two whole entries, whereas
  // "a&b&c" is two whole ones and a cut "c". Without any mark, as in "abc", the whole text is the
  // unclosed entry.
  struct Row {
    const char* list;
    char close;
    const char* logged;  // "" for none
  } rows[] = {
      {"a&b&", '&', ""},
      {"", '&', ""},
      {"a&b&c", '&', "the list's last entry \"c\" has no closing '&'; dropped"},
      {"abc", '&', "the list's last entry \"abc\" has no closing '&'; dropped"},
      {"1*2*", '*', ""},
      {"1*2", '*', "the list's last entry \"2\" has no closing '*'; dropped"},
  };
  // The record is built by hand because the helper is called directly. Its kind and ST serve to
  // name it in the line: 62 appears as updatedirtypvpenemyinfo, with ST "3".
  DataRecord record;
  record.kind = 62;
  record.ST = "3";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.list);
    const size_t from = log_lines().size();
    replies::UnclosedEntry(record, row.list, row.close, "the list's last entry");
    if (*row.logged != '\0') {
      EXPECT_TRUE(WarnedSince(from, std::string("reply record 0 (updatedirtypvpenemyinfo, ST \"3\") of the reply to "
                                                "a reply: ") + row.logged));
    } else {
      EXPECT_FALSE(WarnedSince(from, ""));
    }
  }
  // A picnic tent's seats follow its number.
  const size_t from = log_lines().size();
  // The tent number 7 ends at the dot and the seats follow, each closed by '*'. "1#a" is closed
  // and "2#b" is not, so the second one is named.
  test_support::ReceiveDataST(game(), "129,1,7.1#a*2#b");
  EXPECT_TRUE(WarnedSince(from, "the tent's last seat \"2#b\" has no closing '*'; dropped"));
}

}  // namespace

// A control byte in a body is named once for the body: the first record that holds one (its
// index, kind, ST and field) and how many do; a secret's text is never quoted, and the records
// apply as they stand. Tabs and newlines are text.
TEST_F(DamagedFields, ControlBytesInABodyAreNamedOnce) {
  // In the first row two of three records hold a control byte, yet there is one line: it quotes
  // record 0 and gives the count 2. The second row's damaged record is the key, so its line names
  // record and field without quoting the text.
  struct Row {
    std::string body;
    const char* logged;  // "" for none
    const char* never;   // a text no line may hold
  } rows[] = {
      {"1,5,a\x01" "b$1,6,c$1,7,\x02", "record 0 (characterdata_string, ST \"5\") holds a control byte in field 2: "
                                      "\"a\\x01b\"; 2 records hold control bytes", ""},
      {"0,5,1$215,0,key\x01secret", "record 1 (updateNewAuthKey) holds a control byte in field 2", "secret"},
      {"1,5,a\tb$1,6,two\nlines", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const size_t from = log_lines().size();
    EXPECT_EQ(test_support::ReceiveDataST(game(), row.body), ReplyBodyResult::completed);
    if (*row.logged != '\0') {
      EXPECT_TRUE(WarnedSince(from, row.logged));
    } else {
      EXPECT_FALSE(WarnedSince(from, "control byte"));
    }
    // The guard is needed because an empty text matches every warning, including the one the row
    // has just asked for.
    if (*row.never != '\0') {
      EXPECT_FALSE(WarnedSince(from, row.never));
    }
  }
  // The first row put a control byte into this same slot and the last row wrote it again, so the
  // value shows that the later record was applied with its tab intact.
  EXPECT_EQ(Player(game()).Data_string[5], "a\tb");
}

// Damaged replies that used to change nothing and say nothing, each answered by the server
// to the request it names: each logs a warning that names the request, the record or the
// field, and what becomes of it.
class DamagedReplies : public DamagedFields {
 protected:
  // Sends the request `data` of `kind`, which the server answers with `reply` as it stands.
  void Answer(int32_t kind, const std::string& data, const std::string& reply) {
    // The script has to be with the server before the request goes out, since it is matched by
    // packet kind and the start of the data. Settling afterwards means the reply has been handled
    // when this returns, so the caller can read the log at once.
    localserver::ReplyScript script;
    script.kind = kind;
    script.prefix = data;
    script.header = reply;
    peer().add_game_script(script);
    NetworkManager::instance().SendPacket(static_cast<PACKETTYPE>(kind), std::string_view(data));
    SettleRequests();
  }
};

// Two tables run through the same steps: damaged replies that must each log the given texts, then
// sound replies to the same requests that must log no warning at all. The second table guards
// against a check so strict that it also reports good data.
TEST_F(DamagedReplies, EachNamesWhatIsDropped) {
  using UI = ProcessButtonCorePart::UI_STATE;
  // The period event board of event 1 is open, as the package offers show it.
  const auto openBoard = [this] {
    // Event 1 has to be among the player's period events before its board opens, since a reward
    // reply is matched against them; the damaged reward row names an event "x" that is not there.
    Player(game()).Data_string[PlayerSlotKinds::ST_characterdata_string::PeriodEventReward] = "1#1*0#150";
    PartOf<ProcessButtonPackageStorePart>(ui()).OpenPeriodEventDetail("1");
    step(2);
  };
  // The screen a reply draws into, for the rows that name one.
  const auto open = [this](std::optional<UI> screen) {
    // Rows that name no screen leave the current one standing, which keeps the event board open
    // for the reward rows.
    if (!screen) return;
    PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(*screen, "");
    step(2);
    // Opening a screen can send requests of its own. They are settled here, before the row's
    // script is in place and before its log mark is taken.
    SettleRequests();
  };
  openBoard();
  // An owned girl's record (kind 5) with its girl id first.
  const auto girl = [](const char* id, const char* key) {
    // The id is made a string first: adding '#' to a bare character pointer would move the pointer
    // instead of joining text. Only the id and the key vary, so a damaged row differs from its
    // sound twin in little but the girl id.
    return std::string(id) + '#' + key + "#20#1#1#3500#501_1*502_1*#120*0*35#0#0#0#9001*9002#0#0#7001*0*0#0#0#0#0";
  };
  // Ten values parted by '#', the empty ones included. The log counts them the same way, so the
  // mail "x" is reported as having 1 of 10.
  const std::string mail = "101#1001#3#100#Crystals#Thanks##2030-01-01 00:00:00##";
  // Ten further summon results. A row puts its own entry in front of them, making eleven, which is
  // why the damaged one is reported as entry 0.
  const std::string draws = "23*2*1#21*5001*0#23*3*2#2*100*0#12*5*0#23*4*3#23*5*4#21*5004*0#23*6*5#23*8*6";
  // One opponent without its closing '@'. The rows add the mark themselves, so leaving it off the
  // second copy gives a list cut short after one whole entry.
  const std::string opponent = "Rival#Girl1#Girl2#Girl3#######5#3000#0#4000#1180#2400";
  // For kind 40 the data begins with a second number that picks the request, and the reply's
  // header repeats it: "106," answered by "40,True,1" names another request and is dropped. The
  // value 99999999999 consists of digits only, yet counts as no number because it exceeds what 32
  // bits hold.
  struct Row {
    const char* name;
    int32_t kind;
    const char* data;
    std::string reply;
    // Each text must turn up in some warning of the row, in any order. Some rows expect two: one
    // for the damage itself and one for what it leads to.
    std::vector<std::string> logged;
    std::optional<UI> screen = {};
  } rows[] = {
      {"the guild lobby header with a control byte",
       40,
       "10,,",
       "40,True,10,7#Local Knights#2,3#1#500#0#,\x01,False",
       {"the reply to PT_Totalpacket/getguildinfo: header field 5 holds a control byte: \"\\x01\"",
        "Header_getguildinfo: field 5 \"\\x01\" is neither empty nor 1; the guild lobby is not opened"}},
      {"the guild lobby header cut in half",
       40,
       "10,,",
       "40,True,10,7#Local Kni",
       {"Header_getguildinfo: field 4 (the player's standing) is empty"}},
      {"a period event reward naming no event the player has",
       40,
       "102,1,0,1",
       "40,True,102,x|1,54,1#1*0#150",
       {"period event board (PT_Totalpacket/PeriodEventReward): the player's period events hold no event \"x\""}},
      {"the contest cut in half",
       40,
       "296,",
       "40,True,296|245,0,1#2026-12-01 10:00",
       {"reply record 0 (ContestMainInfo, ST \"0\") of the reply to PT_Totalpacket/GetContestMainInfo: the contest "
        "\"1#2026-12-01 10:00\" has 2 parts of"}},
      {"an extreme record number",
       40,
       "85,",
       "40,True,85|0,291,2$138,1,99999999999*#2*",
       {"reply record 1 (getStudyRoomInfo, ST \"1\") of the reply to PT_Totalpacket/",
        "the chair \"99999999999*\" has no chair number; it is left out"}},
      {"control bytes in a record",
       40,
       "124,",
       "40,True,124|138,4,1*\x01#2*",
       {"the reply to PT_Totalpacket/", "record 0 (getStudyRoomInfo, ST \"4\") holds a control byte in field 2"}},
      {"a header number",
       40,
       "1,1,",
       "40,True,1,x",
       {"Header_changesetup: field 3 \"x\" is not a number; read as 0"}},
      {"ST x",
       40,
       "243,",
       "40,True,243|211,x,",
       {"reply record 0 (OnePunchRankingData, ST \"x\") of the reply to PT_Totalpacket/OnePunchRanking: the ST is "
        "none of its cases; ignored"}},
      {"a flag slot of other characters",
       40,
       "21,1",
       "40,True,21|1,27,99999999999",
       {"the flags \"99999999999\" of text slot binary_adventurebox are not 0s and 1s"}},
      {"a reply cut into another request's",
       40,
       "106,",
       "40,True,1",
       {"the reply to PT_Totalpacket/attackdirtypvp names PT_Totalpacket/changesetup in its header \"40,True,1\"; "
        "the reply is dropped"}},
      {"a list cut before its closing mark",
       40,
       "108,",
       "40,True,108|143,1,7#u9#Rival#Rina#3#",
       {"the list's last entry \"7#u9#Rival#Rina#3#\" has no closing '*'; dropped"}},
      {"an owned girl whose girl id is no number, equipping an exclusive item",
       40,
       "229,9002,1001,",
       "40,True,229,2|5,2," + girl("99999999999", "1001"),
       {"reply record 0 (characterdata_inventory_memory, ST \"2\") of the reply to "
        "PT_Totalpacket/EquipGirlPrivateItem: the girl id \"99999999999\" is not a number; the record is dropped"}},
      {"an owned girl whose girl id is no number, summoned",
       40,
       "260,9,",
       "40,True,260,1,9,1008|5,1," + girl("99999999999", "1008"),
       {"reply record 0 (characterdata_inventory_memory, ST \"1\") of the reply to PT_Totalpacket/SummonMythGirl: the "
        "girl id \"99999999999\" is not a number"}},
      // Refused, so that no battle starts; the body still applies.
      {"an owned girl whose girl id is no number, entering the legend dungeon",
       51,
       "1",
       "51,False|5,1," + girl("x", "3008"),
       {"reply record 0 (characterdata_inventory_memory, ST \"1\") of the reply to PT_StartLegendGirlDungeon: the "
        "girl id \"x\" is not a number"}},
      {"a summon result of no reward kind and value",
       5,
       "8,",
       "5,True,8,23*x*0#" + draws,
       {"summon results (the reply to PT_buyitem, header field 3): entry 0 \"23*x*0\" has no reward kind and value; "
        "its card is left empty"},
       UI::vipstore},
      {"a daily reward flag that is no number",
       9,
       "",
       "9,True|18,x,",
       {"reply record 0 (updatedailyreward, ST \"x\") of the reply to PT_dailyreward: the ST is none of its cases; "
        "read as \"0\""}},
      {"a mail list whose header has no success flag",
       13,
       "",
       "13,x|" + mail + "|100",
       {"the reply to PT_getpostboxlist: header \"13,x\" has no success flag; the mail list is taken as it stands"}},
      {"a mail cut short",
       13,
       "",
       "13,True|x|100",
       {"the reply to PT_getpostboxlist: mail \"x\" has 1 fields of 10; left out"}},
      {"a slot record of a cleared mission whose ST is no slot",
       24,
       "1,4",
       "24,True,1,4|0,x,400",
       {"record 0 (characterdata_int, ST \"x\") of the reply to PT_missionclear cannot be applied: the slot index is "
        "not a number"}},
      {"a study room record whose ST is no case",
       40,
       "124,",
       "40,True,124|138,x,1*#2*",
       {"reply record 0 (getStudyRoomInfo, ST \"x\") of the reply to PT_Totalpacket/studyComplate: the ST is none of "
        "its cases; ignored"}},
      {"a last event reward whose ST is text",
       40,
       "208,",
       "40,True,208|47,x,0",
       {"reply record 0 (updatelobbylasteventreward, ST \"x\") of the reply to PT_Totalpacket/CheckNoticeMessage: the "
        "ST is none of its cases; its reward text applies"}},
      {"an opponent list whose header has no success flag",
       40,
       "333,",
       "40,x,333,0#1200,," + opponent + "@",
       {"the reply to PT_Totalpacket/loadPvpList: success flag is not a truth value; the header is dropped"}},
      {"an opponent list cut before its closing mark",
       40,
       "333,",
       "40,True,333,0#1200,," + opponent + "@" + opponent,
       {"PvP list (the reply to PT_Totalpacket/loadPvpList, header field 5): the opponent list's last entry "
        "\"Rival#Girl1#"},
       UI::pvplobby},
      {"a tent record whose ST is no case",
       40,
       "68,1,",
       "40,True,68|129,x,",
       {"reply record 0 (getPicnicTentInfo, ST \"x\") of the reply to PT_Totalpacket/PicnicGetTentInfo: the ST is none "
        "of its cases; ignored"}},
      {"a tent experience popup whose ST is no case",
       40,
       "69,1,3",
       "40,True,69|136,x,250",
       {"reply record 0 (picnicExpPopup, ST \"x\") of the reply to PT_Totalpacket/PicnicTentAttack: the ST is none of "
        "its cases; ignored"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    open(row.screen);
    // Marked after the screen is open, so that warnings from opening it are not credited to the
    // reply.
    const size_t from = log_lines().size();
    Answer(row.kind, row.data, row.reply);
    for (const std::string& text : row.logged) EXPECT_TRUE(WarnedSince(from, text)) << text;
  }
  // The same replies as the server sends them say nothing. The screens the rows opened closed
  // the board.
  openBoard();
  // Kind defaults to 40, which most of these rows use; the others set it, and a screen if needed,
  // after the reply text. Each row repeats a request from the table above.
  const struct {
    const char* data;
    std::string reply;
    int32_t kind = 40;
    std::optional<UI> screen = {};
  } sound[] = {
      {"10,,", "40,True,10,7#Local Knights#2,3#1#500#0#,,False"},
      {"102,1,0,1", "40,True,102,1|1,54,1#1*0#150"},
      {"296,", "40,True,296|245,0,1#2026-12-01 10:00:00#2027-12-31 22:00:00#9#1#7#1#0#0#0"},
      {"85,", "40,True,85|0,291,2$138,1,1*#2*"},
      {"1,1,", "40,True,1,2|1,24,1110"},
      {"243,", "40,True,243|211,0,$211,2,0#1500#1#0#Top#0$211,3,4#900#me#0"},
      {"21,1", "40,True,21|1,27,110000"},
      {"108,", "40,True,108|143,1,7#u9#Rival#Rina#3#u9#Rival#4#2026-12-27 10:00#0#3#a&b*"},
      {"229,9002,1001,", "40,True,229,2|5,2," + girl("11", "1001")},
      {"260,9,", "40,True,260,1,9,1008|5,1," + girl("8", "1008")},
      {"1", "51,False|5,1," + girl("8", "3008"), 51},
      {"", "9,True|18,0,$18,1,", 9},
      {"", "13,True|" + mail + "|100", 13},
      {"1,4", "24,True,1,4|0,60,5", 24},
      {"124,", "40,True,124|138,4,1*#2*"},
      {"208,", "40,True,208|47,,0"},
      {"68,1,", "40,True,68|129,3,"},
      {"69,1,3", "40,True,69|136,1,250"},
      {"8,", "5,True,8,23*1*0#" + draws, 5, UI::vipstore},
      {"333,", "40,True,333,0#1200,," + opponent + "@", 40, UI::pvplobby},
  };
  for (const auto& row : sound) {
    SCOPED_TRACE(row.reply);
    open(row.screen);
    const size_t from = log_lines().size();
    Answer(row.kind, row.data, row.reply);
    // The empty text makes this the strictest check: one warning about anything, even unrelated to
    // the record, fails the row.
    EXPECT_FALSE(WarnedSince(from, ""));
  }
}
