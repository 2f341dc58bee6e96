/*
 * Drives the chat window and the player-to-player notes through their real controls and handlers,
 * then checks what reaches the screen and the server. A case first puts state into the player
 * slots, the chat part or the mailbox, then types, clicks or calls a handler, and compares labels,
 * shown objects, the message box and packets. Packets are read from a RequestCount() taken earlier
 * in the case, so that mark has to be taken before the action it measures. Both fixtures stand on
 * GuildStage, whose string table shows keys as their own text, which is why expected boxes read as
 * key names.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "engine/core/world.h"
#include "game/data/player/device_time.h"
#include "game/guild/process_button_chat_part.h"
#include "game/guild/process_button_mailbox_part.h"
#include "game/guild/process_button_notes_part.h"
#include "game/ui/time_text.h"
#include "game/net/file_manager.h"
#include "game/net/game_platform.h"
#include "game/ui/process_button_switch_part.h"
#include "guild/guild_fixture.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace guild_test {
namespace {

using UI = ProcessButtonCorePart::UI_STATE;

class ChatWindow : public GuildStage {
 protected:
  // "yyyy-MM-dd HH:mm:ss" of `seconds` before now.
  static std::string Ago(int64_t seconds) {
    // The moment is split at the start of its own day, so a time that falls before midnight gets
    // yesterday's date. With inDay = 3661 the parts are 3661 / 3600 = 1, 3661 / 60 % 60 = 1 and
    // 3661 % 60 = 1, giving "01:01:01".
    const int64_t at = devicetime::Now() - seconds;
    const int64_t inDay = at - timetext::StartOfDay(at);
    return fmt::format("{} {:02}:{:02}:{:02}", devicetime::DateText(at), inDay / 3600, inDay / 60 % 60, inDay % 60);
  }
  // Collects one label from each row in grid order, so a comparison checks the order and the
  // number of rows at once. The chat must be open, as the grid is looked up without a null check;
  // a row lacking the label adds "(missing)".
  std::vector<std::string> Rows(const std::string& path) {
    std::vector<std::string> out;
    eng::Object* grid = Chat()->find("Scroll/Grid");
    for (size_t i = 0; i < grid->child_count(); ++i) out.push_back(LabelAt(grid->child(i), path));
    return out;
  }
  // Fills the field's value and its visible label together, so both hold the typed text when the
  // send button is pressed and the later check for an emptied label means something.
  void Type(const std::string& text) {
    Chat()->find<eng::ui::InputField>("Input/Input")->set_value(text);
    Chat()->find<eng::ui::Label>("Input/Input/Label")->set_text(text);
  }
};

TEST_F(ChatWindow, TheAgeTextByDaysHoursMinutesOrSeconds) {
  // The largest unit that fits is used and rounded down: 3599 s is 59 min because 3599 / 60 = 59,
  // and 25 hours is 1 d with the spare hour dropped.
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{59, "59 s ago"}, {60, "1 min ago"}, {61 * 60, "1 h ago"}, {25 * 3600, "1 d ago"}, {3600 - 1, "59 min ago"}};
  for (const Case& c : cases) EXPECT_EQ(ProcessButtonChatPart::ChatAge(c.seconds), c.text) << c.seconds;
}

// Lines are drawn in index order with their writer and text as written (mark-up off); a
// share line waits, unread, while the share setting is 0.
TEST_F(ChatWindow, LinesAreDrawnAsWrittenAndShareLinesWaitForTheirSetting) {
  player().Data_int[Slot::MysteryDungeonShareChatSetting] = 0;
  // The key is the line's index and the value is time, writer and text joined by '#'. The entries
  // are given as 4, 2, 7 so that the expected order 2, 4 must come from the index. Only entry 7
  // has fields after its text, and it is the one held back.
  chat().dicChatting = {{4, Ago(59) + "#[ff0000]GM#[ff0000]system[-] line"},
                         {2, Ago(61 * 60) + "#Bob#hi"},
                         {7, Ago(10) + "#Dan#found a boss#0##1"}};
  chat().OpenChat(0);
  chat().updatechatting();
  // Each '[' a player wrote is drawn as "[[]", which the label prints as a plain bracket; ']'
  // needs no change.
  EXPECT_EQ(Rows("Label/Id"), (std::vector<std::string>{"Bob", "[[]ff0000]GM"}));
  EXPECT_EQ(Rows("Label/Label"), (std::vector<std::string>{"hi", "[[]ff0000]system[[]-] line"}));
  EXPECT_EQ(Rows("Label/hour"), (std::vector<std::string>{"1 h ago", "59 s ago"}));
  EXPECT_EQ(chat().lastchattingindex, 4) << "the skipped share line raises nothing";
  player().Data_int[Slot::MysteryDungeonShareChatSetting] = 1;
  // No new line has arrived; the changed setting alone must let the waiting entry 7 be drawn by
  // the next update.
  chat().updatechatting();
  EXPECT_EQ(Rows("Label/Id").size(), 3u);
  EXPECT_EQ(chat().lastchattingindex, 7);
}

TEST_F(ChatWindow, ATitleGivesItsBackgroundAndEmblem) {
  using E = GDM::ExpireEmblem_;
  // Row 1 has colour "2", which picks the third background, ServerWinTitleBg; row 2 leaves the
  // colour empty. The fourth field of a chat line names the row, and "0" stands for no title, so
  // Cid gets no emblem.
  m_rows.Fill(GDM::emblemexpire, {test_support::GridRows::Row("1", E::Max, {{E::chatbordercolor, "2"}}),
                                  test_support::GridRows::Row("2", E::Max, {{E::chatbordercolor, ""}})});
  chat().dicChatting = {{1, Ago(5) + "#Ann#x#1"}, {2, Ago(5) + "#Ben#y#2"}, {3, Ago(5) + "#Cid#z#0"}};
  chat().OpenChat(0);
  chat().updatechatting();
  eng::Object* grid = Chat()->find("Scroll/Grid");
  const char* backs[] = {"NormalBg", "WinTitleBg", "ServerWinTitleBg", "LegendTitleBG"};
  // The loop checks the hidden backgrounds as well, since a row showing two at once would still
  // pass a check of the right one alone.
  for (const char* back : backs) EXPECT_EQ(ShownAt(grid->child(0), back), std::string(back) == "ServerWinTitleBg") << back;
  EXPECT_TRUE(ShownAt(grid->child(1), "NormalBg")) << "an empty colour keeps the template's";
  EXPECT_EQ(SpriteAt(grid->child(0), "Emblem"), "Emblem1");
  EXPECT_TRUE(ShownAt(grid->child(1), "Emblem"));
  EXPECT_FALSE(ShownAt(grid->child(2), "Emblem"));
}

// Each channel asks for its own lines on a switch and every 5 seconds while the window is
// open; closed, the lobby asks for its preview, and the guild screen for the guild's.
TEST_F(ChatWindow, ThePollFollowsTheChannelAndStopsWhenClosed) {
  player().Data_int[Slot::guildindex] = 0;
  // The two counters differ so that the packets tell which one was used: channel -1 must send 12
  // and channel 0 must send 9.
  chat().lastchattingindexservertotal = 12;
  chat().lastchattingindex = 9;
  // The next poll is due in 2.5 seconds; opening and switching do not move it.
  PartOf<ProcessButtonCorePart>(ui()).chattingupdatetime = world().wall_clock().now_unix() + 2'500'000;
  size_t from = RequestCount();
  chat().OpenChat(-1);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"4,12,-1,"}));
  // Channel -1 hides Input/Sprite, the button that sends on the guild channel, and shows
  // Input/BtnSend in its place.
  EXPECT_FALSE(ShownAt(Chat(), "Input/Sprite"));
  EXPECT_TRUE(ShownAt(Chat(), "Input/BtnSend"));
  from = RequestCount();
  // Polls fall 2.5 s after the start and then every 5 s, so 5.1 s crosses only the first one. The
  // next two spans of 5.1 s cross 7.5 s and 12.5 s, again one each.
  advance(5.1f);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"4,12,-1,"}));
  // Without a guild the guild tab shows the server channel.
  from = RequestCount();
  Chat()->find<eng::ui::Button>("guildchat")->click();
  step(1);
  EXPECT_EQ(chat().chatmode, 0);
  EXPECT_TRUE(ShownAt(Chat(), "guildchat/ButtonBackOff"));
  EXPECT_TRUE(ShownAt(Chat(), "severchat/ButtonBackOn"));
  advance(5.1f);
  // The first request comes from the switch of channel, the second from the poll at 7.5 s.
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"4,9,0,", "4,9,0,"}));
  chat().CloseChat();
  from = RequestCount();
  advance(5.1f);
  // The closed window's poll uses header 6 instead of 4, and no request for the channel goes out
  // beside it.
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"6,0,0,1#1#0"}));
}

TEST_F(ChatWindow, ALineIsCleanedCheckedAndSentOnItsChannel) {
  GDM::ForbidenWordList = {"bad"};
  player().Data_int[Slot::guildindex] = 31;
  chat().lastchattingindexguild = 5;
  chat().OpenChat(1);
  // Cleaning comes before the word check: "so b#ad" loses its '#', becomes "so bad" and is
  // refused. Commas go because they separate the packet's fields, while ':' and '%' stay in chat.
  // The emoji U+1F600 is removed but U+2600 is kept. The prompt text counts as nothing typed, so
  // it sends nothing and opens no box.
  struct Case {
    const char* typed;
    std::vector<std::string> sent;
    const char* box;
  } cases[] = {
      {"Hello, world", {"5,5,Hello world,31"}, ""},
      {"ok:10%", {"5,5,ok:10%,31"}, ""},
      {"a~;-__=x]b", {"5,5,ab,31"}, ""},
      {"hi\U0001F600\u2600", {"5,5,hi\u2600,31"}, ""},
      {"so b#ad", {}, "PB_TEXT_CHATTING / PB_TEXT_UNFITWORD"},
      {"PB_TEXT_MSGPLZ", {}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    const size_t from = RequestCount();
    Chat()->find<eng::ui::Button>("Input/Sprite")->click();
    step(1);
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    // TakeBox also closes the box, so a refusal in one case cannot be read again in the next.
    EXPECT_EQ(TakeBox(), c.box);
    EXPECT_EQ(LabelAt(Chat(), "Input/Input/Label"), "") << "the input is emptied anyway";
  }
}

TEST_F(ChatWindow, OptionsAreKeptOnlyWhenSaved) {
  // The options are stored per server and user, under the same key the chat part uses.
  const std::string key = FileManager::ServerID + "_" + FileManager::id + "_ChatOption";
  chat().OpenChat(0);
  chat().OpenChatOption();
  eng::Object* popup = PartOf<ProcessButtonScreensPart>(ui()).ChatOptionObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ShownAt(popup, "ChatServer/CheckBox/CheckOff"));
  EXPECT_FALSE(ShownAt(popup, "ChatAll/CheckBox/CheckOff"));
  // One option is turned on and one off, so the saved text later has to carry a change in each
  // direction.
  popup->find<eng::ui::Button>("ChatServer/CheckBox")->click();
  popup->find<eng::ui::Button>("ChatAll/CheckBox")->click();
  step(1);
  EXPECT_FALSE(ShownAt(popup, "ChatServer/CheckBox/CheckOff"));
  chat().CloseChatOption();
  step(1);
  EXPECT_EQ(GamePlatform::settings->get_text(key, ""), "") << "closing keeps the flags in memory only";
  player().Data_int[Slot::MysteryDungeonShareChatSetting] = 1;
  chat().OpenChatOption();
  const size_t from = RequestCount();
  chat().setChatOption(PartOf<ProcessButtonScreensPart>(ui()).ChatOptionObj.get()->find("ChatShareMonster/CheckBox"), 4);
  chat().SaveandCloseChatOption();
  // The flags changed by the two clicks lived on in memory through the close and are written only
  // now. The share flag is not taken from this text: it was 1, the call with option 4 turned it to
  // 0, and packet 315 carries that 0.
  EXPECT_EQ(GamePlatform::settings->get_text(key, ""), "0#1#1");
  const std::vector<std::string> sent = SentTotalpackets(from);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "315,0,,");
  // The share flag changed: the channel is asked for at once.
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back(), "4," + std::to_string(chat().lastchattingindex) + ",0,");
}

class Notes : public GuildStage {
 protected:
  void SetUp() override {
    GuildStage::SetUp();
    GDM::ForbidenWordList = {"bad"};
    // The list reply brings up the mail screen that every note case works on and sets the note
    // price to 100.
    ListMails({Mail("1", "master", "3", "5")}, "100");
  }
  // Follows the player's path: open the search, receive the player list, pick an entry. The entry
  // starts with user id and name, and the id is what a sent note is addressed to.
  void Choose(const std::string& entry) {
    notes().FindUserForNote();
    notes().noteGuildMemberInfo(entry);
    notes().EnterWhisperUI(entry);
  }
  void Type(const std::string& text) {
    MailScreen()->find<eng::ui::InputField>("Input/InPutText")->set_value(text);
  }
  // The free crystals are zeroed so that n is the whole balance; otherwise the case with 99 could
  // be paid from the other slot.
  void SetCrystal(int64_t n) {
    player().Data_int[Slot::crystal] = n;
    player().Data_int[Slot::freeCrystal] = 0;
  }
};

TEST_F(Notes, ANoteIsCleanedCheckedPricedAndSentToItsServer) {
  // Notes are cleaned more strictly than chat: "ok:10%" is sent as "ok10". The price is met at
  // exactly 100 and missed at 99. Server 0 and the own server 1 both go out as 0, while server 3
  // goes out as "3#Bob", with the partner's name added.
  struct Case {
    const char* name;
    std::string typed;
    bool partner;
    int64_t crystal;
    int32_t server;
    std::vector<std::string> sent;
    const char* box;
  } cases[] = {
      {"empty", "", true, 100, 0, {}, ""},
      {"the prompt", "PB_TEXT_MSGPLZ", true, 100, 0, {}, ""},
      {"a forbidden word", "so b:ad", true, 100, 0, {}, "PB_TEXT_CHATTING / PB_TEXT_UNFITWORD"},
      {"no partner", "hi", false, 100, 0, {}, "PB_TEXT_CHATTING / PB_TEXT_SELECTPARTNER"},
      {"99 crystal", "hi", true, 99, 0, {}, "PB_TEXT_FAILED / PB_TEXT_NOTENOUGHDIA"},
      {"100 crystal, extended separators", "ok:10%", true, 100, 0, {"198,user-2,ok10,0"}, ""},
      {"the own server", "hi", true, 100, 1, {"198,user-2,hi,0"}, ""},
      {"another server", "hi", true, 100, 3, {"198,user-2,hi,3#Bob"}, ""},
  };
  // Five servers with number 1 as the player's own, which makes server 3 below a foreign one.
  notes().LoadServerList("5", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("user-2#Bob#1001#BobGuild#0#0");
    // Choose has just set the partner, so it has to be cleared afterwards to reach the case
    // without one.
    if (!c.partner) notes().PartnerID.clear();
    notes().NoteServerNum = c.server;
    SetCrystal(c.crystal);
    Type(c.typed);
    const size_t from = RequestCount();
    notes().sendNote();
    EXPECT_EQ(SentTotalpackets(from), c.sent);
    EXPECT_EQ(TakeBox(), c.box);
    EXPECT_EQ(MailScreen()->find<eng::ui::InputField>("Input/InPutText")->value(), "");
    // Only the success reply (the local server's) closes the panel.
    EXPECT_EQ(ShownAt(MailScreen(), "Input"), c.sent.empty());
    // Refused cases leave the panel open; hiding it here lets each case start from a closed panel.
    notes().hideNoteInput();
  }
  // The success header closes the panel and the search.
  Choose("user-2#Bob#1001#BobGuild#0#0");
  test_support::ReceiveDataHeader(game(), "40,True,198");
  EXPECT_FALSE(ShownAt(MailScreen(), "Input"));
  EXPECT_FALSE(notes().NoteFlag);
  EXPECT_TRUE(ShownAt(MailScreen(), "ProductScrollview"));
}

TEST_F(Notes, SearchNamesAreFullyCleanedAndListsKeepTheirRows) {
  notes().FindUserForNote();
  EXPECT_TRUE(ShownAt(MailScreen(), "SearchBar"));
  auto* search = MailScreen()->find<eng::ui::InputField>("SearchBar/searchbarBg");
  // Taken before the empty search, so the single packet expected further down also proves that the
  // empty search sent nothing.
  size_t from = RequestCount();
  search->set_value("");
  notes().OnClickLoadSearchUser_Chat();
  EXPECT_EQ(TakeBox(), "PB_TEXT_NOTICE / PB_TEXT_CONTENTPLZ1");
  search->set_value("B,o~;-_=x]b\U0001F600");
  notes().OnClickLoadSearchUser_Chat();
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"196,Bob,,"}));

  // A trailing '*' makes no row; a guild row clicked while players are listed does nothing.
  notes().noteGuildMemberList("11#Red#3#x#x#1&2&3&4*12#Blue#5*");
  // Records are separated by '*' and fields by '#'. The text ends in '*', and the empty piece
  // after it must not count as a third guild. Index 1 is therefore guild 12, the id sent in packet
  // 195.
  EXPECT_EQ(notes().NoteGuildListDict.size(), 2u);
  from = RequestCount();
  notes().OnClickNoteGuildList({}, 1);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"195,12,,"}));
  notes().noteGuildMemberInfo("user-2#[ff0000]Bob#1001#G#0#0*");
  from = RequestCount();
  notes().OnClickNoteGuildList({}, 0);
  EXPECT_TRUE(SentTotalpackets(from).empty());

  // The server list is built once until a server is chosen.
  notes().LoadServerList("3", "1");
  notes().LoadServerList("3", "1");
  eng::Object* servers = MailScreen()->find("ServerListScrollview/Grid");
  EXPECT_EQ(servers->child_count(), 3u);
  from = RequestCount();
  // Choosing a server asks for its players at once with an empty name, and the guild search is
  // switched off for a foreign server.
  notes().SelectNoteServer(3);
  EXPECT_EQ(SentTotalpackets(from), (std::vector<std::string>{"196,,3,"}));
  EXPECT_FALSE(MailScreen()->find<eng::ui::Button>("SearchBar/btnGuild")->enabled());
  step(1);
  // The choice allows the list to be built anew; it must replace the old rows, giving 3 and not 6.
  notes().LoadServerList("3", "1");
  EXPECT_EQ(servers->child_count(), 3u);

  // A mailbox left with the search open opens on its list, and the note button opens the
  // search at its first press.
  ASSERT_TRUE(notes().NoteFlag);
  PartOf<ProcessButtonSwitchPart>(ui()).ChangeUI(UI::lobby, "");
  step(1);
  ListMails({Mail("1", "master", "3", "5")}, "100");
  notes().FindUserForNote();
  EXPECT_TRUE(notes().NoteFlag);
  EXPECT_TRUE(ShownAt(MailScreen(), "SearchBar"));

  // Claiming while the search is open closes it first.
  mailbox().SendGetPostbox({}, "1", "0");
  EXPECT_FALSE(notes().NoteFlag);
  EXPECT_FALSE(ShownAt(MailScreen(), "SearchBar"));
  // Server 3, chosen earlier, is not kept: the number is back at the own server.
  EXPECT_EQ(notes().NoteServerNum, 1);
}

}  // namespace
}  // namespace guild_test
