// The hall of fame's king and legend pages, respect and its reward, the respect list, the
// speeches, and the lobby's and the respect ranking's records.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/lookup_miss.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "game/client/back_key_manager.h"
#include "game/client/text_manager.h"
#include "game/client/util.h"
#include "game/data/game_data_manager.h"
#include "game/data/player/slot_array.h"
#include "game/data/playerinfo.h"
#include "game/net/file_manager.h"
#include "game/net/game_manager_access.h"
#include "game/net/reply_text.h"
#include "game/pvp/hall_of_fame_list.h"
#include "game/pvp/process_button_hall_contest_part.h"
#include "game/pvp/process_button_hall_of_fame_part.h"
#include "game/pvp/pvp_state.h"
#include "game/ui/process_button_access.h"
#include "game/ui/process_button_screens_part.h"
#include "support/game_stage_fixture.h"
#include "support/grid_rows.h"
#include "support/harness/reply_entry.h"
#include "support/ui_recorder.h"

namespace {

using test_support::ClickBindings;
using Str = playerinfo::ST_characterdata_string;

// Sets king and legend records, player data and server replies, then reads the hall of fame's
// pages through their labels, visibility flags and click bindings. Records lie in two string maps
// in the PvP state, one keyed by category and one by legend number; the page methods look them up
// and split them at '#'. A page, popup or message box is fetched from its handle in the screens
// part after the call that opens it, since a call may replace it. Sent speeches are checked
// through the packet log, and the lobby tests at the end feed packets and check their result codes
// as well.
class HallOfFamePages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    SettleRequests();
    // Server and id together make the player's key in cross-server records: S12 and abc match
    // 12_abc. Server records hold the bare id, abc. The king cases below depend on both values.
    FileManager::ServerID = "S12";
    FileManager::id = "abc";
    Kings().clear();
    Legends().clear();
    Fame("");
    std::vector<std::string> texts;
    for (const char* key : {"GM_TEXT_HALLOFFAME_NONEUSER", "PB_TEXT_HALLOFFAME_LEGEND", "PB_TEXT_NDIA", "GM_RANKING2",
                            "PB_TEXT_REWARD1", "PB_TEXT_CHATTING", "PB_TEXT_UNFITWORD"}) {
      // The key fills all the columns of its row, so whichever text column is read, the text shown
      // equals the key and the tests can compare with key names.
      texts.push_back(std::string(key) + "," + key + "," + key + "," + key + "," + key);
    }
    m_rows.Fill(GameDataManager::stringTableSystem, texts);
    TextManager::Instance().SetStringTable(GameDataManager::stringTableDev, GameDataManager::stringTableUI,
                                           GameDataManager::stringTableSystem);
  }
  // Returns the live map by reference, so a test's write is what the next page call reads.
  std::map<std::string, std::string>& Kings() { return PvpStateOf(ui()).hallofFameList; }
  std::map<std::string, std::string>& Legends() { return PvpStateOf(ui()).hallofFameLegendList; }
  // Writes the slot that decides whether respect is offered; the overload without an argument
  // returns the page's part instead.
  void Fame(const std::string& slot) { Player(game()).Data_string[Str::hallofFame] = slot; }
  ProcessButtonHallOfFamePart& Fame() { return PartOf<ProcessButtonHallOfFamePart>(ui()); }
  eng::Object* Page() { return PartOf<ProcessButtonScreensPart>(ui()).HallofFame.get(); }
  eng::Object* Speech() { return PartOf<ProcessButtonScreensPart>(ui()).HallofFameRespectSettingPopUp.get(); }
  eng::Object* Box() { return PartOf<ProcessButtonScreensPart>(ui()).messageBoxpopup.get(); }
  // The path must exist and carry a label, because the result of find is used directly.
  static std::string Text(eng::Object* root, const std::string& path) { return root->find<eng::ui::Label>(path)->text(); }
  // Reads the object's own flag, so a hidden parent does not make its child count as hidden.
  static bool Shown(eng::Object* root, const std::string& path) { return root->find(path)->active_self(); }
  // Needs an open speech popup; a test that has sent a speech must open the popup again before
  // typing.
  void Type(const std::string& text) { Speech()->find<eng::ui::InputField>("Input/InPutText")->set_value(text); }
  test_support::GridRows m_rows;
};

TEST_F(HallOfFamePages, AKingsRecordIsReadByItsCategorysLayout) {
  // An empty server means its text is not compared, though its visibility still is. The field
  // count matters: the same text may be a speech in one layout and ignored in another, as the last
  // two cases show with 8 fields each.
  struct Case {
    const char* name;
    const char* category;
    const char* record;
    const char* server;
    const char* id;
    const char* speech;
    bool king;
  } cases[] = {
      {"cross-server: label and name words", "2", "S3 Name With Spaces#5#0#3#1_zz#e#x#hi*more#9", "S3",
       "Name With Spaces ", "hi", false},
      {"cross-server, a leading blank", "1", " Lone#5#0#3#1_zz", "", " Lone ", "", false},
      {"cross-server king by his key", "19", "S12 Me#5#0#3#12_abc", "S12", "Me ", "", true},
      {"server: 7 fields, no speech", "8", "[b]King#5#0#2#u#e#talk", "", "[[]b]King", "", false},
      {"server: 8 fields, field 6", "8", "King#5#0#2#abc#e#talk*x#n", "", "King", "talk", true},
      {"category 20: 8 fields, field 7", "20", "S1 A#5#0#2#1_u#e#x#twenty", "S1", "A ", "twenty", false},
      {"category 1: 8 fields, none", "1", "S1 A#5#0#2#1_u#e#x#one", "S1", "A ", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kings()[c.category] = c.record;
    // Opens the page anew from the record just stored, so the cases do not depend on each other's
    // order.
    Fame().EnterHallofFame(c.category);
    eng::Object* page = Page();
    ASSERT_NE(page, nullptr);
    if (*c.server != 0) {
      EXPECT_EQ(Text(page, "KingInfo/ServerName"), c.server);
    }
    // Category 8 is the one server category in this table; its records carry no server label, so
    // the label is hidden.
    EXPECT_EQ(Shown(page, "KingInfo/ServerName"), std::string(c.category) != "8");
    // A cross-server name is rebuilt word by word with a blank after each word, hence "Me " with a
    // trailing blank. An opening bracket is shown as "[[]", which turns "[b]King" into
    // "[[]b]King".
    EXPECT_EQ(Text(page, "KingInfo/ID"), c.id) << "names are shown with mark-up off";
    EXPECT_EQ(Text(page, "Talkbox/Label"), c.speech);
    // The player counts as king when field 4 matches him: 12_abc in category 19, plain abc in
    // category 8. The respect list and the speech button then take the place of the respect
    // button.
    EXPECT_EQ(Shown(page, "BtnRespectList"), c.king);
    EXPECT_EQ(Shown(page, "BtnRespectSetting"), c.king);
    if (c.king) {
      EXPECT_FALSE(Shown(page, "BtnRespect"));
      // The button hands on field 4 as it stands in the record, so a cross-server king's binding
      // keeps the server prefix, as in 12_abc.
      EXPECT_EQ(ClickBindings(page->find("BtnRespectSetting")),
                "HallofFameKingSpeak(text \"" + std::string(c.category) + "\", text \"" +
                    std::string(net::SplitView(c.record, '#')[4]) + "\")");
    }
    // Field 3 picks the grade picture: "3" gives LabelVip3.
    EXPECT_EQ(page->find<eng::ui::Sprite>("KingInfo/Grade")->sprite_name(),
              "LabelVip" + std::string(net::SplitView(c.record, '#')[3]));
  }
  // The first word, S3, is the server label and is left out of the name; the blanks inside the
  // name survive.
  EXPECT_EQ(halloffame::SplitCrossServerName("S3 Name With Spaces").name, "Name With Spaces ");
}

TEST_F(HallOfFamePages, RespectIsOfferedByTheGroupsPartOfTheSlot) {
  // Category 9 has an empty record, which means no king. Category 3 holds "#", which splits into
  // two empty fields and is too short to be read as a king.
  Kings() = {{"8", "King#5#0#2#u8#e#x"}, {"2", "S1 K#5#0#2#1_u2"}, {"9", ""}, {"3", "#"}};
  // An empty binding means that the click is not compared in that case. Without a king the button
  // sends "Dummy" where the king's id would stand, so respect can be paid to a vacant title too.
  struct Case {
    const char* name;
    const char* slot;
    const char* category;
    bool shown;
    const char* binding;
  } cases[] = {
      {"server group may", "0#1#0", "8", true, "RespectHallofFame(text \"8\", text \"2\", text \"u8\")"},
      {"cross-server group may not", "0#1#0", "2", false, ""},
      {"no king, server group", "0#1#0", "9", true, "RespectHallofFame(text \"9\", text \"2\", text \"Dummy\")"},
      {"no king, empty slot", "", "9", false, ""},
      {"a king, empty slot: as the template has it", "", "8", true, ""},
      {"two fields are no record to read", "0#0#0", "3", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot must be written before the page is opened, because the button's state is settled
    // while the page is built.
    Fame(c.slot);
    Fame().EnterHallofFame(c.category);
    EXPECT_EQ(Shown(Page(), "BtnRespect"), c.shown);
    if (*c.binding != 0) {
      EXPECT_EQ(ClickBindings(Page()->find("BtnRespect")), c.binding);
    }
  }
  // The loop ended on category 3, so the page of category 9 is opened again before its arrow and
  // name are read.
  Fame().EnterHallofFame("9");
  EXPECT_FALSE(Shown(Page(), "BtnLeft")) << "no king: no arrows";
  EXPECT_EQ(Text(Page(), "KingInfo/ID"), "GM_TEXT_HALLOFFAME_NONEUSER");
}

TEST_F(HallOfFamePages, APageWithoutItsRecordStillLeadsBack) {
  // SetUp emptied both maps, so neither legend 3 nor category 5 has a record here.
  for (const bool legend : {false, true}) {
    SCOPED_TRACE(legend ? "legend" : "king");
    if (legend) {
      Fame().EnterHallofFameLegend("3");
    } else {
      Fame().EnterHallofFame("5");
    }
    ASSERT_NE(Page(), nullptr);
    eng::Object* close = Page()->find("BtnClose");
    EXPECT_EQ(ClickBindings(close), "delayChangeUI(none, enum ProcessButton::UI_STATE 100)");
    // The back key must run the page's own close button; otherwise a page without a record would
    // leave the player with a back key that belongs to some other screen.
    EXPECT_EQ(BackKeyManager::CurrentBackKeyAction(), close);
  }
}

TEST_F(HallOfFamePages, TheLegendPageShowsItsSpeechOnlyAtSevenFields) {
  // The first record has seven fields and its last, "said*x", is cut at the '*'. The second has
  // eight, so its "said" is not shown although it stands in the same place. Field 4 of the first
  // is the player's id, which makes the legend his own.
  Legends() = {{"1", "Leg#4#0#1#abc#7#said*x"}, {"2", "Leg2#4#0#1#u#7#said#8"}};
  Fame().EnterHallofFameLegend("1");
  EXPECT_EQ(Text(Page(), "Talkbox/Label"), "said");
  EXPECT_TRUE(Shown(Page(), "BtnRespectSetting")) << "his own legend";
  EXPECT_EQ(Text(Page(), "KingInfo/Label"), "PB_TEXT_HALLOFFAME_LEGEND");
  Fame().EnterHallofFameLegend("2");
  EXPECT_EQ(Text(Page(), "Talkbox/Label"), "");
  EXPECT_FALSE(Shown(Page(), "BtnRespectSetting"));
}

TEST_F(HallOfFamePages, ASpeechIsCleanedCheckedAndSentByItsTab) {
  // Replaces the whole word list, so "bad" is the one word that can be refused in this test.
  GameDataManager::ForbidenWordList = {"bad"};
  Fame().HallofFameKingSpeak("8", "u8");
  ASSERT_NE(Speech(), nullptr);
  EXPECT_FALSE(Shown(Speech(), "TabLobby/TabLobbyoff"));
  // Counted before the first speech, so the final comparison covers the whole run and would reveal
  // a packet sent for the refused text.
  const size_t before = RequestCount();
  Type("a,b#c");
  Fame().SetHallofFameKingSpeak("8", "u8");
  EXPECT_EQ(Speech(), nullptr) << "a sent speech closes the popup";

  Fame().HallofFameKingSpeak("8", "u8");
  // The chosen tab decides the packet: the first speech leaves as 249, and after this click the
  // same call sends 234.
  Speech()->find("TabRespect")->get<eng::ui::Button>()->click();
  EXPECT_TRUE(Shown(Speech(), "TabLobby/TabLobbyoff"));
  Type("so bad");
  Fame().SetHallofFameKingSpeak("8", "u8");
  EXPECT_NE(Speech(), nullptr) << "a forbidden word keeps the popup for correction";
  // An empty text is accepted and goes out as an empty last field, "234,8,u8,". The popup is still
  // the one the refusal kept open, with the respect tab chosen.
  Type("");
  Fame().SetHallofFameKingSpeak("8", "u8");

  Fame().HallofFameLegendSpeak("1", "abc");
  // A legend has one kind of speech, so the tabs are hidden and the send call takes no arguments.
  EXPECT_FALSE(Shown(Speech(), "TabLobby"));
  Type("x*y");
  Fame().SetHallofFameLegendSpeak();
  // The characters ',', '#' and '*' separate fields in packets, records and lists, so they are
  // taken out of the text: "a,b#c" leaves as abc and "x*y" as xy. There is no entry for "so bad".
  EXPECT_EQ(SentTotalpackets(before), (std::vector<std::string>{"249,8,u8,abc", "234,8,u8,", "258,xy,,"}));
  step(2);
  ASSERT_NE(Box(), nullptr);
}

TEST_F(HallOfFamePages, ARespectRebuildsThePageAndItsRewardClosesAfterThreeSeconds) {
  Kings() = {{"8", "[i]King#5#0#2#u8#e#x"}, {"19", "S1 K#5#0#2#1_u"}};
  // The reply names category 8, and the page is built from the record stored for it, not from the
  // reply itself.
  test_support::ReceiveDataHeader(game(), "40,False,232,8,1,100,icon,");
  ASSERT_NE(Page(), nullptr);
  EXPECT_FALSE(Shown(Page(), "Reward")) << "a refused respect shows the page without the reward";

  test_support::ReceiveDataHeader(game(), "40,True,232,8,1,100,icon,thanks*more");
  // The last field is the king's thanks, cut at the '*' as speeches are in the records.
  eng::Object* page = Page();
  ASSERT_TRUE(Shown(page, "Reward"));
  EXPECT_EQ(Text(page, "Reward/Talkbox/ID"), "[[]i]King");
  EXPECT_EQ(Text(page, "Reward/Talkbox/Label"), "thanks");
  EXPECT_EQ(ClickBindings(page->find("Reward/Close")), "") << "not before the wait";
  // Just past the three seconds; the binding checked above was still empty, so the close action is
  // attached by the wait and not when the reward appears.
  advance(3.1f);
  // The reply's fields 1, 100 and icon are passed on in order, with the category moved to the end,
  // where it picks the kind of reward text.
  EXPECT_EQ(ClickBindings(page->find("Reward/Close")),
            "CloseHallofFameReward(text \"1\", text \"100\", text \"icon\", text \"8\")");
  // The reward's text by group: the goods' name and the amount, or the crystal text.
  const std::string args[] = {"100"};
  const struct {
    const char* category;
    std::string text;
  } rewards[] = {{"8", GameDataManager::GetGoodsTypeTextData(1, Idx(GameDataManager::goodstype_::name)) + " 100"},
                 {"19", Util::FormatText(TextManager::Instance().GetString("PB_TEXT_NDIA"), args)},
                 {"18", ""}};
  for (const auto& r : rewards) {
    SCOPED_TRACE(r.category);
    // Called directly, so one page serves all three categories; closing hides the reward and
    // leaves the page in place.
    Fame().CloseHallofFameReward("1", "100", "icon", r.category);
    EXPECT_FALSE(Shown(page, "Reward"));
    step(2);
    ASSERT_NE(Box(), nullptr);
    // With an icon, the text takes the place of the icon-less one.
    EXPECT_EQ(Box()->find<eng::ui::Label>("Message")->text(), r.text);
    // The box is removed and given time to go, so the next round cannot read the text of the
    // previous one.
    Box()->destroy();
    step(2);
  }
}

TEST_F(HallOfFamePages, TheRespectListShowsItsRowsByGroup) {
  Kings() = {{"8", "King#5#0#2#u8#e#x"}};
  // '*' separates the rows and '#' their fields. The middle row is "#", two empty fields, and
  // still gets its place, which is why three children are expected.
  test_support::ReceiveDataHeader(game(), "40,True,233,8,3#[b]Fan*#*5#Two");
  eng::Object* list = PartOf<ProcessButtonScreensPart>(ui()).HallofFameRespectPopUp.get();
  ASSERT_NE(list, nullptr);
  eng::Object* grid = list->find("RespectListScrollView/Grid");
  ASSERT_EQ(grid->child_count(), 3u);
  EXPECT_FALSE(Shown(grid->child(0), "ServerName"));
  EXPECT_EQ(Text(grid->child(0), "Id"), "[[]b]Fan");
  EXPECT_EQ(grid->child(0)->find<eng::ui::Sprite>("Grade")->sprite_name(), "LabelVip3");
  EXPECT_EQ(ClickBindings(list->find("BtnClose")), "EnterHallofFame(text \"8\")");
  // The king's id, u8, is not in the reply; it comes from field 4 of the stored record of category
  // 8.
  EXPECT_EQ(ClickBindings(list->find("BtnRespectSetting")), "HallofFameKingSpeak(text \"8\", text \"u8\")");

  // A cross-server row has three fields, with the server first and the name last, where a server
  // row has just grade and name.
  Fame().EnterHallofFameList("2", "S4#1#Far");
  // Read again from its slot, because the call opens the list anew.
  list = PartOf<ProcessButtonScreensPart>(ui()).HallofFameRespectPopUp.get();
  eng::Object* row = list->find("RespectListScrollView/Grid")->child(0);
  EXPECT_EQ(Text(row, "ServerName"), "S4");
  EXPECT_EQ(Text(row, "Id"), "Far");
}

// Adds an open lobby to the page fixture, so packets find title buttons to fill. The base SetUp
// runs first and clears the records, so the lobby starts without holders.
class HallOfFameLobbyRecords : public HallOfFamePages {
 protected:
  void SetUp() override {
    HallOfFamePages::SetUp();
    Fame().EnterHallofFame("1");
    PartOf<ProcessButtonHallContestPart>(ui()).Build_HallofFame("");
    step(1);
  }
  eng::Object* Button(const std::string& name) {
    return PartOf<ProcessButtonScreensPart>(ui()).HallofFameLobby.get()->find("BtnListScrollView/" + name);
  }
  // Feeds a packet body through the reply entry and returns how it ended; '$' joins several
  // packets in one body.
  ReplyBodyResult Receive(const std::string& body) { return test_support::ReceiveDataST(game(), body); }
};

TEST_F(HallOfFameLobbyRecords, TitleButtonsShowTheirHoldersAndKeepTheirRecords) {
  // An empty record is a valid answer: the title has no holder, the button still opens its page,
  // and the empty string is stored under its category.
  ASSERT_EQ(Receive("207,8,"), ReplyBodyResult::completed);
  EXPECT_EQ(Text(Button("BtnPvpKing"), "MasterBg/MasterName"), "GM_TEXT_HALLOFFAME_NONEUSER");
  EXPECT_EQ(ClickBindings(Button("BtnPvpKing")), "EnterHallofFame(text \"8\")");
  EXPECT_EQ(Kings().at("8"), "");

  // Expected stars are capped by the five star objects: a count of 7 shows 5 and a count of 2
  // shows 2. Category 1's button has no stars, so its count of 3 shows none.
  struct Stars {
    const char* st;
    const char* count;
    int shown;
  } stars[] = {{"4", "7", 5}, {"4", "2", 2}, {"1", "3", 0}};
  for (const Stars& s : stars) {
    SCOPED_TRACE(std::string("button ") + s.st + ", stars " + s.count);
    const std::string name = std::string(s.st) == "4" ? "BtnDimensionSense" : "BtnDirtyFightTotalKing";
    // The record has eleven fields. Field 9, here 12, is the popularity, and field 10 is the
    // number of stars.
    ASSERT_EQ(Receive(std::string("207,") + s.st + ",S2 [b]Top#3#0#4#2_x#e#a#b#c#12#" + s.count),
              ReplyBodyResult::completed);
    eng::Object* button = Button(name);
    EXPECT_EQ(Text(button, "MasterBg/MasterServer"), "S2");
    EXPECT_EQ(Text(button, "MasterBg/MasterName"), "[[]b]Top ");
    EXPECT_EQ(Text(button, "popular/PopularCount"), "12");
    int shown = 0;
    // Only the title buttons that count wins have stars.
    for (int i = 1; i <= 5; ++i) {
      // A probe allows for a missing star, which then counts as not shown, so the same loop fits
      // buttons with and without stars.
      const eng::Object* star = eng::probe(*button, "WinnerStar/star" + std::to_string(i));
      shown += star != nullptr && star->active_self();
    }
    EXPECT_EQ(shown, s.shown);
  }

  const std::string kept = Kings().at("4");
  // This record has the word girl where the good ones hold a number, and it ends before the star
  // count; the next has three fields in all. Both must fail without touching the map.
  EXPECT_EQ(Receive("207,4,S2 Top#girl#0#4#2_x#e#a#b#c#12"), ReplyBodyResult::failed);
  EXPECT_EQ(Receive("207,7,Short#3#0"), ReplyBodyResult::failed);
  EXPECT_EQ(Kings().at("4"), kept) << "a bad record keeps the old one";
  EXPECT_EQ(Receive("207,0,x$207,23,x"), ReplyBodyResult::completed) << "numbers outside 1 to 22 do nothing";

  // Split at '*', this gives One, an empty piece, Solo without fields, and Two. The pieces that
  // are no records are passed over without using up a number, so Two becomes legend 2 and not 4.
  // Field 5 selects the emblem, 6 for Two.
  ASSERT_EQ(Receive("207,18,One#1#0#1#u#5**Solo*Two#1#0#1#u#6"), ReplyBodyResult::completed);
  EXPECT_EQ(Legends().size(), 2u);
  EXPECT_EQ(Button("BtnLegendEmblem2")->find<eng::ui::Sprite>("Emblem")->sprite_name(), "EmblemGoods6");
  EXPECT_EQ(ClickBindings(Button("BtnLegendEmblem2")), "EnterHallofFameLegend(text \"2\")");
  EXPECT_FALSE(Button("BtnLegendEmblem3")->find("Cover")->active_self());
  // Five well-formed legends in one list are more than it accepts, so the whole packet is reported
  // as failed.
  EXPECT_EQ(Receive("207,18,A#1#0#1#u#5*B#1#0#1#u#5*C#1#0#1#u#5*D#1#0#1#u#5*E#1#0#1#u#5"), ReplyBodyResult::failed);
}

TEST_F(HallOfFameLobbyRecords, TheRespectRankingOpensAndFillsItsRows) {
  // Rows that arrive while the ranking is closed count as completed, so a late packet does not
  // turn into an error.
  EXPECT_EQ(Receive("251,3,1#A#10#2"), ReplyBodyResult::completed) << "closed: skipped";
  // The order matters: 251,1 opens the ranking and closes the lobby, and the packets after it fill
  // the open screen. 251,3 carries the normal rows and 251,4 the player's own line, whose third
  // field is his score.
  ASSERT_EQ(Receive("251,1,$251,2,1#Best#9#1$251,3,1#[b]A#10#2$251,4,7#Me#3#1"), ReplyBodyResult::completed);
  EXPECT_EQ(PartOf<ProcessButtonScreensPart>(ui()).HallofFameLobby.get(), nullptr);
  eng::Object* rank = PartOf<ProcessButtonHallContestPart>(ui()).HallofFameRespectRank.get();
  ASSERT_NE(rank, nullptr);
  eng::Object* row = rank->find("NormalScroll/Grid")->child(0);
  EXPECT_EQ(Text(row, "Number"), "1GM_RANKING2");
  EXPECT_EQ(Text(row, "nickname"), "[[]b]A");
  EXPECT_EQ(Text(rank, "MyInfo/Score/ScoreText"), "3");
  EXPECT_EQ(ClickBindings(rank->find("Close")), "delayChangeUI(none, enum ProcessButton::UI_STATE 100)");
  // With the ranking open, the same kind of row is really read, so two fields are too few and the
  // packet fails.
  EXPECT_EQ(Receive("251,3,1#A"), ReplyBodyResult::failed);
}

}  // namespace
