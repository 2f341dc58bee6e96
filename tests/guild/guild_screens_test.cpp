/*
 * Checks the guild screen and its windows (members, store, donation, skills, emblem, dungeon,
 * ranking and charge rewards) against hand-written server replies and table rows. A case sets the
 * shared GuildManager state, fills a table or feeds a reply through Header or Records, then
 * redraws or opens a window and reads its objects. The fixture's own entry replies are handled
 * before the state is set, so that they cannot write over it. Player actions are judged by the
 * packets sent after a RequestCount() mark and by the message box. Values that outlive a case,
 * such as the clock source, are put back by the case that changed them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/widgets/scroll_wrapper.h"
#include "game/data/guild/guild_manager.h"
#include "game/data/player/device_time.h"
#include "game/data/text_fields.h"
#include "game/events/running_events.h"
#include "game/guild/guild_screen_states.h"
#include "game/guild/guild_social_states.h"
#include "game/guild/process_button_guild_charge_part.h"
#include "game/guild/process_button_guild_donation_part.h"
#include "game/guild/process_button_guild_emblem_part.h"
#include "game/guild/process_button_guild_members_part.h"
#include "game/guild/process_button_guild_menus_part.h"
#include "game/guild/process_button_guild_part.h"
#include "game/guild/process_button_guild_store_part.h"
#include "game/lobby/lobby_menu_state.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/object_helpers.h"
#include "game/ui/process_button_redpoint_part.h"
#include "game/ui/process_button_request_part.h"
#include "guild/guild_fixture.h"
#include "support/harness/reply_entry.h"

namespace guild_test {
namespace {

using G = GuildManager::SP_Guild;
using M = GuildManager::ST_Guildmember;
using Sub = GuildManager::guildsubdata;
using RP = ProcessButtonRedPointPart::redpointtype_;
using Menu = GuildKinds::guildmenu;
using Str = playerinfo::ST_characterdata_string;

// One day in seconds, the unit of the device time used here.
constexpr int64_t kDay = 24 * 3600;

// Writes a time in the form the server's records use. The time of day is the remainder by kDay, so
// days are taken to begin at multiples of 86400: for 90061 the remainder is 3661, written
// "01:01:01".
std::string DateTimeText(int64_t seconds) {
  return devicetime::DateText(seconds) + fmt::format(" {:02}:{:02}:{:02}", seconds % kDay / 3600, seconds % 3600 / 60,
                                                     seconds % 60);
}

// A member record of 19 fields with the ones a case sets.
std::string Member(const std::string& id, const std::string& grade, const std::string& nickname,
                   const std::string& donated = "", const std::string& row = "", const std::string& total = "0") {
  // Starts with all fields empty, so a record always has its full number of fields and those not
  // set are sent as empty text.
  std::vector<std::string> f(static_cast<size_t>(M::max));
  f[Idx(M::id)] = id;
  f[Idx(M::grade)] = grade;
  f[Idx(M::nickname)] = nickname;
  // The date of the last donation, followed by the id of the mission row donated to; both stay
  // empty for a member who never donated.
  f[Idx(M::lastjoincheckdatetime)] = donated;
  f[Idx(M::lastjoincheck_id)] = row;
  f[Idx(M::myguildpointtotal)] = total;
  // "-1" means no VIP mark; "0" is already a grade that is shown.
  f[Idx(M::vipgrade)] = "-1";
  std::string out;
  // The separator depends on out being non-empty, not on the position, so the first field, the id,
  // must not be empty or the other fields would move up by one.
  for (const std::string& field : f) out += (out.empty() ? "" : "#") + field;
  return out;
}

// The guild screen open on the player's guild 7, with the fixture server's replies handled
// and the guild state then set by each case.
class GuildScreens : public GuildStage {
 protected:
  void SetUp() override {
    GuildStage::SetUp();
    GDM::ForbidenWordList = {"bad"};
    ASSERT_TRUE(GuildManager::instance.alive());
    guild().OpenGuildUI("1");
    SettleRequests();
    // Set only after the replies have settled, as they write the same guild state. Each case then
    // starts as the master of guild 7 with no known members or applicants.
    player().Data_int[Slot::guildindex] = 7;
    State().guildmembers.clear();
    State().guildmembers_wait.clear();
    SetGrade("1");
    // Grade and master id are two separate sources of the player's rank; both say master here, and
    // some cases change only one of them.
    Set(G::guildmasterid, FileManager::id);
  }
  GuildManager& State() { return *GuildManager::instance.get(); }
  void Set(G field, const std::string& value) { State().guildData[Idx(field)] = value; }
  void SetGrade(const std::string& grade) { State().guildsubData[Idx(Sub::mygrade)] = grade; }
  // Feeds data records, several of them joined by '$', and requires that all were completed. The
  // ASSERT leaves only this helper, so the calling case goes on after a failure.
  void Records(const std::string& body) {
    ASSERT_EQ(test_support::ReceiveDataST(game(), body), ReplyBodyResult::completed) << body;
    step(1);
  }
  // Feeds a header reply, which names the request it answers in its third field, and runs one step
  // so that the windows can follow it. No result is checked here, unlike in Records.
  void Header(const std::string& header) {
    test_support::ReceiveDataHeader(game(), header);
    step(1);
  }
  eng::Object* Screen() { return PartOf<ProcessButtonScreensPart>(ui()).guildobj.get(); }
  bool Badge(RP type) { return PartOf<ProcessButtonRedPointPart>(ui()).GetRedPointInfo(type); }
  // Puts the badges into a known state first, so that a case can tell a badge that was set from
  // one that was left alone.
  void SetBadges(bool on) {
    for (RP type : {RP::guild, RP::guildDailyDonate, RP::worldMap}) PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(type, on);
  }
  static std::string Today() { return devicetime::DateText(devicetime::Now()); }
  static std::string Yesterday() { return devicetime::DateText(devicetime::Now() - kDay); }
};

// State: a guild information text keeps the old value of an empty field and ignores fields
// past 18; with the marker empty and no members known, the members are asked for.
TEST_F(GuildScreens, TheGuildInformationHeaderFillsTheStateAndAsksForTheMembers) {
  // Old values that the reply must either keep, as with the name whose field comes empty, or
  // replace, as with the level.
  Set(G::name, "Old Name");
  Set(G::level, "3");
  const size_t from = RequestCount();
  // The guild text is the fourth comma field, the sub-data the fifth, the marker the sixth. In the
  // guild text "x" is the eighteenth entry and the last one kept; "extra" is the nineteenth and is
  // dropped.
  Header("40,True,10,7##4#100#30#1#hello#" + FileManager::id + "#d#2#0#0####1&2&3&4##x#extra,5#2#0#0,,False");
  EXPECT_EQ(State().guildData[Idx(G::name)], "Old Name");
  EXPECT_EQ(State().guildData[Idx(G::level)], "4");
  EXPECT_EQ(State().guildData[Idx(G::temp10)], "x");
  EXPECT_EQ(State().guildsubData[Idx(Sub::mygrade)], "2");
  const std::vector<std::string> sent = SentTotalpackets(from);
  // Looked for anywhere in the list, because other requests may go out with the one for the
  // members.
  EXPECT_NE(std::find(sent.begin(), sent.end(), "11,2,0,"), sent.end()) << ::testing::PrintToString(sent);

  // A marker in field 5 copies the state only; an empty sub-data text changes nothing.
  const size_t later = RequestCount();
  Header("40,True,10,7#Renamed,5#2,1,False");
  EXPECT_EQ(State().guildData[Idx(G::name)], "Renamed");
  EXPECT_TRUE(SentTotalpackets(later).empty());
  Header("40,True,10,7#Again,,,False");
  // With the sub-data empty the guild text is passed over too, so "Again" does not arrive.
  EXPECT_EQ(State().guildData[Idx(G::name)], "Renamed");
}

TEST_F(GuildScreens, MemberRecordsFillAndEmptyTheTwoMaps) {
  struct Case {
    const char* name;
    std::string body;
    size_t members, applicants;
  };
  // The number after 115 says what a record does: 2 adds a member, 12 adds an applicant, 1 empties
  // the members, 11 the applicants and 21 both. Records run in order, so an emptying record placed
  // last removes what the ones before it added.
  const Case cases[] = {
      {"two members", "115,2," + Member("a", "1", "A") + "$115,2," + Member("b", "5", "B"), 2, 0},
      {"the same id replaces", "115,2," + Member("a", "1", "A") + "$115,2," + Member("a", "2", "A2"), 1, 0},
      {"an applicant", "115,12," + Member("w", "6", "W"), 0, 1},
      {"members emptied", "115,2," + Member("a", "1", "A") + "$115,12," + Member("w", "6", "W") + "$115,1,", 0, 1},
      {"applicants emptied", "115,12," + Member("w", "6", "W") + "$115,2," + Member("a", "1", "A") + "$115,11,", 1, 0},
      {"both emptied", "115,2," + Member("a", "1", "A") + "$115,12," + Member("w", "6", "W") + "$115,21,", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties both maps so that the counts belong to this case alone.
    Records("115,21,");
    Records(c.body);
    EXPECT_EQ(State().guildmembers.size(), c.members);
    EXPECT_EQ(State().guildmembers_wait.size(), c.applicants);
  }
  Records("115,2," + Member("a", "1", "A") + "$115,2," + Member("a", "2", "A2"));
  // The count of one would also fit if the second record were ignored; the nickname shows that the
  // later record won.
  EXPECT_EQ(State().guildmembers.at("a")[Idx(M::nickname)], "A2");
}

TEST_F(GuildScreens, TheLobbyShowsTheControlsOfThePlayersGrade) {
  struct Case {
    const char* grade;
    bool notice, commission, appoint, ban, applicants;
  };
  // Grade 1 is the master and has everything, grade 2 may only ban members and see applicants, and
  // 3 and 5 have none of these controls.
  const Case cases[] = {
      {"1", true, true, true, true, true},
      {"2", false, false, false, true, true},
      {"5", false, false, false, false, false},
      {"3", false, false, false, false, false},
  };
  const std::string menu = "GuildLobby/GuildPopup/GuildMember/Menu/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    SetGrade(c.grade);
    // Redraws from the state just set; changing the grade alone moves nothing on the screen.
    guild().updateGuild(false);
    EXPECT_TRUE(ShownAt(Screen(), "GuildLobby"));
    EXPECT_EQ(ShownAt(Screen(), "GuildLobby/Notice/Input/InputButton"), c.notice);
    EXPECT_EQ(ShownAt(Screen(), "GuildLobby/Notice/ConfirmButton"), c.notice);
    EXPECT_EQ(ShownAt(Screen(), menu + "MaserCommission"), c.commission);
    EXPECT_EQ(ShownAt(Screen(), menu + "MemberAppoint"), c.appoint);
    EXPECT_EQ(ShownAt(Screen(), menu + "MemberOut"), c.ban);
    EXPECT_EQ(ShownAt(Screen(), menu + "WaitingMember"), c.applicants);
  }
  // Without a guild the join view shows and the guild list is asked for.
  player().Data_int[Slot::guildindex] = 0;
  const size_t from = RequestCount();
  guild().updateGuild(false);
  EXPECT_TRUE(ShownAt(Screen(), "join"));
  EXPECT_FALSE(ShownAt(Screen(), "GuildLobby"));
  // The comparison is of the whole list, so the guild list is also the only thing asked for.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"8,,,"});
}

TEST_F(GuildScreens, TheExperienceGaugeIsTheShareOfTheNextLevelsNeed) {
  // The second column is the experience a level needs. At level 2 the row of level 3 counts, so
  // 150 of 300 fills half the bar.
  m_rows.Fill(GDM::guildlevel, {"1,100", "2,200", "3,300"});
  Set(G::level, "2");
  // Sets the experience, redraws and reads the bar. It captures only the fixture, so the level can
  // be changed between calls.
  const auto width = [this](const std::string& exp) {
    Set(G::guildexp, exp);
    guild().updateGuild(false);
    return Screen()->find<eng::ui::Sprite>("GuildLobby/MainInfo/EXP/gage")->width();
  };
  // The width of the gauge's background stands for 100 percent, which frees the case from fixed
  // pixel sizes.
  const float full = Screen()->find<eng::ui::Sprite>("GuildLobby/MainInfo/EXP/Back")->width();
  EXPECT_EQ(width("0"), 0.0f);
  EXPECT_EQ(width("150"), full / 2);
  EXPECT_EQ(width("300"), full);
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MainInfo/EXP/Label"), "300/300");
  // Experience near the 64-bit limit does not wrap to a negative width.
  EXPECT_GT(width("9223372036854775807"), full);
  // The last level has no next row: no need, no bar.
  Set(G::level, "3");
  // Level 3 is the last row, so there is nothing to divide by; the width must be 0.
  EXPECT_EQ(width("300"), 0.0f);
}

// Names and notices come from players: their mark-up is shown, not obeyed.
TEST_F(GuildScreens, TheGuildsNameAndNoticeAreShownWithTheMarkupOff) {
  Set(G::name, "[ff0000]Red[-]");
  Set(G::title, "[b]hi");
  guild().updateGuild(false);
  // Each '[' is doubled into "[[]" before the label gets the text, so "[-]" is drawn as typed and
  // cannot end or start a colour.
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MainInfo/Info/Label"), "[[]ff0000]Red[[]-]");
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/Notice/Input/InputButton/Label"), "[[]b]hi");
}

// The guild name goes through the one cleaning of typed text before its checks.
TEST_F(GuildScreens, AGuildNameIsCleanedBeforeItsWordAndLengthChecks) {
  // Plenty of crystals, so the price cannot be the reason for a refusal, and no guild, as the name
  // is typed in the join view.
  player().Data_int[Slot::crystal] = 1'000'000;
  player().Data_int[Slot::guildindex] = 0;
  struct Case {
    const char* typed;
    const char* sent;  // "" when refused
    const char* box;
  };
  // Length and words are judged on the cleaned name. "a,#b" becomes "ab" and passes with two
  // characters, eight pass as well, while one and nine are refused. "ba,d" becomes "bad" and fails
  // the word check. ",#" leaves nothing and gets a box of its own, not the one for length.
  const Case cases[] = {
      {"a,#b", "9,ab,,", ""},
      {"abcdefgh", "9,abcdefgh,,", ""},
      {"a", "", "PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION"},
      {"abcdefghi", "", "PB_TEXT_NICKNAME / PB_TEXT_NICKNAMECONDITION"},
      {"ba,d", "", "PB_TEXT_CREATEGUILD / PB_TEXT_UNFITWORD"},
      {",#", "", "PB_TEXT_FAILED / PB_TEXT_INPUTAGAIN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::SetLabelAt(Screen(), "join/CreateGuild/Input/Label", c.typed);
    const size_t from = RequestCount();
    guild().OnClickCreateGuild();
    EXPECT_EQ(TakeBox(), c.box);
    const std::vector<std::string> sent = SentTotalpackets(from);
    // Only the first packet is compared, and "" stands for none, which lets sent and refused names
    // share one check.
    EXPECT_EQ(sent.empty() ? std::string() : sent.front(), c.sent);
  }
}

TEST_F(GuildScreens, ANoticeIsSentCleanedWithLineFeeds) {
  auto* input = Screen()->find<eng::ui::InputField>("GuildLobby/Notice/Input/InputButton");
  // The comma and '#' would break up the packet and are dropped; the carriage return becomes a
  // line feed and so keeps the line break.
  input->set_value("Meet, at #9\rtonight");
  const size_t from = RequestCount();
  guild().ChangeGuildinfo(GuildKinds::GuildinfoType::guildnoti, "");
  EXPECT_EQ(input->value(), "");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"14,1,Meet at 9\ntonight,"});
  input->set_value("PB_TEXT_MSGPLZ");
  // The untouched prompt counts as no notice: nothing is sent, yet the field is emptied.
  const size_t later = RequestCount();
  guild().ChangeGuildinfo(GuildKinds::GuildinfoType::guildnoti, "");
  EXPECT_TRUE(SentTotalpackets(later).empty());
  EXPECT_EQ(input->value(), "");
}

TEST_F(GuildScreens, AGuildChatLineIsCountedCleanedAndSent) {
  guild().updateGuild(false);
  auto* input = Screen()->find<eng::ui::InputField>("GuildLobby/MenuGroup/Input/Input");
  input->set_value("hi, all");
  // The counter counts what is typed, comma included, so "hi, all" is 7 although only the six
  // characters of "hi all" are sent.
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MenuGroup/Input/Input/length"), "7/80");
  GuildChatStateOf(ui()).lastchattingindexguild = 12;
  const size_t from = RequestCount();
  // The line is taken from the input field; the argument has no effect on it. The packet holds the
  // last guild line index 12 and the guild 7.
  guild().sendguildchatting("ignored");
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"5,12,hi all,7"});
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MenuGroup/Input/Input/length"), "0/80");
  input->set_value("so bad");
  guild().sendguildchatting("");
  EXPECT_EQ(TakeBox(), "PB_TEXT_CHATTING / PB_TEXT_UNFITWORD");
}

TEST_F(GuildScreens, MemberRowsTellTheTimeSinceTheLastConnection) {
  const int64_t now = devicetime::Now();
  struct Case {
    int64_t ago;
    const char* vip;
    const char* shown;
  };
  // Pairs on either side of a unit's limit: 59 and 60 seconds, 3599 and 3600 seconds. The VIP
  // grades are mixed in to show that "-1" hides the mark and "0" does not.
  const Case cases[] = {{59, "-1", "59 s ago"}, {60, "0", "1 min ago"}, {3599, "2", "59 min ago"},
                        {3600, "2", "1 h ago"}, {24 * 3600, "2", "1 d ago"}};
  // The player, the master, alone in the guild.
  const auto listMe = [&](int64_t ago, const char* vip) {
    // Member has no parameter for the last connection, so the record is taken apart, changed at
    // that field and joined again.
    std::vector<std::string> f = net::SplitCopy(Member(FileManager::id, "1", "Me"), '#');
    f[Idx(M::lastconnecttime)] = DateTimeText(now - ago);
    f[Idx(M::vipgrade)] = vip;
    std::string record;
    for (const std::string& field : f) record += (record.empty() ? "" : "#") + field;
    // The first record empties the members, so the player is the only row and child 0 is sure to
    // be the right one.
    Records("115,1,$115,2," + record);
    members().UpdateGuildMemberList(1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    listMe(c.ago, c.vip);
    eng::Object* row = Screen()->find("GuildLobby/GuildPopup/GuildMember/Scroll/Grid")->child(0);
    EXPECT_EQ(LabelAt(row, "lastconnect/value"), c.shown);
    EXPECT_EQ(ShownAt(row, "VIP"), std::string(c.vip) != "-1");
    if (std::string(c.vip) == "0") {
      EXPECT_EQ(SpriteAt(row, "VIP/Sprite"), "LabelVip0");
    }
    // The master (the player) was here a moment ago: no call for a new master.
    EXPECT_FALSE(ShownAt(Screen(), "GuildLobby/GuildPopup/GuildMember/Menu/ChangeMaster"));
  }
  // One second past three days the call for a new master appears; in the cases above the longest
  // absence was one day.
  listMe(3 * kDay + 1, "-1");
  EXPECT_TRUE(ShownAt(Screen(), "GuildLobby/GuildPopup/GuildMember/Menu/ChangeMaster"));
}

// The store: rows 1 (limit 5) and 2 (no limit); two of row 1 are bought.
class GuildStoreTest : public GuildScreens {
 protected:
  void SetUp() override {
    GuildScreens::SetUp();
    m_rows.Fill(GDM::guildstore, {"1,first,1,100,1,10,5,1", "2,second,1,50,2,10,0,1"});
    // The digit after '*' is the number of row 1 already bought, which leaves 5 - 2 = 3 to buy.
    // Row 2 has no count of its own here.
    player().Data_string[Str::binary_GuildStore] = "*2";
    guildMenus().openguildmenu(Menu::guildstore, true);
    step(1);
  }
  eng::Object* Store() { return PartOf<ProcessButtonScreensPart>(ui()).guildstoreobj.get(); }
  // A row of the store grid by position; this hides the mailbox Row of the base fixture inside the
  // store cases.
  eng::Object* Row(size_t i) { return Store()->find("Scroll/Grid")->child(i); }
  // Reads the stored ticks under the key made of server, user and a fixed ending, so the check
  // sees the settings themselves and not the store's memory.
  std::string Stored() {
    return GamePlatform::settings->get_text(FileManager::ServerID + "_" + FileManager::id + "choiceGuildStoreBuyAllCheck");
  }
};

TEST_F(GuildStoreTest, ATickIsStoredAndComesBackWhenTheStoreOpensAgain) {
  ASSERT_NE(Store(), nullptr);
  EXPECT_EQ(LabelAt(Row(0), "MaxBuy"), "2/5");
  EXPECT_EQ(LabelAt(Row(1), "MaxBuy"), "PB_TEXT_NOLIMIT");
  // Each call turns the tick over, so the same call further down removes it again.
  store().setGuildStoreBuyMax(Row(0)->handle(), "1");
  // A tick is stored as row id, "True" and a closing '&'; with no ticks left the text is empty.
  EXPECT_EQ(Stored(), "1,True&");
  EXPECT_EQ(LabelAt(Row(0), "Button/Label"), "PB_TEXT_EXCHANGEALL");
  EXPECT_TRUE(ShownAt(Row(0), "CheckBG/CheckOn"));

  // Forgotten by the controller, read back from the settings.
  store().guildStoreCheck.clear();
  store().choiceGuildStoreBuyAllindex.clear();
  // Closing and opening makes the store rebuild its ticks from the settings, as its own maps have
  // just been cleared.
  guildMenus().openguildmenu(Menu::none, true);
  guildMenus().openguildmenu(Menu::guildstore, true);
  step(1);
  EXPECT_EQ(store().guildStoreCheck.count("1"), 1u);
  // The quantity is worked out again when the store opens, 5 - 2 = 3; the stored text holds only
  // the tick.
  EXPECT_EQ(store().choiceGuildStoreBuyAllindex.at("1"), 3);
  EXPECT_TRUE(ShownAt(Row(0), "CheckBG/CheckOn"));

  store().setGuildStoreBuyMax(Row(0)->handle(), "1");
  EXPECT_EQ(Stored(), "");
  EXPECT_EQ(LabelAt(Row(0), "Button/Label"), "PB_TEXT_EXCHANGE");
  EXPECT_TRUE(store().guildStoreCheck.empty());
}

TEST_F(GuildStoreTest, ATickedRowBuysTheRestOfItsLimit) {
  size_t from = RequestCount();
  store().buyGuildItemStore("1");
  // Without a tick a purchase is of one piece.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"16,1,1,"});
  // The server's answer counted one more bought; the case keeps two.
  SettleRequests();
  // Puts the count back to two, so that the ticked purchase has three left.
  player().Data_string[Str::binary_GuildStore] = "*2";
  store().setGuildStoreBuyMax(Row(0)->handle(), "1");
  from = RequestCount();
  store().buyGuildItemStore("1");
  store().buyGuildItemStoreAll();
  // The single purchase sends row and quantity as two fields, the buy-all sends a list of
  // "row#quantity&" entries in one.
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"16,1,3,", "190,1#3&,,"}));
  EXPECT_TRUE(store().buyAllFlag);
  // A second press waits for the reply; any reply of 190 lets it go again.
  from = RequestCount();
  store().buyGuildItemStoreAll();
  EXPECT_TRUE(SentTotalpackets(from).empty());
  // The reply is a refusal on purpose: the flag has to be released on failure too, or the button
  // would stay blocked.
  Header("40,False,190");
  EXPECT_FALSE(store().buyAllFlag);
}

TEST_F(GuildStoreTest, TheBuyAllButtonSaysWhyItSendsNothing) {
  store().buyGuildItemStoreAll();
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_SELECTCHECKBOX");
  // All five are bought, so the row can still be ticked but has a rest of 0.
  player().Data_string[Str::binary_GuildStore] = "*5";
  store().setGuildStoreBuyMax(Row(0)->handle(), "1");
  const size_t from = RequestCount();
  store().buyGuildItemStoreAll();
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_USEDALLBUYCOUNTS");
  // A ticked row bought out sends no quantity of 0 either.
  store().buyGuildItemStore("1");
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_USEDALLBUYCOUNTS");
  EXPECT_TRUE(SentTotalpackets(from).empty());
  // No request went out, so no reply could ever clear the flag; it must not have been set.
  EXPECT_FALSE(store().buyAllFlag);
}

TEST_F(GuildStoreTest, ARowWithoutALimitCannotBeTicked) {
  // With limit 0 there is no rest to buy, so the call has to leave memory, settings and the check
  // mark untouched.
  store().setGuildStoreBuyMax(Row(1)->handle(), "2");
  EXPECT_TRUE(store().guildStoreCheck.empty());
  EXPECT_EQ(Stored(), "");
  EXPECT_FALSE(ShownAt(Row(1), "CheckBG/CheckOn"));
  // A tick stored by an older client is not taken back either.
  GamePlatform::settings->set_text(FileManager::ServerID + "_" + FileManager::id + "choiceGuildStoreBuyAllCheck",
                                   "2,True&");
  // Opens the store anew so that it reads the stored tick for row 2 and drops it.
  guildMenus().openguildmenu(Menu::none, true);
  guildMenus().openguildmenu(Menu::guildstore, true);
  EXPECT_TRUE(store().guildStoreCheck.empty());
  const size_t from = RequestCount();
  store().buyGuildItemStore("2");
  // The unlimited row can still be bought, one piece at a time.
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"16,2,1,"});
}

// The donation badge: the player's own record is the one under the player's user id.
TEST_F(GuildScreens, TheDonationBadgeFollowsTheOwnRecordOfToday) {
  // "before" is the state of the badges ahead of the update. A donation made today puts out only
  // the donation badge; the guild badge stays lit, as it may have other causes. In the other cases
  // both start dark and must be lit.
  struct Case {
    const char* name;
    std::vector<std::string> members;
    bool before, guildDot, donateDot;
  };
  const std::string me = FileManager::id;
  const Case cases[] = {
      {"donated today", {Member(me, "1", "Me", Today(), "2")}, true, true, false},
      {"donated yesterday", {Member(me, "1", "Me", Yesterday(), "2")}, false, true, true},
      {"never donated", {Member(me, "1", "Me")}, false, true, true},
      // Another member of the same nickname donated today; the player did not.
      {"a namesake donated", {Member(me, "1", "Me", Yesterday(), "1"), Member("x", "5", "Me", Today(), "2")}, false,
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The members, the donation data and the remembered row are all cleared, since a leftover from
    // the case before could answer in place of the new record.
    State().guildmembers.clear();
    donation().alreadyguildmissionData.clear();
    donation().myalreadyguildmission = -1;
    SetBadges(c.before);
    for (const std::string& m : c.members) Records("115,2," + m);
    donation().UpdateGuildDailyDonateRedPoint();
    EXPECT_EQ(Badge(RP::guild), c.guildDot);
    EXPECT_EQ(Badge(RP::guildDailyDonate), c.donateDot);
  }
  // An empty member map, or no record of the player, keeps the badges as they were.
  donation().myalreadyguildmission = 2;
  // Run from both starting states, because an update that always wrote the same value would pass
  // one of them.
  for (bool before : {false, true}) {
    State().guildmembers.clear();
    donation().alreadyguildmissionData.clear();
    SetBadges(before);
    donation().UpdateGuildDailyDonateRedPoint();
    EXPECT_EQ(Badge(RP::guildDailyDonate), before);
    // A member is known now, but not the player, so there is still nothing to judge by.
    Records("115,2," + Member("someone", "5", "Other", Yesterday(), "1"));
    donation().UpdateGuildDailyDonateRedPoint();
    EXPECT_EQ(Badge(RP::guildDailyDonate), before);
  }
}

TEST_F(GuildScreens, TheDonationRowsAreRedrawnAMomentAfterTheReaction) {
  m_rows.Fill(GDM::guildmission, {"1,a,,1,100,1,1,d1,1,1,d2,1,1,d3,1,1,d4", "2,b,,1,200,1,1,e1,1,1,e2,1,1,e3,1,1,e4",
                                  "3,c,,1,300,1,1,f1,1,1,f2,1,1,f3,1,1,f4"});
  // Without a remembered donation date the three rows open with the donate button.
  members().lastjoincheckdatetime_UserID.clear();
  guildMenus().openguildmenu(Menu::guildmission, false);
  step(1);
  eng::Object* window = PartOf<ProcessButtonScreensPart>(ui()).guildmissionobj.get();
  ASSERT_NE(window, nullptr);
  eng::Object* grid = window->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(LabelAt(grid->child(i), "Button/Label"), "PB_TEXT_DONATE");
  // The record reports mission 2 as donated. The labels must not change yet, since the reaction is
  // shown first.
  Records("119,5,2");
  advance(2.3f);
  EXPECT_EQ(LabelAt(grid->child(0), "Button/Label"), "PB_TEXT_DONATE");
  // The redraw falls between 2.3 and 2.5 seconds after the record. Row 2 then reads finished and
  // is disabled, and the other two lose their buttons.
  advance(0.2f);
  // The grid is looked up again after the redraw instead of trusting the earlier pointer.
  grid = window->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_FALSE(ShownAt(grid->child(0), "Button"));
  EXPECT_EQ(LabelAt(grid->child(1), "Button/Label"), "PB_TEXT_DONATEFINISHED");
  EXPECT_FALSE(grid->child(1)->find<eng::ui::Button>("Button")->enabled());
  EXPECT_FALSE(ShownAt(grid->child(2), "Button"));

  // Closed within the wait, nothing is left behind.
  Records("119,5,3");
  guildMenus().openguildmenu(Menu::none, true);
  // Longer than the wait, so a redraw still pending from the closed window would have run and
  // brought it back.
  advance(3.0f);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).guildmissionobj.get(), nullptr);
}

// Both skill kinds are kept by type index, so a row id of 10 and more is still read.
TEST_F(GuildScreens, APassiveSkillIsReadByItsTypeIndex) {
  m_rows.Fill(GDM::guildskilltemplate, {"1,1,0,1,0,0,hidden,x,1,1,1,0", "12,1,3,1,0,1,Vigor,power,1,1,1,0",
                                        "13,1,15,1,0,1,Far,far,1,1,1,0", "14,1,4,1,0,1,High,high,9,1,1,0"});
  Set(G::level, "2");
  // The first list has ten entries, and the entry at index 3 is 1, which marks type 3 as learned.
  // "Vigor" has row id 12 but type 3; reading by row id would miss it.
  Records("118,0#0#0#1#0#0#0#0#0#0,#########");
  guildMenus().openguildmenu(Menu::guildskill_passive, true);
  step(1);
  eng::Object* grid = Screen()->find("GuildLobby/Skill/Scroll/Grid");
  // Four rows are in the table; the one named "hidden" is not of the passive kind and is left out.
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(LabelAt(grid->child(0), "title"), "Vigor");
  EXPECT_TRUE(ShownAt(grid->child(0), "Label"));
  EXPECT_FALSE(ShownAt(grid->child(0), "Get"));
  // A type index past the ten entries reads as not learned.
  EXPECT_EQ(LabelAt(grid->child(1), "title"), "Far");
  EXPECT_FALSE(ShownAt(grid->child(1), "Label"));
  EXPECT_TRUE(ShownAt(grid->child(1), "Get"));
  // Too low a guild level: no button.
  EXPECT_FALSE(ShownAt(grid->child(2), "Get"));
}

TEST_F(GuildScreens, TheTopContributorsAreOrderedIn64Bits) {
  // 3000000000 does not fit in 32 signed bits and would turn negative there, placing "Big" last.
  // The member with 0 is no contributor, so the third place keeps its number without a name.
  Records("115,2," + Member("a", "5", "Small", "", "", "7") + "$115,2," + Member("b", "5", "Big", "", "", "3000000000") +
          "$115,2," + Member("c", "5", "None", "", "", "0"));
  members().UpdateGuildMemberList(Idx(GuildKinds::GuildMemeberMenu::Show));
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MainInfo/GiveList/GiveRank/Label_0"), "1. Big");
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MainInfo/GiveList/GiveRank/Label_1"), "2. Small");
  EXPECT_EQ(LabelAt(Screen(), "GuildLobby/MainInfo/GiveList/GiveRank/Label_2"), "3. ");
  // The member list is not sorted by contribution: b is the second row although it ranks first.
  eng::Object* big = Screen()->find("GuildLobby/GuildPopup/GuildMember/Scroll/Grid")->child(1);
  EXPECT_EQ(LabelAt(big, "Contribution/value"), "3,000,000,000");
}

TEST_F(GuildScreens, OnlyTheMasterAndSubMasterOpenTheMasterLists) {
  Records("115,2," + Member(FileManager::id, "1", "Me") + "$115,2," + Member("s", "2", "Sub") + "$115,2," +
          Member("n", "5", "Norm"));
  Set(G::GuildSubMasterID, "s");
  // The player is both the master and a listed member, so this also shows that nobody gets a ban
  // button for the master's own row.
  members().OnClickGuildMenu(GuildKinds::GuildMemeberMenu::Ban);
  eng::Object* grid = Screen()->find("GuildLobby/GuildPopup/GuildMember/Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  // Master and sub-master rows come without the button.
  EXPECT_FALSE(ShownAt(grid->child(0), "Button_Ban"));
  EXPECT_FALSE(ShownAt(grid->child(1), "Button_Ban"));
  EXPECT_TRUE(ShownAt(grid->child(2), "Button_Ban"));
  // Only the guild's master and sub-master ids change, while the grade still says master. The
  // refusal shows that the ids decide who may open the list.
  Set(G::guildmasterid, "s");
  Set(G::GuildSubMasterID, "");
  members().OnClickGuildMenu(GuildKinds::GuildMemeberMenu::MasterCommission);
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_GUILDMASTERSONLY");
}

// The charge-reward button runs from the row's start to the end of the day after its end
// date, whatever hour the end date carries.
TEST_F(GuildScreens, TheChargeRewardButtonShowsTheWholeDayAfterTheEndDate) {
  using Col = GDM::rankingeventschdule_;
  const auto at = [](unsigned day, int hour, int minute = 0, int second = 0) {
    return devicetime::FromCivil(2026, 5, day, hour, minute, second);
  };
  // With an end on the 10th the button lasts through 23:59:59 on the 11th and is gone at midnight.
  // An end at 18:30 gives the same limit, so 01:00 on the 12th is already too late. The start is
  // inclusive: shown at its first second, hidden one second before.
  struct Case {
    const char* end;
    int64_t now;
    bool shown;
  } cases[] = {
      {"2026-05-10 00:00:00", at(11, 12), true},
      {"2026-05-10 00:00:00", at(11, 23, 59, 59), true},
      {"2026-05-10 00:00:00", at(12, 0), false},
      {"2026-05-10 18:30:00", at(11, 20), true},
      {"2026-05-10 18:30:00", at(12, 1), false},
      {"2026-05-10 00:00:00", at(1, 0), true},
      {"2026-05-10 00:00:00", at(1, 0) - 1, false},
  };
  // Points the running event at schedule row 1, the row whose dates each case writes below.
  RunningEventsOf(ui()).rankingeventschduleindex = "1";
  RunningEventsOf(ui()).rankingeventindex = "5";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.end) + " at " + DateTimeText(c.now));
    auto& schedule = GDM::rankingeventschedule;
    schedule.Set(1, Idx(Col::startdate), "2026-05-01 00:00:00");
    schedule.Set(1, Idx(Col::enddate), c.end);
    // Fixes the clock at the case's time; the value is copied into the function, so it does not
    // depend on the loop variable.
    devicetime::SetSource([now = c.now] { return now; });
    // The old screen is removed so that opening builds a new one that decides on the button with
    // the new clock and dates.
    if (eng::Object* old = Screen()) old->destroy();
    step(1);
    guild().OpenGuildUI("1");
    SettleRequests();
    EXPECT_EQ(ShownAt(Screen(), "GuildLobby/MainInfo/ChargeReward"), c.shown);
  }
  // The clock and the schedule belong to the whole process; left as they are, the following cases
  // would run at a fixed time with an event going on.
  devicetime::SetSource(nullptr);
  GDM::rankingeventschedule.Clear();
}

TEST_F(GuildScreens, TheChargeDotFollowsTheTierStatesOfTheReply) {
  m_rows.Fill(GDM::guildChargeReward, {"1,10,1,5", "2,10,2,6", "3,30,1,7"});
  // Starts lit, so the first reply has to turn it off and not merely leave it alone.
  charge().guildChargeReddot = true;
  Header("40,True,88,12,0*-1*0,");
  EXPECT_FALSE(charge().guildChargeReddot);
  // Rows 1 and 2 share the need of 10 and form one tier with two rewards, so three rows give two
  // entries.
  EXPECT_EQ(charge().guildChargeRewardItemList, (std::vector<int32_t>{10, 30}));
  // Only the last tier state differs from the reply before: 0 leaves the dot dark, 1 lights it.
  Header("40,True,88,12,0*-1*1,");
  EXPECT_TRUE(charge().guildChargeReddot);
  EXPECT_TRUE(ShownAt(Screen(), "GuildLobby/MainInfo/ChargeReward/Label/Dot"));

  // The tiers drawn: the first claimed (two rewards), the second at 12 of 30 to claim.
  auto* list = charge().guildChageRewardObj.get()->find("Scroll/Grid")->get<ScrollWrapper>();
  ASSERT_NE(list, nullptr);
  step(1);
  eng::Object* first = list->GetItem(0);
  eng::Object* second = list->GetItem(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The progress stops at the tier's own need: the total is 12, the label says 10 of 10.
  EXPECT_EQ(LabelAt(first, "Gage/Label"), "10/10");
  EXPECT_EQ(first->find("ScrollView/Grid")->child_count(), 2u);
  EXPECT_FALSE(first->find<eng::ui::Button>("Button")->enabled());
  EXPECT_EQ(LabelAt(second, "Gage/Label"), "12/30");
  // 12 / 30 = 0.4, the uncapped share of the second tier.
  EXPECT_FLOAT_EQ(second->find<eng::ui::ProgressBar>("Gage")->value(), 0.4f);
  const size_t from = RequestCount();
  second->find<eng::ui::Button>("Button")->click();
  EXPECT_EQ(SentTotalpackets(from), std::vector<std::string>{"88,1,,"});
  // The dot goes out with the press itself; no step is run between the click and this check.
  EXPECT_FALSE(charge().guildChargeReddot);
}

// The emblem maker: ordinary parts for everybody, special ones once owned; only a complete
// composition of owned parts is made, and only by the master or sub-master.
TEST_F(GuildScreens, TheEmblemMakerListsOwnedAndOrdinaryPartsAndGatesTheMaking) {
  // The second column is the kind of part, 0 to 3, the fourth the price, and a 1 in the sixth
  // marks a special part. Parts 3 and 4 are special, and the guild owns only 3, so 4 must not be
  // listed.
  m_rows.Fill(GDM::Guildemblem, {"1,0,bg1,300,3,0,0", "2,0,bg2,100,3,0,0", "3,0,bg3,0,3,1,0", "4,0,bg4,0,3,1,0",
                                 "5,1,fr5,0,3,0,0", "6,2,sy6,0,3,0,0", "7,3,bo7,0,3,0,0"});
  Set(G::guild_Haveemblem, "3&5&6&7");
  Set(G::guild_emblem, "3&5&6&7");
  // The composition holds one part of each kind, at the index of that kind.
  emblem().stdGuildEmblem = {"3", "5", "6", "7"};
  guildMenus().openguildmenu(Menu::GuildEmblem, true);
  eng::Object* maker = emblem().guildEmblemObj.get();
  ASSERT_NE(maker, nullptr);
  eng::Object* grid = maker->find("MakeEmblemScrollView/Grid");
  // By price: the owned special part 3 (0), part 2 (100), part 1 (300); special part 4 is not owned.
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_EQ(SpriteAt(grid->child(0), "EmblemBG"), "bg3");
  EXPECT_TRUE(ShownAt(grid->child(0), "PriceBg/Mine"));
  EXPECT_TRUE(ShownAt(grid->child(0), "Select"));
  EXPECT_EQ(SpriteAt(grid->child(1), "EmblemBG"), "bg2");
  EXPECT_TRUE(ShownAt(grid->child(1), "PriceBg/DiaIcon"));
  EXPECT_EQ(LabelAt(grid->child(1), "PriceBg/DiaIcon/Price"), "100");

  // Presses the make button and waits 0.3 seconds, since the answer does not have to come in the
  // same step.
  auto make = [&] {
    maker->find<eng::ui::Button>("BgMakeEmblem/BtnMakeEmblem")->click();
    advance(0.3f);
  };
  // An unowned part in the composition: refused before any dialog.
  grid->child(1)->get<eng::ui::Button>()->click();
  // A press on a listed part replaces the entry of its kind, here the background at index 0.
  EXPECT_EQ(emblem().stdGuildEmblem[0], "2");
  make();
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_SELECTEDWRONGEMBLEM");
  // Back to the owned background, which completes the composition; now the question popup opens.
  grid->child(0)->get<eng::ui::Button>()->click();
  make();
  EXPECT_NE(PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get(), nullptr);
  // A normal member may look, but not make.
  Set(G::guildmasterid, "someone");
  grid->child(0)->get<eng::ui::Button>()->click();
  grid->child(0)->get<eng::ui::Button>()->click();
  // Removes the question left from the allowed attempt, so the next one starts without it.
  if (eng::Object* ask = PartOf<ProcessButtonScreensPart>(ui()).askpopupobj.get()) ask->destroy();
  make();
  EXPECT_EQ(TakeBox(), "PB_TEXT_FAILED / PB_TEXT_GUILDMASTERSONLY");
  EXPECT_EQ(TakeBox(), "") << "one box a click";
}

TEST_F(GuildScreens, AGuildContributionSumsEachMembersScores) {
  const std::string a = Member("a", "1", "Ann"), b = Member("b", "5", "Bo");
  const std::string c = Member("c", "5", "Cy");
  // Entries are "member$score" joined by '&', and the empty entries from "&&" are skipped. Ann
  // gets 100 - 30 = 70, Bo 5000000000 - 5000000001 = -1. Cy's two scores are both the largest
  // 64-bit value, and a sum that wrapped round would put Cy last.
  Header("40,True,123,1,0," + a + "$100&" + b + "$5000000000&" + a + "$-30&&" + b + "$-5000000001&" + c +
         "$9223372036854775807&" + c + "$9223372036854775807");
  eng::Object* list = PartOf<ProcessButtonScreensPart>(ui()).GuildMembersContribution.get();
  ASSERT_NE(list, nullptr);
  eng::Object* grid = list->find("SelectScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  // A sum past the 64-bit limit stays at the top.
  EXPECT_EQ(LabelAt(grid->child(0), "GuildMemberName"), "Cy");
  EXPECT_EQ(LabelAt(grid->child(1), "GuildMemberName"), "Ann");
  EXPECT_EQ(LabelAt(grid->child(1), "ContributeScore"), "70");
  EXPECT_EQ(LabelAt(grid->child(2), "GuildMemberName"), "Bo");
  EXPECT_EQ(LabelAt(grid->child(2), "ContributeScore"), "-1");
}

// The dungeon window lists the normal dungeons up to the first special one; a finished one
// names its finisher and cannot be entered.
TEST_F(GuildScreens, TheDungeonListStopsAtTheFirstSpecialDungeon) {
  using D = GDM::guilddungeon_;
  // The types are 1, 1, 2, 1. Row 4 is normal again but comes after the special row 3, so two rows
  // are listed and not three.
  m_rows.Fill(GDM::guilddungeon, {test_support::GridRows::Row("1", D::max, {{D::dungeontype, "1"}}),
                                  test_support::GridRows::Row("2", D::max, {{D::dungeontype, "1"}}),
                                  test_support::GridRows::Row("3", D::max, {{D::dungeontype, "2"}}),
                                  test_support::GridRows::Row("4", D::max, {{D::dungeontype, "1"}})});
  guildMenus().openguildmenu(Menu::guilddungeon, true);
  SettleRequests();
  const std::string t = Today();
  // Each dungeon takes five '#' fields, the third its remaining health and the fifth its finisher.
  // The next comma field holds the full health values: 250 of 1000 is 25.00%. The second dungeon
  // has 0 left and names Kim, so it is finished.
  Header("40,True,19," + t + "#0#250#0##" + t + "#0#0#0#Kim#" + t + "#0#9#0##x#0#9#0#,1000#500#9#9,1#0#0#0");
  eng::Object* grid = guildMenus().guilddungeonobj.get()->find("NormalScroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  eng::Object* alive = grid->child(0);
  EXPECT_TRUE(ShownAt(alive, "open"));
  EXPECT_FALSE(ShownAt(alive, "Button"));
  EXPECT_EQ(LabelAt(alive, "HP/Label"), "25.00%");
  EXPECT_TRUE(alive->find<eng::ui::Button>("open")->enabled());
  eng::Object* finished = grid->child(1);
  EXPECT_TRUE(ShownAt(finished, "Back/Finish"));
  EXPECT_FALSE(finished->find<eng::ui::Button>("open")->enabled());
  // "-1" is no data: the list stays.
  Header("40,True,19,-1,,");
  EXPECT_EQ(guildMenus().guilddungeonobj.get()->find("NormalScroll/Grid")->child_count(), 2u);
}

TEST_F(GuildScreens, TheDungeonBadgeLightsForADungeonOpenedToday) {
  using D = GDM::guilddungeon_;
  m_rows.Fill(GDM::guilddungeon, {test_support::GridRows::Row("1", D::max, {{D::dungeontype, "1"}})});
  // Starts dark, so the lit badge can only come from the reply.
  PartOf<ProcessButtonRedPointPart>(ui()).SetRedPointInfo(RP::guildDungeon, false);
  // The word ForRedPoint takes the place where the full reply starts its dungeon list; such a
  // reply updates the badge and the lobby sprite without any dungeon window open.
  Header("40,True,19,ForRedPoint," + Today() + "#0#5#0#");
  EXPECT_TRUE(Badge(RP::guildDungeon));
  EXPECT_TRUE(ShownAt(Screen(), "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot"));
  EXPECT_EQ(SpriteAt(Screen(), "GuildLobby/MainInfo/Sprite"), "talkBlack1");
  // Opened yesterday: no badge, the calm balloon.
  Header("40,True,19,ForRedPoint," + Yesterday() + "#0#5#0#");
  // The second reply turns off what the first turned on, so the badge is written in both
  // directions.
  EXPECT_FALSE(Badge(RP::guildDungeon));
  EXPECT_FALSE(ShownAt(Screen(), "GuildLobby/MenuGroup/menu/GuildDungeun/Reddot"));
  EXPECT_EQ(SpriteAt(Screen(), "GuildLobby/MainInfo/Sprite"), "TalkBox");
}

// The dungeon's tutorial starts while the player has not done it, and never again after.
TEST_F(GuildScreens, TheDungeonTutorialStartsOnlyWhileNotDone) {
  std::string& steps = player().Data_string[Str::tutorialdata];
  const auto index = static_cast<size_t>(GDM::TutorialType_::guildDungeonContentTutorial);
  for (const char done : {'0', '1'}) {
    SCOPED_TRACE(done == '0' ? "not done" : "done");
    // Each character is one tutorial's state, with '1' for done. All others are done, so only the
    // dungeon's own character can make the difference; the text must be longer than that index.
    steps.assign(60, '1');
    steps[index] = done;
    const size_t from = log_lines().size();
    guild().openguildmenu_checkTutorial(Menu::guilddungeon);
    bool started = false;
    // The start is recognised by its log line, and only lines written after the mark are searched.
    for (size_t i = from; i < log_lines().size(); ++i) started |= log_lines()[i].text == "ProcessButton::StartTutorial(52, false)";
    EXPECT_EQ(started, done == '0');
    // Takes back the delayed opening of the menu, which could otherwise run during the next pass.
    AsBehaviour(ui()).cancel_invoke("Openguildmenu_afterTutorial");
  }
}

// Pressed while its tutorial runs, the dungeon opens within a second of the tutorial's end, once.
TEST_F(GuildScreens, TheDungeonWaitsForItsTutorial) {
  guild().openguildmenu_checkTutorial(Menu::guilddungeon);
  // The tutorial's guide stands open (the fixture tables have no steps for it).
  eng::Object& guide = *PartOf<ProcessButtonCorePart>(ui()).GetPrefabs("Tutorial/Guide");
  PartOf<ProcessButtonScreensPart>(ui()).Tutorialobj = &guide;
  // Two seconds would be enough to open the dungeon if the guide did not hold it back.
  advance(2.0f);
  EXPECT_EQ(guildMenus().guilddungeonobj.get(), nullptr);
  guide.destroy();
  // The wait is checked about once a second, so 1.1 seconds after the guide's end has to be
  // enough.
  advance(1.1f);
  eng::Object* dungeon = guildMenus().guilddungeonobj.get();
  ASSERT_NE(dungeon, nullptr);
  advance(2.0f);
  // The same object after two more seconds shows that the check stopped once the window was open.
  EXPECT_EQ(guildMenus().guilddungeonobj.get(), dungeon) << "opened once";
}

// Record 108 writes the player's rank point and rank; 239 keeps the best power score.
TEST_F(GuildScreens, TheRankPointRecordsWriteTheLobbyAndTheBestScore) {
  // One record feeds four places: the ranking state, the player's text, the lobby's rank and the
  // power label.
  Records("108,0,12345");
  EXPECT_EQ(PvpStateOf(ui()).mytotalpoint, 12345);
  EXPECT_EQ(player().userRankPoint, "12345");
  eng::Object* lobby = PartOf<ProcessButtonCorePart>(ui()).MainUIObj[0].get();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(LabelAt(lobby, "Rank/MyRankValue").starts_with("1"));
  EXPECT_EQ(LabelAt(PartOf<ProcessButtonCorePart>(ui()).LobbyPower.get(), "Power/Hp"), "12345");
  // A word where the number belongs makes the record fail.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "108,first,1"), ReplyBodyResult::failed);
  Records("239,5,777");
  EXPECT_EQ(LobbyMenuStateOf(ui()).myMaxpoint, 777);
  Records("239,5,");
  // An empty score is read as 0 and replaces the 777; it is not an error.
  EXPECT_EQ(LobbyMenuStateOf(ui()).myMaxpoint, 0);
}

// Record 117 without the ranking window ends its own work only.
TEST_F(GuildScreens, TheRankingRecordsFillTheOpenWindowOnly) {
  // Two records in one body: with no window for 117, the record after it must still be handled,
  // and the guild index 9 that it brings proves that it was.
  EXPECT_NE(test_support::ReceiveDataST(game(), "117,1,1#A#2#m#30#5#900$0,100,9"), ReplyBodyResult::failed);
  EXPECT_EQ(player().Data_int[Slot::guildindex], 9);
  guildMenus().openguildmenu(Menu::guildranking, true);
  SettleRequests();
  // Kind 1 adds a ranking row and kind 2 names the player's own guild. Row A has no emblem field
  // and row B ends with the four emblem parts "3&1&4&5".
  Records("117,0,$117,1,1#A#2#m#30#5#900$117,1,4#B#1#n#30#5#100#3&1&4&5$117,2,A#1");
  eng::Object* grid = guildMenus().guildrankingobj.get()->find("Scroll/Grid");
  ASSERT_EQ(grid->child_count(), 2u);
  EXPECT_EQ(LabelAt(grid->child(0), "GuildName"), "A (LV :2)");
  // Rank 1 gets the rank picture, rank 4 does not; the emblem shows only for the row that brought
  // one.
  EXPECT_TRUE(ShownAt(grid->child(0), "Rank/Sprite"));
  EXPECT_FALSE(ShownAt(grid->child(0), "GuildEmblem"));
  EXPECT_FALSE(ShownAt(grid->child(1), "Rank/Sprite"));
  EXPECT_TRUE(ShownAt(grid->child(1), "GuildEmblem"));
  EXPECT_EQ(LabelAt(guildMenus().guildrankingobj.get(), "inback/myguildname"), "A");
  // The window is open this time, so the failure comes from the score "lots", which is not a
  // number.
  EXPECT_EQ(test_support::ReceiveDataST(game(), "117,1,1#A#2#m#30#5#lots"), ReplyBodyResult::failed);
}

}  // namespace
}  // namespace guild_test
